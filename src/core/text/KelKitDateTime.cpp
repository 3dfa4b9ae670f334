// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelKitDateTime.h"

#include <cmath>
#include <cstdint>

#include "core/text/KelKitAscii.h"
#include "core/text/KelKitConvert.h"

namespace {
// Converts between date-time values and calendar fields or texts. Encoding checks the fields,
// counts days from 1970 and shifts them to the 1899 scale; decoding undoes the same steps.
// Value-to-text routines take their fields from DecodeKelDateTime and so share its rounding and
// range check, while YMDTextToDate relies on EncodeKelDate to refuse bad dates. BlankZeroSwitch is
// process-wide state read here, and TimeToHMText changes it for a moment.
constexpr int64_t kMSecsPerDay = 86400000;
// Day numbers of 1 January 0001 and 31 December 9999 on the date-time scale.
constexpr int64_t kMinDay = -693593;
constexpr int64_t kMaxDay = 2958465;
// 30 December 1899 counted from 1 January 1970.
constexpr int64_t kEpochShift = -25569;

// Days since 1 January 1970 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February count as the end of the previous year, so a leap day is the last day of
  // its year and shifts no later month.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // With March as month 0, (153 * month + 2) / 5 gives the days before a month: 0 for March, 31
  // for April, 61 for May.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 days lie between 1 March of year 0 and 1 January 1970,
  // which therefore gives 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The divisions take the leap days out before dividing by 365. The last day of an era, 146096,
  // becomes 145999 and stays in year 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = int(doy - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  year = int(yoe + era * 400 + (month <= 2));
}

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must already be 1..12, as it indexes the table; EncodeKelDate tests it first in the
// same condition.
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

std::string Pad(int value, int width) {
  return PadLeftTo(std::to_string(value), '0', width);
}

// A run of one letter gives the number as it is, a longer run two digits; the run is cut to
// the letters it uses.
std::string OneOrTwoDigits(int value, size_t& run) {
  // The caller advances by the shortened run, so "hhh" at 9 o'clock gives "09" and then "9".
  run = std::min<size_t>(run, 2);
  return run == 1 ? std::to_string(value) : Pad(value, 2);
}

constexpr const char* kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kLongMonths[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
constexpr const char* kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
}  // namespace

TKelDateTime EncodeKelDate(int Year, int Month, int Day) {
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
      Day > DaysInMonth(Year, Month))
    throw EKelDateError("Invalid argument to date encode");
  return double(DaysFromCivil(Year, Month, Day) - kEpochShift);
}

TKelDateTime EncodeKelTime(int Hour, int Minute, int Second, int MSec) {
  if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59 || Second < 0 || Second > 59 || MSec < 0 ||
      MSec > 999)
    throw EKelDateError("Invalid argument to time encode");
  // The largest sum, 86399999, fits an int and keeps the result below 1; 12:00 gives 0.5.
  return double(((Hour * 60 + Minute) * 60 + Second) * 1000 + MSec) / double(kMSecsPerDay);
}

TKelDateParts DecodeKelDateTime(TKelDateTime Value) {
  // Whole milliseconds first, so 23:59:59.9996 is the next midnight rather than 23:59:59.
  const double ms = std::round(Value * double(kMSecsPerDay));
  // This must precede the cast, which is undefined for NaN or a double too large for int64_t. The
  // bound is slightly wide; the exact day range is tested below.
  if (!std::isfinite(ms) || std::fabs(ms) > double(kMaxDay + 2) * double(kMSecsPerDay))
    throw EKelDateError("Invalid Date/Time");
  const auto total = static_cast<int64_t>(ms);
  const int64_t days = total / kMSecsPerDay;  // toward zero
  int64_t time = total % kMSecsPerDay;
  // The fraction counts forward on negative days too: -1.25 leaves day -1 and 21600000 ms, which
  // is 06:00 on 29 December 1899.
  if (time < 0) time = -time;
  if (days < kMinDay || days > kMaxDay) throw EKelDateError("Invalid Date/Time");
  TKelDateParts p;
  CivilFromDays(days + kEpochShift, p.Year, p.Month, p.Day);
  p.Hour = int(time / 3600000);
  p.Minute = int(time / 60000 % 60);
  p.Second = int(time / 1000 % 60);
  p.MSec = int(time % 1000);
  // 1 January 1970 was a Thursday (5).
  const int64_t unixDay = days + kEpochShift;
  // Adding 7 before the second remainder keeps days before 1970 in 0..6: day -5 gives 6, hence 7,
  // a Saturday.
  p.DayOfWeek = int(((unixDay + 4) % 7 + 7) % 7) + 1;
  return p;
}

