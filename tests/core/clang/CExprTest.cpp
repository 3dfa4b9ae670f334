// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C expression language by tables: each operator, precedence level, cast, function, number
// form and error (with its column), at the five word sizes, signed and unsigned.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/clang/KelCExpr.h"
#include "core/engine/KelKitOperations.h"
#include "support/KelWordPrint.h"

namespace {

constexpr TKelBitSize kSizes[] = {eb8Bits, eb16Bits, eb32Bits, eb64Bits, eb128Bits};

enum TReadings : uint8_t { kSigned = 1, kUnsigned = 2, kBoth = 3 };

TKelCExprResult Eval(std::string_view Text, TKelBitSize Size, bool Unsigned,
                     TKelBaseDisplay Base = bdDec) {
  TKelCExprRequest request;
  request.Modes = {Size, Unsigned, Base};
  return KelCExprEvaluate(Text, request);
}

std::string Where(std::string_view Text, TKelBitSize Size, bool Unsigned, TKelBaseDisplay Base) {
  return std::string("'") + std::string(Text) + "' at " + std::to_string(WordBits(Size)) +
         " bits, " + (Unsigned ? "unsigned" : "signed") + ", base " +
         std::string(KelBase(Base).Text);
}

// A value whose word is the same number modulo 2^size at every size: the ring's own
// arithmetic, which the size only cuts.
struct TRingCase {
  const char* Text;
  TKelInt128 Value;
  TReadings Readings = kBoth;
  TKelBaseDisplay Base = bdDec;
};

const TRingCase kRingCases[] = {
    // + - * and the unary operators wrap.
    {"1 + 2", 3},
    {"2 - 5", -3},
    {"7 * 6", 42},
    {"-7 * 6", -42},
    {"- 5", -5},
    {"+5", 5},
    {"- -5", 5},
    {"--5", 5},  // two minuses: C has no variables to decrement
    {"2 - -1", 3},
    {"~0", -1},
    {"~5", -6},
    {"!0", 1},
    {"!7", 0},
    {"!!7", 1},
    {"1 - 2 + 3", 2},
    // Bitwise.
    {"12 & 10", 8},
    {"12 | 10", 14},
    {"12 ^ 10", 6},
    {"~12 & 15", 3},
    // Shifts below every word size.
    {"1 << 4", 16},
    {"1 << 4 | 1", 17},
    {"3 << 5", 96},
    {"96 >> 5", 3},
    {"96 >>> 5", 3},
    // Comparisons and logic give 0 or 1.
    {"2 < 3", 1},
    {"3 < 2", 0},
    {"3 <= 3", 1},
    {"3 > 2", 1},
    {"2 >= 3", 0},
    {"5 == 5", 1},
    {"5 != 5", 0},
    {"2 && 3", 1},
    {"2 && 0", 0},
    {"0 || 3", 1},
    {"0 || 0", 0},
    {"1 ? 20 : 30", 20},
    {"0 ? 20 : 30", 30},
    // Casts truncate to their width, then extend by their sign; at or above the word they
    // change nothing.
    {"(uint8_t)300", 44},
    {"(u8)300", 44},
    {"(uint8_t)-1", 255},
    {"(int8_t)200", -56},
    {"(i8)0x80", -128},
    {"(uint16_t)-1", 65535},
    {"(int16_t)0x18000", -32768},
    {"(u32)-1", 0xFFFFFFFF},
    {"(i32)0x80000000", -TKelInt128(0x80000000)},
    {"(uint64_t)-1", TKelInt128(~uint64_t{0})},
    {"(int64_t)-1", -1},
    {"(int128_t)-1", -1},
    {"(uint128_t)-1", -1},
    {"(i128)5", 5},
    {"( u8 ) 0x1FF", 255},
    {"(u8)(u16)0x12345", 0x45},
    {"-(u8)1", -1},
    {"(u8)-1 + 1", 256},  // the cast binds tighter than +
    // C's own words of a type, in any order, at Linux's sizes.
    {"(unsigned char)0x1FF", 255},
    {"(signed char)200", -56},
    {"(short)0x18000", -32768},
    {"(unsigned short int)-1", 65535},
    {"(int)0x80000000", -TKelInt128(0x80000000)},
    {"(unsigned)-1", 0xFFFFFFFF},
    {"(signed)0xFFFFFFFF", -1},
    {"(long unsigned)-1", TKelInt128(~uint64_t{0})},
    {"(unsigned long long int)-1", TKelInt128(~uint64_t{0})},
    {"( long  long )-1", -1},
    // Numbers: the base in force, prefixes in every base, separators, suffixes, characters.
    {"FF + 1", 0x100, kBoth, bdHex},
    {"ff", 0xFF, kBoth, bdHex},
    {"17", 15, kBoth, bdOct},
    {"101", 5, kBoth, bdBin},
    {"0x10 + 0o10 + 0b10 + 10", 0x10 + 8 + 2 + 10},
    {"0X1f + 0O7 + 0B1", 0x1F + 7 + 1},
    {"0x10", 16, kBoth, bdBin},
    {"0b1", 1, kBoth, bdHex},  // C's prefix, not the hex number B1
    {"0o17", 15, kBoth, bdHex},
    {"0x10 + -0x1", 15, kBoth, bdHex},
    {"1'000", 1000},
    {"1_000_000", 1000000},
    {"0xFF'FF", 0xFFFF},
    {"0b1010'1010", 0xAA},
    {"FF_FF", 0xFFFF, kBoth, bdHex},
    {"10u + 10U + 10l + 10L + 10ll + 10LL", 60},
    {"10ul + 10UL + 10lu + 10ull + 10ULL + 10llu + 10Llu", 70},
    {"0x7UL << 4U", 0x70},
    {"FFul", 0xFF, kBoth, bdHex},
    {"0", 0},
    {"0u", 0},
    {"012", 10, kBoth, bdOct},  // a leading 0 is refused in Dec only
    {"0012", 0x12, kBoth, bdHex},
    {"300", 300},  // converted to the word as C converts a constant: its low bits
    {"0x1FF", 0x1FF},
    {"340282366920938463463374607431768211455", -1},  // 2^128 - 1, the widest there is
    {"0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", -1},
    {"'A'", 65},
    {"'A'", 65, kBoth, bdHex},
    {"'a' - 'A'", 32},
    {"' '", 32},
    {"'\\n' + '\\t' + '\\r'", 10 + 9 + 13},
    {"'\\0'", 0},
    {"'\\\\' + '\\'' + '\\\"' + '\\?'", 92 + 39 + 34 + 63},
    {"'\\a' + '\\b' + '\\f' + '\\v'", 7 + 8 + 12 + 11},
    {"'\\101'", 65},
    {"'\\x41'", 65},
    {"'\\xff'", 255},
    {"'\\377'", 255},
    {"'\"'", 34},
    // Blanks and brackets.
    {"  ( ( 1 ) + ( 2 ) )  ", 3},
    {"\t1\t+\t2\t", 3},
    {"((((7))))", 7},
    {"-(3)", -3},
    {"-(-(3))", 3},
};

TEST(CExpr, RingArithmeticAtEverySizeAndReading) {
  for (const TRingCase& c : kRingCases) {
    for (TKelBitSize size : kSizes) {
      for (bool uns : {false, true}) {
        if (!(c.Readings & (uns ? kUnsigned : kSigned))) continue;
        const TKelCExprResult r = Eval(c.Text, size, uns, c.Base);
        const std::string what = Where(c.Text, size, uns, c.Base);
        ASSERT_TRUE(r.Ok()) << what << ": " << r.ErrorText();
        EXPECT_EQ(KelWordTestText(r.Bits),
                  KelWordTestText(TKelUInt128(c.Value) & WordMask(WordBits(size))))
            << what;
        EXPECT_EQ(r.Size, size);
      }
    }
  }
}

// What the size and the reading decide: one expected word per size, eb8Bits to eb128Bits.
struct TSizedCase {
  const char* Text;
  bool Unsigned;
  TKelInt128 Expect[5];
};

constexpr TKelInt128 kTop128 = TKelInt128(TKelUInt128{1} << 127);  // the most negative
constexpr TKelInt128 kMax128 = TKelInt128(~TKelUInt128{0} >> 1);
constexpr TKelInt128 kMin64 = INT64_MIN;
constexpr TKelInt128 kMin32 = INT32_MIN;

const TSizedCase kSizedCases[] = {
    // / and % truncate toward zero and follow the reading.
    {"-7 / 2", false, {-3, -3, -3, -3, -3}},
    {"-7 % 2", false, {-1, -1, -1, -1, -1}},
    {"7 % -2", false, {1, 1, 1, 1, 1}},
    {"7 / -2", false, {-3, -3, -3, -3, -3}},
    {"-7 / 2", true, {0x7C, 0x7FFC, 0x7FFFFFFC, 0x7FFFFFFFFFFFFFFC, kMax128 - 3}},
    {"-7 % 2", true, {1, 1, 1, 1, 1}},
    {"100 / 7 * 7 + 100 % 7", false, {100, 100, 100, 100, 100}},
    // The most negative word / -1 is itself, % -1 is 0.
    {"(1 << 7) / -1", false, {-128, -128, -128, -128, -128}},
    {"0x80 / -1", false, {-128, -128, -128, -128, -128}},
    {"0x80000000 / -1", false, {0, 0, kMin32, kMin32, kMin32}},
    {"0x8000000000000000 / -1", false, {0, 0, 0, kMin64, kMin64}},
    {"(1 << 127) / -1", false, {0, 0, 0, 0, kTop128}},
    {"(1 << 127) % -1", false, {0, 0, 0, 0, 0}},
    {"0x80 / 0xFF", true, {0, 0, 0, 0, 0}},
    // Comparisons follow the reading.
    {"-1 < 1", false, {1, 1, 1, 1, 1}},
    {"-1 < 1", true, {0, 0, 0, 0, 0}},
    {"-1 >= 0", true, {1, 1, 1, 1, 1}},
    {"0x80 > 0x7F", false, {0, 1, 1, 1, 1}},
    {"0x80 > 0x7F", true, {1, 1, 1, 1, 1}},
    {"0x8000 <= 1", false, {1, 1, 0, 0, 0}},  // 0 at 8 bits, -32768 at 16
    // >> is arithmetic when signed, logical when unsigned; >>> is always logical.
    {"-8 >> 1", false, {-4, -4, -4, -4, -4}},
    {"-8 >> 1", true, {0x7C, 0x7FFC, 0x7FFFFFFC, 0x7FFFFFFFFFFFFFFC, kMax128 - 3}},
    {"-8 >>> 1", false, {0x7C, 0x7FFC, 0x7FFFFFFC, 0x7FFFFFFFFFFFFFFC, kMax128 - 3}},
    {"0x80 >> 7", false, {-1, 1, 1, 1, 1}},
    // A count of the word size or more: 0, or all sign bits for an arithmetic >>.
    {"1 << 8", false, {0, 256, 256, 256, 256}},
    {"1 << 16", false, {0, 0, 65536, 65536, 65536}},
    {"1 << 32", false, {0, 0, 0, TKelInt128(1) << 32, TKelInt128(1) << 32}},
    {"1 << 64", false, {0, 0, 0, 0, TKelInt128(1) << 64}},
    {"1 << 127", false, {0, 0, 0, 0, kTop128}},
    {"1 << 128", true, {0, 0, 0, 0, 0}},  // unsigned: at 8 bits 128 is no negative count
    {"1 << 1000", true, {0, 0, 0, 0, 0}},
    {"-1 >> 100", false, {-1, -1, -1, -1, -1}},
    {"-1 >> 100", true, {0, 0, 0, 0, (TKelInt128(1) << 28) - 1}},
    {"-1 >>> 100", false, {0, 0, 0, 0, (TKelInt128(1) << 28) - 1}},
    {"5 >> 100", false, {0, 0, 0, 0, 0}},
    {"1 << -1", true, {0, 0, 0, 0, 0}},  // unsigned, -1 is the largest count
    // Function results at the word size.
    {"popcount(-1)", false, {8, 16, 32, 64, 128}},
    {"popcount(0x1234)", false, {3, 5, 5, 5, 5}},
    {"clz(1)", false, {7, 15, 31, 63, 127}},
    {"clz(0)", false, {8, 16, 32, 64, 128}},
    {"ctz(0)", false, {8, 16, 32, 64, 128}},
    {"ctz(0x80)", false, {7, 7, 7, 7, 7}},
    {"bitrev(1)", true, {0x80, 0x8000, 0x80000000, TKelInt128(1) << 63, kTop128}},
    {"bswap(0x1122)",
     true,
     {0x22, 0x2211, 0x22110000, 0x2211000000000000, TKelInt128(0x2211) << 112}},
    {"rol(1, 1)", false, {2, 2, 2, 2, 2}},
    {"rol(0x81, 1)", true, {3, 0x102, 0x102, 0x102, 0x102}},
    {"rol(1, 0)", false, {1, 1, 1, 1, 1}},
    {"rol(0x12, 8)", true, {0x12, 0x1200, 0x1200, 0x1200, 0x1200}},
    {"rol(1, 129)", false, {2, 2, 2, 2, 2}},  // modulo the word size
    {"rol(1, -1)", true, {0x80, 0x8000, 0x80000000, TKelInt128(1) << 63, kTop128}},
    {"ror(1, 1)", true, {0x80, 0x8000, 0x80000000, TKelInt128(1) << 63, kTop128}},
    {"ror(0x12, 4)",
     true,
     {0x21, 0x2001, 0x20000001, 0x2000000000000001, (TKelInt128(2) << 124) | 1}},
    {"rol(ror(0x1234, 5), 5)", false, {0x34, 0x1234, 0x1234, 0x1234, 0x1234}},
    {"-popcount(3)", false, {-2, -2, -2, -2, -2}},
    {"popcount(3) * 2", false, {4, 4, 4, 4, 4}},
};

TEST(CExpr, WhatTheSizeAndTheReadingDecide) {
  for (const TSizedCase& c : kSizedCases) {
    for (int i = 0; i < 5; ++i) {
      const TKelCExprResult r = Eval(c.Text, kSizes[i], c.Unsigned);
      const std::string what = Where(c.Text, kSizes[i], c.Unsigned, bdDec);
      ASSERT_TRUE(r.Ok()) << what << ": " << r.ErrorText();
      EXPECT_EQ(KelWordTestText(r.Bits),
                KelWordTestText(TKelUInt128(c.Expect[i]) & WordMask(WordBits(kSizes[i]))))
          << what;
    }
  }
}

// Each level binds tighter than the one after it, and each groups as C groups it.
TEST(CExpr, PrecedenceAndAssociativityAreCs) {
  const TRingCase cases[] = {
      // unary over * / %
      {"-2 * 3", -6},
      {"~1 * 2", -4},
      {"!0 * 5", 5},
      {"(u8)256 * 2", 0},
      // * / % over + -
      {"1 + 2 * 3", 7},
      {"7 - 6 / 3", 5},
      {"7 - 6 % 4", 5},
      // + - over shifts
      {"1 << 2 + 1", 8},
      {"64 >> 2 - 1", 32},
      // shifts over relations
      {"1 << 2 < 5", 1},
      {"1 < 2 << 1", 1},
      {"3 < 1 << 2", 1},
      // relations over equality
      {"2 == 2 < 3", 0},
      {"0 < 2 == 2", 0},
      // equality over &
      {"2 & 2 == 2", 0},
      // & over ^
      {"3 ^ 1 & 2", 3},
      // ^ over |
      {"1 | 3 ^ 3", 1},
      // | over &&
      {"0 && 0 | 1", 0},
      // && over ||
      {"1 || 0 && 0", 1},
      // || over ?:
      {"0 || 1 ? 5 : 6", 5},
      {"1 ? 0 : 1 || 1", 0},
      // left to right
      {"8 - 4 - 2", 2},
      {"64 / 4 / 2", 8},
      {"17 % 10 % 4", 3},
      {"1 << 2 << 3", 32},
      {"64 >> 1 >> 2", 8},
      {"1 < 2 < 3", 1},
      {"3 > 2 > 1", 0},
      {"2 == 2 == 1", 1},
      {"2 - 1 - 1", 0},
      // ?: from the right, its middle a whole expression
      {"1 ? 2 : 3 ? 4 : 5", 2},
      {"0 ? 2 : 0 ? 4 : 5", 5},
      {"0 ? 2 : 1 ? 4 : 5", 4},
      {"1 ? 0 : 1 ? 4 : 5", 0},
      {"1 ? 0 ? 6 : 7 : 8", 7},
      {"1 ? 2 || 0 : 3", 1},
      {"(1 ? 2 : 3) + 10", 12},
      {"1 ? 2 : 3 + 10", 2},
      // brackets
      {"(1 + 2) * 3", 9},
      {"2 * (3 + 4)", 14},
      {"-(2 + 3)", -5},
      {"(1 << 2) + 1", 5},
  };
  for (const TRingCase& c : cases) {
    for (TKelBitSize size : kSizes) {
      const TKelCExprResult r = Eval(c.Text, size, false);
      ASSERT_TRUE(r.Ok()) << Where(c.Text, size, false, bdDec) << ": " << r.ErrorText();
      EXPECT_EQ(KelWordTestText(r.Bits),
                KelWordTestText(TKelUInt128(c.Value) & WordMask(WordBits(size))))
          << Where(c.Text, size, false, bdDec);
    }
  }
}

// C evaluates only one side of a decided && or || and one branch of ?:, so an error in the
// other one is no error.
TEST(CExpr, WhatCDoesNotEvaluateRaisesNothing) {
  const TRingCase cases[] = {
      {"0 && 1 / 0", 0},
      {"1 || 1 / 0", 1},
      {"1 ? 2 : 1 / 0", 2},
      {"0 ? 1 / 0 : 3", 3},
      {"0 && (1 / 0 || 1 % 0)", 0},
      {"0 && 1 << -1", 0},
      {"1 ? 1 : 0 ? 1 / 0 : 1 % 0", 1},
      {"0 ? (1 ? 1/0 : 2) : 9", 9},
      {"(0 && 1/0) + (1 || 1/0)", 1},
      {"0 && f128(1.5)", 0},  // too wide for the word, but not evaluated either
  };
  for (const TRingCase& c : cases) {
    const TKelCExprResult r = Eval(c.Text, eb32Bits, false);
    ASSERT_TRUE(r.Ok()) << c.Text << ": " << r.ErrorText();
    EXPECT_EQ(r.Bits, TKelUInt128(c.Value)) << c.Text;
  }
  EXPECT_EQ(Eval("1 && 1 / 0", eb32Bits, false).Error, TKelCExprError::Calculation);
  EXPECT_EQ(Eval("0 || 1 % 0", eb32Bits, false).Error, TKelCExprError::Calculation);
  EXPECT_EQ(Eval("0 ? 1 : 1 / 0", eb32Bits, false).Error, TKelCExprError::Calculation);
}

struct TErrorCase {
  const char* Text;
  TKelCExprError Error;
  int Column;
  const char* Message;
  TKelBaseDisplay Base = bdDec;
  TKelBitSize Size = eb64Bits;
  bool Unsigned = false;
};

constexpr TKelCExprError kRead = TKelCExprError::Unreadable;
constexpr TKelCExprError kCalc = TKelCExprError::Calculation;

const TErrorCase kErrors[] = {
    // Missing numbers and operators.
    {"1 +", kRead, 3, "a number is missing after '+'"},
    {"", kRead, 1, "the expression is empty"},
    {"   ", kRead, 1, "the expression is empty"},
    {"* 2", kRead, 1, "a number is missing before '*'"},
    {"1 + * 2", kRead, 5, "a number is missing after '+'"},
    {"1 << ", kRead, 3, "a number is missing after '<<'"},
    {"-", kRead, 1, "a number is missing after '-'"},
    {"(u8)", kRead, 1, "a number is missing after '(u8)'"},
    {"(1 + )", kRead, 6, "a number is missing after '+'"},
    {"1 2", kRead, 3, "an operator is missing before '2'"},
    {"1 (2)", kRead, 3, "an operator is missing before '('"},
    {"2 foo", kRead, 3, "an operator is missing before 'foo'"},
    {"1 ~2", kRead, 3, "an operator is missing before '~'"},
    {"1 'a'", kRead, 3, "an operator is missing before '''"},
    {"1 + 2 =", kRead, 7, "'=' would assign, and there is nothing to assign to: == compares"},
    {"1 <<= 2", kRead, 5, "'=' would assign, and there is nothing to assign to: == compares"},
    {"1.5", kRead, 2, "the numbers are integers: a float's bits come from f32(1.5) and the like"},
    {"$FF", kRead, 1, "'$' is not part of the language"},
    {"1 # 2", kRead, 3, "'#' is not part of the language"},
    {"é", kRead, 1, "'é' is not part of the language"},
    {"'é' + 1", kRead, 1, "a character constant holds one ASCII character or a C escape"},
    {"2 + é", kRead, 5, "'é' is not part of the language"},
    {"\"a\"", kRead, 1, "'\"' is not part of the language"},
    // Brackets, ternaries, commas.
    {"(1", kRead, 1, "this '(' is never closed"},
    {"(1 + (2)", kRead, 1, "this '(' is never closed"},
    {"((1)", kRead, 1, "this '(' is never closed"},
    {"1)", kRead, 2, "')' without its '('"},
    {"(1))", kRead, 4, "')' without its '('"},
    {"()", kRead, 2, "a number is missing after '('"},
    {"1 ? 2", kRead, 3, "'?' is missing its ':'"},
    {"(1 ? 2)", kRead, 4, "'?' is missing its ':'"},
    {"1 : 2", kRead, 3, "':' without its '?'"},
    {"1 ? 2 : 3 : 4", kRead, 11, "':' without its '?'"},
    {"1, 2", kRead, 2, "',' stands only between a function's arguments"},
    {"(1, 2)", kRead, 3, "',' stands only between a function's arguments"},
    // Functions and names.
    {"foo(1)", kRead, 1, "unknown function 'foo'"},
    {"POPCOUNT(1)", kRead, 1,
     "unknown function 'POPCOUNT' (the names are in small letters: popcount)"},
    {"popcount", kRead, 1, "'popcount' is a function: write popcount(x)"},
    {"2 + clz", kRead, 5, "'clz' is a function: write clz(x)"},
    {"popcount()", kRead, 10, "popcount() takes one argument"},
    {"popcount(1, 2)", kRead, 11, "popcount() takes one argument"},
    {"rol(1)", kRead, 1, "rol() takes two arguments: rol(x, n)"},
    {"ror(1, 2, 3)", kRead, 9, "ror() takes two arguments: ror(x, n)"},
    {"popcount(1", kRead, 1, "popcount( is never closed"},
    {"f32(1.5", kRead, 1, "f32( is never closed"},
    {"f32()", kRead, 1, "f32() takes a floating constant, such as f32(1.5)"},
    {"f32( )", kRead, 1, "f32() takes a floating constant, such as f32(1.5)"},
    {"foo", kRead, 1, "'foo' is no name and no decimal number"},
    {"xyz", kRead, 1, "'xyz' is no name and no hexadecimal number", bdHex},
    {"ANS", kRead, 1,
     "'ANS' is no name and no hexadecimal number (the names are in small letters: ans)", bdHex},
    {"u8", kRead, 1, "'u8' is a type: write (u8)x"},
    {"(char)5", kRead, 2,
     "a plain char is signed on x86-64 and unsigned on AArch64: write signed char or unsigned "
     "char"},
    {"(long short)5", kRead, 2, "'long' is no name and no decimal number"},
    {"(unsigned signed)5", kRead, 2, "'unsigned' is no name and no decimal number"},
    {"ans + 1", kRead, 1, "ans has no value here (there is no last result)"},
    {"1 + mem", kRead, 5, "mem has no value here (there is no memory)"},
    // Numbers.
    {"5", kRead, 1, "'5' is not a binary digit", bdBin},
    {"101 + 2", kRead, 7, "'2' is not a binary digit", bdBin},
    {"8", kRead, 1, "'8' is not an octal digit", bdOct},
    {"1e3", kRead, 2, "'e' is not a decimal digit"},
    {"12G", kRead, 3, "'G' is not a hexadecimal digit", bdHex},
    {"0x1G", kRead, 4, "'G' is not a hexadecimal digit"},
    {"0x", kRead, 1, "'0x' needs hexadecimal digits after it"},
    {"0b", kRead, 1, "'0b' needs binary digits after it"},
    {"0o8", kRead, 1, "'0o' needs octal digits after it"},
    {"0b12", kRead, 4, "'2' is not a binary digit"},
    {"0B1F", kRead, 4,
     "'F' is not a binary digit (0b starts a binary number in every base: write 0x0B1F for the "
     "hexadecimal one)",
     bdHex},
    {"0b", kRead, 1,
     "'0b' needs binary digits after it (0b starts a binary number in every base: write 0x0b "
     "for the hexadecimal one)",
     bdHex},
    {"010", kRead, 1,
     "'010' begins with 0, which C reads as octal: write 0o10 for octal or 10 for decimal"},
    {"00", kRead, 1,
     "'00' begins with 0, which C reads as octal: write 0o0 for octal or 0 for decimal"},
    {"1 + 0'17u", kRead, 5,
     "'0'17' begins with 0, which C reads as octal: write 0o17 for octal or 17 for decimal"},
    {"019", kRead, 1, "'019' begins with 0, which C reads as octal: write 19"},
    {"1__0", kRead, 2, "a separator _ stands between two digits"},
    {"1_", kRead, 2, "a separator _ stands between two digits"},
    {"0x_1", kRead, 3, "a separator _ stands between two digits"},
    {"1''0", kRead, 2, "a separator ' stands between two digits"},
    {"1uu", kRead, 2, "'uu' is no suffix of C: u, l, ll, ul, lu, ull or llu"},
    {"1lul", kRead, 2, "'lul' is no suffix of C: u, l, ll, ul, lu, ull or llu"},
    {"1ulx", kRead, 4, "'x' after the number 1ul"},
    {"340282366920938463463374607431768211456", kRead, 1, "the number is wider than 128 bits"},
    {"0x1'0000'0000'0000'0000'0000'0000'0000'0000", kRead, 1, "the number is wider than 128 bits"},
    {"''", kRead, 1, "an empty character constant"},
    {"'", kRead, 1, "this character constant is missing its closing '"},
    {"'a", kRead, 1, "this character constant is missing its closing '"},
    {"'ab'", kRead, 1, "a character constant holds one ASCII character or a C escape"},
    {"'\\q'", kRead, 2, "'\\q' is no escape of C"},
    {"'\\x'", kRead, 1, "'\\x' needs hexadecimal digits after it"},
    {"'\\x100'", kRead, 1, "the escape's code is above 255 ('\\xFF')"},
    {"'\\777'", kRead, 1, "the escape's code is above 255 ('\\377')"},
    // Columns count characters, not bytes.
    {"'é' + (", kRead, 1, "a character constant holds one ASCII character or a C escape"},
    {"1 + 'é'", kRead, 5, "a character constant holds one ASCII character or a C escape"},
    // Calculation errors: the text reads, its value cannot be had.
    {"1 / 0", kCalc, 3, "Division by Zero"},
    {"7 % (3 - 3)", kCalc, 3, "Division by Zero"},
    {"1 + 2 / (1 - 1) + 3", kCalc, 7, "Division by Zero"},
    {"256 / 0x100", kCalc, 5, "Division by Zero", bdDec, eb8Bits},  // 0x100 is 0 at 8 bits
    {"1 << -1", kCalc, 3, "the shift count -1 is negative"},
    {"1 >> (0 - 3)", kCalc, 3, "the shift count -3 is negative"},
    {"1 >>> -2", kCalc, 3, "the shift count -2 is negative"},
    {"1 / 0 + 1 % 0", kCalc, 3, "Division by Zero"},  // the first in C's order
    {"f32(1.5)", kCalc, 1, "f32() needs a word of 32 bits or more", bdHex, eb16Bits},
    {"1 + f64(1)", kCalc, 5, "f64() needs a word of 64 bits or more", bdHex, eb32Bits},
    // A text that cannot be read wins over a calculation error before it.
    {"1 / 0 +", kRead, 7, "a number is missing after '+'"},
    {"1 / 0 + foo", kRead, 9, "'foo' is no name and no decimal number"},
};

TEST(CExpr, ErrorsNameTheirColumnAndWhatIsWrong) {
  for (const TErrorCase& c : kErrors) {
    const TKelCExprResult r = Eval(c.Text, c.Size, c.Unsigned, c.Base);
    const std::string what = Where(c.Text, c.Size, c.Unsigned, c.Base);
    EXPECT_EQ(r.Error, c.Error) << what << ": " << r.ErrorText();
    EXPECT_EQ(r.Message, c.Message) << what;
    EXPECT_EQ(r.Column, c.Column) << what;
    // Never a value with an error, nor flags.
    EXPECT_EQ(r.Bits, TKelUInt128(0)) << what;
    EXPECT_EQ(r.Flags, TKelWordFlags{}) << what;
  }
  const TKelCExprResult r = Eval("1 +", eb64Bits, false);
  EXPECT_EQ(r.ErrorText(), "column 3: a number is missing after '+'");
  EXPECT_EQ(r.Offset, 2u);
  const TKelCExprResult wide = Eval("'é' + )", eb64Bits, false);
  EXPECT_EQ(wide.Column, 1);
  const TKelCExprResult after = Eval("'x' + 1 + é", eb64Bits, false);
  EXPECT_EQ(after.Column, 11);
  EXPECT_EQ(after.Offset, 10u);
  const TKelCExprResult late = Eval("é1", eb64Bits, false);
  EXPECT_EQ(late.Column, 1);
}

TEST(CExpr, EveryWordFunctionOfTheCatalogueIsCallableByItsCName) {
  int functions = 0;
  for (const TKelOpDef& op : kKelOps) {
    if (op.Call.Kind != TKelOpCall::kWord) continue;
    ++functions;
    for (TKelBitSize size : kSizes) {
      for (const char* argument : {"0", "1", "0x1234", "-1", "0x80"}) {
        const std::string text = std::string(op.Call.CName) + "(" + argument + ")";
        const TKelCExprResult r = Eval(text, size, false);
        ASSERT_TRUE(r.Ok()) << text << ": " << r.ErrorText();
        const TKelCExprResult x = Eval(argument, size, false);
        EXPECT_EQ(KelWordTestText(r.Bits),
                  KelWordTestText(WordPattern(op.Call.Word(size, x.Word()), size)))
            << text << " at " << WordBits(size);
      }
    }
  }
  EXPECT_GE(functions, 5);
  const std::vector<std::string> names = KelCExprFunctionNames();
  for (const char* name : {"popcount", "clz", "ctz", "bitrev", "bswap", "rol", "ror", "f16", "bf16",
                           "f32", "f64", "f128"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// A word followed by "(" is a function's name even when its letters are digits of the base;
// without it, such a word is a number of the base.
TEST(CExpr, FunctionNamesBeforeBracketsNumbersElsewhere) {
  EXPECT_EQ(Eval("bf16 + 1", eb64Bits, false, bdHex).Bits, TKelUInt128(0xBF17));
  EXPECT_EQ(Eval("bf16(1)", eb64Bits, false, bdHex).Bits, TKelUInt128(0x3F80));
  EXPECT_EQ(Eval("add + 1", eb64Bits, false, bdHex).Bits, TKelUInt128(0xADE));
  EXPECT_EQ(Eval("add(1)", eb64Bits, false, bdHex).Message, "unknown function 'add'");
  EXPECT_EQ(Eval("popcount (7)", eb64Bits, false, bdHex).Bits, TKelUInt128(3));
  EXPECT_EQ(Eval("2(3)", eb64Bits, false).Message, "an operator is missing before '('");
}

TEST(CExpr, NamesAndCarryingOnFromTheLastResult) {
  TKelCExprRequest rq;
  rq.Modes = {eb8Bits, false, bdDec};
  const TKelWord ans = 100, mem = -3;
  rq.Ans = &ans;
  rq.Mem = &mem;
  EXPECT_EQ(KelCExprEvaluate("ans + mem", rq).Bits, TKelUInt128(97));
  EXPECT_EQ(KelCExprEvaluate("ans * 2", rq).Word(), TKelWord(-56));  // wraps at 8 bits
  const TKelWord wide = TKelWord::FromBits(TKelUInt128(0x1FF));
  rq.Ans = &wide;
  EXPECT_EQ(KelCExprEvaluate("ans", rq).Bits, TKelUInt128(0xFF));  // converted to the word
  rq.Ans = &ans;
  // Only with CarryOn does a leading binary operator take ans as its left operand.
  EXPECT_EQ(KelCExprEvaluate("+ 5", rq).Bits, TKelUInt128(5));
  EXPECT_FALSE(KelCExprEvaluate("* 2", rq).Ok());
  rq.CarryOn = true;
  const TRingCase cases[] = {
      {"+ 5", 105},  {"* 2", 200},  {"/ 3", 33}, {"% 7", 2},     {"<< 1", 200},
      {">> 2", 25},  {">>> 2", 25}, {"& 7", 4},  {"| 1", 101},   {"^ 100", 0},
      {"== 100", 1}, {"!= 100", 0}, {"< 5", 0},  {"<= 100", 1},  {"> 5", 1},
      {">= 101", 0}, {"&& 0", 0},   {"|| 0", 1}, {"? 1 : 2", 1}, {"- 5", -5},
      {"-5", -5},    {"!5", 0},     {"~0", -1},  {"(1)", 1},     {"  + 1", 101},
  };
  for (const TRingCase& c : cases) {
    const TKelCExprResult r = KelCExprEvaluate(c.Text, rq);
    ASSERT_TRUE(r.Ok()) << c.Text << ": " << r.ErrorText();
    EXPECT_EQ(r.Bits, TKelUInt128(c.Value) & 0xFF) << c.Text;
  }
  // Columns stay those of the text.
  EXPECT_EQ(KelCExprEvaluate("/ 0", rq).Column, 1);
  EXPECT_EQ(KelCExprEvaluate("+ ", rq).ErrorText(), "column 1: a number is missing after '+'");
  rq.Ans = nullptr;  // without ans there is nothing to carry on from
  EXPECT_EQ(KelCExprEvaluate("+ 5", rq).Bits, TKelUInt128(5));
}

// The carry and overflow of the last + - * << that was computed, in C's order.
TEST(CExpr, FlagsOfTheLastAdditionSubtractionMultiplicationOrLeftShift) {
  struct TFlagCase {
    const char* Text;
    TKelBitSize Size;
    TKelWordFlags Flags;
  };
  const TFlagCase cases[] = {
      {"127 + 1", eb8Bits, {false, true}},
      {"255 + 1", eb8Bits, {true, false}},
      {"0x80 + 0x80", eb8Bits, {true, true}},
      {"1 + 1", eb8Bits, {false, false}},
      {"0 - 1", eb8Bits, {true, false}},
      {"-128 - 1", eb8Bits, {false, true}},
      {"16 * 16", eb8Bits, {true, true}},
      {"16 * 8", eb8Bits, {false, true}},
      {"-1 * -1", eb8Bits, {true, false}},
      {"64 * 2", eb8Bits, {false, true}},
      {"1 << 7", eb8Bits, {false, true}},
      {"3 << 7", eb8Bits, {true, true}},
      {"1 << 8", eb8Bits, {true, true}},
      {"0 << 100", eb8Bits, {false, false}},
      {"0xFFFFFFFF + 1", eb32Bits, {true, false}},
      {"0x7FFFFFFFFFFFFFFF + 1", eb64Bits, {false, true}},
      {"(1 << 127) - 1", eb128Bits, {false, true}},
      {"-1 + 1", eb128Bits, {true, false}},
      // The last one counts; other operators leave the flags of the one before.
      {"(255 + 1) + 1", eb8Bits, {false, false}},
      {"255 + 1 | 0", eb8Bits, {true, false}},
      {"255 + 1 & 1 / 1", eb8Bits, {true, false}},
      {"-(255 + 1)", eb8Bits, {true, false}},
      {"popcount(255 + 1)", eb8Bits, {true, false}},
      {"(1 + 1) + (127 + 1)", eb8Bits, {false, false}},  // the outer + is the last
      {"5", eb8Bits, {false, false}},
      {"5 / 1", eb8Bits, {false, false}},
      // What is not evaluated leaves none.
      {"0 && 255 + 1", eb8Bits, {false, false}},
      {"1 || 255 + 1", eb8Bits, {false, false}},
      {"255 + 2 || 1 + 1", eb8Bits, {true, false}},
      {"255 + 1 || 1 + 1", eb8Bits, {false, false}},  // 0: the right is evaluated
      {"1 ? 1 + 1 : 255 + 1", eb8Bits, {false, false}},
      {"0 ? 1 + 1 : 255 + 1", eb8Bits, {true, false}},
  };
  for (const TFlagCase& c : cases) {
    const TKelCExprResult r = Eval(c.Text, c.Size, false);
    ASSERT_TRUE(r.Ok()) << c.Text << ": " << r.ErrorText();
    EXPECT_EQ(r.Flags.Carry, c.Flags.Carry) << c.Text;
    EXPECT_EQ(r.Flags.Overflow, c.Flags.Overflow) << c.Text;
  }
}

// The floating constants' functions: one row each, a reader that may be missing.
bool StubFloat(std::string_view Text, TKelUInt128& Bits, std::string& Message) {
  static std::string seen;
  seen = Text;
  if (Text == "1.5") return Bits = 0x3FC00000, true;
  if (Text == "-1.5") return Bits = 0xBFC00000, true;
  if (Text == "nan(0x1)") return Bits = 0x7FC00001, true;
  Message = "not a float: " + seen;
  return false;
}
bool StubQuad(std::string_view, TKelUInt128& Bits, std::string&) {
  Bits = TKelUInt128(0x3FFF8) << 108;
  return true;
}

// The language's own rows: the readings' formats, correctly rounded from the text.
TEST(CExpr, FloatingConstantsOfEveryFormat) {
  TKelCExprRequest rq;
  const auto eval = [&](const char* Text, TKelBitSize Size) {
    rq.Modes = {Size, false, bdDec};
    return KelCExprEvaluate(Text, rq);
  };
  EXPECT_EQ(eval("f16(1.00048828125000000001)", eb16Bits).Bits, TKelUInt128(0x3C01));
  EXPECT_EQ(eval("bf16(-2)", eb16Bits).Bits, TKelUInt128(0xC000));
  EXPECT_EQ(eval("f32(1.5)", eb32Bits).Bits, TKelUInt128(0x3FC00000));
  EXPECT_EQ(eval("f64(-2e-3)", eb64Bits).Bits, TKelUInt128(0xBF60624DD2F1A9FCull));
  EXPECT_EQ(eval("f128(0x1.8p1)", eb128Bits).Bits, TKelUInt128(0x40008) << 108);
  EXPECT_EQ(eval("f32(inf) == 0x7F800000", eb32Bits).Bits, TKelUInt128(1));
  EXPECT_EQ(eval("f32(1.5x)", eb32Bits).Error, TKelCExprError::Unreadable);
}

TEST(CExpr, FloatingConstantFunctionsReadTheirTextThroughTheirRow) {
  const TKelCFloatFunction table[] = {
      {"f32", eb32Bits, StubFloat}, {"f128", eb128Bits, StubQuad}, {"f64", eb64Bits, nullptr}};
  TKelCExprRequest rq;
  rq.FloatFunctions = table;
  const auto eval = [&](const char* Text, TKelBitSize Size, TKelBaseDisplay Base = bdHex) {
    rq.Modes = {Size, false, Base};
    return KelCExprEvaluate(Text, rq);
  };
  // Whatever the base in force, the argument is a floating constant, with its sign.
  EXPECT_EQ(eval("f32(1.5)", eb32Bits).Bits, TKelUInt128(0x3FC00000));
  EXPECT_EQ(eval("f32(1.5)", eb32Bits, bdBin).Bits, TKelUInt128(0x3FC00000));
  EXPECT_EQ(eval("f32( -1.5 )", eb32Bits).Bits, TKelUInt128(0xBFC00000));
  EXPECT_EQ(eval("-f32(1.5)", eb32Bits).Bits, TKelUInt128(0xC0400000));  // the integer's negation
  EXPECT_EQ(eval("f32(nan(0x1))", eb32Bits).Bits, TKelUInt128(0x7FC00001));
  EXPECT_EQ(eval("f32(1.5) >> 0x10", eb64Bits).Bits, TKelUInt128(0x3FC0));  // zero-extended
  EXPECT_EQ(eval("f128(1.5)", eb128Bits).Bits, TKelUInt128(0x3FFF8) << 108);
  // A format wider than the word, and a row without its reader, are calculation errors.
  const TKelCExprResult narrow = eval("1 + f32(1.5)", eb16Bits);
  EXPECT_EQ(narrow.Error, TKelCExprError::Calculation);
  EXPECT_EQ(narrow.ErrorText(), "column 5: f32() needs a word of 32 bits or more");
  EXPECT_EQ(eval("f128(1)", eb64Bits).Message, "f128() needs a word of 128 bits or more");
  const TKelCExprResult missing = eval("f64(1.5)", eb64Bits);
  EXPECT_EQ(missing.Error, TKelCExprError::Calculation);
  EXPECT_EQ(missing.Message, "f64() is not available yet");
  // The reader's refusal is a text that cannot be read, at the argument, evaluated or not.
  const TKelCExprResult bad = eval("f32(  x1 )", eb32Bits);
  EXPECT_EQ(bad.Error, TKelCExprError::Unreadable);
  EXPECT_EQ(bad.ErrorText(), "column 7: not a float: x1");
  EXPECT_EQ(eval("0 && f32(x1)", eb32Bits).Error, TKelCExprError::Unreadable);
  EXPECT_TRUE(eval("0 && f64(1)", eb32Bits).Ok());
  // A table without the row does not know the name.
  EXPECT_EQ(eval("bf16(1)", eb32Bits).Message, "unknown function 'bf16'");
}

}  // namespace
