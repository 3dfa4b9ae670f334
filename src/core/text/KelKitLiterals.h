// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as programmers write them in code: what a pasted or transferred text is read as (the
// one number reader, KelKitNumberReader, says which literals it takes, and KelScanNumber finds
// one inside a longer text), and the texts of "Copy As".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// What a pasted or transferred text is read as in the base: the one number reader
// (KelKitNumberReader), whatever the reading. Refusals raise EKelConvertError.
TKelWord PastedTextToValue(const std::string& Text, TKelBaseDisplay Base, bool Unsigned = false);

// ---- Copy As ---------------------------------------------------------------------------------

// The forms in the submenu's order.
enum class TKelCopyAs { Hex, CLiteral, SignedDec, UnsignedDec, Bin, Oct, OctC };
inline constexpr int kKelCopyAsCount = 7;

// The low word-size bits of V as the form writes them:
//   Hex          "0x" and the word's hexadecimal digits          0x00FF at 16 bits
//   CLiteral     Hex with the suffix of the word's unsigned type: "u" up to 32 bits
//                (0xFFFFFFFFu), "ull" at 64 bits (0xFFFFFFFFFFFFFFFFull); C has no literal
//                of 128 bits, so a 128-bit word is two halves joined, as GCC takes them:
//                (__extension__ (unsigned __int128)0x…ull << 64 | 0x…ull)
//   SignedDec    the word read as signed                         -1; the most negative word of
//                64 bits and more as C must write it: (-9223372036854775807 - 1)
//   UnsignedDec  the word read as unsigned, with the suffix that keeps it unsigned: 65535u
//   Bin          "0b" and the word's binary digits               0b0000000011111111
//   Oct          "0o" and the word's octal digits                0o000377
//   OctC         "0" and the word's octal digits, as C writes octal: 0000377
// Digits are padded to the word, as the calculator's display pads them (3, 6, 11, 22 in Oct).
// Up to 64 bits every form but Oct compiles in C (c2x for 0b) to the word without a warning;
// each but CLiteral reads back through PastedTextToValue as the same word: the prefixed ones in
// every base that takes their prefix (Bin not in Hex, OctC in Oct), the decimal ones in Dec.
std::string WordLiteralText(TKelWord V, TKelBitSize Size, TKelCopyAs Form);

// The word read as unsigned, in decimal: 255 for -1 at 8 bits, 18446744073709551615 at 64.
std::string WordUnsignedDecText(TKelWord V, TKelBitSize Size);
