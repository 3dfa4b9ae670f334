// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Literals read from pasted text, the prefixed literal found in an expression, and the texts
// of Copy As: tables of cases, and every Copy As text read back in every base that takes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/bits/KelBitsText.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitLiterals.h"
#include "core/text/KelKitNumberReader.h"
#include "core/word/KelKitWordMath.h"

namespace {

// The read-back test goes through these sizes, and with each of them through kBases; the order
// matters in neither list.
constexpr TKelBitSize kSizes[] = {eb8Bits, eb16Bits, eb32Bits, eb64Bits};
constexpr TKelBaseDisplay kBases[] = {bdBin, bdDec, bdHex, bdOct};
// The 64-bit pattern of -1 and also the largest unsigned value, so one expectation serves "-0x1"
// and "0xFFFFFFFFFFFFFFFF" alike.
constexpr uint64_t kAllOnes = 0xFFFFFFFFFFFFFFFF;
// Indexed directly by a TKelBaseDisplay value, so the names must stand in the order of the
// enumerators. They appear only in failure messages: a wrong order would not fail a test but would
// name the wrong base.
const char* const kBaseNames[] = {"Bin", "Dec", "Hex", "Oct"};

// The pattern a text reads as, or nothing when it is refused.
std::optional<uint64_t> Pasted(const std::string& Text, TKelBaseDisplay Base,
                               bool Unsigned = false) {
  try {
    return PastedTextToValue(Text, Base, Unsigned).Low64();
  } catch (const EKelConvertError& e) {
    EXPECT_STREQ(e.what(), "Invalid character found during Base Conversion");
    return std::nullopt;
  }
}

// Sets the thousand separator to "," around each test, because texts such as "1,234" and "0x10,"
// are read here. Tests that read no pasted text use the plain TEST macro and do without it.
class LiteralsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetThousandSeparatorProvider([] { return std::string(","); });
  }
  // The provider is set through a free function and would outlive the fixture, so an empty one is
  // put back for the tests that run later in the same process.
  void TearDown() override { SetThousandSeparatorProvider({}); }
};

struct TReadCase {
  TKelBaseDisplay Base;
  const char* Text;
  // Compared over all 64 bits whatever the base, so a negative reading is written here as its
  // two's complement pattern.
  std::optional<uint64_t> Pattern;  // nothing: refused
};
const std::nullopt_t kRefused = std::nullopt;

