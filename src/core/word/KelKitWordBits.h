// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Questions asked of a word and the flags an operation leaves, as pure functions in the manner
// of KelKitWordMath: an operand may carry bits above the word; only its low word-size bits take
// part.
#pragma once

#include <cstdint>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// Unary word operations with WordNot's shape. The counts are 0 to the width; the reversed and
// swapped words come back sign-extended, as WordNot's result does.
TKelWord WordPopCount(TKelBitSize Size, TKelWord A);       // one bits in the word
TKelWord WordLeadingZeros(TKelBitSize Size, TKelWord A);   // zeros above the top one bit
TKelWord WordTrailingZeros(TKelBitSize Size, TKelWord A);  // zeros below the lowest one bit
TKelWord WordBitReverse(TKelBitSize Size, TKelWord A);     // bit i goes to width - 1 - i
TKelWord WordByteSwap(TKelBitSize Size, TKelWord A);       // bytes in reverse order

// What wrapped in an operation, as a processor's flags say it.
struct TKelWordFlags {
  bool Carry = false;     // the exact result of the words read as unsigned did not fit
  bool Overflow = false;  // the exact result of the words read as signed did not fit
  bool operator==(const TKelWordFlags&) const = default;
};

// The flags of B Code A for "+", "-" (a borrow is a carry) and "*"; no flag for any other code.
TKelWordFlags WordFlags(TKelBitSize Size, char16_t Code, TKelWord B, TKelWord A);
// The flags of A shifted left by Count bits, a count below 0 counting as 0: Carry when a one
// bit leaves the word, Overflow when the signed word times 2^Count does not fit. At or above
// the width every bit leaves, so any word but 0 sets both.
TKelWordFlags WordShlFlags(TKelBitSize Size, TKelWord A, int Count);
