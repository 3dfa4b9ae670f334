// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Date and time texts in the user's locale, read at every call (QLocale()), and the bridge
// between Qt's date-times and the date-time values of KelKitDateTime.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "core/text/KelKitDateTime.h"

// The date part in the locale's short date format with a four-digit year, in the locale's
// order ("05/03/2024" in a British locale, "12/20/2026" in a US one).
QString DateToShortText(TKelDateTime Value);
// A date format with every year field written with four digits; quoted text is kept.
QString FourDigitYearFormat(const QString& format);
// 24-hour hours, the locale's time separator, two-digit minutes ("14:05"), in the locale's
// digits ("١٤:٠٥" in an Egyptian Arabic one).
QString TimeToHMText(TKelDateTime Value);
// The separator between hours and minutes in the locale's short time format; ":" if none.
QString LocaleTimeSeparator();

TKelDateTime QDateTimeToKel(const QDateTime& Value);  // local date and time
QDateTime KelToQDateTime(TKelDateTime Value);

// The local date and time now. Tests may fix the clock; an empty function restores it.
TKelDateTime KelNow();
void SetKelClockHook(std::function<QDateTime()> Hook);