TEST_F(LiteralsTest, PastedLiteralsInEachBase) {
  const std::string ones64(64, '1');
  const TReadCase cases[] = {
      // Prefixes, in any case.
      {bdHex, "0x1F", 0x1F},
      {bdHex, "0X1f", 0x1F},
      {bdBin, "0x1F", 0x1F},
      {bdOct, "0x1F", 0x1F},
      {bdDec, "0x1F", 0x1F},
      {bdHex, "0o17", 15},
      {bdDec, "0O17", 15},
      {bdBin, "0o17", 15},
      {bdDec, "0b101", 5},
      {bdOct, "0B101", 5},
      {bdBin, "0b101", 5},
      // In Hex 0B is no prefix but the hex digits it always was.
      {bdHex, "0B1F", 0xB1F},
      {bdHex, "0b1f", 0xB1F},
      {bdHex, "0b_1", 0xB1},
      {bdHex, "0b2", 0xB2},
      // Separators, one between two digits.
      {bdDec, "1'000", 1000},
      {bdDec, "1_000_000", 1000000},
      {bdHex, "0xFFFF_FFFF", 0xFFFFFFFF},
      {bdHex, "FF'FF", 0xFFFF},
      {bdHex, "dead_beef", 0xDEADBEEF},
      {bdBin, "1010'0101", 0xA5},
      {bdOct, "7_7", 077},
      {bdBin, "0b1111'0000", 0xF0},
      {bdDec, "1'''0", kRefused},
      {bdHex, "1'''0", kRefused},
      {bdBin, "1'''0", kRefused},
      {bdOct, "1'''0", kRefused},
      {bdDec, "1'", kRefused},
      {bdDec, "'1", kRefused},
      {bdHex, "F''F", kRefused},
      // A text that holds no number.
      {bdHex, "it's 5", kRefused},  // no number: refused, never 0
      {bdDec, "no_digits", kRefused},
      {bdBin, "don't", kRefused},
      {bdHex, "0x_", kRefused},
      {bdDec, "0x_", kRefused},
      {bdHex, "0x_1", kRefused},
      {bdHex, "0x1_", kRefused},
      {bdHex, "0x1'_2", kRefused},
      // Suffixes after a prefixed literal or a decimal number.
      {bdHex, "0xFFu", 0xFF},
      {bdHex, "0xFFULL", 0xFF},
      {bdHex, "0xffUl", 0xFF},
      {bdHex, "0xFFlu", 0xFF},
      {bdOct, "0xFFLLU", 0xFF},
      {bdBin, "0b1ull", 1},
      {bdDec, "5u", 5},
      {bdDec, "5ULL", 5},
      {bdDec, "1'000ul", 1000},
      {bdDec, "-5l", uint64_t(-5)},
      {bdHex, "0xFFuu", kRefused},
      {bdHex, "0xFFlll", kRefused},
      {bdHex, "0xFFul8", kRefused},
      {bdDec, "1'000uu", kRefused},
      {bdOct, "17u", 15},  // a suffix after the digits of any base
      {bdHex, "10u", 0x10},
      {bdHex, "FFul", 0xFF},
      // Signs.
      {bdHex, "-0x1", kAllOnes},
      {bdBin, "-0x8000000000000000", 0x8000000000000000},
      {bdDec, "-0x8000000000000000", 0x8000000000000000},
      {bdDec, "+0x10", 16},
      {bdOct, "-0o1", kAllOnes},
      {bdDec, "-1'000", uint64_t(-1000)},
      {bdDec, "--0x1", kRefused},
      {bdHex, "-F'F", uint64_t(-0xFF)},  // a sign in every base
      {bdHex, "-1", kAllOnes},
      {bdBin, "-1", kAllOnes},
      {bdOct, "-1", kAllOnes},
      {bdHex, "+5", 5},
      {bdHex, "-0x10", uint64_t(-0x10)},
      // Blanks and one ";" or "," around.
      {bdHex, " 0x10; ", 16},
      {bdDec, "0x10,", 16},
      {bdBin, "\t0b11 ,\n", 3},
      {bdBin, "1010;", 10},
      {bdOct, "17,", 15},
      {bdHex, "0x1F;;", kRefused},
      {bdBin, ";", kRefused},
      // Up to 128 bits, of which a 64-bit word takes the low ones; wider is refused.
      {bdHex, "0xFFFFFFFFFFFFFFFF", kAllOnes},
      {bdHex, "0x10000000000000000", 0},
      {bdDec, "0x1FFFFFFFFFFFFFFFF", kAllOnes},
      {bdHex, "0x0000000000000000FF", 0xFF},  // leading zeros do not count
      {bdOct, "0o1777777777777777777777", kAllOnes},
      {bdOct, "0o2000000000000000000000", 0},
      {bdDec, "18446744073709551615u", kAllOnes},
      {bdDec, "18'446'744'073'709'551'615", kAllOnes},
      {bdDec, "18446744073709551616u", 0},
      {bdDec, "-18446744073709551616u", 0},
      {bdHex, "0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", kAllOnes},
      {bdHex, "0x100000000000000000000000000000000", kRefused},
      {bdHex, "100000000000000000000000000000000", kRefused},
      {bdDec, "340282366920938463463374607431768211455", kAllOnes},
      {bdDec, "340282366920938463463374607431768211456", kRefused},
      {bdDec, "-170141183460469231731687303715884105728", 0},
      {bdDec, "-170141183460469231731687303715884105729", kRefused},
      // A prefix without its digits, a digit of another base, a prefix inside.
      {bdHex, "0x", kRefused},
      {bdDec, "0x", kRefused},
      {bdBin, "0x", kRefused},
      {bdDec, "0b2", kRefused},
      {bdOct, "0b2", kRefused},
      {bdBin, "0b2", kRefused},
      {bdOct, "0o8", kRefused},
      {bdHex, "0x1G", kRefused},
      {bdHex, "0x1 2", kRefused},
      {bdHex, "12 0x3", kRefused},
      {bdDec, "12 0x3", kRefused},
      {bdBin, "12 0x3", kRefused},
      {bdOct, "12 0x3", kRefused},
      {bdDec, "1 0b1", kRefused},
      {bdHex, "(0x3)", kRefused},
      {bdHex, "12 0b3", 0x120B3},  // in Hex that is digits, blanks between as always
      {bdDec, "10x5", kRefused},   // no prefix: 0 is inside a number, x no digit
      {bdDec, "1e3", kRefused},    // a letter that is no digit, prefix or suffix
      {bdDec, "12abc", kRefused},
      {bdHex, "G1", kRefused},
      {bdBin, "102", kRefused},
      {bdDec, "don't", kRefused},
      {bdDec, "", kRefused},
      // What the displays and the trail write reads back.
      {bdHex, "00 FF", 0xFF},
      {bdBin, "1111 0000", 0xF0},
      {bdDec, "1,234", 1234},
      {bdDec, "-9223372036854775808", 0x8000000000000000},
      {bdDec, "18446744073709551615", kAllOnes},
      {bdHex, "$FF", 0xFF},
      {bdHex, "1  2", kRefused},
  };
  for (const TReadCase& c : cases)
    EXPECT_EQ(Pasted(c.Text, c.Base), c.Pattern)
        << "\"" << c.Text << "\" in " << kBaseNames[c.Base];
  EXPECT_EQ(Pasted("0b" + ones64, bdDec), kAllOnes);
  EXPECT_EQ(Pasted("0b1" + ones64, bdBin), kAllOnes);
  EXPECT_EQ(Pasted("0b1" + ones64 + ones64, bdBin), kRefused);
}

