// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The digits of a word in one place: how many a word has in a base, the digits themselves, and
// how they are grouped. The engine's displays, the bits panel's lines and the tests take their
// widths and groups from here.
#pragma once

#include <cstdint>
#include <string>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelKitWordMath.h"

// The bits one digit stands for: 1 in Bin, 3 in Oct, 4 in Hex; 0 in Dec, which has no digit
// of its own bits.
constexpr int BitsPerDigit(TKelBaseDisplay Base) {
  switch (Base) {
    case bdBin:
      return 1;
    case bdOct:
      return 3;
    case bdHex:
      return 4;
    default:
      return 0;
  }
}
// The number base: 2, 8, 16 or 10.
constexpr int RadixOf(TKelBaseDisplay Base) {
  return Base == bdBin ? 2 : Base == bdOct ? 8 : Base == bdHex ? 16 : 10;
}
// The digits of a whole word in Hex (2, 4, 8, 16), Oct (3, 6, 11, 22) and Bin (8 to 64);
// 0 in Dec, whose texts have no fixed width.
constexpr int WordDigitCount(TKelBaseDisplay Base, TKelBitSize Size) {
  const int perDigit = BitsPerDigit(Base);
  return perDigit == 0 ? 0 : (WordBits(Size) + perDigit - 1) / perDigit;
}

// The digits of Value in Base, capital letters, padded with "0" to at least MinDigits.
std::string DigitsOf(uint64_t Value, TKelBaseDisplay Base, int MinDigits = 1);
// The digits of V's word (its low word-size bits), padded to the word's digit count.
std::string WordDigits(int64_t V, TKelBaseDisplay Base, TKelBitSize Size);

// How many digits one group of the spacing holds in a base: a byte's, a word's or a double
// word's digits; 0 for no spacing and in Dec, which is never grouped.
int DigitGroupSize(TKelBaseDisplay Base, TKelProgSpacing Spacing);
// Digits in groups of GroupSize counted from the right, joined by one blank; as they are for
// a size of 0.
std::string GroupedDigits(std::string Digits, int GroupSize);
