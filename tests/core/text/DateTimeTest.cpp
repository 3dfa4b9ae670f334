// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDateTime.h"

namespace {
// Hands back the message so a test can tell which check refused the text; accepted text gives "no
// error", and an exception of another type passes through and fails the test.
std::string ErrorOf(const std::string& text) {
  try {
    YMDTextToDate(text);
  } catch (const EKelDateError& e) {
    return e.what();
  }
  return "no error";
}
}  // namespace

TEST(DateTimeTest, EncodeAndDecodeAroundTheScale) {
  EXPECT_EQ(EncodeKelDate(1899, 12, 30), 0.0);
  // Whole days from 30 December 1899 as day 0: the 31st is 1, so 1 January 1900 is 2.
  EXPECT_EQ(EncodeKelDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeKelDate(2024, 3, 5), 45356.0);
  EXPECT_EQ(EncodeKelDate(1, 1, 1), -693593.0);
  EXPECT_EQ(EncodeKelDate(9999, 12, 31), 2958465.0);
  EXPECT_EQ(DateToYMDText(0), "18991230");
  EXPECT_EQ(DateToYMDText(EncodeKelDate(2000, 2, 29)), "20000229");
  // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one.
  EXPECT_THROW(EncodeKelDate(1900, 2, 29), EKelDateError);
  // Before day 0 the fraction still counts forward from midnight.
  const TKelDateParts p = DecodeKelDateTime(-1.25);
  // Day -1 is 29 December 1899, and 0.25 of 24 hours is 6:00.
  EXPECT_EQ(p.Day, 29);
  EXPECT_EQ(p.Hour, 6);
  EXPECT_THROW(DecodeKelDateTime(2958466.0), EKelDateError);
  // NaN compares false with both limits, so a plain range test would not stop it.
  EXPECT_THROW(DecodeKelDateTime(std::nan("")), EKelDateError);
}

TEST(DateTimeTest, YMDTextRoundTripAndErrors) {
  const TKelDateTime march5 = EncodeKelDate(2024, 3, 5);
  EXPECT_EQ(DateToYMDText(march5), "20240305");
  EXPECT_EQ(YMDTextToDate("20240305"), march5);
  EXPECT_EQ(YMDTextToDate("20240305xyz"), march5);
  EXPECT_EQ(YMDTextToDate("18991230"), 0.0);
  // Seven characters fail on length; eight with impossible parts fail later, with the encode
  // message.
  EXPECT_EQ(ErrorOf("2024035"), "Invalid Date");
  EXPECT_EQ(ErrorOf(""), "Invalid Date");
  EXPECT_EQ(ErrorOf("20241305"), "Invalid argument to date encode");
  EXPECT_EQ(ErrorOf("2024ab05"), "Invalid argument to date encode");
  EXPECT_EQ(ErrorOf("20230229"), "Invalid argument to date encode");
  EXPECT_EQ(ErrorOf("00000101"), "Invalid argument to date encode");
}

TEST(DateTimeTest, HoursAndMinutes) {
  EXPECT_EQ(TimeToHMText(EncodeKelTime(9, 5, 0, 0), ":"), "9:05");
  EXPECT_EQ(TimeToHMText(45356.0 + EncodeKelTime(14, 15, 0, 0), ":"), "14:15");
  // Seconds are dropped, not rounded, or this would pass midnight.
  EXPECT_EQ(TimeToHMText(EncodeKelTime(23, 59, 59, 0), ":"), "23:59");
  EXPECT_EQ(TimeToHMText(45356.0, "."), "0.00");
  // Midnight keeps its digits even while zeros are blanked.
  BlankZeroSwitch = true;
  EXPECT_EQ(TimeToHMText(0.0, ":"), "0:00");
  EXPECT_EQ(DateTimeToPictureText("YYYYMMDD", 0.0), "");
  // The switch outlives this test, so it is put back for the others.
  BlankZeroSwitch = false;
  EXPECT_THROW(TimeToHMText(1e12, ":"), EKelDateError);
}

TEST(DateTimeTest, Pictures) {
  const TKelDateTime t = EncodeKelDate(2024, 3, 5) + EncodeKelTime(7, 8, 9, 45);
  EXPECT_EQ(DateTimeToPictureText("yyyy-mm-dd hh:nn:ss.zzz", t), "2024-03-05 07:08:09.045");
  EXPECT_EQ(DateTimeToPictureText("d/m/yy h:n:s", t), "5/3/24 7:8:9");
  EXPECT_EQ(DateTimeToPictureText("dddd d mmmm", t), "Tuesday 5 March");
  EXPECT_EQ(DateTimeToPictureText("ddd, mmm", t), "Tue, Mar");
  // Quoted text is copied as it stands; unquoted, the d in "day" would be a day field.
  EXPECT_EQ(DateTimeToPictureText("'day' d \"of\" yyyy", t), "day 5 of 2024");
}
