// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word: the value the calculator works on, the table of word sizes, and the one way of
// doing something at a word size (KelWordDispatch). Everything that depends on the size is a
// column of kKelWordSizes or a member of TKelWordTypes; a new size is a row and its types.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "core/word/KelKitGlobals.h"

__extension__ typedef __int128 TKelInt128;
__extension__ typedef unsigned __int128 TKelUInt128;

// A calculator value: a signed number of up to 128 bits. An operand may carry bits above the
// word (127 + 1 at 8 bits is 128); only its low word-size bits are shown and read. At word
// sizes of 64 bits or fewer a value is always within the signed 64-bit range, as the
// calculator's values always were; the engine keeps it so (KelWordFit).
class TKelWord {
 public:
  constexpr TKelWord() = default;
  // Every signed number of up to 64 bits, and every unsigned one of up to 32, is a value. An
  // unsigned 64-bit pattern says which reading it means: FromPattern (zero-extended) or
  // int64_t(...) first (the signed reading).
  template <class I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && sizeof(I) <= 8 &&
           (std::is_signed_v<I> || sizeof(I) <= 4)) constexpr TKelWord(I V)
      : fV(V) {}
  template <class I>
  requires(std::is_integral_v<I>&& std::is_unsigned_v<I> && sizeof(I) == 8) TKelWord(I)
  = delete;

  static constexpr TKelWord FromInt128(TKelInt128 V) {
    TKelWord w;
    w.fV = V;
    return w;
  }
  // The 128-bit pattern as the value of those bits read as signed.
  static constexpr TKelWord FromBits(TKelUInt128 Bits) { return FromInt128(TKelInt128(Bits)); }
  // A non-negative pattern of up to 64 bits.
  static constexpr TKelWord FromPattern(uint64_t Bits) { return FromInt128(TKelInt128(Bits)); }

  constexpr TKelInt128 Value() const { return fV; }
  constexpr TKelUInt128 Bits() const { return TKelUInt128(fV); }
  constexpr uint64_t Low64() const { return uint64_t(Bits()); }
  constexpr uint64_t High64() const { return uint64_t(Bits() >> 64); }
  // The low 64 bits read as signed: the value itself whenever it fits.
  constexpr int64_t Int64() const { return int64_t(Low64()); }
  constexpr bool FitsInt64() const { return fV >= INT64_MIN && fV <= INT64_MAX; }
  constexpr bool IsZero() const { return fV == 0; }
  constexpr bool IsNegative() const { return fV < 0; }

  friend constexpr bool operator==(TKelWord A, TKelWord B) { return A.fV == B.fV; }
  friend constexpr bool operator<(TKelWord A, TKelWord B) { return A.fV < B.fV; }
  friend constexpr bool operator>(TKelWord A, TKelWord B) { return A.fV > B.fV; }
  friend constexpr bool operator<=(TKelWord A, TKelWord B) { return A.fV <= B.fV; }
  friend constexpr bool operator>=(TKelWord A, TKelWord B) { return A.fV >= B.fV; }

 private:
  TKelInt128 fV = 0;
};

// ---- The word sizes -----------------------------------------------------------------------------

// One row per word size, in the order of TKelBitSize.
struct TKelWordSizeRow {
  TKelBitSize Size;
  int Bits;
  std::string_view Text;            // the selector's and the trail's text: "8 bits"
  std::string_view ModeWord;        // the expression's word in small letters: "bits8"
  std::string_view Recorded;        // what a size change appends to the expression: " Bits8 "
  char Token;                       // the replay's token of that word
  std::string_view CLiteralSuffix;  // the suffix of the word's unsigned type in C: "u", "ull"
  // The most negative word divided (or taken modulo) by -1 raises "Integer overflow" (32
  // bits), or gives that word and 0 (64 and 128 bits); below 32 bits it cannot overflow.
  bool DivOverflowRaises;

  constexpr int HexDigits() const { return (Bits + 3) / 4; }
  constexpr int OctDigits() const { return (Bits + 2) / 3; }
  constexpr int BinDigits() const { return Bits; }
  // The characters of the longest decimal text of the word, its sign included.
  constexpr int DecDigits() const {
    return Bits == 8 ? 4 : Bits == 16 ? 6 : Bits == 32 ? 11 : Bits == 64 ? 20 : 40;
  }
  // The largest shift or rotate count the bit count box and the expression take.
  constexpr int MaxShift() const { return Bits < 64 ? 64 : Bits; }
};

// clang-format off
inline constexpr TKelWordSizeRow kKelWordSizes[] = {
    // size     bits text       word      recorded     token suffix  /-1 raises
    {eb8Bits,    8, "8 bits",   "bits8",   " Bits8 ",   'v', "u",    false},
    {eb16Bits,  16, "16 bits",  "bits16",  " Bits16 ",  'w', "u",    false},
    {eb32Bits,  32, "32 bits",  "bits32",  " Bits32 ",  'x', "u",    true},
    {eb64Bits,  64, "64 bits",  "bits64",  " Bits64 ",  'y', "ull",  false},
    {eb128Bits, 128, "128 bits", "bits128", " Bits128 ", 'S', "",    false},
};
// clang-format on
inline constexpr int kKelWordSizeCount = int(std::size(kKelWordSizes));
inline constexpr TKelBitSize kKelLargestSize = TKelBitSize(kKelWordSizeCount - 1);
// The largest word a shift count, a bit number or a literal can reach.
inline constexpr int kKelMaxWordBits = 128;

constexpr bool WordSizesInOrder() {
  for (int i = 0; i < kKelWordSizeCount; ++i)
    if (kKelWordSizes[i].Size != i || kKelWordSizes[i].Bits > kKelMaxWordBits) return false;
  return true;
}
static_assert(WordSizesInOrder(), "one row per word size, in the order of TKelBitSize");

