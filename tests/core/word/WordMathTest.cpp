// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word arithmetic on its own: word size, operation and operands to result, or to the error.
// Operands are written as the word's digits (0x80 at 8 bits is -128); results as the stored
// 64-bit value, which may carry bits above the word (127 + 1 at 8 bits is 128).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <string>

#include "core/engine/KelKitVextalEngine.h"
#include "core/word/KelKitWordMath.h"
#include "support/KelWordPrint.h"

namespace {

// Runs tables of operands, one per word size, through a single parameterised test, which expects
// either an exact stored value or an exception with an exact text. Apply turns a row's operator
// text into the call to make, so a row needs no code of its own. The tables differ where the sizes
// do: sums, differences and products may leave the word at 8 and 16 bits but wrap at 32 and 64.
// The size change has its own table and test at the end.
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
// Held in 64 bits, since a 32-bit result is stored with its sign extended: the word 0x80000000 is
// expected as -2147483648.
constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
const char* const kDbz = "Division by Zero";
const char* const kOverflow = "Integer overflow";

// Left Op Right: for the shifts and rotations Right is the count; NOT takes Right alone.
struct TWordCase {
  TKelBitSize Size;
  int64_t Left;
  const char* Op;
  int64_t Right;
  // Not looked at when Error has a text; the error rows carry 0 here.
  int64_t Result;
  // Empty by default, so a row of five values expects a result and a sixth turns it into an error
  // case.
  const char* Error = "";
};

// The shift relies on the size enumerators running from 0 to 3: 8 << 3 is 64. In hex a negative
// operand shows as its 64-bit pattern.
void PrintTo(const TWordCase& c, std::ostream* os) {
  *os << (8 << c.Size) << " bits: " << std::hex << c.Left << " " << c.Op << " " << c.Right;
}

TKelWord Apply(const TWordCase& c) {
  const std::string op = c.Op;
  // Narrowed for every row but used by the shifts and rotations alone. The 32-bit row that divides
  // by 0x100000000 would lose its operand here, so WordOperate gets the full c.Right.
  const int count = static_cast<int>(c.Right);
  if (op == "NOT") return WordNot(c.Size, c.Right);
  if (op == "SHL") return WordShl(c.Size, c.Left, count);
  if (op == "SHR") return WordShr(c.Size, c.Left, count);
  if (op == "ROL") return WordRol(c.Size, c.Left, count);
  if (op == "ROR") return WordRor(c.Size, c.Left, count);
  // The operator codes by their history texts.
  static const std::map<std::string, char16_t> codes = {
      {"+", u'+'},  {"-", u'-'},   {"*", u'*'},    {"/", u'/'},   {"MOD", u'%'},  {"AND", u'&'},
      {"OR", u'|'}, {"XOR", u'^'}, {"XNOR", u'!'}, {"NOR", u'?'}, {"NAND", u'#'},
  };
  // A misspelt operator makes at() throw std::out_of_range, which the test doesn't catch, so the
  // row fails instead of running with a zero code.
  return WordOperate(c.Size, codes.at(op), c.Left, c.Right);
}

class WordMath : public ::testing::TestWithParam<TWordCase> {};

TEST_P(WordMath, GivesResultOrError) {
  const TWordCase& c = GetParam();
  if (*c.Error == '\0') {
    // Compares the whole stored value, so bits above the word count: 128 and -128 are the same
    // word at 8 bits but not the same result.
    EXPECT_EQ(Apply(c), c.Result);
    return;
  }
  try {
    // The result is dropped, as only the throw matters; the next line is reached when nothing was
    // thrown. An exception of an unrelated type passes the catch by and fails the test too.
    Apply(c);
    ADD_FAILURE() << "expected " << c.Error;
  } catch (const EKelEngineError& e) {
    EXPECT_STREQ(e.what(), c.Error);
  }
}

// Division cuts toward zero and the remainder takes the left operand's sign: 0xF9 is -7, so / 2
// gives -3 and MOD 2 gives -1. SHR 1 of 0x80 shifts 0xFFFFFF80 to 0x7FFFFFC0, yet a count of 8,
// the full word, gives 0. A count of -1 leaves the value as it is. Rotations take the count modulo
// the width: ROR 17 of 0x03 turns by 1 to 0x81, stored as -127.
INSTANTIATE_TEST_SUITE_P(
    Bits8, WordMath,
    ::testing::Values(
        // Exact: the result may leave the word.
        TWordCase{eb8Bits, 0x7F, "+", 0x01, 128}, TWordCase{eb8Bits, 0xFF, "+", 0x01, 0},
        TWordCase{eb8Bits, 0x105, "+", 0x01, 6},  // bits above the word take no part
        TWordCase{eb8Bits, 0x80, "-", 0x01, -129}, TWordCase{eb8Bits, 0x80, "*", 0x02, -256},
        TWordCase{eb8Bits, 0x80, "*", 0x80, 16384}, TWordCase{eb8Bits, 0xF9, "/", 0x02, -3},
        TWordCase{eb8Bits, 0x80, "/", 0xFF, 128}, TWordCase{eb8Bits, 0x80, "MOD", 0xFF, 0},
        TWordCase{eb8Bits, 0xF9, "MOD", 0x02, -1}, TWordCase{eb8Bits, 0x07, "MOD", 0xFE, 1},
        TWordCase{eb8Bits, 0x05, "/", 0x00, 0, kDbz},
        TWordCase{eb8Bits, 0x04, "/", 0x100, 0, kDbz},  // the word of the right operand is 0
        TWordCase{eb8Bits, 0x05, "MOD", 0x00, 0, kDbz}, TWordCase{eb8Bits, 0xF0, "AND", 0x3C, 0x30},
        TWordCase{eb8Bits, 0x80, "AND", 0xFF, -128}, TWordCase{eb8Bits, 0xF0, "OR", 0x0F, -1},
        TWordCase{eb8Bits, 0xFF, "XOR", 0x0F, -16}, TWordCase{eb8Bits, 0x0F, "XNOR", 0x0F, -1},
        TWordCase{eb8Bits, 0xF0, "XNOR", 0x0F, 0}, TWordCase{eb8Bits, 0x0F, "NOR", 0x30, -64},
        TWordCase{eb8Bits, 0xFF, "NAND", 0x0F, -16}, TWordCase{eb8Bits, 0, "NOT", 0x0F, -16},
        TWordCase{eb8Bits, 0, "NOT", 0xFF, 0}, TWordCase{eb8Bits, 0, "NOT", 0x80, 127},
        // Shifts work sign-extended within 32 bits.
        TWordCase{eb8Bits, 0x40, "SHL", 1, 128}, TWordCase{eb8Bits, 0xFF, "SHL", 4, -16},
        TWordCase{eb8Bits, 0x81, "SHL", 0, -127}, TWordCase{eb8Bits, 0x81, "SHL", -1, -127},
        TWordCase{eb8Bits, 0x12, "SHL", 8, 0}, TWordCase{eb8Bits, 0x12, "SHL", 64, 0},
        TWordCase{eb8Bits, 0x80, "SHR", 1, 0x7FFFFFC0}, TWordCase{eb8Bits, 0x40, "SHR", 1, 0x20},
        TWordCase{eb8Bits, 0x80, "SHR", 8, 0}, TWordCase{eb8Bits, 0x81, "ROL", 1, 0x03},
        TWordCase{eb8Bits, 0x81, "ROL", 9, 0x03}, TWordCase{eb8Bits, 0x81, "ROL", 0, -127},
        TWordCase{eb8Bits, 0x81, "ROL", 8, -127}, TWordCase{eb8Bits, 0x40, "ROL", 1, -128},
        TWordCase{eb8Bits, 0x01, "ROR", 1, -128}, TWordCase{eb8Bits, 0x01, "ROR", 8, 0x01},
        TWordCase{eb8Bits, 0x03, "ROR", 17, -127}));

// The rules of 8 bits at twice the width. 0x8000 SHL 1 keeps its bits above the word and gives
// -65536, while a shift by 16 gives 0 instead of a longer number. Rotations stay within the word:
// 0x8001 ROL 4 brings the top digit 8 round to the bottom, next to the 1, for 0x0018.
INSTANTIATE_TEST_SUITE_P(
    Bits16, WordMath,
    ::testing::Values(
        TWordCase{eb16Bits, 0x7FFF, "+", 0x0001, 32768},
        TWordCase{eb16Bits, 0xFFFF, "+", 0xFFFF, -2},
        TWordCase{eb16Bits, 0x8000, "-", 0x0001, -32769},
        TWordCase{eb16Bits, 0x8000, "*", 0x8000, 1073741824},
        TWordCase{eb16Bits, 0x7FFF, "*", 0x7FFF, 1073676289},
        TWordCase{eb16Bits, 0x8000, "/", 0xFFFF, 32768},
        TWordCase{eb16Bits, 0x0007, "/", 0xFFFE, -3}, TWordCase{eb16Bits, 0x8000, "MOD", 0xFFFF, 0},
        TWordCase{eb16Bits, 0xFFF9, "MOD", 0x0002, -1}, TWordCase{eb16Bits, 5, "/", 0, 0, kDbz},
        TWordCase{eb16Bits, 4, "/", 0x10000, 0, kDbz}, TWordCase{eb16Bits, 5, "MOD", 0, 0, kDbz},
        TWordCase{eb16Bits, 0x8001, "AND", 0xFFFF, -32767},
        TWordCase{eb16Bits, 0x00F0, "OR", 0x0F00, 0x0FF0},
        TWordCase{eb16Bits, 0xFFFF, "XOR", 0x00FF, -256},
        TWordCase{eb16Bits, 0x00FF, "XNOR", 0xFF00, 0}, TWordCase{eb16Bits, 0, "NOR", 0, -1},
        TWordCase{eb16Bits, 0xFF00, "NAND", 0x0FF0, -3841},
        TWordCase{eb16Bits, 0, "NOT", 0x00FF, -256}, TWordCase{eb16Bits, 0x4000, "SHL", 1, 32768},
        TWordCase{eb16Bits, 0x8000, "SHL", 1, -65536}, TWordCase{eb16Bits, 0x1234, "SHL", 16, 0},
        TWordCase{eb16Bits, 0x8000, "SHR", 1, 0x7FFFC000},
        TWordCase{eb16Bits, 0x8000, "SHR", 16, 0}, TWordCase{eb16Bits, 0x8001, "ROL", 4, 0x0018},
        TWordCase{eb16Bits, 0x8001, "ROL", 0, -32767},
        TWordCase{eb16Bits, 0x8001, "ROL", 16, -32767},
        TWordCase{eb16Bits, 0x0001, "ROR", 1, -32768},
        TWordCase{eb16Bits, 0x0001, "ROR", 17, -32768}));

// The lowest value divided by -1 is an error here, for MOD as well, whereas 8 and 16 bits give the
// exact 128 and 32768. The right operand is cut to the word before the test for zero, so
// 0x100000000 counts as 0. ROL 36 is ROL 4, as 36 - 32 = 4.
INSTANTIATE_TEST_SUITE_P(
    Bits32, WordMath,
    ::testing::Values(
        // Wrapping at 32 bits.
        TWordCase{eb32Bits, 0x7FFFFFFF, "+", 1, kMin32},
        TWordCase{eb32Bits, 0x80000000, "-", 1, kMax32},
        TWordCase{eb32Bits, 0x10000, "*", 0x10000, 0},
        TWordCase{eb32Bits, 0xFFFFFFFF, "*", 0xFFFFFFFF, 1},
        TWordCase{eb32Bits, 0x80000000, "/", 0xFFFFFFFF, 0, kOverflow},
        TWordCase{eb32Bits, 0x80000000, "MOD", 0xFFFFFFFF, 0, kOverflow},
        TWordCase{eb32Bits, 0xFFFFFFF9, "/", 2, -3}, TWordCase{eb32Bits, 7, "MOD", 0xFFFFFFFE, 1},
        TWordCase{eb32Bits, 5, "/", 0, 0, kDbz}, TWordCase{eb32Bits, 4, "/", 0x100000000, 0, kDbz},
        TWordCase{eb32Bits, 5, "MOD", 0, 0, kDbz},
        TWordCase{eb32Bits, 0x80000000, "AND", 0xFFFFFFFF, kMin32},
        TWordCase{eb32Bits, 0x0F0F0F0F, "OR", 0xF0F0F0F0, -1},
        TWordCase{eb32Bits, 0xFFFFFFFF, "XOR", 0x0000FFFF, -65536},
        TWordCase{eb32Bits, 0x12345678, "XNOR", 0x12345678, -1},
        TWordCase{eb32Bits, 0x0000FFFF, "NOR", 0x00FF0000, -16777216},
        TWordCase{eb32Bits, 0xFFFFFFFF, "NAND", 0xFFFFFFFF, 0},
        TWordCase{eb32Bits, 0, "NOT", 0, -1}, TWordCase{eb32Bits, 0, "NOT", 0x7FFFFFFF, kMin32},
        TWordCase{eb32Bits, 0x40000000, "SHL", 1, kMin32},
        TWordCase{eb32Bits, 1, "SHL", 31, kMin32}, TWordCase{eb32Bits, 1, "SHL", 32, 0},
        // Zeros enter at the top from 32 bits up.
        TWordCase{eb32Bits, 0x80000000, "SHR", 1, 0x40000000},
        TWordCase{eb32Bits, 0x80000000, "SHR", 31, 1},
        TWordCase{eb32Bits, 0x80000000, "SHR", 32, 0},
        TWordCase{eb32Bits, 0x12345678, "ROL", 4, 0x23456781},
        TWordCase{eb32Bits, 0x12345678, "ROL", 32, 0x12345678},
        TWordCase{eb32Bits, 0x12345678, "ROL", 36, 0x23456781},
        TWordCase{eb32Bits, 0x80000000, "ROL", 1, 1}, TWordCase{eb32Bits, 1, "ROR", 1, kMin32},
        TWordCase{eb32Bits, 0x12345678, "ROR", 0, 0x12345678}));

// Operands with the top bit set are written as signed numbers, because a hex literal that large is
// unsigned and the braces would refuse to narrow it. 2^32 * 2^32 is 2^64 and wraps to 0. ROL 65
// turns by 1: the top one of kMin64 + 1 comes in at the bottom beside the shifted low one, giving
// 3.
INSTANTIATE_TEST_SUITE_P(
    Bits64, WordMath,
    ::testing::Values(
        TWordCase{eb64Bits, kMax64, "+", 1, kMin64}, TWordCase{eb64Bits, kMin64, "-", 1, kMax64},
        TWordCase{eb64Bits, int64_t{1} << 32, "*", int64_t{1} << 32, 0},
        TWordCase{eb64Bits, kMin64, "*", -1, kMin64},
        // The most negative value divided by -1 is itself, with remainder 0.
        TWordCase{eb64Bits, kMin64, "/", -1, kMin64}, TWordCase{eb64Bits, kMin64, "MOD", -1, 0},
        TWordCase{eb64Bits, 7, "MOD", -1, 0}, TWordCase{eb64Bits, -7, "/", 2, -3},
        TWordCase{eb64Bits, -7, "MOD", 2, -1}, TWordCase{eb64Bits, 5, "/", 0, 0, kDbz},
        TWordCase{eb64Bits, 5, "MOD", 0, 0, kDbz}, TWordCase{eb64Bits, -1, "AND", kMin64, kMin64},
        TWordCase{eb64Bits, kMin64, "OR", 1, kMin64 + 1},
        TWordCase{eb64Bits, -1, "XOR", 0xFF, -256}, TWordCase{eb64Bits, 0, "XNOR", 0, -1},
        TWordCase{eb64Bits, 0xF0, "NOR", 0x0F, -256},
        TWordCase{eb64Bits, -1, "NAND", kMax64, kMin64}, TWordCase{eb64Bits, 0, "NOT", 0, -1},
        TWordCase{eb64Bits, 0, "NOT", kMin64, kMax64}, TWordCase{eb64Bits, 1, "SHL", 63, kMin64},
        TWordCase{eb64Bits, 1, "SHL", 64, 0},
        TWordCase{eb64Bits, kMin64, "SHR", 1, int64_t{1} << 62},
        TWordCase{eb64Bits, kMin64, "SHR", 63, 1}, TWordCase{eb64Bits, -1, "SHR", 64, 0},
        TWordCase{eb64Bits, 1, "ROL", 64, 1}, TWordCase{eb64Bits, kMin64 + 1, "ROL", 65, 3},
        TWordCase{eb64Bits, kMin64, "ROL", 1, 1}, TWordCase{eb64Bits, 5, "ROL", 0, 5},
        TWordCase{eb64Bits, 1, "ROR", 1, kMin64}, TWordCase{eb64Bits, 6, "ROR", 128, 6}));

// The size change that keeps the sign, old size to new size.
TEST(WordMath, ExtendMovesTheTopBitToTheNewTop) {
  struct TCase {
    TKelBitSize Old, New;
    // Results are bit patterns, not signed values: a full byte is expected as 0xFF, not as -1.
    int64_t Value, Result;
  };
  // This isn't two's complement extension, which would make 0xFFFF of 0xFF. The old top bit is
  // taken off, leaving 0x7F, and set again at bit 15, giving 0x807F; the way back gives 0xFF.
  // Going down, the old size's top bit decides: 0x0080 at 16 bits has it clear and stays 0x80,
  // though that is the top bit at 8 bits.
  const TCase cases[] = {
      {eb8Bits, eb16Bits, 0xFF, 0x807F},
      {eb8Bits, eb16Bits, 0x80, 0x8000},
      {eb8Bits, eb16Bits, -1, 0x807F},  // a stored -1: only the old word counts
      {eb16Bits, eb8Bits, 0x807F, 0xFF},
      {eb16Bits, eb8Bits, 0xFFFF, 0xFF},
      {eb32Bits, eb64Bits, 0xFFFFFFFF, static_cast<int64_t>(0x800000007FFFFFFFull)},
      {eb64Bits, eb8Bits, -1, 0xFF},
      {eb8Bits, eb16Bits, 0x7F, 0x7F},  // top bit clear: unchanged
      {eb16Bits, eb8Bits, 0x0080, 0x0080},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(WordExtend(c.Value, c.Old, c.New), c.Result)
        << std::hex << c.Value << " from " << (8 << c.Old) << " to " << (8 << c.New) << " bits";
}

}  // namespace
