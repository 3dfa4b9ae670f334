// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Unary, shift and rotate operations; base, word size, grouping and size-change mode; and the
// notifications each operation calls.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>
#include <vector>

#include "core/engine/EngineDriver.h"

using namespace kel_test;

namespace {

// Builds a setup from the four settings these cases vary. Spacing and the other fields keep the
// defaults of TEngineSetup. SizeChange comes before Prefix, so a case that turns prefix functions
// off must also spell out the size-change mode.
TEngineSetup Modes(TKelBaseDisplay Base, TKelBitSize Size, TKelProgSizeChange SizeChange = pscClear,
                   bool Prefix = true) {
  TEngineSetup s;
  s.Base = Base;
  s.Size = Size;
  s.SizeChange = SizeChange;
  s.PrefixFunctions = Prefix;
  return s;
}

// Display is compared as exact text, so leading zeros count: "08" and "8" are different results.
struct TModeCase {
  TEngineSetup Setup;
  const char* Keys;
  const char* Display;
};
// Test names show the keys rather than the bytes of the case.
void PrintTo(const TModeCase& c, std::ostream* os) {
  *os << c.Keys;
}

// One fixture serves the four tables below. Each table instantiates it under its own prefix, and
// gtest needs those prefixes to differ within the suite.
class ModeKeys : public ::testing::TestWithParam<TModeCase> {};

TEST_P(ModeKeys, ShowExpectedText) {
  const TModeCase& c = GetParam();
  EXPECT_EQ(RunKeys(c.Setup, c.Keys).Display, c.Display) << c.Keys;
}

// SHR copies the top bit in at 8 and 16 bits (80 becomes C0) but brings in a zero at 32 and 64
// (80000000 becomes 40000000). Rotations wrap at the word, so ROL9 on 8 bits equals ROL1 and 81
// becomes 03. Counts are capped at 64, not reduced modulo 64: ROL100 on 1 gives 1, where 100 mod
// 64 = 36 would give 1000000000. In "2 + SHL1 =" the shift takes the 2 as its operand, and 2 + 4 =
// 6.
INSTANTIATE_TEST_SUITE_P(
    ShiftsAndRotations, ModeKeys,
    ::testing::Values(
        TModeCase{Modes(bdHex, eb8Bits), "40 SHL1", "80"},
        TModeCase{Modes(bdHex, eb8Bits), "FF SHL4", "F0"},
        TModeCase{Modes(bdHex, eb8Bits), "80 SHR1", "C0"},
        TModeCase{Modes(bdHex, eb8Bits), "81 ROL1", "03"},
        TModeCase{Modes(bdHex, eb8Bits), "81 ROL9", "03"},
        TModeCase{Modes(bdHex, eb8Bits), "01 ROR1", "80"},
        TModeCase{Modes(bdHex, eb8Bits), "12 SHL8", "00"},
        TModeCase{Modes(bdHex, eb8Bits), "81 SHR0", "C0"},  // a count below 1 shifts by 1
        TModeCase{Modes(bdHex, eb16Bits), "8000 SHR1", "C000"},
        TModeCase{Modes(bdHex, eb16Bits), "8001 ROL4", "0018"},
        TModeCase{Modes(bdHex, eb32Bits), "80000000 SHR1", "40000000"},
        TModeCase{Modes(bdHex, eb32Bits), "12345678 ROL32", "12345678"},
        TModeCase{Modes(bdHex, eb32Bits), "1 SHL32", "00000000"},
        TModeCase{Modes(bdHex, eb64Bits), "1 ROL64", "0000000000000001"},
        TModeCase{Modes(bdHex, eb64Bits), "1 ROL100", "0000000000000001"},
        TModeCase{Modes(bdHex, eb64Bits), "1 SHL63", "8000000000000000"},
        TModeCase{Modes(bdHex, eb64Bits), "1 SHL64", "0000000000000000"},
        TModeCase{Modes(bdHex, eb64Bits), "8000000000000001 ROR4", "1800000000000000"},
        TModeCase{Modes(bdHex, eb64Bits), "8000000000000000 SHR63", "0000000000000001"},
        // The result is a new operand on top: within an expression it is the right operand.
        TModeCase{Modes(bdDec, eb64Bits), "2 + SHL1 =", "6"},
        TModeCase{Modes(bdDec, eb64Bits), "3 SHL2 =", "12"}));

// NEG acts on the operand just entered, not on the whole expression: "7 + 5 NEG =" is 7 + -5 = 2.
// It wraps at the word, so FF at 8 bits gives 01 and the lowest 64-bit value gives itself. The NOT
// cases pass false for Prefix because a prefix NOT waits for the operand after it, while here it
// must work on the value already there. With nothing entered, NOT leaves zero instead of inverting
// it to all ones.
INSTANTIATE_TEST_SUITE_P(
    NegAndNot, ModeKeys,
    ::testing::Values(TModeCase{Modes(bdDec, eb64Bits), "NEG", "0"},
                      TModeCase{Modes(bdDec, eb64Bits), "5 NEG", "-5"},
                      TModeCase{Modes(bdDec, eb64Bits), "5 NEG + 1 =", "-4"},
                      TModeCase{Modes(bdDec, eb64Bits), "7 + 5 NEG =", "2"},
                      TModeCase{Modes(bdHex, eb8Bits), "FF NEG", "01"},
                      TModeCase{Modes(bdHex, eb64Bits), "8000000000000000 NEG", "8000000000000000"},
                      TModeCase{Modes(bdHex, eb64Bits, pscClear, false), "NOT", "0000000000000000"},
                      TModeCase{Modes(bdHex, eb8Bits, pscClear, false), "0F NOT", "F0"},
                      TModeCase{Modes(bdDec, eb64Bits, pscClear, false), "5 NOT", "-6"},
                      TModeCase{Modes(bdDec, eb64Bits, pscClear, false), "5 + 3 = NOT", "-9"}));

// Typed digits are read as an unsigned pattern, so FF at 8 bits becomes 255; only a full 64-bit
// pattern turns negative in Dec. In "20 + 10 @Hex + 1 =" the change first evaluates 30, and one
// more gives 1F. In "5 + @Dec 3 =" the operator still lacks its right operand, so it stays pending
// and the sum is 8. An open parenthesis also survives, and 11 typed after @Bin counts as 3.
INSTANTIATE_TEST_SUITE_P(
    BaseChanges, ModeKeys,
    ::testing::Values(
        TModeCase{Modes(bdHex, eb8Bits), "FF @Dec", "255"},
        TModeCase{Modes(bdHex, eb16Bits), "FFFF @Dec", "65535"},
        TModeCase{Modes(bdHex, eb64Bits), "FFFFFFFFFFFFFFFF @Dec", "-1"},
        TModeCase{Modes(bdHex, eb8Bits), "FF @Oct", "377"},
        TModeCase{Modes(bdHex, eb8Bits), "A5 @Bin", "10100101"},
        TModeCase{Modes(bdBin, eb8Bits), "10100101 @Hex", "A5"},
        TModeCase{Modes(bdOct, eb16Bits), "177777 @Hex", "FFFF"},
        TModeCase{Modes(bdDec, eb64Bits), "- 1 @Oct", "1777777777777777777777"},
        // A result in Oct or Bin is the word's own digits, a negative one's too.
        TModeCase{Modes(bdOct, eb8Bits), "0 - 1 =", "377"},
        TModeCase{Modes(bdOct, eb16Bits), "0 - 1 =", "177777"},
        TModeCase{Modes(bdOct, eb32Bits), "0 - 2 =", "37777777776"},
        TModeCase{Modes(bdOct, eb64Bits), "1 SHL63", "1000000000000000000000"},
        TModeCase{Modes(bdBin, eb8Bits), "0 - 10 =", "11111110"},
        TModeCase{Modes(bdBin, eb16Bits), "1 SHL15", "1000000000000000"},
        // The converted text is still being typed: digits go on after it.
        TModeCase{Modes(bdDec, eb64Bits), "255 @Hex 1", "FF1"},
        // A pending operator survives the change; otherwise the expression is evaluated first.
        TModeCase{Modes(bdHex, eb64Bits), "5 + @Dec", "0"},
        TModeCase{Modes(bdHex, eb64Bits), "5 + @Dec 3 =", "8"},
        TModeCase{Modes(bdHex, eb64Bits), "5 + 3 @Dec", "8"},
        TModeCase{Modes(bdDec, eb64Bits), "20 + 10 @Hex + 1 =", "000000000000001F"},
        TModeCase{Modes(bdDec, eb64Bits), "( @Bin 11 ) =",
                  "0000000000000000000000000000000000000000000000000000000000000011"},
        // The silent variant keeps the word size.
        TModeCase{Modes(bdHex, eb16Bits), "FFFF ~Dec", "65535"},
        TModeCase{Modes(bdDec, eb64Bits), "-1 ~Hex", "FFFFFFFFFFFFFFFF"}));

// Extend moves the sign bit to the new top and keeps the bits below it, instead of filling with
// ones: FF is sign 1 over 7F, so 16 bits give 8000 + 7F = 807F, and going back to 8 bits gives FF.
// Truncate keeps the value: typed FF is 255 and becomes 00FF, but the result of "0 - 1 =" is -1
// and becomes FFFF. Clear drops the number and the pending sum, so the "=" after it still shows
// 0000.
INSTANTIATE_TEST_SUITE_P(
    WordSizeChanges, ModeKeys,
    ::testing::Values(TModeCase{Modes(bdHex, eb8Bits, pscExtend), "FF #16", "807F"},
                      TModeCase{Modes(bdHex, eb8Bits, pscExtend), "FF = #16", "807F"},
                      TModeCase{Modes(bdHex, eb8Bits, pscExtend), "80 #16", "8000"},
                      TModeCase{Modes(bdHex, eb8Bits, pscExtend), "7F #16", "007F"},
                      TModeCase{Modes(bdHex, eb16Bits, pscExtend), "807F #8", "FF"},
                      TModeCase{Modes(bdHex, eb16Bits, pscExtend), "807F = #8", "FF"},
                      TModeCase{Modes(bdHex, eb16Bits, pscExtend), "FFFF #8", "FF"},
                      TModeCase{Modes(bdHex, eb32Bits, pscExtend), "FFFFFFFF #64",
                                "800000007FFFFFFF"},
                      TModeCase{Modes(bdHex, eb64Bits, pscExtend), "8000000000000001 #8", "81"},
                      TModeCase{Modes(bdHex, eb8Bits, pscTruncate), "FF #16", "00FF"},
                      TModeCase{Modes(bdHex, eb8Bits, pscTruncate), "0 - 1 = #16", "FFFF"},
                      TModeCase{Modes(bdHex, eb16Bits, pscTruncate), "1234 #8", "34"},
                      TModeCase{Modes(bdHex, eb8Bits, pscClear), "FF #16", "0000"},
                      // Mid-expression: evaluated by truncate and extend, cleared by clear.
                      TModeCase{Modes(bdHex, eb8Bits, pscTruncate), "5 + 3 #16", "0008"},
                      TModeCase{Modes(bdHex, eb8Bits, pscExtend), "5 + 3 #16", "0008"},
                      TModeCase{Modes(bdHex, eb8Bits, pscClear), "5 + 3 #16 =", "0000"},
                      // The silent variant reads the typed number at the new size.
                      TModeCase{Modes(bdHex, eb16Bits), "1234 ~8", "34"},
                      TModeCase{Modes(bdHex, eb8Bits), "5 + 3 %1", "08"}));

TEST(EngineModes, WordSizeChangeWritesItsLineAndNoEquals) {
  // The pending sum is evaluated although no "=" line appears. The right operand is written after
  // the size line and so at the new width: 0003, while the earlier 05 keeps its two digits.
  TEngineRun r = RunKeys(Modes(bdHex, eb8Bits, pscTruncate), "5 + 3 #16");
  EXPECT_EQ(r.History, (std::vector<std::string>{"05", "+", "16 bits", "0003"}));
  // Clear mode also empties the lines written before the change, leaving the size line alone.
  r = RunKeys(Modes(bdHex, eb8Bits, pscClear), "5 + 3 #16");
  EXPECT_EQ(r.History, std::vector<std::string>{"16 bits"});
  // A grouping change evaluates the sum too, but writes neither a mode line nor "=".
  r = RunKeys(Modes(bdHex, eb8Bits), "5 + 3 %1");
  EXPECT_EQ(r.History, (std::vector<std::string>{"05", "+", "03"}));
}

TEST(EngineModes, BaseChangeToDecSetsSixtyFourBits) {
  auto e = MakeEngine(Modes(bdHex, eb8Bits));
  Feed(*e, "FF @Dec");
  // The word grows from 8 to 64 bits while the value stays 255, since the typed FF is not taken as
  // -1.
  EXPECT_EQ(e->GetBitSize(), eb64Bits);
  EXPECT_EQ(e->GetDisplayValue(), 255);
  EXPECT_EQ(History(*e), (std::vector<std::string>{"FF", "Dec"}));

  e = MakeEngine(Modes(bdHex, eb16Bits));
  // The silent setter changes the base only: the size stays at 16 bits and no "Dec" line is
  // written.
  Feed(*e, "FFFF ~Dec");
  EXPECT_EQ(e->GetBitSize(), eb16Bits);
  EXPECT_EQ(e->GetHistoryLength(), 1);  // only the value line of the evaluation
}

// The error display is no number: every pair of bases lands on the new base's zero text.
TEST(EngineModes, BaseChangeAfterErrorShowsZero) {
  const TKelBaseDisplay bases[] = {bdBin, bdDec, bdHex, bdOct};
  // Twelve ordered pairs, each run with both setters on a fresh engine so that no error state
  // carries over. The keys use just the digits 0 and 1, which exist in every base.
  for (TKelBaseDisplay from : bases)
    for (TKelBaseDisplay to : bases) {
      if (from == to) continue;
      for (bool silent : {false, true}) {
        auto e = MakeEngine(Modes(from, eb64Bits));
        Feed(*e, "1 / 0 =");
        ASSERT_EQ(e->GetDisplayStr(), "Error!");
        if (silent)
          EXPECT_NO_THROW(e->SetBaseDisplay2(to)) << from << " to " << to;
        else
          EXPECT_NO_THROW(e->SetBaseDisplay(to)) << from << " to " << to;
        // The zero text fills the 64-bit word: 16 hex digits of 4 bits, 64 binary digits, and 22
        // octal digits because 21 of them cover only 63 bits. Dec has no fixed width.
        const std::string zero = to == bdDec   ? "0"
                                 : to == bdHex ? std::string(16, '0')
                                 : to == bdOct ? std::string(22, '0')
                                               : std::string(64, '0');
        EXPECT_EQ(e->GetDisplayStr(), zero) << from << " to " << to;
        EXPECT_EQ(e->GetDisplayValue(), 0);
        // Shows that nothing of the failed division is left to disturb the next sum. The value is
        // compared rather than the text, because Bin shows 2 as a padded 10.
        Feed(*e, "1 + 1 =");
        EXPECT_EQ(e->GetDisplayValue(), 2) << from << " to " << to;
      }
    }
}

// An ordinal below the range lands on the first enumerator and one above it on the last, in the
// silent setters as well as the plain ones.
TEST(EngineModes, SettersClampOrdinalsOutOfRange) {
  auto e = MakeEngine();
  e->SetBitSize(static_cast<TKelBitSize>(9));
  EXPECT_EQ(e->GetBitSize(), kKelLargestSize);
  e->SetSpacing(static_cast<TKelProgSpacing>(-4));
  EXPECT_EQ(e->GetSpacing(), psNone);
  e->SetSpacing(static_cast<TKelProgSpacing>(7));
  EXPECT_EQ(e->GetSpacingStr(), "DWord Spacing");
  e->SetSizeChange(static_cast<TKelProgSizeChange>(3));
  EXPECT_EQ(e->GetSizeChangeStr(), "Extend");
  e->SetBaseDisplay(static_cast<TKelBaseDisplay>(-1));
  EXPECT_EQ(e->GetBaseDisplayStr(), "Bin");
  e->SetBitSize2(static_cast<TKelBitSize>(-2));
  EXPECT_EQ(e->GetBitSizeStr(), "8 bits");
  e->SetBaseDisplay2(static_cast<TKelBaseDisplay>(4));
  EXPECT_EQ(e->GetBaseDisplayStr(), "Oct");
}

// ---- Notifications -----------------------------------------------------------------------------

// Records which notification fires, in order, and what the display string was at that moment.
struct TRecorder {
  std::vector<std::string> Calls;
  std::string DisplayAtLastCall;