std::string DateTimeToPictureText(const std::string& Picture, TKelDateTime Value) {
  if (BlankZeroSwitch && std::fabs(Value) < 1.0 / double(kMSecsPerDay)) return {};
  const TKelDateParts p = DecodeKelDateTime(Value);
  std::string out;
  const size_t n = Picture.size();
  size_t i = 0;
  while (i < n) {
    const char c = Picture[i];
    if (c == '"' || c == '\'') {
      const size_t close = Picture.find(c, i + 1);
      // An unclosed quote takes the rest of the picture as literal text.
      const size_t end = close == std::string::npos ? n : close;
      out += Picture.substr(i + 1, end - i - 1);
      i = end == n ? n : end + 1;
      continue;
    }
    const char u = AsciiUpper(c);
    size_t run = 1;
    while (i + run < n && AsciiUpper(Picture[i + run]) == u) ++run;
    switch (u) {
      case 'Y':
        // One or two letters give two digits, three or more give at least four, and the whole run
        // is used up.
        out += run <= 2 ? Pad(p.Year % 100, 2) : Pad(p.Year, 4);
        break;
      case 'M':
        run = std::min<size_t>(run, 4);
        out += run <= 2   ? OneOrTwoDigits(p.Month, run)
               : run == 3 ? kShortMonths[p.Month - 1]
                          : kLongMonths[p.Month - 1];
        break;
      case 'D':
        run = std::min<size_t>(run, 4);
        out += run <= 2   ? OneOrTwoDigits(p.Day, run)
               : run == 3 ? kShortDays[p.DayOfWeek - 1]
                          : kLongDays[p.DayOfWeek - 1];
        break;
      case 'H':
        out += OneOrTwoDigits(p.Hour, run);
        break;
      case 'N':
        out += OneOrTwoDigits(p.Minute, run);
        break;
      case 'S':
        out += OneOrTwoDigits(p.Second, run);
        break;
      case 'Z':
        // Two letters count as two single ones: 7 ms gives "77" for "zz" but "007" for "zzz".
        run = run >= 3 ? 3 : 1;
        out += run == 1 ? std::to_string(p.MSec) : Pad(p.MSec, 3);
        break;
      default:
        out.append(run, c);
        break;
    }
    // Letters cut from a run start a new one: "mmmmm" in March gives "March3".
    i += run;
  }
  return out;
}

std::string DateToYMDText(TKelDateTime Value) {
  return DateTimeToPictureText("YYYYMMDD", Value);
}

TKelDateTime YMDTextToDate(const std::string& Text) {
  // The length is tested before trimming, so the trimmed text can be shorter than 8. The size
  // tests below keep substr within range, and an empty piece reads as 0, which EncodeKelDate
  // refuses.
  if (Text.size() < 8) throw EKelDateError("Invalid Date");
  const std::string t(TrimBlanks(Text));
  const int year = TextToInt32Clamped(t.substr(0, 4));
  const int month = TextToInt32Clamped(t.size() > 4 ? t.substr(4, 2) : std::string());
  const int day = TextToInt32Clamped(t.size() > 6 ? t.substr(6, 2) : std::string());
  return EncodeKelDate(year, month, day);
}

std::string TimeToHMText(TKelDateTime Value, const std::string& TimeSeparator) {
  const TKelDateParts p = DecodeKelDateTime(Value);
  // Midnight still shows its digits.
  const bool blankZero = BlankZeroSwitch;
  // With the switch on, hour 0 would vanish and minute 0 would turn into blanks. The decoding,
  // which can throw, is done before the switch is touched.
  BlankZeroSwitch = false;
  std::string s = Int32ToDecText(p.Hour) + TimeSeparator + Int32ToZeroPadText(p.Minute, 2);
  BlankZeroSwitch = blankZero;
  return s;
}