// Both readings read a decimal text from -2^127 to 2^128 - 1 as the same bits: switching the
// reading back and forth loses nothing.
TEST_F(LiteralsTest, BothReadingsReadTheSameBits) {
  for (const char* text : {"18446744073709551615", "-1", "9223372036854775809", "255", "-128"})
    EXPECT_EQ(Pasted(text, bdDec, true), Pasted(text, bdDec, false)) << text;
  EXPECT_EQ(Pasted("18446744073709551615", bdDec), kAllOnes);
  EXPECT_EQ(Pasted("0xFFFFFFFFFFFFFFFF", bdDec, true), kAllOnes);
}

// A number inside a longer text, as the expression dialog's numbers and a trail line are
// found: where it ends, whether it is written as code, and the refusals.
TEST(Literals, ANumberInsideALongerText) {
  using S = TKelNumberScan;
  const struct {
    const char* Text;
    size_t Pos;
    TKelBaseDisplay Base;
    S::TState State;
    uint64_t Value;
    size_t End;
    bool Literal;
  } cases[] = {
      {"0x1F + 2", 0, bdHex, S::Read, 0x1F, 4, true},  {"a 0o7)", 2, bdDec, S::Read, 7, 5, true},
      {"0xFFull*2", 0, bdOct, S::Read, 0xFF, 7, true}, {"0b1 ", 0, bdDec, S::Read, 1, 3, true},
      {"0b1", 0, bdHex, S::Read, 0xB1, 3, false},  // in Hex the hex number B1
      {"12", 0, bdDec, S::Read, 12, 2, false},         {"42u+1", 0, bdDec, S::Read, 42, 3, true},
      {"1'000ULL ", 0, bdDec, S::Read, 1000, 8, true}, {"1'000", 0, bdDec, S::Read, 1000, 5, false},
      {"0x1_2_3 ", 0, bdHex, S::Read, 0x123, 7, true}, {"u", 0, bdDec, S::None, 0, 0, false},
      {"0x1Fg", 0, bdHex, S::Refused, 0, 0, false},    {"0x'1", 0, bdHex, S::Refused, 0, 0, false},
      {"0x", 0, bdHex, S::Refused, 0, 0, false},       {"42uz", 0, bdDec, S::Refused, 0, 0, false},
      {"42ul7", 0, bdDec, S::Refused, 0, 0, false},
  };
  for (const auto& c : cases) {
    const TKelNumberScan scan = KelScanNumber(c.Text, c.Pos, c.Base);
    EXPECT_EQ(scan.State, c.State) << c.Text;
    if (c.State != S::Read) continue;
    EXPECT_TRUE(scan.Bits == c.Value) << c.Text;
    EXPECT_EQ(scan.End, c.End) << c.Text;
    EXPECT_EQ(scan.Literal, c.Literal) << c.Text;
  }
  // Past 64 bits the scan goes on to 128.
  const TKelNumberScan wide = KelScanNumber("0x1_0000_0000_0000_0000u", 0, bdDec);
  EXPECT_EQ(wide.State, S::Read);
  EXPECT_TRUE(wide.Bits == TKelUInt128{1} << 64);
  EXPECT_EQ(KelScanNumber("0x1" + std::string(32, '0'), 0, bdDec).State, S::Refused);
}