  // The handlers hold a pointer to this recorder, so it must stay in place, neither moved nor
  // destroyed, while the engine can still call them. Attaching replaces whatever handlers were
  // assigned before.
  void Attach(TKelVextalEngine& e) {
    auto on = [this](const char* Name) {
      return [this, Name](TKelVextalEngine& engine) {
        Calls.push_back(Name);
        DisplayAtLastCall = engine.GetDisplayStr();
      };
    };
    e.OnDisplayChange = on("Display");
    e.OnHistoryChange = on("History");
    e.OnError = on("Error");
    e.OnMemoryChange = on("Memory");
    e.OnBaseDisplayChange = on("Base");
    e.OnBitSizeChange = on("BitSize");
    e.OnSpacingChange = on("Spacing");
    e.OnSizeChangeChange = on("SizeChange");
  }
};

struct TNotifyCase {
  TEngineSetup Setup;
  const char* Before;  // keys fed before recording starts
  const char* Keys;
  std::vector<std::string> Calls;
};
// Test names show the keys rather than the bytes of the case.
void PrintTo(const TNotifyCase& c, std::ostream* os) {
  *os << c.Before << " | " << c.Keys;
}

class Notifications : public ::testing::TestWithParam<TNotifyCase> {};

TEST_P(Notifications, FireInOrder) {
  const TNotifyCase& c = GetParam();
  auto e = MakeEngine(c.Setup);
  // Keeps the "[M: ...]" lines out of the history, so the expected History calls come from the
  // other lines only.
  e->SetMemoryHistory(false);
  Feed(*e, c.Before);
  TRecorder r;
  // Attached after the Before keys, so creating the engine and reaching the starting state add no
  // calls to the record.
  r.Attach(*e);
  Feed(*e, c.Keys);
  EXPECT_EQ(r.Calls, c.Calls) << c.Before << " | " << c.Keys;
}

using V = std::vector<std::string>;

// The order of calls is part of what is tested. For "+" after a typed 5, History comes for the
// value line, Display for the padded word, then History for the operator line. @Dec reports
// BitSize even though the default size is already 64 bits, whereas ~Dec and ~8 report no Base,
// BitSize or Memory. Setting the size, base and grouping already in force fires nothing, and
// neither does Back with nothing typed.
INSTANTIATE_TEST_SUITE_P(
    Engine, Notifications,
    ::testing::Values(
        TNotifyCase{{}, "", "5", V{"Display"}}, TNotifyCase{{}, "", "Back", V{}},
        TNotifyCase{{}, "5", "+", V{"History", "Display", "History"}},
        TNotifyCase{{},
                    "8 /",
                    "0 =",
                    V{"Display", "History", "Display", "Display", "History", "Error", "History",
                      "History"}},
        TNotifyCase{{},
                    "5",
                    "@Dec",
                    V{"History", "Display", "Base", "BitSize", "Display", "History", "Memory"}},
        TNotifyCase{{}, "5 +", "@Bin", V{"Base", "History", "Memory"}},
        TNotifyCase{{}, "5", "~Dec", V{"History", "Display", "Display"}},
        TNotifyCase{Modes(bdHex, eb8Bits, pscTruncate), "5", "#16",
                    V{"BitSize", "History", "Display", "Memory", "History", "Display"}},
        TNotifyCase{Modes(bdHex, eb8Bits, pscClear), "5", "#16",
                    V{"BitSize", "Display", "History", "Display", "Memory", "Display"}},
        TNotifyCase{{}, "5", "~8", V{"Display", "History", "Display"}},
        TNotifyCase{{}, "5", "%1", V{"Spacing", "Display", "Memory", "History", "Display"}},
        TNotifyCase{{}, "", "MC", V{"History", "Memory"}},
        TNotifyCase{{}, "5", "M+", V{"History", "Display", "History", "Memory"}},
        TNotifyCase{{}, "5", "MR", V{"Display", "History"}},
        TNotifyCase{{}, "", "AllClr", V{"Display"}}, TNotifyCase{{}, "", "#64 @Hex %0", V{}}));

TEST(EngineNotifications, SizeChangeOnlyWhenTheModeDiffers) {
  auto e = MakeEngine();
  TRecorder r;
  r.Attach(*e);
  // Clear is the mode a new engine starts in, so setting it again must stay silent.
  e->SetSizeChange(pscClear);
  EXPECT_TRUE(r.Calls.empty());
  e->SetSizeChange(pscExtend);
  EXPECT_EQ(r.Calls, V{"SizeChange"});
  e->SetMemory(7);
  EXPECT_EQ(r.Calls, (V{"SizeChange", "Memory"}));
}

TEST(EngineNotifications, HandlerSeesTheNewState) {
  auto e = MakeEngine(Modes(bdHex, eb8Bits));
  std::string lastLine;
  e->OnHistoryChange = [&](TKelVextalEngine& engine) { lastLine = engine.GetLastHistoryEntry(); };
  std::string lastDisplay;
  e->OnDisplayChange = [&](TKelVextalEngine& engine) { lastDisplay = engine.GetDisplayStr(); };
  Feed(*e, "1F +");
  // The "+" line is the second one written, after 1F. A notification sent before its line was
  // stored would leave 1F here.
  EXPECT_EQ(lastLine, "+");
  EXPECT_EQ(lastDisplay, "1F");
  // Unassigned notifications are simply not called.
  e->OnHistoryChange = nullptr;
  EXPECT_FALSE(e->OnHistoryChange);
  // Calling an empty std::function throws std::bad_function_call, so this fails if the engine does
  // not test the handler before calling it.
  EXPECT_NO_THROW(Feed(*e, "1 ="));
}

// Assigning to OnDisplayChange inside the handler destroys the function object stored there. The
// engine therefore has to run a copy of it; calling the member directly would leave the rest of
// the handler using destroyed captures.
TEST(EngineNotifications, HandlerMayReplaceItselfWhileItRuns) {
  auto e = MakeEngine(Modes(bdHex, eb8Bits));
  // Shared ownership keeps the vector alive for the test after the handler and its captures are
  // gone.
  auto seen = std::make_shared<std::vector<std::string>>();
  e->OnDisplayChange = [seen](TKelVextalEngine& engine) {
    engine.OnDisplayChange = nullptr;  // destroys the handler's own copy of `seen`
    seen->push_back(engine.GetDisplayStr());
  };
  // Two keys but one entry: the second digit changes the display to 12 when no handler is assigned
  // any more.
  Feed(*e, "1 2");
  EXPECT_EQ(*seen, std::vector<std::string>{"1"});
}

}  // namespace
