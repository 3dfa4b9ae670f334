// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word's digits at its size, grouped by the spacing, as every display shows them.
#include "core/text/KelKitDigits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

TEST(DigitsTest, AWordGroupedByTheSpacing) {
  struct {
    TKelBaseDisplay Base;
    TKelBitSize Size;
    TKelProgSpacing Spacing;
    int64_t Value;
    const char* Shown;
  } const cases[] = {
      {bdHex, eb16Bits, psByte, 0xABCD, "AB CD"},
      {bdHex, eb8Bits, psNone, 0x1FF, "FF"},  // only the word's own bits
      {bdHex, eb64Bits, psDWord, 1, "00000000 00000001"},
      {bdBin, eb16Bits, psByte, 0xFF, "00000000 11111111"},
      {bdBin, eb8Bits, psDWord, 5, "00000101"},  // a group wider than the word
      {bdOct, eb32Bits, psWord, -1, "37777 777777"},
      {bdOct, eb64Bits, psNone, -1, "1777777777777777777777"},
      {bdOct, eb8Bits, psByte, 0xFF, "377"},
      {bdDec, eb64Bits, psByte, -1, "18446744073709551615"},  // never grouped
  };
  for (const auto& c : cases)
    EXPECT_EQ(GroupedDigits(WordDigits(c.Value, c.Base, c.Size), DigitGroupSize(c.Base, c.Spacing)),
              c.Shown)
        << c.Shown;
}

TEST(DigitsTest, DigitsOfAValue) {
  EXPECT_EQ(DigitsOf(255, bdHex, 4), "00FF");
  EXPECT_EQ(DigitsOf(0, bdBin), "0");
  EXPECT_EQ(DigitsOf(UINT64_MAX, bdHex), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(DigitsOf(8, bdOct, 0), "10");
  EXPECT_EQ(GroupedDigits("12345", 0), "12345");
}
