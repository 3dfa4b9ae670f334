// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history lines each operation writes, the readers with their regrouping, and the memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/EngineDriver.h"
#include "core/text/KelKitConvert.h"

using namespace kel_test;

namespace {

using V = std::vector<std::string>;

TEngineSetup Modes(TKelBaseDisplay Base, TKelBitSize Size, TKelProgSpacing Spacing = psNone,
                   bool Prefix = true) {
  TEngineSetup s;
  s.Base = Base;
  s.Size = Size;
  s.Spacing = Spacing;
  s.PrefixFunctions = Prefix;
  return s;
}

const TEngineSetup kHex64 = Modes(bdHex, eb64Bits);
const TEngineSetup kHex8 = Modes(bdHex, eb8Bits);
const TEngineSetup kDec = Modes(bdDec, eb64Bits);

struct THistoryCase {
  TEngineSetup Setup;
  bool MemoryLines;
  const char* Keys;
  V Lines;  // as written
};
// Test names show the keys rather than the bytes of the case.
void PrintTo(const THistoryCase& c, std::ostream* os) {
  *os << c.Keys;
}

class HistoryLines : public ::testing::TestWithParam<THistoryCase> {};

TEST_P(HistoryLines, AreWrittenInOrder) {
  const THistoryCase& c = GetParam();
  auto e = MakeEngine(c.Setup);
  e->SetMemoryHistory(c.MemoryLines);
  Feed(*e, c.Keys);
  EXPECT_EQ(RawHistory(*e), c.Lines) << c.Keys;
}

// An engine that keeps no lines writes none and tells nobody of one, and ends in the state an
// engine that writes them ends in; a snapshot restored leaves the switch as it was.
TEST_P(HistoryLines, WithoutThemTheEngineEndsAlike) {
  const THistoryCase& c = GetParam();
  auto kept = MakeEngine(c.Setup);
  auto unkept = MakeEngine(c.Setup);
  int told = 0;
  unkept->OnHistoryChange = [&told](TKelVextalEngine&) { ++told; };
  for (auto* e : {kept.get(), unkept.get()}) e->SetMemoryHistory(c.MemoryLines);
  unkept->SetKeepHistory(false);
  Feed(*kept, c.Keys);
  Feed(*unkept, c.Keys);
  EXPECT_EQ(unkept->GetHistoryLength(), 0);
  EXPECT_EQ(told, 0);
  EXPECT_TRUE(kept->SaveState() == unkept->SaveState());
  EXPECT_EQ(unkept->GetDisplayStr(), kept->GetDisplayStr());
  EXPECT_EQ(unkept->GetLastError(), kept->GetLastError());

  unkept->RestoreState(MakeEngine(c.Setup)->SaveState());
  EXPECT_FALSE(unkept->GetKeepHistory());
  kept->RestoreState(unkept->SaveState());
  EXPECT_TRUE(kept->GetKeepHistory());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, HistoryLines,
    ::testing::Values(
        THistoryCase{kHex64, false, "12 + 5 =",
                     V{"0000000000000012", "+", "0000000000000005", "=", "0000000000000017"}},
        THistoryCase{kDec, false, "12 + 5 =", V{"12", "+", "5", "=", "17"}},
        THistoryCase{kDec, false, "8 / 0 =", V{"- - - - ERROR - - - -", "=", "Error!"}},
        THistoryCase{Modes(bdHex, eb16Bits, psByte), false,
                     "12 + 5 =", V{"00 12", "+", "00 05", "=", "0017"}},
        THistoryCase{kDec, false, "1 MOD 2 AND 3 OR 4 XOR 5 XNOR 6 NOR 7 NAND 8 - 9 * 1 / 1",
                     V{"1", "MOD", "2", "AND",  "3", "OR", "4", "XOR", "5", "XNOR",
                       "6", "NOR", "7", "NAND", "8", "-",  "9", "*",   "1", "/"}},
        // A sign typed in Dec writes nothing.
        THistoryCase{kDec, false, "- 5 + - 2", V{"-5", "+"}},
        THistoryCase{kDec, false, "- ( 2 ) =", V{"-1", "*", "(", "2", ")", "=", "-2"}},
        THistoryCase{kDec, false, "NOT 2 =", V{"NOT", "2", "=", "-3"}},
        THistoryCase{Modes(bdDec, eb64Bits, psNone, false), false, "2 NOT", V{"2", "NOT"}},
        THistoryCase{kDec, false, "5 NEG NEG", V{"5", "NEG", "NEG"}},
        THistoryCase{kDec, false, "5 SHL3 ROR100 =", V{"5", "SHL 3", "ROR 64", "=", "40"}},
        THistoryCase{kDec, false, "SHL0", V{"SHL 1"}},
        THistoryCase{kDec, false, "V=-7 Res", V{"-7"}},
        THistoryCase{kDec, false, "5 Res Res", V{"5"}},
        THistoryCase{kHex8, false, "FF @Bin @Oct", V{"FF", "Bin", "11111111", "Oct"}},
        THistoryCase{kHex8, false, "5 + @Dec", V{"05", "+", "Dec"}},
        THistoryCase{kHex8, false, "5 #32", V{"32 bits"}},
        THistoryCase{kHex8, false, "5 ~32 ~Dec %2", V{"00000005", "5"}},
        THistoryCase{kHex8, false, "Paper", V{"- - - - - - - - - - -"}},
        THistoryCase{kHex64, true, "MC", V{"MC", "[M: 0000000000000000 ]"}},
        THistoryCase{Modes(bdHex, eb16Bits), true, "V=255 M+ MR",
                     V{"00FF", "M+", "[M: 00FF ]", "MR", "[M: 00FF ]"}},
        THistoryCase{Modes(bdHex, eb16Bits, psByte), true, "V=255 M-",
                     V{"00FF", "M-", "[M: FF 01 ]"}},
        THistoryCase{kDec, true, "5 + 3 M+", V{"5", "+", "3", "M+", "[M: 8 ]"}},
        THistoryCase{kDec, false, "1 / 0 M+", V{"- - - - ERROR - - - -", "M+"}},
        THistoryCase{kDec, false, "M- MR", V{"M-", "MR"}}));

TEST(EngineHistory, ValueLinesComeBackInTheGroupingNowInForce) {
  auto e = MakeEngine(kHex64);
  Feed(*e, "12 + 5 = 17 AND");
  e->SetSpacing(psByte);
  const V lines = History(*e);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "00 00 00 00 00 00 00 12");
  EXPECT_EQ(lines[1], "+");
  EXPECT_EQ(lines[4], "00 00 00 00 00 00 00 17");
  EXPECT_EQ(lines[6], "AND");
  EXPECT_EQ(e->GetHistoryEntry(5), "00 00 00 00 00 00 00 17");
  EXPECT_EQ(e->GetLastHistoryEntry(), "AND");
  // The raw reader leaves every line as written.
  e->HistoryStart();
  EXPECT_EQ(e->GetNextHistoryEntry(), "0000000000000012");

