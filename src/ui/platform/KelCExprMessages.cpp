// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelCExprMessages.h"

#include <QCoreApplication>

namespace {
// The core's formats again, for lupdate, which does not read the core; a test holds the two
// lists equal. A part is a text of the expression, a number or a name, never translated.
constexpr const char* kSources[] = {
    QT_TRANSLATE_NOOP("KelCExprMessages", "the expression is too long"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "the expression is empty"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "a number is missing after '%1'"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "a number is missing before '%1'"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "an operator is missing before '%1'"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "'=' would assign, and there is nothing to assign to: == compares"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "the numbers are integers: a float's bits come from f32(1.5) and the like"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is not part of the language"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "this '(' is never closed"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "')' without its '('"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'?' is missing its ':'"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "':' without its '?'"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "',' stands only between a function's arguments"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "unknown function '%1'"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "unknown function '%1' (the names are in small letters: %2)"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "%1() takes one argument"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "%1() takes two arguments: %1(x, n)"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "%1( is never closed"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "%1() takes a floating constant, such as %1(1.5)"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "%1() is not available yet"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "%1() needs a word of %2 bits or more"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is a function: write %1(x)"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is a type: write (%1)x"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is no name and no binary number"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is no name and no octal number"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is no name and no decimal number"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is no name and no hexadecimal number"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "'%1' is no name and no binary number (the names are in small letters: %2)"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "'%1' is no name and no octal number (the names are in small letters: %2)"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "'%1' is no name and no decimal number (the names are in small letters: %2)"),
    QT_TRANSLATE_NOOP(
        "KelCExprMessages",
        "'%1' is no name and no hexadecimal number (the names are in small letters: %2)"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "a plain char is signed on x86-64 and unsigned on AArch64: write signed char "
                      "or unsigned char"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "ans has no value here (there is no last result)"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "mem has no value here (there is no memory)"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is not a binary digit"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is not an octal digit"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is not a decimal digit"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is not a hexadecimal digit"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "'%1' is not a binary digit (0b starts a binary number in every base: write "
                      "0x%2 for the hexadecimal one)"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' needs binary digits after it"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' needs octal digits after it"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' needs hexadecimal digits after it"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "'%1' needs binary digits after it (0b starts a binary number in every base: "
                      "write 0x%2 for the hexadecimal one)"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' is no suffix of C: u, l, ll, ul, lu, ull or llu"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "'%1' is no suffix of C: u, l, ll, ul, lu, ull or llu (0b starts a binary "
                      "number in every base: write 0x%2 for the hexadecimal one)"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' after the number %2"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "'%1' after the number %2 (0b starts a binary number in every base: write "
                      "0x%3 for the hexadecimal one)"),
    QT_TRANSLATE_NOOP(
        "KelCExprMessages",
        "'%1' begins with 0, which C reads as octal: write 0o%2 for octal or %2 for decimal"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'%1' begins with 0, which C reads as octal: write %2"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "a separator %1 stands between two digits"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "the number is wider than 128 bits"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "this character constant is missing its closing '"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "an empty character constant"),
    QT_TRANSLATE_NOOP("KelCExprMessages",
                      "a character constant holds one ASCII character or a C escape"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "the escape's code is above 255 ('%1')"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "'\\%1' is no escape of C"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "this is no floating constant"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "No number"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "Not a number"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "No digits"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "No digits in the exponent"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "Unexpected text after the number"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "A NaN payload is 0x and hexadecimal digits"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "No \")\" after the NaN payload"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "NaN payload too large, at most %1"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "A signalling NaN needs a payload above 0"),
    //: a reader's own text, shown as it is
    QT_TRANSLATE_NOOP("KelCExprMessages", "%1"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "Division by Zero"),
    QT_TRANSLATE_NOOP("KelCExprMessages", "the shift count %1 is negative"),
};
// Compares counts only: a message added to the core without an entry here stops the build, while a
// changed wording passes, and its lookup would then find no translation. An entry goes in at the
// same position as in the core, since the header promises that order to callers of
// KelCExprMessageSources().
static_assert(std::size(kSources) == kKelCExprMessageCount);

//: %1 is the column, %2 the message
constexpr const char* kColumn = QT_TRANSLATE_NOOP("KelCExprMessages", "column %1: %2");

// Each %n once, left to right, so that a part holding "%2" stays as it is.
QString Filled(const QString& Format, const QStringList& Parts) {
  // The scan walks Format alone and appends to a separate string, so text that came from a part is
  // never looked at again. With the format "'%1' after the number %2" and the parts "%2" and "7"
  // the result is "'%2' after the number 7". Chained QString::arg() calls would replace the
  // inserted "%2" as well and give "'7' after the number 7".
  QString text;
  // Only a first guess at the length, to spare reallocations; longer parts simply make the string
  // grow.
  text.reserve(Format.size() + 16);
  for (qsizetype i = 0; i < Format.size(); ++i) {
    const QChar c = Format[i];
    // A placeholder is a percent sign and exactly one digit from 1 to 9. The length test comes
    // first so that a percent sign ending the format is never followed by a read past the end.
    // Such a sign, "%0" and "%%" are copied as they stand, and "%12" is part 1 followed by the
    // character 2.
    if (c == QLatin1Char('%') && i + 1 < Format.size() && Format[i + 1] >= QLatin1Char('1') &&
        Format[i + 1] <= QLatin1Char('9')) {
      // The digit itself picks the part, "%1" being index 0, and nothing is used up. A format may
      // therefore repeat a part, as "%1() takes two arguments: %1(x, n)" does, and a translation
      // may put "%2" before "%1".
      const qsizetype part = Format[i + 1].unicode() - '1';
      // A placeholder without a part vanishes from the text: with one part given, "%2" leaves
      // nothing behind. Surplus parts are ignored.
      if (part < Parts.size()) text += Parts[part];
      // Steps over the digit; the loop's own increment steps over the percent sign. Without this
      // the digit would be copied after the part.
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

// Looks the format up by its exact English text within the context, so a difference of one
// character from the marked string means no match, and translate() then hands back the source
// text. The lookup runs at every call and nothing is cached, so a translator installed later takes
// effect with the next message.
QString Translated(std::string_view Format) {
  // A string_view need not end in a null character, but translate() takes a C string, so the text
  // is copied. The copy has to live only until translate() returns, as the resulting QString holds
  // its own characters.
  const std::string source(Format);
  return QCoreApplication::translate("KelCExprMessages", source.c_str());
}
}  // namespace

// The span refers to a constant array with static lifetime, so callers may keep it and its
// pointers as long as they like.
std::span<const char* const> KelCExprMessageSources() {
  return kSources;
}

// Kept apart from the list above because it wraps a finished message and is not one of the counted
// messages.
const char* KelCExprColumnSource() {
  return kColumn;
}

// Translates first and fills in afterwards. The order matters: the translation is keyed by the
// format with its placeholders still in it, and a filled text such as "unknown function 'foo'"
// would match no entry.
QString KelCExprMessageText(std::string_view Format, const std::vector<std::string>& Parts) {
  QStringList parts;
  parts.reserve(qsizetype(Parts.size()));
  // The parts are decoded as UTF-8 and go in untranslated, in their given order, because a part's
  // position is what the digit in the format refers to.
  for (const std::string& p : Parts) parts << QString::fromStdString(p);
  return Filled(Translated(Format), parts);
}

QString KelCExprErrorText(const TKelCExprResult& Result) {
  // Callers can use the empty string as the sign that there is nothing to show, so Column, Format
  // and Parts are read only for a failed result.
  if (Result.Ok()) return {};
  // Fills twice, from the inside out: the message gets its own parts and then becomes part 2 of
  // the column text. Since Filled() does not rescan what it inserts, a message that quotes "%1"
  // from the user's expression survives the outer pass: at column 5, the part "%1" in "'%1' is not
  // part of the language" ends as "column 5: '%1' is not part of the language". The column number
  // is written in plain digits, without the locale's group separators.
  return Filled(QCoreApplication::translate("KelCExprMessages", kColumn),
                {QString::number(Result.Column), KelCExprMessageText(Result.Format, Result.Parts)});
}
