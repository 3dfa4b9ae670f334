// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/KelKitWordBits.h"

#include <algorithm>
#include <bit>

#include "core/bits/KelBitsText.h"
#include "core/engine/KelKitWordMath.h"

namespace {

// The word as the unsigned type of its width, and the signed type that goes with it.
template <TKelBitSize Size>
struct TWordType;
// Each specialization pairs the unsigned and signed types of one width, so a cast between U and S
// changes the reading of the bits, not the bits.
template <>
struct TWordType<eb8Bits> {
  using U = uint8_t;
  using S = int8_t;
};
template <>
struct TWordType<eb16Bits> {
  using U = uint16_t;
  using S = int16_t;
};
template <>
struct TWordType<eb32Bits> {
  using U = uint32_t;
  using S = int32_t;
};
template <>
struct TWordType<eb64Bits> {
  using U = uint64_t;
  using S = int64_t;
};

// Calls F with the word size as its template argument.
template <typename F>
auto BySize(TKelBitSize Size, F&& f) {
  // The return type is deduced, so F must return the same type for all four sizes. Any value other
  // than the three narrow sizes is handled as 64 bits.
  switch (Size) {
    case eb8Bits:
      return f.template operator()<eb8Bits>();
    case eb16Bits:
      return f.template operator()<eb16Bits>();
    case eb32Bits:
      return f.template operator()<eb32Bits>();
    default:
      return f.template operator()<eb64Bits>();
  }
}

// Takes bits from the low end of Word and pushes them in at the low end of out, so the first one
// taken ends up highest: 8-bit 01 becomes 80. Bits at or above position Bits are not read.
uint64_t ReverseBits(uint64_t Word, int Bits) {
  uint64_t out = 0;
  for (int i = 0; i < Bits; ++i, Word >>= 1) out = (out << 1) | (Word & 1);
  return out;
}

// The same scheme a byte at a time: 16-bit 1234 gives 34, then 3412. Bits must be a multiple of 8;
// at 8 the byte comes back unchanged.
uint64_t ReverseBytes(uint64_t Word, int Bits) {
  uint64_t out = 0;
  for (int i = 0; i < Bits; i += 8, Word >>= 8) out = (out << 8) | (Word & 0xFF);
  return out;
}

}  // namespace

int64_t WordPopCount(TKelBitSize Size, int64_t A) {
  return std::popcount(WordPattern(A, Size));
}

int64_t WordLeadingZeros(TKelBitSize Size, int64_t A) {
  // The count runs over 64 bits, so the zeros above a narrower word are taken off: 8-bit 10 hex
  // gives 59 - 56 = 3, and a word of 0 gives 64 - 56 = 8.
  return std::countl_zero(WordPattern(A, Size)) - (64 - WordBits(Size));
}

int64_t WordTrailingZeros(TKelBitSize Size, int64_t A) {
  // A word of 0 counts 64 zeros, which the minimum brings down to the width.
  return std::min(std::countr_zero(WordPattern(A, Size)), WordBits(Size));
}

int64_t WordBitReverse(TKelBitSize Size, int64_t A) {
  const int bits = WordBits(Size);
  return WordValue(static_cast<int64_t>(ReverseBits(WordPattern(A, Size), bits)), Size);
}

int64_t WordByteSwap(TKelBitSize Size, int64_t A) {
  const int bits = WordBits(Size);
  return WordValue(static_cast<int64_t>(ReverseBytes(WordPattern(A, Size), bits)), Size);
}

TKelWordFlags WordFlags(TKelBitSize Size, char16_t Code, int64_t B, int64_t A) {
  return BySize(Size, [&]<TKelBitSize S>() {
    using U = typename TWordType<S>::U;
    using I = typename TWordType<S>::S;
    // Narrowing drops what lies above the word, so the checks below see only its own bits.
    const U ub = static_cast<U>(B), ua = static_cast<U>(A);
    const I sb = static_cast<I>(ub), sa = static_cast<I>(ua);
    U u;
    I s;
    switch (Code) {
      case u'+':
        // The builtins test the exact result against the type of the target, so u and s must have
        // the word's width. At 8 bits 127 + 1 sets only Overflow, while 255 + 1 sets only Carry,
        // as the signed reading is -1 + 1 = 0.
        return TKelWordFlags{__builtin_add_overflow(ub, ua, &u),
                             __builtin_add_overflow(sb, sa, &s)};
      case u'-':
        return TKelWordFlags{__builtin_sub_overflow(ub, ua, &u),
                             __builtin_sub_overflow(sb, sa, &s)};
      case u'*':
        return TKelWordFlags{__builtin_mul_overflow(ub, ua, &u),
                             __builtin_mul_overflow(sb, sa, &s)};
      default:
        return TKelWordFlags{};
    }
  });
}

TKelWordFlags WordShlFlags(TKelBitSize Size, int64_t A, int Count) {
  const int n = std::max(Count, 0), bits = WordBits(Size);
  const uint64_t word = WordPattern(A, Size);
  // A count of 0 must leave here, because the carry line would otherwise shift by the full width,
  // which is undefined at 64 bits.
  if (n == 0 || word == 0) return {};
  // With this case gone, n is 1 to bits - 1 and both shift counts below stay in range.
  if (n >= bits) return {true, true};
  // The bits that leave, and the signed word's range that survives n doublings.
  const bool carry = (word >> (bits - n)) != 0;
  const int64_t v = WordValue(A, Size);
  // At 8 bits and n = 1 the limit is 64: -64 still fits as -128, but 64 would become 128 and
  // overflows.
  const int64_t limit = int64_t{1} << (bits - 1 - n);
  return {carry, v < -limit || v >= limit};
}
