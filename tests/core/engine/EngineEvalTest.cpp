// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Operators, precedence, brackets, the sign rule and the word-size arithmetic.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "core/engine/EngineDriver.h"
#include "core/word/KelKitWordMath.h"

using namespace kel_test;

namespace {

TEngineSetup Dec(bool Precedence = true) {
  TEngineSetup s;
  s.Base = bdDec;
  s.Precedence = Precedence;
  return s;
}

TEngineSetup Hex(TKelBitSize Size) {
  TEngineSetup s;
  s.Size = Size;
  return s;
}

TEngineSetup Oct(TKelBitSize Size) {
  TEngineSetup s;
  s.Base = bdOct;
  s.Size = Size;
  return s;
}

struct TEvalCase {
  TEngineSetup Setup;
  const char* Keys;
  const char* Display;
  const char* Error;
};
// Test names show the keys rather than the bytes of the case.
void PrintTo(const TEvalCase& c, std::ostream* os) {
  *os << c.Keys;
}

class Evaluation : public ::testing::TestWithParam<TEvalCase> {};

TEST_P(Evaluation, GivesExpectedDisplayAndError) {
  const TEvalCase& c = GetParam();
  const TEngineRun r = RunKeys(c.Setup, c.Keys);
  EXPECT_EQ(r.Display, c.Display) << c.Keys;
  EXPECT_EQ(r.LastError, c.Error) << c.Keys;
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, Evaluation,
    ::testing::Values(TEvalCase{Dec(true), "2 + 3 * 4 =", "14", ""},
                      TEvalCase{Dec(false), "2 + 3 * 4 =", "20", ""},
                      TEvalCase{Dec(true), "2 * 3 MOD 4 =", "6", ""},
                      TEvalCase{Dec(false), "2 * 3 MOD 4 =", "2", ""},
                      TEvalCase{Dec(true), "1 AND 2 + 3 =", "3", ""},
                      TEvalCase{Dec(false), "1 AND 2 + 3 =", "3", ""},
                      TEvalCase{Dec(true), "2 + 3 AND 1 =", "1", ""},
                      TEvalCase{Dec(false), "2 + 3 AND 1 =", "1", ""},
                      TEvalCase{Dec(true), "1 + 2 XOR 3 =", "2", ""},
                      TEvalCase{Dec(false), "1 + 2 XOR 3 =", "0", ""},
                      TEvalCase{Dec(true), "10 - 4 - 3 =", "3", ""},
                      TEvalCase{Dec(true), "100 / 10 / 5 =", "2", ""},
                      TEvalCase{Dec(true), "2 + 3 * 4 - 6 / 2 =", "11", ""},
                      // Incremental: the display shows the top operand after each operator.
                      TEvalCase{Dec(true), "2 + 3 *", "3", ""},
                      TEvalCase{Dec(false), "2 + 3 *", "5", ""}));

INSTANTIATE_TEST_SUITE_P(Brackets, Evaluation,
                         ::testing::Values(TEvalCase{Dec(true), "( 2 + 3 ) * 4 =", "20", ""},
                                           TEvalCase{Dec(false), "( 2 + 3 ) * 4 =", "20", ""},
                                           TEvalCase{Dec(false), "2 * ( 3 + 4 ) =", "14", ""},
                                           TEvalCase{Dec(true), "2 * ( 3 + 4 =", "14", ""},
                                           TEvalCase{Dec(true), "( ( 1 + 2 ) * ( 3 + 4 ) ) =", "21",
                                                     ""},
                                           TEvalCase{Dec(true), "5 ( 3 ) =", "3", ""},
                                           TEvalCase{Dec(true), "- ( 2 + 3 ) =", "-5", ""},
                                           TEvalCase{Dec(true), "10 - - ( 2 + 3 ) =", "15", ""},
                                           // A ")" without its "(" reduces everything so far.
                                           TEvalCase{Dec(true), "2 + 3 ) * 4 =", "20", ""}));

INSTANTIATE_TEST_SUITE_P(SignRule, Evaluation,
                         ::testing::Values(TEvalCase{Dec(), "- 5 + 2 =", "-3", ""},
                                           TEvalCase{Dec(), "5 - - 3 =", "8", ""},
                                           TEvalCase{Dec(), "5 * - 3 =", "-15", ""},
                                           TEvalCase{Dec(), "5 = - 2 =", "3", ""},
                                           TEvalCase{Dec(), "- 7 MOD 2 =", "-1", ""},
                                           TEvalCase{Dec(), "7 MOD - 2 =", "1", ""},
                                           // In the other bases a minus is always the operator.
                                           TEvalCase{Hex(eb8Bits), "- 5 =", "00", ""},
                                           TEvalCase{Hex(eb8Bits), "9 - 5 =", "04", ""}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Evaluation,
    ::testing::Values(
        TEvalCase{Dec(), "8 / 0 =", "Error!", "Division by Zero"},
        TEvalCase{Dec(), "8 MOD 0 =", "Error!", "Division by Zero"},
        // The failed reduction clears; the new operator is pending on zero.
        TEvalCase{Dec(), "8 / 0 +", "0", "Division by Zero"},
        TEvalCase{Dec(), "8 / 0 ) ", "0", "Division by Zero"},
        TEvalCase{Hex(eb8Bits), "80 * 2 =", "00", ""},
        TEvalCase{Hex(eb8Bits), "4 / ( 80 * 2 ) =", "Error!", "Division by Zero"},
        TEvalCase{Hex(eb8Bits), "7F + 1 =", "80", ""},
        // Bits of a stored result above the word never show, not even in the octal digit
        // that spans the word's top.
        TEvalCase{Oct(eb8Bits), "200 + 200 =", "000", ""},
        TEvalCase{Oct(eb16Bits), "100000 + 100000 =", "000000", ""},
        TEvalCase{Oct(eb32Bits), "0 - 1 =", "37777777777", ""},
        TEvalCase{Hex(eb32Bits), "80000000 / FFFFFFFF =", "Error!", "Integer overflow"},
        TEvalCase{Hex(eb32Bits), "80000000 MOD FFFFFFFF =", "Error!", "Integer overflow"},
        TEvalCase{Hex(eb64Bits), "8000000000000000 / FFFFFFFFFFFFFFFF =", "8000000000000000", ""},
        TEvalCase{Hex(eb64Bits), "8000000000000000 MOD FFFFFFFFFFFFFFFF =", "0000000000000000", ""},
        // Missing operands: the single operand is dropped, a zero divisor fails.
        TEvalCase{Dec(), "5 + =", "0", ""}, TEvalCase{Dec(), "5 / =", "0", ""},
        TEvalCase{Dec(), "0 / =", "Error!", "Division by Zero"}, TEvalCase{Dec(), "+ =", "0", ""},
        TEvalCase{Dec(), "* 4 =", "0", ""},
        // After "=" an operator works on the result; a digit starts anew.
        TEvalCase{Dec(), "2 + 3 = * 4 =", "20", ""}, TEvalCase{Dec(), "2 + 3 = 7 =", "7", ""},
        TEvalCase{Dec(), "2 + 3 = 7 + 1 =", "8", ""}));

INSTANTIATE_TEST_SUITE_P(PrefixNot, Evaluation,
                         ::testing::Values(TEvalCase{Dec(), "NOT ( 5 + 1 ) =", "-7", ""},
                                           TEvalCase{Dec(), "2 + NOT 5 =", "-4", ""},
                                           TEvalCase{Dec(), "NOT 5 + 1 =", "-5", ""},
                                           // Digits typed just before NOT are dropped.
                                           TEvalCase{Dec(), "5 NOT 3 =", "-4", ""},
                                           TEvalCase{Hex(eb8Bits), "NOT 0F =", "F0", ""},
                                           TEvalCase{Dec(), "NOT =", "0", ""}));

// The same two operands through every operator at every word size: the results fit every
// width, so they must agree, and they show that each code reaches its own operation.
TEST(EngineArithmetic, EveryOperatorAtEveryWordSize) {
  struct TOp {
    const char* Key;
    int64_t Result;
  };
  const TOp ops[] = {{"+", -93},    {"-", -107}, {"*", -700}, {"/", -14},
                     {"MOD", -2},   {"AND", 4},  {"OR", -97}, {"XOR", -101},
                     {"XNOR", 100}, {"NOR", 96}, {"NAND", -5}};
  for (const TKelWordSizeRow& row : kKelWordSizes)
    for (const TOp& op : ops) {
      const TKelBitSize size = row.Size;
      auto e = MakeEngine(Hex(size));
      Feed(*e, std::string("V=-100 ") + op.Key + " V=7 =");
      EXPECT_EQ(e->GetDisplayValue(), op.Result) << op.Key << " at size " << size;
      EXPECT_EQ(e->GetLastError(), "") << op.Key << " at size " << size;
    }
}

// Stored results: exact at 8 and 16 bits, wrapping at 32 and 64, and the word value of each
// operand (its low bits, signed) is what takes part.
TEST(EngineArithmetic, StoredResultsByWordSize) {
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
  struct TCase {
    TKelBitSize Size;
    std::string Keys;
    int64_t Result;
  };
  const TCase cases[] = {
      {eb8Bits, "V=127 + V=1 =", 128},
      {eb8Bits, "V=-128 - V=1 =", -129},
      {eb8Bits, "V=-128 * V=-128 =", 16384},
      {eb8Bits, "V=-128 / V=-1 =", 128},
      {eb8Bits, "V=-128 MOD V=-1 =", 0},
      {eb8Bits, "V=256 + V=1 =", 1},
      {eb8Bits, "V=112 NOR V=15 =", -128},
      {eb16Bits, "V=32767 + V=1 =", 32768},
      {eb16Bits, "V=-32768 * V=-32768 =", 1073741824},
      {eb16Bits, "V=-32768 / V=-1 =", 32768},
      {eb32Bits, "V=2147483647 + V=1 =", -2147483648LL},
      {eb32Bits, "V=-2147483648 - V=1 =", 2147483647},
      {eb32Bits, "V=65536 * V=65536 =", 0},
      {eb32Bits, "V=-7 / V=2 =", -3},
      {eb32Bits, "V=4294967295 XNOR V=0 =", 0},
      {eb64Bits, "V=" + std::to_string(kMax64) + " + V=1 =", kMin64},
      {eb64Bits, "V=" + std::to_string(kMin64) + " - V=1 =", kMax64},
      {eb64Bits, "V=" + std::to_string(kMin64) + " * V=-1 =", kMin64},
      {eb64Bits, "V=" + std::to_string(kMin64) + " / V=-1 =", kMin64},
      {eb64Bits, "V=" + std::to_string(kMin64) + " MOD V=-1 =", 0},
      {eb64Bits, "V=5 MOD V=-1 =", 0},
  };
  for (const TCase& c : cases) {
    auto e = MakeEngine(Hex(c.Size));
    Feed(*e, c.Keys);
    EXPECT_EQ(e->GetDisplayValue(), c.Result) << c.Keys << " at size " << c.Size;
    EXPECT_EQ(e->GetLastError(), "") << c.Keys;
  }
}

TEST(EngineArithmetic, ZeroDivisorAndOverflowAtEachSize) {
  struct TCase {
    TKelBitSize Size;
    const char* Keys;
    const char* Error;
  };
  const TCase cases[] = {
      {eb8Bits, "V=5 / V=0 =", "Division by Zero"},
      {eb8Bits, "V=5 MOD V=256 =", "Division by Zero"},  // the word value of 256 is 0
      {eb16Bits, "V=5 / V=65536 =", "Division by Zero"},
      {eb32Bits, "V=5 MOD V=0 =", "Division by Zero"},
      {eb32Bits, "V=-2147483648 / V=-1 =", "Integer overflow"},
      {eb32Bits, "V=-2147483648 MOD V=-1 =", "Integer overflow"},
      {eb64Bits, "V=5 / V=0 =", "Division by Zero"},
  };
  for (const TCase& c : cases) {
    auto e = MakeEngine(Hex(c.Size));
    EXPECT_EQ(Feed(*e, c.Keys), "Error!") << c.Keys;
    EXPECT_EQ(e->GetLastError(), c.Error) << c.Keys;
  }
}

// A word function run through the generic path acts as NOT does without prefix functions:
// with NOT's own arithmetic every sequence leaves the same display, the same lines (its own in
// place of "NOT") and the same state for the keys that follow. "FN" stands for the operation.
TEST(EngineWordFunction, ActsAsNotDoesWithoutPrefixFunctions) {
  constexpr TKelOpDef kTrial{
      TKelEqnOp::Not,   "Trial", " TRIAL ", 'L', "TRIAL", hkWord, KelWord(WordNot, "trial"),
      KelWords("trial")};
  const char* const cases[] = {
      "5 FN",       "FN",     "3 + 4 FN 1 =", "( 7 FN ) * 2 =", "1 / 0 FN",
      "V=-1 FN FN", "A FN 1", "9 FN MR FN =", "5 + FN =",       "2 SHL3 FN ="};
  for (TKelBaseDisplay base : {bdHex, bdDec})
    for (TKelBitSize size : {eb8Bits, eb32Bits, eb64Bits})
      for (const char* keys : cases) {
        TEngineSetup setup;
        setup.Base = base;
        setup.Size = size;
        setup.PrefixFunctions = false;
        auto viaNot = MakeEngine(setup);
        auto viaRow = MakeEngine(setup);
        std::istringstream in(keys);
        for (std::string k; in >> k;) {
          if (k == "FN") {
            viaNot->DoNot();
            viaRow->DoWordFunction(kTrial);
          } else {
            Key(*viaNot, k);
            Key(*viaRow, k);
          }
        }
        Feed(*viaNot, "1 + 1 =");
        Feed(*viaRow, "1 + 1 =");
        std::vector<std::string> lines = RawHistory(*viaRow);
        for (std::string& line : lines)
          if (line == "TRIAL") line = "NOT";
        EXPECT_EQ(lines, RawHistory(*viaNot)) << keys;
        EXPECT_EQ(viaRow->GetDisplayStr(), viaNot->GetDisplayStr()) << keys;
        for (uint16_t i = 0; i < viaRow->GetHistoryLength(); ++i)
          EXPECT_EQ(viaRow->GetHistoryKind(i), viaNot->GetHistoryKind(i)) << keys;
      }
}

// The function sees the word size and the number's word value, and its result is the new number.
TEST(EngineWordFunction, GivesTheFunctionTheSizeAndTheWord) {
  constexpr auto sizePlus = [](TKelBitSize Size, TKelWord A) {
    return TKelWord(WordBits(Size) + A.Int64());
  };
  constexpr TKelOpDef kTrial{
      TKelEqnOp::Not, "Trial", " TRIAL ", 'L', "TRIAL", hkWord, KelWord(sizePlus, "trial"),
      KelWords()};
  auto e = MakeEngine(Hex(eb8Bits));
  Feed(*e, "FF");
  e->DoWordFunction(kTrial);  // the word value of FF is -1
  EXPECT_EQ(e->GetDisplayStr(), "07");
  EXPECT_EQ(RawHistory(*e), (std::vector<std::string>{"FF", "TRIAL"}));
  EXPECT_EQ(Feed(*e, "1"), "1");  // typing starts a new number
  e = MakeEngine(Hex(eb16Bits));
  e->DoWordFunction(kTrial);  // without a number it is asked about the zero shown (NOT is not)
  EXPECT_EQ(e->GetDisplayStr(), "0010");
}

// Reads the stacks from inside.
class TStackProbe : public TKelVextalEngine {
 public:
  size_t OperandRoom() const { return fOperandStack.size(); }
  size_t OperatorRoom() const { return fOperatorStack.size(); }
  TKelWord Operand(int i) const { return fOperandStack[i]; }
  int32_t OperandTop() const { return fOperandN; }
};

TEST(EngineStacks, GrowByFourBeyondTheirCountAndKeepTheirValues) {
  TStackProbe e;
  e.AllClear();
  for (int i = 1; i <= 10; ++i) e.InputValue(i);
  EXPECT_EQ(e.OperandRoom(), 10u);
  e.InputValue(11);
  EXPECT_EQ(e.OperandRoom(), 14u);
  ASSERT_EQ(e.OperandTop(), 10);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(e.Operand(i), i + 1);

  for (int i = 0; i < 11; ++i) e.InputLeftBracket();
  EXPECT_EQ(e.OperatorRoom(), 14u);
  // The stack never shrinks; clearing only resets the tops.
  e.AllClear();
  EXPECT_EQ(e.OperandRoom(), 14u);
  EXPECT_EQ(e.OperandTop(), -1);
}

TEST(EngineStacks, DeepNestingEvaluates) {
  auto e = MakeEngine(Dec());
  std::string keys;
  for (int i = 0; i < 500; ++i) keys += "1 + ( ";
  keys += "1";
  for (int i = 0; i < 500; ++i) keys += " )";
  EXPECT_EQ(Feed(*e, keys + " ="), "501");
}

// Extra operands left by whole values are dropped by the evaluation: the top one wins.
TEST(EngineStacks, ResultKeepsOnlyTheTopOperand) {
  auto e = MakeEngine(Dec());
  EXPECT_EQ(Feed(*e, "V=4 V=5 V=6 ="), "6");
  EXPECT_EQ(Feed(*e, "+ 1 ="), "7");
}

}  // namespace
