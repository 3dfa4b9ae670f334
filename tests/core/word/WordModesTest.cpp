// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word read as unsigned (division and mod) and the right shift in its three modes.
// Operands are written as the word's digits; results as the stored 64-bit value.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/bits/KelBitsText.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/word/KelKitWordMath.h"
#include "core/word/KelKitWordModes.h"

namespace {

constexpr TKelBitSize kSizes[] = {eb8Bits, eb16Bits, eb32Bits, eb64Bits};

TEST(WordModes, UnsignedDivisionAndModReadTheWordsUnsigned) {
  struct TCase {
    TKelBitSize Size;
    uint64_t B;
    char16_t Code;
    uint64_t A;
    uint64_t Result;
  };
  const TCase cases[] = {
      {eb8Bits, 0xFF, u'/', 0x02, 0x7F},  // signed: -1 / 2 = 0
      {eb8Bits, 0xFF, u'%', 0x02, 0x01},
      {eb8Bits, 0x80, u'/', 0xFF, 0x00},  // the most negative word by -1, both ways
      {eb8Bits, 0x80, u'%', 0xFF, 0x80},
      {eb8Bits, 0x07, u'/', 0xFE, 0x00},
      {eb8Bits, 0xFE, u'/', 0x07, 0x24},
      {eb8Bits, 0x1FF, u'/', 0x103, 0x55},  // bits above the word take no part
      {eb16Bits, 0xFFF9, u'/', 0x0002, 0x7FFC},
      {eb16Bits, 0xFFF9, u'%', 0x0002, 0x0001},
      {eb16Bits, 0x8000, u'/', 0xFFFF, 0x0000},
      {eb32Bits, 0x80000000, u'/', 0xFFFFFFFF, 0},  // no "Integer overflow" when unsigned
      {eb32Bits, 0x80000000, u'%', 0xFFFFFFFF, 0x80000000},
      {eb32Bits, 0xFFFFFFFF, u'/', 0x10, 0x0FFFFFFF},
      {eb32Bits, 0xFFFFFFFF, u'%', 0x10, 0x0F},
      {eb64Bits, 0xFFFFFFFFFFFFFFFF, u'/', 2, 0x7FFFFFFFFFFFFFFF},
      {eb64Bits, 0x8000000000000000, u'/', 0xFFFFFFFFFFFFFFFF, 0},
      {eb64Bits, 0x8000000000000000, u'%', 0xFFFFFFFFFFFFFFFF, 0x8000000000000000},
      {eb64Bits, 0xFFFFFFFFFFFFFFFF, u'%', 10, 5},
      {eb64Bits, 7, u'/', 0x8000000000000000, 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(WordOperateUnsigned(c.Size, c.Code, int64_t(c.B), int64_t(c.A)).Low64(), c.Result)
        << std::hex << c.B << " " << char(c.Code) << " " << c.A << " at " << WordBits(c.Size);
}

TEST(WordModes, UnsignedDivisionByAZeroWordFails) {
  for (const TKelBitSize size : kSizes)
    for (const char16_t code : {u'/', u'%'})
      for (const int64_t zeroWord :
           {int64_t{0}, size == eb64Bits ? 0 : int64_t{1} << WordBits(size)}) {
        try {
          WordOperateUnsigned(size, code, 5, zeroWord);
          ADD_FAILURE() << "no error at " << WordBits(size);
        } catch (const EKelEngineError& e) {
          EXPECT_STREQ(e.what(), "Division by Zero");
        }
      }
}

// The other operators give the same word either way; the reading changes only the text.
TEST(WordModes, UnsignedLeavesEveryOtherOperatorAsItIs) {
  std::mt19937_64 random(20);
  for (const TKelBitSize size : kSizes)
    for (int i = 0; i < 200; ++i) {
      const int64_t b = int64_t(random()), a = int64_t(random());
      for (const char16_t code : {u'+', u'-', u'*', u'&', u'|', u'^', u'!', u'?', u'#'})
        EXPECT_EQ(WordOperateUnsigned(size, code, b, a), WordOperate(size, code, b, a));
    }
}

// The shifted word bit by bit: bit i of the result is bit i + n of the word, and above the
// word the fill (0, or the top bit in Arithmetic).
uint64_t ReferenceShr(uint64_t Word, int Bits, int N, bool CopyTop) {
  const uint64_t top = (Word >> (Bits - 1)) & 1;
  uint64_t out = 0;
  for (int i = 0; i < Bits; ++i) {
    const uint64_t bit = i + N < Bits ? (Word >> (i + N)) & 1 : (CopyTop ? top : 0);
    out |= bit << i;
  }
  return out;
}

TEST(WordModes, LogicalAndArithmeticShiftsAgainstTheBits) {
  std::mt19937_64 random(21);
  for (const TKelBitSize size : kSizes) {
    const int bits = WordBits(size);
    std::vector<int64_t> values = {0,
                                   1,
                                   -1,
                                   INT64_MIN,
                                   INT64_MAX,
                                   int64_t{1} << (bits - 1),
                                   int64_t((uint64_t{1} << (bits - 1)) - 1)};
    for (int i = 0; i < 50; ++i) values.push_back(int64_t(random()));
    for (const int64_t v : values)
      for (int n = 0; n <= 64; ++n) {
        const uint64_t word = uint64_t(WordPattern(v, size));
        const TKelWord logical = WordShrMode(size, v, n, smLogical);
        const TKelWord arithmetic = WordShrMode(size, v, n, smArithmetic);
        EXPECT_EQ(uint64_t(WordPattern(logical, size)), ReferenceShr(word, bits, n, false))
            << std::hex << word << " >> " << std::dec << n << " at " << bits;
        EXPECT_EQ(uint64_t(WordPattern(arithmetic, size)), ReferenceShr(word, bits, n, true))
            << std::hex << word << " >> " << std::dec << n << " at " << bits;
        // Stored as the word's signed value, as every shift result is.
        EXPECT_EQ(logical, WordValue(logical, size));
        EXPECT_EQ(arithmetic, WordValue(arithmetic, size));
        EXPECT_EQ(WordShrMode(size, v, n, smAsDesigned), WordShr(size, v, n));
      }
  }
}

TEST(WordModes, ShiftModesAtTheEdges) {
  struct TCase {
    TKelBitSize Size;
    uint64_t Word;
    int Count;
    uint64_t AsDesigned, Logical, Arithmetic;  // the shown words
  };
  const TCase cases[] = {
      {eb8Bits, 0x80, 1, 0xC0, 0x40, 0xC0},
      {eb8Bits, 0x80, 7, 0xFF, 0x01, 0xFF},
      {eb8Bits, 0x80, 8, 0x00, 0x00, 0xFF},
      {eb8Bits, 0x40, 1, 0x20, 0x20, 0x20},
      {eb16Bits, 0x8000, 1, 0xC000, 0x4000, 0xC000},
      {eb16Bits, 0xFFFF, 64, 0x0000, 0x0000, 0xFFFF},
      {eb32Bits, 0x80000000, 1, 0x40000000, 0x40000000, 0xC0000000},
      {eb32Bits, 0x80000000, 31, 0x00000001, 0x00000001, 0xFFFFFFFF},
      {eb64Bits, 0x8000000000000000, 1, 0x4000000000000000, 0x4000000000000000, 0xC000000000000000},
      {eb64Bits, 0x8000000000000000, 64, 0, 0, 0xFFFFFFFFFFFFFFFF},
      {eb64Bits, 0x7FFFFFFFFFFFFFFF, 64, 0, 0, 0},
      {eb64Bits, 0xF0, 0, 0xF0, 0xF0, 0xF0},  // a count of 0 leaves the word
      {eb8Bits, 0xF0, -3, 0xF0, 0xF0, 0xF0},  // and so does one below 0
  };
  for (const TCase& c : cases) {
    const int64_t v = int64_t(c.Word);
    EXPECT_EQ(WordPattern(WordShrMode(c.Size, v, c.Count, smAsDesigned), c.Size), c.AsDesigned)
        << std::hex << c.Word << " SHR " << std::dec << c.Count << " at " << WordBits(c.Size);
    EXPECT_EQ(WordPattern(WordShrMode(c.Size, v, c.Count, smLogical), c.Size), c.Logical)
        << std::hex << c.Word << " SHR " << std::dec << c.Count << " at " << WordBits(c.Size);
    EXPECT_EQ(WordPattern(WordShrMode(c.Size, v, c.Count, smArithmetic), c.Size), c.Arithmetic)
        << std::hex << c.Word << " SHR " << std::dec << c.Count << " at " << WordBits(c.Size);
  }
  EXPECT_STREQ(kKelShiftModeTexts[smAsDesigned], "As Designed");
  EXPECT_STREQ(kKelShiftModeTexts[smLogical], "Logical");
  EXPECT_STREQ(kKelShiftModeTexts[smArithmetic], "Arithmetic");
}

}  // namespace