  // Read at Hex with byte spacing, where a word line taken for a value would come back cut
  // into pairs ("8 bi ts", "AN D", "Er ro r!"), every line that is no value comes back as
  // written: the mode lines, the error lines, the memory lines and the line of every
  // operation of the catalogue, whatever its first letter.
  TEngineSetup setup = Modes(bdHex, eb8Bits, psByte);
  setup.SizeChange = pscTruncate;  // keeps the lines a size change would clear
  e = MakeEngine(setup);
  e->SetMemoryHistory(true);
  Feed(*e, "1 / 0 = #16 #32 #8 @Dec @Bin @Oct @Hex");
  for (const TKelOpDef& op : kKelOps) {
    e->InputDigit(u'3');
    RunEqnOp(*e, op.Op, 3);
  }
  ASSERT_EQ(e->GetBaseDisplay(), bdHex);
  ASSERT_EQ(e->GetSpacing(), psByte);
  const V raw = RawHistory(*e);
  V words;
  for (uint16_t i = 0; i < raw.size(); ++i) {
    if (e->GetHistoryKind(i) == hkValue) {
      EXPECT_EQ(e->GetHistoryEntry(i), GroupFromRight(DeleteAllOf(raw[i], " "), 2, " ")) << i;
    } else {
      EXPECT_EQ(e->GetHistoryEntry(i), raw[i]) << i;
      words.push_back(raw[i]);
    }
  }
  for (const char* line :
       {"Error!", "16 bits", "8 bits", "Dec", "Bin", "AND", "MC", "[M: 00 00 00 00 00 00 00 00 ]"})
    EXPECT_NE(std::find(words.begin(), words.end(), line), words.end()) << line;
  EXPECT_EQ(e->GetLastHistoryEntry(), raw.back());
}

