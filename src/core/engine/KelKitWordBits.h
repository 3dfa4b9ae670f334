// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Questions asked of a word and the flags an operation leaves, as pure functions in the manner
// of KelKitWordMath: an operand may carry bits above the word; only its low word-size bits take
// part.
#pragma once

#include <cstdint>

#include "core/engine/KelKitGlobals.h"

// Unary word operations with WordNot's shape. The counts are 0 to the width; the reversed and
// swapped words come back sign-extended, as WordNot's result does.
int64_t WordPopCount(TKelBitSize Size, int64_t A);       // one bits in the word
int64_t WordLeadingZeros(TKelBitSize Size, int64_t A);   // zeros above the top one bit
int64_t WordTrailingZeros(TKelBitSize Size, int64_t A);  // zeros below the lowest one bit
int64_t WordBitReverse(TKelBitSize Size, int64_t A);     // bit i goes to width - 1 - i
int64_t WordByteSwap(TKelBitSize Size, int64_t A);       // bytes in reverse order

// What wrapped in an operation, as a processor's flags say it.
struct TKelWordFlags {
  bool Carry = false;     // the exact result of the words read as unsigned did not fit
  bool Overflow = false;  // the exact result of the words read as signed did not fit
  bool operator==(const TKelWordFlags&) const = default;
};

// The flags of B Code A for "+", "-" (a borrow is a carry) and "*"; no flag for any other code.
TKelWordFlags WordFlags(TKelBitSize Size, char16_t Code, int64_t B, int64_t A);
// The flags of A shifted left by Count bits, a count below 0 counting as 0: Carry when a one
// bit leaves the word, Overflow when the signed word times 2^Count does not fit. At or above
// the width every bit leaves, so any word but 0 sets both.
TKelWordFlags WordShlFlags(TKelBitSize Size, int64_t A, int Count);
