// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dates and times as date-time values: a double whose integer part counts days since
// 30 December 1899 and whose fraction is the time of day (for days before that date the
// fraction still counts forward from midnight). Texts here need no locale; the locale's
// short date and time separator are in KelKitDateTimeLocale.
#pragma once

#include <stdexcept>
#include <string>

using TKelDateTime = double;

// A text that is not a date, a date that does not exist, or a value out of the years
// 1 to 9999. Carries the message the user sees.
class EKelDateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TKelDateParts {
  int Year = 1899, Month = 12, Day = 30;
  int Hour = 0, Minute = 0, Second = 0, MSec = 0;
  int DayOfWeek = 7;  // 1 Sunday .. 7 Saturday
};

// Throws EKelDateError("Invalid argument to date encode") for a date that does not exist.
TKelDateTime EncodeKelDate(int Year, int Month, int Day);
// Hour 0..23, Minute and Second 0..59, MSec 0..999, else EKelDateError.
TKelDateTime EncodeKelTime(int Hour, int Minute, int Second, int MSec);
// Rounded to the millisecond. Throws EKelDateError("Invalid Date/Time") outside the years
// 1 to 9999 (and for NaN or infinities).
TKelDateParts DecodeKelDateTime(TKelDateTime Value);

// The value formatted by a picture: "yyyy" or "yy" year, "m"/"mm" month, "mmm"/"mmmm"
// month name, "d"/"dd" day, "ddd"/"dddd" day name, "h"/"hh" hour (24-hour), "n"/"nn"
// minute, "s"/"ss" second, "z"/"zzz" milliseconds; letters in any case; text in single or
// double quotes, and everything else, is copied. Throws EKelDateError when the value
// cannot be formatted.
std::string DateTimeToPictureText(const std::string& Picture, TKelDateTime Value);
// "YYYYMMDD": "20240305" for the 5th of March 2024.
std::string DateToYMDText(TKelDateTime Value);
// The first eight characters as year, month and day digits; what follows is ignored.
// Throws EKelDateError("Invalid Date") for a text shorter than 8 characters and
// EKelDateError("Invalid argument to date encode") for a date that does not exist.
TKelDateTime YMDTextToDate(const std::string& Text);
// Hours without a leading zero, the separator, two-digit minutes: "9:05", "0:00".
// Throws EKelDateError("Invalid Date/Time") when the value has no time of day.
std::string TimeToHMText(TKelDateTime Value, const std::string& TimeSeparator);
