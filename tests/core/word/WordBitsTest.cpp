// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bit operations and the carry and overflow flags, against plain references: loops over
// the word's bits, and the exact result in a wider type.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "core/bits/KelBitsText.h"
#include "core/word/KelKitWordBits.h"
#include "core/word/KelKitWordMath.h"

namespace {

// Compares the word functions with answers worked out here, bit by bit or in 128-bit arithmetic.
// Samples builds the inputs for each size from fixed values and a seeded generator, so a failure
// comes back on the next run. The functions get the samples uncut, while the references first
// reduce them to the word. Two tables of hand-written edge cases stand beside the sampled tests
// and do without the references.
constexpr TKelBitSize kSizes[] = {eb8Bits, eb16Bits, eb32Bits, eb64Bits};

}  // namespace

// Stands outside the unnamed namespace because googletest finds PrintTo by argument-dependent
// lookup, in the namespace of the flags' own type. Carry alone prints as "C-", overflow alone as
// "-V".
void PrintTo(const TKelWordFlags& f, std::ostream* os) {
  *os << (f.Carry ? "C" : "-") << (f.Overflow ? "V" : "-");
}

namespace {

bool Bit(uint64_t Word, int I) {
  return (Word >> I) & 1;
}

// Per size: 0, -1, the most negative and largest words, single bits, and random words, some
// of them with bits above the word.
std::vector<int64_t> Samples(TKelBitSize Size) {
  const int bits = WordBits(Size);
  // The words at the sign boundary are given as positive numbers where they fit: at 8 bits they
  // are 128 and 127, and 128 is the word 0x80, which reads as -128. INT64_MIN is the word 0 at the
  // sizes below 64.
  std::vector<int64_t> v = {0,
                            -1,
                            1,
                            int64_t{1} << (bits - 1),
                            int64_t((uint64_t{1} << (bits - 1)) - 1),
                            INT64_MIN,
                            0x0123456789ABCDEF,
                            0x00FF00FF00FF00FF};
  std::mt19937_64 random(21 + bits);
  // The second draw shifts the first right by 0 to 63 places, so short numbers turn up as well as
  // full ones; unshifted draws would hardly ever have many leading zeros.
  for (int i = 0; i < 300; ++i) v.push_back(int64_t(random() >> (random() % 64)));
  return v;
}

TEST(WordBits, CountsAgainstALoopOverTheBits) {
  for (const TKelBitSize size : kSizes) {
    const int bits = WordBits(size);
    for (const int64_t v : Samples(size)) {
      // Only the loops see the cut word; the functions get v itself. For -1 at 8 bits the count
      // must be 8, not the 64 ones of the stored value.
      const uint64_t word = WordPattern(v, size);
      int ones = 0, lead = 0, trail = 0;
      // For 0x10 at 8 bits the loops give 1 one, 3 leading and 4 trailing zeros. The bound is
      // tested before the bit, so a zero word stops at the full width and Bit never gets an index
      // outside the word.
      for (int i = 0; i < bits; ++i) ones += Bit(word, i);
      while (lead < bits && !Bit(word, bits - 1 - lead)) ++lead;
      while (trail < bits && !Bit(word, trail)) ++trail;
      EXPECT_EQ(WordPopCount(size, v), ones) << std::hex << word << " at " << std::dec << bits;
      EXPECT_EQ(WordLeadingZeros(size, v), lead) << std::hex << word << " at " << std::dec << bits;
      EXPECT_EQ(WordTrailingZeros(size, v), trail)
          << std::hex << word << " at " << std::dec << bits;
    }
  }
}

TEST(WordBits, ReverseAndSwapAgainstALoopAndTwiceGiveTheWordBack) {
  for (const TKelBitSize size : kSizes) {
    const int bits = WordBits(size);
    for (const int64_t v : Samples(size)) {
      const uint64_t word = uint64_t(WordPattern(v, size));
      uint64_t reversed = 0, swapped = 0;
      for (int i = 0; i < bits; ++i) {
        // The cast comes before the shift: a bool would be promoted to int, too narrow for shifts
        // up to 63.
        reversed |= uint64_t(Bit(word, i)) << (bits - 1 - i);
        const int byte = i / 8, inByte = i % 8;
        // The byte moves and the place within it stays: at 16 bits, bit 9 is byte 1, place 1, and
        // goes to (2 - 1 - 1) * 8 + 1 = 1.
        swapped |= uint64_t(Bit(word, i)) << ((bits / 8 - 1 - byte) * 8 + inByte);
      }
      const TKelWord r = WordBitReverse(size, v), s = WordByteSwap(size, v);
      EXPECT_EQ(WordPattern(r, size), reversed) << std::hex << word << " at " << std::dec << bits;
      EXPECT_EQ(WordPattern(s, size), swapped) << std::hex << word << " at " << std::dec << bits;
      // Results are stored as the word's signed value, as NOT's are.
      EXPECT_EQ(r, WordValue(r, size));
      EXPECT_EQ(s, WordValue(s, size));
      // Twice gives back the word's signed value, not v: 0x0123456789ABCDEF at 8 bits comes back
      // as 0xEF, which is -17.
      EXPECT_EQ(WordBitReverse(size, r), WordValue(v, size));
      EXPECT_EQ(WordByteSwap(size, s), WordValue(v, size));
    }
  }
}

TEST(WordBits, BitOperationsAtTheEdges) {
  struct TCase {
    TKelBitSize Size;
    uint64_t Word;
    int64_t Count, Lead, Trail;
    uint64_t Reverse, Swap;  // as shown
  };
  const TCase cases[] = {
      {eb8Bits, 0x00, 0, 8, 8, 0x00, 0x00},
      {eb8Bits, 0xFF, 8, 0, 0, 0xFF, 0xFF},
      {eb8Bits, 0xF0, 4, 0, 4, 0x0F, 0xF0},  // a byte swap of one byte changes nothing
      {eb8Bits, 0x80, 1, 0, 7, 0x01, 0x80},
      {eb16Bits, 0x1234, 5, 3, 2, 0x2C48, 0x3412},
      {eb16Bits, 0x0000, 0, 16, 16, 0x0000, 0x0000},
      {eb16Bits, 0x8000, 1, 0, 15, 0x0001, 0x0080},
      {eb32Bits, 0xFFFFFFFF, 32, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF},
      {eb32Bits, 0x00000001, 1, 31, 0, 0x80000000, 0x01000000},
      {eb32Bits, 0x80000000, 1, 0, 31, 0x00000001, 0x00000080},
      {eb64Bits, 0, 0, 64, 64, 0, 0},
      {eb64Bits, 0xFFFFFFFFFFFFFFFF, 64, 0, 0, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF},
      {eb64Bits, 0x8000000000000000, 1, 0, 63, 1, 0x80},
      {eb64Bits, 0x0123456789ABCDEF, 32, 7, 0, 0xF7B3D591E6A2C480, 0xEFCDAB8967452301},
  };
  for (const TCase& c : cases) {
    const int64_t v = int64_t(c.Word);
    SCOPED_TRACE(::testing::Message()
                 << std::hex << c.Word << " at " << std::dec << WordBits(c.Size));
    EXPECT_EQ(WordPopCount(c.Size, v), c.Count);
    EXPECT_EQ(WordLeadingZeros(c.Size, v), c.Lead);
    EXPECT_EQ(WordTrailingZeros(c.Size, v), c.Trail);
    // WordPattern takes the sign off the stored result, so that it can be compared with the
    // table's unsigned digits.
    EXPECT_EQ(WordPattern(WordBitReverse(c.Size, v), c.Size), c.Reverse);
    EXPECT_EQ(WordPattern(WordByteSwap(c.Size, v), c.Size), c.Swap);
  }
}

// The exact result in 128 bits, and whether it lies in the word's unsigned and signed ranges.
TKelWordFlags ReferenceFlags(TKelBitSize Size, char16_t Code, int64_t B, int64_t A) {
  const int bits = WordBits(Size);
  // Both readings of the same operands are kept: 0xFF at 8 bits is 255 for the carry and -1 for
  // the overflow.
  const __int128 ub = WordPattern(B, Size), ua = WordPattern(A, Size);
  const __int128 sb = WordValue(B, Size).Value(), sa = WordValue(A, Size).Value();
  __int128 u = 0, s = 0;
  switch (Code) {
    case u'+':
      u = ub + ua, s = sb + sa;
      break;
    case u'-':
      u = ub - ua, s = sb - sa;
      break;
    case u'*':
      u = ub * ua, s = sb * sa;
      break;
    default:
      return {};
  }
  const __int128 top = __int128{1} << bits, half = __int128{1} << (bits - 1);
  // Carry comes first, then overflow. 0x7F + 0x01 at 8 bits is 128 in both readings: below 256, so
  // no carry, but not below 128, so overflow. A negative u is a borrow, as in 0x00 - 0x01.
  return {u < 0 || u >= top, s < -half || s >= half};
}

TEST(WordBits, FlagsOfAddSubtractMultiplyAgainstTheExactResult) {
  for (const TKelBitSize size : kSizes) {
    // The steps of 3 and 7 below thin the 308 samples to 103 left and 44 right operands per size.
    // Few of the fixed samples meet each other that way; the table of edges pairs such words
    // directly.
    const std::vector<int64_t> v = Samples(size);
    for (size_t i = 0; i < v.size(); i += 3)
      for (size_t j = 0; j < v.size(); j += 7)
        for (const char16_t code : {u'+', u'-', u'*', u'/', u'&'})
          EXPECT_EQ(WordFlags(size, code, v[i], v[j]), ReferenceFlags(size, code, v[i], v[j]))
              << std::hex << v[i] << " " << char(code) << " " << v[j] << " at " << std::dec
              << WordBits(size);
  }
}

TEST(WordBits, FlagsOfShiftLeftAgainstTheExactResult) {
  for (const TKelBitSize size : kSizes) {
    const int bits = WordBits(size);
    for (const int64_t v : Samples(size))
      for (int n = 0; n <= 64; ++n) {
        // Unsigned, because a 64-bit word shifted by 64 fills the 128 bits to the top.
        const unsigned __int128 u = (unsigned __int128)WordPattern(v, size) << n;
        // A multiplication, so that no negative number is shifted. The extreme, -2^63 * 2^64, is
        // exactly the lowest value __int128 holds.
        const __int128 s = WordValue(v, size).Value() * ((__int128)1 << n);
        const __int128 half = __int128{1} << (bits - 1);
        // Carry means that a one left the word at any point, not just last. 0xFF SHL 1 at 8 bits
        // gives u = 0x1FE, a carry, but s = -2, which fits.
        const TKelWordFlags expected{u >> bits != 0, s < -half || s >= half};
        EXPECT_EQ(WordShlFlags(size, v, n), expected) << std::hex << uint64_t(WordPattern(v, size))
                                                      << " SHL " << std::dec << n << " at " << bits;
      }
  }
}

TEST(WordBits, FlagsAtTheWordsEdges) {
  struct TCase {
    TKelBitSize Size;
    uint64_t B;
    const char* Op;
    uint64_t A;
    bool Carry, Overflow;
  };
  const uint64_t min64 = 0x8000000000000000;
  const TCase cases[] = {
      {eb8Bits, 0x7F, "+", 0x01, false, true},
      {eb8Bits, 0xFF, "+", 0x01, true, false},
      {eb8Bits, 0x80, "+", 0x80, true, true},
      {eb8Bits, 0x00, "-", 0x01, true, false},
      {eb8Bits, 0x80, "-", 0x01, false, true},
      {eb8Bits, 0x80, "*", 0xFF, true, true},
      {eb8Bits, 0x10, "*", 0x07, false, false},
      {eb8Bits, 0x10, "*", 0x0F, false, true},
      {eb8Bits, 0x10, "*", 0x10, true, true},
      {eb16Bits, 0x7FFF, "+", 0x0001, false, true},
      {eb16Bits, 0xFFFF, "*", 0xFFFF, true, false},
      {eb32Bits, 0x80000000, "*", 0xFFFFFFFF, true, true},
      {eb32Bits, 0x00000000, "-", 0x00000001, true, false},
      {eb64Bits, 0x7FFFFFFFFFFFFFFF, "+", 1, false, true},
      {eb64Bits, 0xFFFFFFFFFFFFFFFF, "+", 1, true, false},
      {eb64Bits, 0, "-", 1, true, false},
      {eb64Bits, min64, "*", 0xFFFFFFFFFFFFFFFF, true, true},
      {eb64Bits, 2, "*", 3, false, false},
      // Shifts: the count stands in A.
      {eb8Bits, 0x40, "SHL", 1, false, true},
      {eb8Bits, 0x80, "SHL", 1, true, true},
      {eb8Bits, 0xFF, "SHL", 1, true, false},
      {eb8Bits, 0x01, "SHL", 8, true, true},
      {eb8Bits, 0x00, "SHL", 8, false, false},
      {eb16Bits, 0x0001, "SHL", 15, false, true},
      {eb32Bits, 0xFFFFFFFF, "SHL", 31, true, false},
      {eb64Bits, 1, "SHL", 63, false, true},
      {eb64Bits, 1, "SHL", 64, true, true},
      {eb64Bits, min64, "SHL", 0, false, false},
  };
  for (const TCase& c : cases) {
    const std::string op = c.Op;
    // SHL is picked out by its whole text; any other operator goes by its first character alone,
    // so a new row with a word for its operator needs its own branch here.
    const TKelWordFlags got = op == "SHL"
                                  ? WordShlFlags(c.Size, int64_t(c.B), int(c.A))
                                  : WordFlags(c.Size, char16_t(op[0]), int64_t(c.B), int64_t(c.A));
    // The outer parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(got, (TKelWordFlags{c.Carry, c.Overflow}))
        << std::hex << c.B << " " << c.Op << " " << c.A << " at " << std::dec << WordBits(c.Size);
  }
}

}  // namespace
