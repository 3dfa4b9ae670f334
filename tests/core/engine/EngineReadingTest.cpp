// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word read as unsigned, and the right shift in its three modes, as the engine applies
// them: the decimal texts and readers, division and mod, switching the reading while typing,
// with an operator pending and in the error state, and SHR at every size.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/engine/EngineDriver.h"

using namespace kel_test;

namespace {

TEngineSetup Reading(TKelBaseDisplay Base, TKelBitSize Size, bool Unsigned) {
  TEngineSetup s;
  s.Base = Base;
  s.Size = Size;
  s.Unsigned = Unsigned;
  return s;
}

struct TReadingCase {
  TKelBaseDisplay Base;
  TKelBitSize Size;  // Dec below 64 bits is reached as the replay reaches it, with ~8 ...
  const char* Keys;
  const char* Signed;    // the display with the word read signed
  const char* Unsigned;  // and read unsigned
  const char* SignedError = "";
};
void PrintTo(const TReadingCase& c, std::ostream* os) {
  *os << c.Keys;
}

class ReadingKeys : public ::testing::TestWithParam<TReadingCase> {};

TEST_P(ReadingKeys, ShowTheWordInEachReading) {
  const TReadingCase& c = GetParam();
  for (const bool unsignedReading : {false, true}) {
    const TEngineRun run = RunKeys(Reading(c.Base, c.Size, unsignedReading), c.Keys);
    EXPECT_EQ(run.Display, unsignedReading ? c.Unsigned : c.Signed)
        << c.Keys << (unsignedReading ? " unsigned" : " signed");
    EXPECT_EQ(run.LastError, unsignedReading ? "" : c.SignedError) << c.Keys;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, ReadingKeys,
    ::testing::Values(
        TReadingCase{bdDec, eb64Bits, "0 - 1 =", "-1", "18446744073709551615"},
        TReadingCase{bdDec, eb64Bits, "~8 0 - 1 =", "-1", "255"},
        TReadingCase{bdDec, eb64Bits, "~16 0 - 1 =", "-1", "65535"},
        // The most negative word of each size.
        TReadingCase{bdDec, eb64Bits, "~8 0 - 127 - 1 =", "-128", "128"},
        TReadingCase{bdDec, eb64Bits, "~16 0 - 32767 - 1 =", "-32768", "32768"},
        TReadingCase{bdDec, eb64Bits, "~32 0 - 2147483647 - 1 =", "-2147483648", "2147483648"},
        TReadingCase{bdDec, eb64Bits, "0 - 9223372036854775807 - 1 =", "-9223372036854775808",
                     "9223372036854775808"},
        // Typing stops before a digit that would pass the reading's range.
        TReadingCase{bdDec, eb64Bits, "18446744073709551615 + 0 =", "1844674407370955161",
                     "18446744073709551615"},
        TReadingCase{bdDec, eb64Bits, "18446744073709551616 + 0 =", "1844674407370955161",
                     "1844674407370955161"},
        TReadingCase{bdDec, eb64Bits, "9223372036854775808 + 0 =", "922337203685477580",
                     "9223372036854775808"},
        // Typed digits show as typed; the sign rule is the usual one.
        TReadingCase{bdDec, eb64Bits, "- 5", "-5", "-5"},
        TReadingCase{bdDec, eb64Bits, "- 5 =", "-5", "18446744073709551611"},
        // Division and mod of words with the top bit set.
        TReadingCase{bdDec, eb64Bits, "18446744073709551615 / 2 =", "922337203685477580",
                     "9223372036854775807"},
        TReadingCase{bdDec, eb64Bits, "- 7 MOD 2 =", "-1", "1"},
        TReadingCase{bdDec, eb64Bits, "- 7 / 2 =", "-3", "9223372036854775804"},
        // The memory display and the change to Dec read the same way.
        TReadingCase{bdDec, eb64Bits, "0 - 1 = M+ MR", "-1", "18446744073709551615"}));

INSTANTIATE_TEST_SUITE_P(
    Words, ReadingKeys,
    ::testing::Values(
        TReadingCase{bdHex, eb8Bits, "FF / 2 =", "00", "7F"},
        TReadingCase{bdHex, eb8Bits, "FF MOD 2 =", "FF", "01"},
        TReadingCase{bdHex, eb8Bits, "80 / FF =", "80", "00"},
        TReadingCase{bdHex, eb8Bits, "80 MOD FF =", "00", "80"},
        TReadingCase{bdHex, eb16Bits, "FFF9 / 2 =", "FFFD", "7FFC"},
        TReadingCase{bdHex, eb16Bits, "8000 MOD FFFF =", "0000", "8000"},
        // "Integer overflow" stays the signed reading's.
        TReadingCase{bdHex, eb32Bits, "80000000 / FFFFFFFF =", "Error!", "00000000",
                     "Integer overflow"},
        TReadingCase{bdHex, eb32Bits, "80000000 MOD FFFFFFFF =", "Error!", "80000000",
                     "Integer overflow"},
        TReadingCase{bdHex, eb64Bits, "8000000000000000 / FFFFFFFFFFFFFFFF =", "8000000000000000",
                     "0000000000000000"},
        TReadingCase{bdHex, eb64Bits, "FFFFFFFFFFFFFFFF MOD A =", "FFFFFFFFFFFFFFFF",
                     "0000000000000005"},
        // Everything else is the same bits either way.
        TReadingCase{bdHex, eb8Bits, "7F + 1 * 3 =", "82", "82"},
        TReadingCase{bdHex, eb16Bits, "FFFF @Dec", "65535", "65535"},
        TReadingCase{bdHex, eb64Bits, "FFFFFFFFFFFFFFFF @Dec", "-1", "18446744073709551615"},
        TReadingCase{bdBin, eb8Bits, "1 0 0 0 0 0 0 0 / 1 0 =", "11000000", "01000000"},
        TReadingCase{bdOct, eb8Bits, "377 / 2 =", "000", "177"}));

TEST(EngineReading, ADivisionByAZeroWordStaysAnError) {
  for (const char* keys : {"5 / 0 =", "5 MOD V=256 ="}) {
    const TEngineRun run = RunKeys(Reading(bdHex, eb8Bits, true), keys);
    EXPECT_EQ(run.Display, "Error!") << keys;
    EXPECT_EQ(run.LastError, "Division by Zero") << keys;
  }
}

// The switch between the readings, in every state the calculator can be in.
struct TSwitchCase {
  TKelBaseDisplay Base;
  const char* Keys;
  const char* Display;
};
void PrintTo(const TSwitchCase& c, std::ostream* os) {
  *os << c.Keys;
}

class SwitchKeys : public ::testing::TestWithParam<TSwitchCase> {};

TEST_P(SwitchKeys, KeepTheWord) {
  const TSwitchCase& c = GetParam();
  TEngineSetup setup;
  setup.Base = c.Base;
  EXPECT_EQ(RunKeys(setup, c.Keys).Display, c.Display) << c.Keys;
}

INSTANTIATE_TEST_SUITE_P(
    Reading, SwitchKeys,
    ::testing::Values(
        // A number being typed is written again and stays open.
        TSwitchCase{bdDec, "- 5 U+", "18446744073709551611"}, TSwitchCase{bdDec, "- 5 U+ U-", "-5"},
        TSwitchCase{bdDec, "- 5 U+ + 6 =", "1"}, TSwitchCase{bdDec, "1 2 U+ 3", "123"},
        TSwitchCase{bdDec, "U+ 18446744073709551615 U-", "-1"},
        TSwitchCase{bdDec, "U+ 18446744073709551615 U- + 2 =", "1"},
        // A lone sign stays a sign: it still negates the bracket after it.
        TSwitchCase{bdDec, "- U+ U- ( 5 ) =", "-5"},
        // With an operator pending the pending operand is shown again, and the sum goes on.
        TSwitchCase{bdDec, "0 - 1 + U+", "18446744073709551615"},
        TSwitchCase{bdDec, "0 - 1 + U+ 3 =", "2"},
        TSwitchCase{bdDec, "5 + U+ - 6 =", "18446744073709551615"},
        // A result, back and forth.
        TSwitchCase{bdDec, "0 - 1 = U+ U-", "-1"},
        TSwitchCase{bdDec, "0 - 1 = U+ U- U+", "18446744073709551615"},
        // The error display stays until the next key.
        TSwitchCase{bdDec, "8 / 0 = U+", "Error!"},
        TSwitchCase{bdDec, "8 / 0 = U+ 0 - 1 =", "18446744073709551615"},
        // Hex digits are the same either way.
        TSwitchCase{bdHex, "F F U+", "FF"}, TSwitchCase{bdHex, "0 - 1 = U+", "FFFFFFFFFFFFFFFF"}));

TEST(EngineReading, ASwitchWritesItsLineAndRedrawsTheMemory) {
  TEngineSetup setup;
  setup.Base = bdDec;
  auto e = MakeEngine(setup);
  e->SetMemory(-1);
  std::vector<std::string> memory;
  e->OnMemoryChange = [&](TKelVextalEngine& en) { memory.push_back(en.GetMemoryContents()); };
  Feed(*e, "U+ U+ U-");
  EXPECT_EQ(History(*e), (std::vector<std::string>{"Unsigned", "Signed"}));
  EXPECT_EQ(memory, (std::vector<std::string>{"18446744073709551615", "-1"}));
  EXPECT_FALSE(e->GetUnsigned());
}

TEST(EngineReading, ValueLinesAndTheDisplayWordFollowTheReading) {
  auto e = MakeEngine(Reading(bdDec, eb64Bits, true));
  Feed(*e, "0 - 1 =");
  EXPECT_EQ(History(*e), (std::vector<std::string>{"0", "-", "1", "=", "18446744073709551615"}));
  Feed(*e, "18446744073709551615");
  TKelUInt128 word = 0;
  ASSERT_TRUE(e->GetDisplayWord(word));
  EXPECT_EQ(uint64_t(word), UINT64_MAX);
  EXPECT_EQ(e->GetDisplayValue(), -1);
}

TEST(EngineReading, DecimalTextsAreCutToTheDisplayLength) {
  auto e = MakeEngine(Reading(bdDec, eb64Bits, true));
  e->SetMaxDisplayLength(5);
  EXPECT_EQ(Feed(*e, "0 - 1 ="), "18446");
}

struct TShiftCase {
  TKelBitSize Size;
  const char* Keys;
  const char* AsDesigned;
  const char* Logical;
  const char* Arithmetic;
};
void PrintTo(const TShiftCase& c, std::ostream* os) {
  *os << c.Keys;
}

class ShiftModeKeys : public ::testing::TestWithParam<TShiftCase> {};

TEST_P(ShiftModeKeys, FillTheTopAsTheModeSays) {
  const TShiftCase& c = GetParam();
  const std::pair<TKelShiftMode, const char*> modes[] = {
      {smAsDesigned, c.AsDesigned}, {smLogical, c.Logical}, {smArithmetic, c.Arithmetic}};
  for (const auto& [mode, display] : modes) {
    TEngineSetup setup;
    setup.Size = c.Size;
    setup.ShiftMode = mode;
    const TEngineRun run = RunKeys(setup, c.Keys);
    EXPECT_EQ(run.Display, display) << c.Keys << " in mode " << mode;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ShiftModeKeys,
    ::testing::Values(TShiftCase{eb8Bits, "80 SHR1", "C0", "40", "C0"},
                      TShiftCase{eb8Bits, "80 SHR8", "00", "00", "FF"},
                      TShiftCase{eb8Bits, "7F SHR1", "3F", "3F", "3F"},
                      TShiftCase{eb16Bits, "8000 SHR15", "FFFF", "0001", "FFFF"},
                      TShiftCase{eb32Bits, "80000000 SHR1", "40000000", "40000000", "C0000000"},
                      TShiftCase{eb32Bits, "F0000000 SHR40", "00000000", "00000000", "FFFFFFFF"},
                      TShiftCase{eb64Bits, "8000000000000000 SHR4", "0800000000000000",
                                 "0800000000000000", "F800000000000000"},
                      TShiftCase{eb64Bits, "8000000000000000 SHR64", "0000000000000000",
                                 "0000000000000000", "FFFFFFFFFFFFFFFF"}));

TEST(EngineReading, ShiftModeIsOnlyStoredAndTakesTheNearestMode) {
  auto e = MakeEngine();
  int displays = 0;
  e->OnDisplayChange = [&](TKelVextalEngine&) { ++displays; };
  e->SetShiftMode(smArithmetic);
  EXPECT_EQ(e->GetShiftModeStr(), "Arithmetic");
  e->SetShiftMode(static_cast<TKelShiftMode>(7));
  EXPECT_EQ(e->GetShiftMode(), smArithmetic);
  e->SetShiftMode(static_cast<TKelShiftMode>(-1));
  EXPECT_EQ(e->GetShiftModeStr(), "As Designed");
  EXPECT_EQ(displays, 0);
  EXPECT_EQ(e->GetHistoryLength(), 0);
}

}  // namespace
