// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and bit arithmetic of the bits panel: a value at a word size written in every
// base at once, and the flip of one bit.
//
// The panel shows the value as displayed: the low word-size bits of the display's number.
// Each line holds only digits, so that what is copied pastes back into the calculator:
//   Hex          the word's hexadecimal digits, padded with "0" to the word (2, 4, 8, 16)
//   Signed       the word read as a two's-complement number of its size ("-1" at any size)
//   Unsigned     the word read as an unsigned number ("255" at 8 bits)
//   Oct          the word's octal digits, padded to the word (3, 6, 11, 22)
//   Bin          the word's binary digits, padded to the word (8, 16, 32, 64)
// On screen (BitsLineShown) Hex and Bin are cut into groups of four digits from the right,
// a hexadecimal digit's nibble each in Bin; the decimal and octal lines stay whole.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

enum class TKelBitsLine { Hex, Signed, Unsigned, Oct, Bin };
constexpr int kKelBitsLineCount = 5;

struct TKelBitsLines {
  std::array<std::string, kKelBitsLineCount> Digits;  // by TKelBitsLine
  const std::string& operator[](TKelBitsLine Line) const { return Digits[int(Line)]; }
};

// The five lines of V at the word size (of its low word-size bits).
TKelBitsLines BitsLines(TKelWord V, TKelBitSize Size);
// A line's digits as the panel shows them (grouping blanks only; the digits are unchanged).
std::string BitsLineShown(const std::string& Digits, TKelBitsLine Line);
// The line's caption: "Hex", "Signed", "Unsigned", "Oct" or "Bin".
std::string_view BitsLineCaption(TKelBitsLine Line);

// The word with bit Bit (0 = least significant) flipped, as the value a typed number of that
// word reads as: unsigned at 8, 16 and 32 bits, the signed pattern at 64 and 128 (KelWordFit).
// A bit outside the word leaves it as it is.
TKelWord FlipWordBit(TKelUInt128 Word, int Bit, TKelBitSize Size);

// A flipped value enters the calculator as if it were typed: the keys to press for it, in
// the order the engine takes them, each a digit key or kBitsBackspace. Hex, Oct, Bin: the
// word's digits without leading zeros ("0" for zero). Dec: the signed value's digits; a
// negative one of several digits with the sign before its last digit ("-68": "6", "-", "8"),
// one of one digit as that digit, "-", backspace and the digit again ("-5": "5-", backspace,
// "5"), since a sign typed first would show as "-05" and one typed last would count as the
// last input. Dec with the word read as unsigned: the word's unsigned digits.
constexpr char kBitsBackspace = '\b';
std::string BitsTypedKeys(TKelWord Value, TKelBaseDisplay Base, TKelBitSize Size,
                          bool Unsigned = false);

// The expression text without the number a flipped value replaces: its last NumberAtEnd
// characters, the number the keys recorded at its end (the number being typed, or the value
// entered last: TKelEqnRecorder::NumberAtEnd), and in Dec the "-" before them when the
// display showed a negative number. Nothing else goes, though an edited text may end in a word
// whose last letters are digits of the base ("5 and" in Hex). Where what is left ends in a
// word or a number of its own, a blank follows, so that the value recorded after it is a
// number of its own and the word stays the word it was.
std::string BitsEqnWithoutNumber(std::string_view Eqn, size_t NumberAtEnd, TKelBaseDisplay Base,
                                 bool NegativeShown);

// "bit 12 = 0x1000 = 4096": a bit's position and its weight in hexadecimal and decimal.
std::string BitWeightText(int Bit);