TEST(EngineHistory, EveryLineKeepsTheKindItWasWrittenAs) {
  auto e = MakeEngine(kDec);
  e->SetMemoryHistory(true);
  Feed(*e, "12 + 5 = MC Paper @Hex 1 / 0 =");
  std::vector<TKelHistoryKind> kinds;
  for (uint16_t i = 0; i < e->GetHistoryLength(); ++i) kinds.push_back(e->GetHistoryKind(i));
  EXPECT_EQ(RawHistory(*e), (V{"- - - - ERROR - - - -", "=", "Error!"}));
  EXPECT_EQ(kinds, (std::vector<TKelHistoryKind>{hkMark, hkOperator, hkMark}));

  e = MakeEngine(kDec);
  e->SetMemoryHistory(true);
  Feed(*e, "12 + V=5 = MC Paper @Hex");
  kinds.clear();
  for (uint16_t i = 0; i < e->GetHistoryLength(); ++i) kinds.push_back(e->GetHistoryKind(i));
  EXPECT_EQ(RawHistory(*e),
            (V{"12", "+", "5", "=", "17", "MC", "[M: 0 ]", "- - - - - - - - - - -", "Hex"}));
  EXPECT_EQ(kinds, (std::vector<TKelHistoryKind>{hkValue, hkOperator, hkValue, hkOperator, hkValue,
                                                 hkWord, hkMemory, hkMark, hkWord}));
  EXPECT_THROW(e->GetHistoryKind(9), std::out_of_range);
  EXPECT_EQ(e->GetLastHistoryKind(), hkWord);
  e->ClearHistory();
  EXPECT_EQ(e->GetLastHistoryKind(), hkNone);
}

// The binary operators and "=" are the lines that lead a value; every other operation's
// line is a word. The newest line's kind is known past the reach of a 16-bit index.
TEST(EngineHistory, OperatorLinesAreThoseOfTheBinaryOperators) {
  auto e = MakeEngine(kDec);
  std::vector<std::string> operators;
  for (const TKelOpDef& op : kKelOps) {
    if (op.Kind == hkNone) continue;
    e->InputDigit(u'3');
    RunEqnOp(*e, op.Op, 3);
    for (uint16_t i = 0; i < e->GetHistoryLength(); ++i)
      if (e->GetHistoryKind(i) == hkOperator) operators.push_back(e->GetHistoryEntry(i));
    e->ClearHistory();
  }
  EXPECT_EQ(operators, (std::vector<std::string>{"+", "-", "*", "/", "=", "MOD", "AND", "OR", "XOR",
                                                 "XNOR", "NAND", "NOR"}));

  for (int i = 0; i < 70000; ++i) e->PaperLine();
  e->DoAdd();
  EXPECT_EQ(e->GetLastHistoryKind(), hkOperator);
  EXPECT_EQ(e->GetLastHistoryEntry(), "+");
}