// A size read from outside (a file, an ordinal) is taken as the nearest row.
constexpr TKelBitSize KelClampSize(int Size) {
  return Size < 0 ? eb8Bits : Size >= kKelWordSizeCount ? kKelLargestSize : TKelBitSize(Size);
}
// The row of a size; an ordinal past the table reads the last row. (Inline and cheap: the
// engine asks for every digit.)
constexpr const TKelWordSizeRow& KelWordSize(TKelBitSize Size) {
  return kKelWordSizes[unsigned(Size) < unsigned(kKelWordSizeCount) ? unsigned(Size)
                                                                    : unsigned(kKelLargestSize)];
}
// 8, 16, 32, 64 or 128.
constexpr int WordBits(TKelBitSize Size) {
  return KelWordSize(Size).Bits;
}

// ---- The types of a word size, and the one dispatch -------------------------------------------

// For a width: the word as an unsigned (U) and a signed (S) type, and the types its
// arithmetic runs in (P signed, PU unsigned), as C promotes: a word below 32 bits is reckoned
// in 32 bits, so its sums and products are exact; the others in their own width, wrapping.
template <int N>
struct TKelWordTypes;
template <>
struct TKelWordTypes<8> {
  using U = uint8_t;
  using S = int8_t;
  using P = int32_t;
  using PU = uint32_t;
};
template <>
struct TKelWordTypes<16> {
  using U = uint16_t;
  using S = int16_t;
  using P = int32_t;
  using PU = uint32_t;
};
template <>
struct TKelWordTypes<32> {
  using U = uint32_t;
  using S = int32_t;
  using P = int32_t;
  using PU = uint32_t;
};
template <>
struct TKelWordTypes<64> {
  using U = uint64_t;
  using S = int64_t;
  using P = int64_t;
  using PU = uint64_t;
};
template <>
struct TKelWordTypes<128> {
  using U = TKelUInt128;
  using S = TKelInt128;
  using P = TKelInt128;
  using PU = TKelUInt128;
};

// What F gives for the word size: F.template operator()<Row>() with Row, the size's
// TKelWordSizeRow index as a compile-time constant, and TKelWordTypes<bits> as T:
//   KelWordDispatch(Size, [&]<int Row, class T>() { ... });
// The one place where the sizes are told apart; everything else reads the table.
template <int Row = 0, class F>
constexpr decltype(auto) KelWordDispatch(TKelBitSize Size, F&& Function) {
  if constexpr (Row == kKelWordSizeCount - 1) {
    return Function.template operator()<Row, TKelWordTypes<kKelWordSizes[Row].Bits>>();
  } else {
    if (Size == kKelWordSizes[Row].Size)
      return Function.template operator()<Row, TKelWordTypes<kKelWordSizes[Row].Bits>>();
    return KelWordDispatch<Row + 1>(Size, static_cast<F&&>(Function));
  }
}

// ---- The bits of a word ---------------------------------------------------------------------

// The mask of the low Bits bits (all ones at 128).
constexpr TKelUInt128 WordMask(int Bits) {
  return Bits >= 128 ? ~TKelUInt128{0} : (TKelUInt128{1} << Bits) - 1;
}
// The low word-size bits of V.
constexpr TKelUInt128 WordPattern(TKelWord V, TKelBitSize Size) {
  const int bits = WordBits(Size);
  // The sizes up to 64 bits in 64-bit arithmetic: the engine asks at every key.
  if (bits <= 64) return V.Low64() & (~uint64_t{0} >> (64 - bits));
  return V.Bits() & WordMask(bits);
}
// The low word-size bits of V read as a signed number of that width, sign-extended.
constexpr TKelWord WordValue(TKelWord V, TKelBitSize Size) {
  const int bits = WordBits(Size);
  if (bits <= 64) return TKelWord(int64_t(V.Low64() << (64 - bits)) >> (64 - bits));
  if (bits >= 128) return V;
  const TKelUInt128 p = V.Bits() & WordMask(bits);
  const TKelUInt128 top = TKelUInt128{1} << (bits - 1);
  return TKelWord::FromBits((p ^ top) - top);
}
// The low word-size bits of V read as unsigned (at 128 bits the pattern, as a value that
// may be negative: read its Bits()).
constexpr TKelWord WordUnsignedValue(TKelWord V, TKelBitSize Size) {
  return TKelWord::FromBits(WordPattern(V, Size));
}
// The width of the values the engine keeps at a word size: 64 bits for the sizes up to 64
// (the calculator's values were always signed 64-bit numbers), the word's own above.
constexpr int KelValueBits(TKelBitSize Size) {
  return WordBits(Size) > 64 ? WordBits(Size) : 64;
}
// V as the engine keeps a value at the word size: its low KelValueBits bits, read as signed.
constexpr TKelWord KelWordFit(TKelWord V, TKelBitSize Size) {
  return KelValueBits(Size) > 64 ? V : TKelWord(V.Int64());
}

// Bit counts of a 128-bit pattern.
constexpr int KelPopCount(TKelUInt128 X) {
  return __builtin_popcountll(uint64_t(X)) + __builtin_popcountll(uint64_t(X >> 64));
}
constexpr int KelCountLeadingZeros(TKelUInt128 X) {
  const uint64_t hi = uint64_t(X >> 64), lo = uint64_t(X);
  return hi ? __builtin_clzll(hi) : lo ? 64 + __builtin_clzll(lo) : 128;
}
constexpr int KelCountTrailingZeros(TKelUInt128 X) {
  const uint64_t hi = uint64_t(X >> 64), lo = uint64_t(X);
  return lo ? __builtin_ctzll(lo) : hi ? 64 + __builtin_ctzll(hi) : 128;
}
