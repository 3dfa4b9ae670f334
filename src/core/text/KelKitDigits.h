// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The digits of a word in one place: how many a word has in a base, the digits themselves, and
// how they are grouped. The engine's displays, the bits panel's lines and the tests take their
// widths and groups from here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/word/KelKitBases.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// The digits of a whole word in Hex (2, 4, 8, 16, 32), Oct (3, 6, 11, 22, 43) and Bin (8 to
// 128); 0 in Dec, whose texts have no fixed width.
constexpr int WordDigitCount(TKelBaseDisplay Base, TKelBitSize Size) {
  const int perDigit = BitsPerDigit(Base);
  return perDigit == 0 ? 0 : (WordBits(Size) + perDigit - 1) / perDigit;
}

// The digits of Value in Base, capital letters, padded with "0" to at least MinDigits.
std::string DigitsOf(TKelUInt128 Value, TKelBaseDisplay Base, int MinDigits = 1);
// The digits of V's word (its low word-size bits), padded to the word's digit count.
std::string WordDigits(TKelWord V, TKelBaseDisplay Base, TKelBitSize Size);
// V in signed decimal: "-1", "170141183460469231731687303715884105727".
std::string SignedDecText(TKelWord V);
// The hexadecimal digits of the whole value the engine keeps at the size (its low
// KelValueBits bits: 64 up to 64-bit words), no leading zeros: -1 -> "FFFFFFFFFFFFFFFF".
std::string ValueHexText(TKelWord V, TKelBitSize Size);
// A signed decimal text, strictly: an optional "-" or "+", then digits and nothing else,
// within the signed 128-bit range. False for any other text.
bool ReadSignedDecimal(std::string_view Text, TKelWord& Value);
// HexTextToInt64's reading ("0x" or "$" first, blanks skipped, stopping at any other
// character) with room for up to 32 significant digits, as the pattern.
TKelUInt128 HexDigitsBits(const std::string& Text);

// How many digits one group of the spacing holds in a base: a byte's, a word's or a double
// word's digits; 0 for no spacing and in Dec, which is never grouped.
int DigitGroupSize(TKelBaseDisplay Base, TKelProgSpacing Spacing);
// Digits in groups of GroupSize counted from the right, joined by one blank; as they are for
// a size of 0.
std::string GroupedDigits(std::string Digits, int GroupSize);
