// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bits/KelLayoutMessages.h"

#include <QCoreApplication>

#include "ui/platform/KelCExprMessages.h"

namespace {
// The core's formats again, for lupdate, which does not read the core; a test holds the two
// lists equal.
constexpr const char* kSources[] = {
    QT_TRANSLATE_NOOP("KelLayoutMessages", "cannot read this line: %1"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "field %1 comes before the first [layout]"),
    QT_TRANSLATE_NOOP("KelLayoutMessages",
                      "'%1' is not a layout name (printable characters without [, ] and :)"),
    QT_TRANSLATE_NOOP(
        "KelLayoutMessages",
        "'%1' is not a field name (letters, digits and _, not starting with a digit)"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1: '%2' is not a bit or a range hi:lo"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1: bits %2 go past bit 127"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1: '%2' is not a value name NAME=NUMBER"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1: the value %2=%3 does not fit its %4 bits"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "layout %1 appears twice (first at line %2)"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "field %1 appears twice (first at line %2)"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1: the value name %2 appears twice"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "fields %1 (%2) and %3 (%4) overlap"),
    QT_TRANSLATE_NOOP(
        "KelLayoutMessages",
        "a bit-field of width 0 is not read: it moves the next field to another unit"),
    QT_TRANSLATE_NOOP("KelLayoutMessages",
                      "a packed struct is not read: packing lets its fields cross their units"),
    QT_TRANSLATE_NOOP(
        "KelLayoutMessages",
        "field %1 crosses the %2-bit unit of its type: the compiler would move it to the next one"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "field %1 is %2 bits wide, wider than its %3-bit type"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "'%1' is not an integer type a register field can have"),
    QT_TRANSLATE_NOOP("KelLayoutMessages",
                      "a plain char is signed on x86-64 and unsigned on AArch64: write signed "
                      "char or unsigned char"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "cannot read this member: %1"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "a struct or union inside a struct is not read"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1 has no closing }"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "the width of %1 is not a constant: %2"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1 has no %2"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1 is not a bit from 0 to 127: %2"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1 is not a constant: %2"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "%1 = %2 is not one run of ones starting at bit %3"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "no layout %1"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "no layout found"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "cannot be read: %1"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "is larger than %1 MB and is not read"),
    QT_TRANSLATE_NOOP("KelLayoutMessages", "is not a regular file and is not read"),
};
// An error's kind is the index into this array, so a new kind needs its format at the same
// position here. This check sees the count only: two formats in swapped places still compile.
static_assert(std::size(kSources) == size_t(kKelLayoutMessageCount));
}  // namespace

// The span points at an array with static storage, so it and its strings stay valid for the whole
// run.
std::span<const char* const> KelLayoutMessageSources() {
  return kSources;
}

QString KelLayoutMessageText(const TKelLayoutError& Error, bool WithPlace) {
  // A kind past the end of the list falls back to the first format instead of reading beyond the
  // array.
  const auto kind = size_t(Error.Kind);
  // The context has to be the one in the QT_TRANSLATE_NOOP marks, because the lookup goes by
  // context and source text together. Where it finds no translation it returns the English source.
  const QString format = QCoreApplication::translate(
      "KelLayoutMessages", kind < std::size(kSources) ? kSources[kind] : kSources[0]);
  // A constant's refusal by the C expression language, its last part, in the user's language.
  const bool detail = !Error.DetailFormat.empty() && !Error.Args.empty();
  // Each %n once, left to right, so that a part holding "%2" stays as it is.
  QString text;
  // This walks the translated format, so a translation may put %2 before %1 or use a part twice.
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    // The length is tested before the next character is read, so a '%' at the very end is copied
    // as text. One digit is taken: "%12" would be part 1 followed by a 2.
    if (c == QLatin1Char('%') && i + 1 < format.size() && format[i + 1] >= QLatin1Char('1') &&
        format[i + 1] <= QLatin1Char('9')) {
      // With "%1 is not a constant: %2" and two Args, %2 gives arg 1; 1 + 1 equals the size, so
      // where there is a DetailFormat the translated detail replaces Args[1]. %1 gives arg 0 and
      // takes Args[0]. A number beyond the Args adds nothing.
      const size_t arg = size_t(format[i + 1].unicode() - '1');
      if (detail && arg + 1 == Error.Args.size())
        text += KelCExprMessageText(Error.DetailFormat, Error.DetailParts);
      else if (arg < Error.Args.size())
        text += QString::fromStdString(Error.Args[arg]);
      // Moves onto the digit; the loop's own step then goes past it.
      ++i;
    } else {
      text += c;
    }
  }
  if (!WithPlace) return text;
  QString place = QString::fromStdString(Error.File);
  // A Line of 0 or less is left out, giving "file: message" instead of "file:12: message".
  if (Error.Line > 0) place += QLatin1Char(':') + QString::number(Error.Line);
  return place + QStringLiteral(": ") + text;
}

QString KelFieldInputMessage(const TKelLayoutField& Field, const QString& Text,
                             TKelFieldInput Result) {
  const QString name = QString::fromStdString(Field.Name);
  // A text of blanks alone becomes empty here and is reported below as no value typed.
  const QString typed = Text.trimmed();
  // This is the one result that picks its own message; for other results the wording depends on
  // the text and the field.
  if (Result == TKelFieldInput::DoesNotFit)
    return QCoreApplication::translate("KelLayoutMessages", "%1: %2 does not fit its %3 bits")
        .arg(name, typed)
        .arg(Field.Width());
  if (typed.isEmpty())
    return QCoreApplication::translate("KelLayoutMessages", "%1: no value typed").arg(name);
  // Value names are mentioned only for a field that has some.
  return Field.Values.empty()
             ? QCoreApplication::translate("KelLayoutMessages", "%1: '%2' is not a number")
                   .arg(name, typed)
             : QCoreApplication::translate("KelLayoutMessages",
                                           "%1: '%2' is not a number or a value name")
                   .arg(name, typed);
}
