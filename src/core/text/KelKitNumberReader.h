// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one number reader: what a pasted or transferred text, an entry of the last-ten list and a
// number of the expression dialog's language are read as, with one set of rules, so that the
// same text gives the same word on every path. (Typing has rules of its own: a digit that
// would take the typed number past the word's range is not taken.)
//
// A number is, after blanks at both ends and one ";" or "," after it:
//   an optional "-" (negation at the word size) or "+", in every base;
//   a prefixed literal: 0x or 0X hexadecimal, 0o or 0O octal in every base, 0b or 0B binary
//   but in Hex, where "0B1F" is the hex number B1F; or the digits of the base;
//   digit separators ' and _, one at a time between two digits ("1'000", "0xFF_FF");
//   in an unprefixed number, single blanks between groups of digits, as the displays group
//   them ("00 FF"), and in Dec the thousands separator;
//   an optional suffix u, l, ll, ul, lu, ull, llu in any case.
// Anything else is refused: a letter that is no digit of the base, no prefix and no suffix
// ("1e3" in Dec), a separator not between two digits, a prefix without digits, a number that
// needs more than 128 bits (a value outside -2^127 .. 2^128 - 1). Refusals raise
// EKelConvertError, the message that reading text always gave.
#pragma once

#include <string_view>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// The number's 128-bit pattern (a negative number's two's complement), as a value; a smaller
// word takes its low bits (KelWordFit, WordPattern).
TKelWord KelReadNumber(std::string_view Text, TKelBaseDisplay Base);

// The same without the sign and the trailing mark, for a number inside a longer text: the
// length of the number at Pos (0 when no digit of the base or prefix starts there) and its
// pattern; Refused when it is malformed or too wide. A number ends before any character that
// can be no part of it; one followed straight by a letter, digit or separator is refused.
struct TKelNumberScan {
  enum TState { None, Read, Refused } State = None;
  TKelUInt128 Bits = 0;
  size_t End = 0;
  bool Literal = false;  // written as code: with a prefix or a suffix
};
TKelNumberScan KelScanNumber(std::string_view Text, size_t Pos, TKelBaseDisplay Base);