TEST(Literals, CopyAsTextsAtEachWordSize) {
  struct TCase {
    int64_t Value;
    TKelBitSize Size;
    TKelCopyAs Form;
    const char* Text;
  };
  using F = TKelCopyAs;
  const TCase cases[] = {
      {0xFF, eb16Bits, F::Hex, "0x00FF"},
      {0x1234, eb8Bits, F::Hex, "0x34"},
      {-1, eb64Bits, F::Hex, "0xFFFFFFFFFFFFFFFF"},
      {5, eb8Bits, F::CLiteral, "0x05u"},
      {-1, eb16Bits, F::CLiteral, "0xFFFFu"},
      {-1, eb32Bits, F::CLiteral, "0xFFFFFFFFu"},
      {-1, eb64Bits, F::CLiteral, "0xFFFFFFFFFFFFFFFFull"},
      {0xFF, eb8Bits, F::SignedDec, "-1"},
      {0x80, eb8Bits, F::SignedDec, "-128"},
      {0x7FFF, eb16Bits, F::SignedDec, "32767"},
      {INT64_MIN, eb64Bits, F::SignedDec, "(-9223372036854775807 - 1)"},  // as C writes it
      {INT32_MIN, eb32Bits, F::SignedDec, "-2147483648"},
      {0xFF, eb8Bits, F::UnsignedDec, "255u"},
      {-32768, eb16Bits, F::UnsignedDec, "32768u"},
      {-1, eb32Bits, F::UnsignedDec, "4294967295u"},
      {-1, eb64Bits, F::UnsignedDec, "18446744073709551615u"},
      {0x80, eb8Bits, F::Bin, "0b10000000"},
      {5, eb16Bits, F::Bin, "0b0000000000000101"},
      {0xFF, eb8Bits, F::Oct, "0o377"},
      {0xFF, eb16Bits, F::Oct, "0o000377"},
      {-1, eb32Bits, F::Oct, "0o37777777777"},
      {-1, eb64Bits, F::Oct, "0o1777777777777777777777"},
      {0xFF, eb8Bits, F::OctC, "0377"},
      {0xFF, eb16Bits, F::OctC, "0000377"},
      {-1, eb64Bits, F::OctC, "01777777777777777777777"},
      {-1, eb128Bits, F::CLiteral,
       "(__extension__ (unsigned __int128)0xFFFFFFFFFFFFFFFFull << 64 | 0xFFFFFFFFFFFFFFFFull)"},
      {0x1234, eb128Bits, F::Hex, "0x00000000000000000000000000001234"},
      {-1, eb128Bits, F::UnsignedDec, "340282366920938463463374607431768211455u"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(WordLiteralText(c.Value, c.Size, c.Form), c.Text)
        << std::hex << c.Value << " at " << std::dec << WordBits(c.Size);
}

// Copy As, then paste: the same word, in every base that takes the form.
TEST_F(LiteralsTest, CopyAsTextsReadBackAsTheSameWord) {
  std::mt19937_64 random(20);
  for (const TKelWordSizeRow& row : kKelWordSizes) {
    const TKelBitSize size = row.Size;
    const TKelUInt128 top = TKelUInt128{1} << (row.Bits - 1);
    std::vector<TKelWord> values = {0, 1, -1, INT64_MIN, INT64_MAX, TKelWord::FromBits(top)};
    for (int i = 0; i < 100; ++i)
      values.push_back(TKelWord::FromBits((TKelUInt128(random()) << 64) | random()));
    for (const TKelWord v : values)
      for (int form = 0; form < kKelCopyAsCount; ++form) {
        const TKelCopyAs f = TKelCopyAs(form);
        const std::string text = WordLiteralText(v, size, f);
        // The forms for C code only: 128 bits joined from halves, the most negative word.
        if (text.front() == '(') continue;
        for (const TKelBaseDisplay base : kBases) {
          const bool decimal = f == TKelCopyAs::SignedDec || f == TKelCopyAs::UnsignedDec;
          if (decimal && base != bdDec) continue;
          if (f == TKelCopyAs::Bin && base == bdHex) continue;
          if (f == TKelCopyAs::OctC && base != bdOct) continue;
          TKelWord read;
          try {
            read = PastedTextToValue(text, base);
          } catch (const EKelConvertError&) {
            ADD_FAILURE() << text << " refused in " << kBaseNames[base];
            continue;
          }
          EXPECT_EQ(WordPattern(read, size), WordPattern(v, size))
              << text << " in " << kBaseNames[base];
        }
      }
  }
}

// Only the bits inside the word count, so -128 and 0x80 give the same "128" at 8 bits, 0x1FF gives
// "255" and 0x100 gives "0".
TEST(Literals, UnsignedDecimalTextOfTheWord) {
  const struct {
    int64_t Value;
    TKelBitSize Size;
    const char* Text;
  } cases[] = {
      {-1, eb8Bits, "255"},
      {-1, eb16Bits, "65535"},
      {-1, eb32Bits, "4294967295"},
      {-1, eb64Bits, "18446744073709551615"},
      {-128, eb8Bits, "128"},
      {0x80, eb8Bits, "128"},
      {0x1FF, eb8Bits, "255"},
      {INT32_MIN, eb32Bits, "2147483648"},
      {INT64_MIN, eb64Bits, "9223372036854775808"},
      {INT64_MAX, eb64Bits, "9223372036854775807"},
      {0, eb64Bits, "0"},
      {0x100, eb8Bits, "0"},
  };
  // The message shows the value in hex; std::dec switches back so that the word size prints as a
  // decimal.
  for (const auto& c : cases)
    EXPECT_EQ(WordUnsignedDecText(c.Value, c.Size), c.Text)
        << std::hex << c.Value << " at " << std::dec << WordBits(c.Size);
}

}  // namespace
