// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitDateTimeLocale.h"

#include <QLocale>
#include <cmath>

#include "core/text/KelKitConvert.h"

namespace {
std::function<QDateTime()>& ClockHook() {
  static std::function<QDateTime()> hook;
  return hook;
}
}  // namespace

QString FourDigitYearFormat(const QString& format) {
  QString out;
  out.reserve(format.size() + 2);
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == QLatin1Char('\'')) quoted = !quoted;  // '' inside or outside is a quote itself
    if (!quoted && c == QLatin1Char('y')) {
      while (i < format.size() && format[i] == QLatin1Char('y')) ++i;
      out += QStringLiteral("yyyy");
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

QString DateToShortText(TKelDateTime Value) {
  // While zeros are blanked, day 0 gives no text, as the picture texts do.
  if (BlankZeroSwitch && std::fabs(Value) < 1.0 / 86400000.0) return {};
  const TKelDateParts p = DecodeKelDateTime(Value);
  const QLocale locale;
  // Several locales' short form has a two-digit year ("12/20/26"); a time stamp keeps all four.
  return locale.toString(QDate(p.Year, p.Month, p.Day),
                         FourDigitYearFormat(locale.dateFormat(QLocale::ShortFormat)));
}

QString LocaleTimeSeparator() {
  const QString format = QLocale().timeFormat(QLocale::ShortFormat);
  qsizetype i = 0;
  while (i < format.size() && format[i] != QLatin1Char('h') && format[i] != QLatin1Char('H')) ++i;
  while (i < format.size() && (format[i] == QLatin1Char('h') || format[i] == QLatin1Char('H'))) ++i;
  QString sep;
  for (; i < format.size() && !format[i].isLetter(); ++i)
    if (format[i] != QLatin1Char('\'')) sep += format[i];
  return sep.isEmpty() ? QStringLiteral(":") : sep;
}

QString TimeToHMText(TKelDateTime Value) {
  const QString ascii =
      QString::fromStdString(TimeToHMText(Value, LocaleTimeSeparator().toStdString()));
  // In the locale's digits, as its date beside it in a time stamp.
  const QList<uint> zero = QLocale().zeroDigit().toUcs4();
  if (zero.size() != 1 || zero[0] == '0') return ascii;
  QString out;
  for (const QChar c : ascii) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
      out += c;
      continue;
    }
    const char32_t digit = char32_t(zero[0] + uint(c.unicode() - u'0'));
    out += QString::fromUcs4(&digit, 1);
  }
  return out;
}

TKelDateTime QDateTimeToKel(const QDateTime& Value) {
  const QDate d = Value.date();
  const QTime t = Value.time();
  const TKelDateTime date = EncodeKelDate(d.year(), d.month(), d.day());
  const TKelDateTime time = EncodeKelTime(t.hour(), t.minute(), t.second(), t.msec());
  // Before the scale's day 0 the time of day still counts forward from midnight.
  return date >= 0 ? date + time : date - time;
}

QDateTime KelToQDateTime(TKelDateTime Value) {
  const TKelDateParts p = DecodeKelDateTime(Value);
  return QDateTime(QDate(p.Year, p.Month, p.Day), QTime(p.Hour, p.Minute, p.Second, p.MSec));
}

TKelDateTime KelNow() {
  const auto& hook = ClockHook();
  return QDateTimeToKel(hook ? hook() : QDateTime::currentDateTime());
}

void SetKelClockHook(std::function<QDateTime()> Hook) {
  ClockHook() = std::move(Hook);
}
