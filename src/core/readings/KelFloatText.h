// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word read as a float and written back: the bits of one of the formats of KelFloatFormats
// as the shortest text that reads back to them, and a text as the bits it stands for.
//
// Written (FloatBitsToText), the same in every locale:
//   a finite number   the fewest significant digits that read back to the same bits, as
//                     std::to_chars writes them without a format ("1.5", "1e+10", "0.001",
//                     "1e-05", "65504", "-2"): Single and Double by std::to_chars itself,
//                     the others by the same rules (KelFloatExact); subnormals are the
//                     numbers they are ("6e-08" in Half); the zeros are "0" and "-0"
//   infinity          "inf", "-inf"
//   a quiet NaN       "nan" without a payload, "nan(0x1f)" with one (the fraction bits below
//                     the quiet bit, in hexadecimal, small letters)
//   a signalling NaN  "snan(0x1)": its payload (the fraction bits below the quiet bit, never
//                     zero)
//   a NaN's sign bit  "-" before it: "-nan", "-nan(0x1f)", "-snan(0x1)"
//
// Read (FloatTextToBits), with blanks (bytes 0 to 32) around it and an optional "+" or "-":
//   a decimal number       digits with an optional point and exponent: "1.5", "-2e-3",
//                          "1e+10", ".5", "5."
//   a hexadecimal constant "0x" or "0X", hexadecimal digits with an optional point, and an
//                          optional binary exponent "p" or "P": "0x1.8p1", "-0x1p-1074", "0xff"
//   infinity               "inf" or "infinity"
//   a NaN                  "nan", "nan(0x...)" (a quiet NaN with that payload), "snan(0x...)"
//                          (a signalling one; "snan" alone has the payload 1)
// Letters in any case. A number is rounded to nearest even from its own digits, however many
// (never by way of a double): past the largest finite number it is infinity, below the
// smallest subnormal the nearer of it and zero, with its sign. Any other text is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/readings/KelFloatFormats.h"
#include "core/word/KelWord.h"

// The text of the format's bits (the low Bits bits of Bits are read).
std::string FloatBitsToText(TKelUInt128 Bits, TKelFloatFormat Format);

// What a text reads as: the bits in the format's low bits, or a message. ErrorAt is the
// offset in the text where the fault lies (its end when something is missing).
struct TKelFloatReading {
  TKelUInt128 Bits = 0;
  std::string Error;
  size_t ErrorAt = 0;
  bool Ok() const { return Error.empty(); }
};
TKelFloatReading FloatTextToBits(std::string_view Text, TKelFloatFormat Format);

// The messages of a refusal.
namespace KelFloatTexts {
inline constexpr const char* kNoNumber = "No number";
inline constexpr const char* kNotANumber = "Not a number";
inline constexpr const char* kNoDigits = "No digits";
inline constexpr const char* kNoExponentDigits = "No digits in the exponent";
inline constexpr const char* kTextAfterNumber = "Unexpected text after the number";
inline constexpr const char* kBadPayload = "A NaN payload is 0x and hexadecimal digits";
inline constexpr const char* kUnclosedPayload = "No \")\" after the NaN payload";
inline constexpr const char* kPayloadTooLarge = "NaN payload too large, at most ";  // + 0x...
inline constexpr const char* kZeroSignalling = "A signalling NaN needs a payload above 0";
}  // namespace KelFloatTexts

// The length of the number at the start of Text, as FloatTextToBits reads one (its sign
// included, no blanks before it), 0 when none starts there; the longest one, as strtod takes
// it: "1e" and "1e+" give 1, "nan(" gives 3. For a reader of a longer text (an expression),
// which then passes Text.substr(0, length) to FloatTextToBits.
size_t FloatTextLength(std::string_view Text);