TEST(EngineHistory, ErrorLineSurvivesEveryBaseAndGrouping) {
  for (TKelBaseDisplay base : {bdBin, bdDec, bdHex, bdOct})
    for (TKelProgSpacing spacing : {psNone, psByte, psWord, psDWord}) {
      auto e = MakeEngine(Modes(base, eb64Bits, spacing));
      Feed(*e, "1 / 0 =");
      EXPECT_EQ(e->GetLastHistoryEntry(), "Error!");
      EXPECT_EQ(e->GetHistoryEntry(0), "- - - - ERROR - - - -");
    }
}

TEST(EngineHistory, ReadersAtTheirEnds) {
  auto e = MakeEngine();
  EXPECT_EQ(e->GetLastHistoryEntry(), "");
  EXPECT_EQ(e->GetNextHistoryEntry(), "");
  EXPECT_THROW(e->GetHistoryEntry(0), std::out_of_range);

  Feed(*e, "Paper MC");
  EXPECT_EQ(e->GetHistoryLength(), 2);
  EXPECT_THROW(e->GetHistoryEntry(2), std::out_of_range);
  e->HistoryStart();
  EXPECT_EQ(e->GetNextHistoryEntry(), "- - - - - - - - - - -");
  EXPECT_EQ(e->GetNextHistoryEntry(), "MC");
  EXPECT_EQ(e->GetNextHistoryEntry(), "");
  EXPECT_EQ(e->GetHistoryPosition(), 1);

  // A position set outside the lines reads nothing and stays where it was put.
  for (int32_t outside : {-5, 2, 1000}) {
    e->SetHistoryPosition(outside);
    EXPECT_EQ(e->GetNextHistoryEntry(), "") << outside;
    EXPECT_EQ(e->GetHistoryPosition(), outside);
  }

  // Appends do not move the read position; clearing resets it.
  e->SetHistoryPosition(0);
  Feed(*e, "MC");
  EXPECT_EQ(e->GetHistoryPosition(), 0);
  e->ClearHistory();
  EXPECT_EQ(e->GetHistoryLength(), 0);
  EXPECT_EQ(e->GetHistoryPosition(), -1);
}

TEST(EngineMemory, KeysAndContents) {
  auto e = MakeEngine(kDec);
  Feed(*e, "5 + 3 M+");
  EXPECT_EQ(e->GetMemoryValue(), 8);
  EXPECT_EQ(e->GetDisplayStr(), "8");
  Feed(*e, "2 M-");
  EXPECT_EQ(e->GetMemoryValue(), 6);
  // MR drops typed digits and pushes the memory as the right operand.
  EXPECT_EQ(Feed(*e, "AllClr 10 + 12 MR ="), "16");
  Feed(*e, "MC");
  EXPECT_EQ(e->GetMemoryValue(), 0);
  // M- on an empty calculator leaves the memory as it is.
  Feed(*e, "AllClr M-");
  EXPECT_EQ(e->GetMemoryValue(), 0);
  // After an error no operand is left and the memory keeps its value.
  e->SetMemory(4);
  Feed(*e, "1 / 0 M+");
  EXPECT_EQ(e->GetMemoryValue(), 4);
}

TEST(EngineMemory, AddsTheStoredValueAndShowsItAtTheWordSize) {
  auto e = MakeEngine(kHex8);
  Feed(*e, "7F + 1 = M+");
  EXPECT_EQ(e->GetMemoryValue(), 128);
  EXPECT_EQ(e->GetMemoryContents(), "80");
  e->SetBaseDisplay(bdDec);
  EXPECT_EQ(e->GetMemoryContents(), "128");

  // The memory wraps on 64 bits and survives a clear.
  e = MakeEngine(kHex64);
  e->SetMemory(INT64_MAX);
  Feed(*e, "1 M+ AllClr");
  EXPECT_EQ(e->GetMemoryValue(), INT64_MIN);
  e->SetSpacing(psWord);
  EXPECT_EQ(e->GetMemoryContents(), "8000 0000 0000 0000");
}

}  // namespace
