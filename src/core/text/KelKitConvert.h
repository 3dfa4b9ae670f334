// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Integer text in four bases and the string helpers the engine builds its displays from.
//
// Texts are std::string holding ASCII or UTF-8. Counts, widths and positions are in bytes
// (characters, for the ASCII texts these routines are meant for); positions count from 1 and
// 0 means "not found". Bytes above 127 are never digits, signs or blanks. "Blank" below means
// any byte from 0 to 32 (the control characters and the space).
//
// Every routine is linear in the length of its text.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/word/KelKitBases.h"
#include "core/word/KelKitGlobals.h"

// Raised by the digit-string conversions at a character that is not a digit of their base.
// Nothing is returned with it.
class EKelConvertError : public std::runtime_error {
 public:
  EKelConvertError() : std::runtime_error("Invalid character found during Base Conversion") {}
};

// Process-wide switches, both off at start. The calculator never sets them; a numeric edit
// control sets them around its own formatting and restores them right after.
// BlankZeroSwitch: the integer-to-text routines give "" for 0 (Int32ToZeroPadText: Width blanks).
// PlusSignSwitch: decimal texts of values above 0 get a leading "+".
extern bool BlankZeroSwitch;
extern bool PlusSignSwitch;

// The thousands separator CleanNumberText removes, asked of the provider at every call.
// The default provider gives ","; an empty function restores the default.
void SetThousandSeparatorProvider(std::function<std::string()> Provider);
std::string ThousandSeparator();

// ---- Integer to text -------------------------------------------------------------------------

// Signed decimal, no grouping: -9223372036854775808 for the minimum.
std::string Int64ToDecText(int64_t Value);
std::string Int32ToDecText(int32_t Value);
// Upper-case hexadecimal of the two's-complement pattern, no leading zeros, never a sign:
// 0 -> "0", -1 -> "FFFFFFFFFFFFFFFF" (Int32ToHexText(-1) -> "FFFFFFFF").
std::string Int64ToHexText(int64_t Value);
std::string Int32ToHexText(int32_t Value);
// Exactly Width digits (the leftmost ones of a longer number), with "-" in front when negative;
// the sign takes one of the Width places: (5, 2) -> "05", (-5, 3) -> "-05", (123, 2) -> "12".
// Width is taken in 0..255 (outside values are clamped).
std::string Int32ToZeroPadText(int32_t Value, int Width);

// ---- Text to integer (never fail) ------------------------------------------------------------

// The number at the start of the text after CleanNumberText: an optional "-" or "+", then
// decimal digits, or hexadecimal after "$", "x", "X", "0x" or "0X". Whatever follows is ignored;
// no number gives 0. Wraps modulo 2^64: "9223372036854775808" gives the minimum.
int64_t DecTextToInt64(const std::string& Text);
// The same number read as unsigned: the decimal digits are taken while the value stays at or
// below 18446744073709551615, stopping before the digit that would pass it, so nothing wraps
// ("18446744073709551615" gives the pattern of -1, "18446744073709551616" reads its first 19
// digits). Sign and hexadecimal marker as in DecTextToInt64; "-1" gives -1.
int64_t UnsignedDecTextToInt64(const std::string& Text);
// Up to 16 significant hexadecimal digits (blanks anywhere ignored, "0x" or "$" prefix allowed),
// as the 64-bit pattern: "FFFFFFFFFFFFFFFF" -> -1. No sign: "-1" -> 0.
int64_t HexTextToInt64(const std::string& Text);
// Default unless the whole cleaned text is one number (read as DecTextToInt64 does) in the
// 32-bit range.
int32_t TextToIntDef(const std::string& Text, int32_t Default);
// DecTextToInt64, clamped to the 32-bit range.
int32_t TextToInt32Clamped(const std::string& Text);

// ---- Digit strings between bases (throw EKelConvertError) ------------------------------------
// Blanks are removed first. Leading zeros are never dropped: one output digit per input digit
// (to binary), or per started group of bits counted from the right (from binary, between hex
// and octal): 16 hex digits give 64 binary and 22 octal digits, 22 octal digits give 17 hex.

// Any case; a leading "0x"/"0X" or "$" is skipped. "1F" -> "00011111", "0" -> "0000".
std::string HexToBinText(const std::string& Text);
// "0000 0001" -> "01", "11111" -> "1F", "" -> "".
std::string BinToHexText(const std::string& Text);
std::string OctToBinText(const std::string& Text);
std::string BinToOctText(const std::string& Text);
// "FFFFFFFFFFFFFFFF" -> "1777777777777777777777", "0" -> "00".
std::string HexToOctText(const std::string& Text);
// "17" -> "0F", "1777777777777777777777" -> "0FFFFFFFFFFFFFFFF".
std::string OctToHexText(const std::string& Text);

// A pasted or transferred text as a value in the calculator's base: Bin and Oct through their
// digit strings (throw EKelConvertError), Hex with HexTextToInt64, Dec with DecTextToInt64
// (UnsignedDecTextToInt64 when the word is read as unsigned).
int64_t TextToValue(const std::string& Text, TKelBaseDisplay Base, bool Unsigned = false);
// ---- String helpers (never fail) -------------------------------------------------------------

std::string LeftPart(const std::string& Text, int64_t N);   // first N; "" when N <= 0
std::string RightPart(const std::string& Text, int64_t N);  // last N; "" when N <= 0
std::string DropLeft(const std::string& Text, int64_t N);   // without the first N
// Padded up to Width with Ch; never cut.
std::string PadLeftTo(const std::string& Text, char Ch, int64_t Width);
std::string PadRightTo(const std::string& Text, char Ch, int64_t Width);
// Groups of N counted from the right, joined by Separator; the leftmost group may be shorter:
// ("10110", 4, " ") -> "1 0110". Unchanged when N < 1 or the text has N characters or fewer.
std::string GroupFromRight(const std::string& Text, int64_t N, const std::string& Separator);
// Removes the first occurrence of Part while there is one: ("aabb", "ab") -> "".
// An empty Part leaves the text unchanged.
std::string DeleteAllOf(const std::string& Text, const std::string& Part);
std::string TrimLeadingChar(const std::string& Text, char Ch);
std::string TrimTrailingChar(const std::string& Text, char Ch);
std::string DeleteChar(const std::string& Text, char Ch);
// Every byte that occurs in Set is removed.
std::string DeleteCharsInSet(const std::string& Text, std::string_view Set);
std::string SwapChar(const std::string& Text, char OldCh, char NewCh);
// "a".."z" to "A".."Z"; nothing else changes.
std::string UpperAsciiText(const std::string& Text);
// The text without the blanks at both ends (a view into Text).
std::string_view TrimBlanks(std::string_view Text);
// Every thousands separator removed, then blanks trimmed from both ends.
std::string CleanNumberText(const std::string& Text);
std::string RepeatChar(char Ch, int64_t N);  // "" when N <= 0
std::string SpaceText(int64_t N);
// Position (from 1) of the first Ch at or after Start (below 1 counts as 1), else 0.
int64_t FindCharFrom(char Ch, const std::string& Text, int64_t Start);
// Position of the N-th Ch at or after Start, else 0 (also when N <= 0).
int64_t FindNthChar(char Ch, const std::string& Text, int64_t N, int64_t Start);
