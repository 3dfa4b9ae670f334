// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word/KelKitWordBits.h"

#include <algorithm>

namespace {

// Each turn takes the lowest bit of Word and pushes the earlier ones up, so after Bits turns bit 0
// sits at the top: 8-bit 01 becomes 80. Bits above the width are never read.
TKelUInt128 ReverseBits(TKelUInt128 Word, int Bits) {
  TKelUInt128 out = 0;
  for (int i = 0; i < Bits; ++i, Word >>= 1) out = (out << 1) | (Word & 1);
  return out;
}

// The same walk a byte at a time, for widths that are multiples of 8: 16-bit 1234 becomes 3412.
TKelUInt128 ReverseBytes(TKelUInt128 Word, int Bits) {
  TKelUInt128 out = 0;
  for (int i = 0; i < Bits; i += 8, Word >>= 8) out = (out << 8) | (Word & 0xFF);
  return out;
}

// Whether the exact product of two unsigned words passes their type; written out for 128
// bits, whose checked product some compilers' runtimes lack.
template <class U>
bool UnsignedProductOverflows(U B, U A) {
  if constexpr (sizeof(U) < 16) {
    U r;
    return __builtin_mul_overflow(B, A, &r);
  } else {
    // A zero factor cannot overflow, and the division below needs B nonzero.
    if (B == 0 || A == 0) return false;
    return A > ~U{0} / B;
  }
}

template <class U, class S>
bool SignedProductOverflows(S B, S A) {
  if constexpr (sizeof(S) < 16) {
    S r;
    return __builtin_mul_overflow(B, A, &r);
  } else {
    if (B == 0 || A == 0) return false;
    const bool negative = (B < 0) != (A < 0);
    // Negating in U gives the most negative value its magnitude, 2^127, which S cannot hold.
    const U mb = B < 0 ? U(0) - U(B) : U(B), ma = A < 0 ? U(0) - U(A) : U(A);
    // This test comes first so that mb * ma below is exact.
    if (UnsignedProductOverflows<U>(mb, ma)) return true;
    // A negative product may reach 2^127, a positive one only 2^127 - 1.
    const U limit = (U(1) << (sizeof(U) * 8 - 1)) - (negative ? 0 : 1);
    return mb * ma > limit;
  }
}

}  // namespace

TKelWord WordPopCount(TKelBitSize Size, TKelWord A) {
  return KelPopCount(WordPattern(A, Size));
}

TKelWord WordLeadingZeros(TKelBitSize Size, TKelWord A) {
  // The count runs over 128 bits, so the zeros above the word are taken off: 8-bit 01 gives 127 -
  // 120 = 7.
  return KelCountLeadingZeros(WordPattern(A, Size)) - (128 - WordBits(Size));
}

TKelWord WordTrailingZeros(TKelBitSize Size, TKelWord A) {
  // A zero word counts 128, hence the cap at the width.
  return std::min(KelCountTrailingZeros(WordPattern(A, Size)), WordBits(Size));
}

TKelWord WordBitReverse(TKelBitSize Size, TKelWord A) {
  const int bits = WordBits(Size);
  return WordValue(TKelWord::FromBits(ReverseBits(WordPattern(A, Size), bits)), Size);
}

TKelWord WordByteSwap(TKelBitSize Size, TKelWord A) {
  const int bits = WordBits(Size);
  return WordValue(TKelWord::FromBits(ReverseBytes(WordPattern(A, Size), bits)), Size);
}

TKelWordFlags WordFlags(TKelBitSize Size, char16_t Code, TKelWord B, TKelWord A) {
  return KelWordDispatch(Size, [&]<int Row, class T>() {
    using U = typename T::U;
    using S = typename T::S;
    const U ub = U(B.Bits()), ua = U(A.Bits());
    const S sb = S(ub), sa = S(ua);
    U u;
    S s;
    switch (Code) {
      case u'+':
        // The builtins judge the exact sum against the type of u or s: 8-bit 7F + 01 is 128, which
        // sets Overflow but not Carry.
        return TKelWordFlags{__builtin_add_overflow(ub, ua, &u),
                             __builtin_add_overflow(sb, sa, &s)};
      case u'-':
        return TKelWordFlags{__builtin_sub_overflow(ub, ua, &u),
                             __builtin_sub_overflow(sb, sa, &s)};
      case u'*':
        return TKelWordFlags{UnsignedProductOverflows<U>(ub, ua),
                             SignedProductOverflows<U, S>(sb, sa)};
      default:
        return TKelWordFlags{};
    }
  });
}

TKelWordFlags WordShlFlags(TKelBitSize Size, TKelWord A, int Count) {
  const int n = std::max(Count, 0), bits = WordBits(Size);
  const TKelUInt128 word = WordPattern(A, Size);
  if (n == 0 || word == 0) return {};
  // Past this point n is 1 to bits - 1, so both shift counts below are in range.
  if (n >= bits) return {true, true};
  // The bits that leave, and the signed word's range that survives n doublings.
  const bool carry = (word >> (bits - n)) != 0;
  const TKelInt128 v = WordValue(A, Size).Value();
  // For 8-bit 40 shifted by 1 the limit is 64, so 64 overflows while -64 still fits.
  const TKelInt128 limit = TKelInt128(1) << (bits - 1 - n);
  return {carry, v < -limit || v >= limit};
}
