// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo over the engine and the recorded expression: what a step taken back brings
// back, the depth, what a new step does to redo, and random sequences with undo and redo
// mixed in against the same sequence without the steps taken back.
#include "core/undo/KelUndoHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/EngineDriver.h"
#include "core/engine/KelKitOperations.h"
#include "core/expression/KelEqnWords.h"

namespace {

// A calculator as the window has one: an engine and its recorded expression, with undo.
struct TCalc {
  TKelVextalEngine Engine;
  TKelEqnRecorder Eqn;
  TKelUndoHistory Undo;
  TCalc() {
    Engine.AllClear();
    Eqn.Clear(Engine.GetBitSize(), Engine.GetBaseDisplay());
  }
  // One step, as the window takes one per key.
  bool Step(const std::function<void(TKelVextalEngine&, TKelEqnRecorder&)>& Do) {
    Undo.BeginStep(Engine, Eqn);
    Do(Engine, Eqn);
    return Undo.EndStep(Engine, Eqn);
  }
  // Keys of the engine driver, one step each, the operations recorded as the keypad does.
  void Keys(const std::string& Keys) {
    std::istringstream in(Keys);
    for (std::string k; in >> k;)
      Step([&](TKelVextalEngine& e, TKelEqnRecorder& r) {
        kel_test::Key(e, k);
        r.SetText(r.Text() + k + ' ');
      });
  }
  std::string Display() { return Engine.GetDisplayStr(); }
  TKelCalcState State() { return KelCalcState(Engine, Eqn); }
};

TEST(Undo, NothingToTakeBackAtFirst) {
  TCalc c;
  const TKelCalcState start = c.State();
  EXPECT_FALSE(c.Undo.CanUndo());
  EXPECT_FALSE(c.Undo.Undo(c.Engine, c.Eqn));
  EXPECT_FALSE(c.Undo.Redo(c.Engine, c.Eqn));
  EXPECT_EQ(c.State(), start);
}

// Each case: keys that set the calculator up, the step taken back, and keys after it that
// show the calculator goes on as if that step had never been taken.
struct TTakeBack {
  const char* Setup;
  const char* Step;
  const char* Then;
  const char* Display;  // after Then
};

TEST(Undo, AStepTakenBackLeavesTheCalculatorAsItWas) {
  const TTakeBack cases[] = {
      // The pending operators and brackets, and the typed number.
      {"2 * ( 3 + 4", "=", ") =", "000000000000000E"},
      {"2 * ( 3 + 4", "AllClr", ") =", "000000000000000E"},
      {"12", "Clr", "=", "0000000000000012"},
      {"12", "Back", "3 =", "0000000000000123"},
      // A base change while typing: the digits come back in the old base and go on growing.
      {"1F", "@Bin", "2 =", "00000000000001F2"},
      // The error state.
      {"8 / 0", "=", "Back 2 =", "0000000000000004"},
      // The memory and its keys.
      {"5 M+", "MC", "MR", "0000000000000005"},
      // The grouping.
      {"12", "%2", "=", "0000000000000012"},
  };
  for (const TTakeBack& t : cases) {
    SCOPED_TRACE(std::string(t.Setup) + " | " + t.Step);
    TCalc c;
    c.Keys(t.Setup);
    const TKelCalcState before = c.State();
    c.Keys(t.Step);
    ASSERT_TRUE(c.Undo.Undo(c.Engine, c.Eqn));
    EXPECT_EQ(c.State(), before);
    c.Keys(t.Then);
    EXPECT_EQ(c.Display(), t.Display);
  }
}

TEST(Undo, ASizeChangeThatCutTheNumberGivesTheCutDigitsBack) {
  TCalc c;
  c.Engine.SetSizeChange(pscTruncate);
  c.Keys("#16 1234");
  c.Keys("#8");
  EXPECT_EQ(c.Display(), "34");
  ASSERT_TRUE(c.Undo.Undo(c.Engine, c.Eqn));
  EXPECT_EQ(c.Engine.GetBitSize(), eb16Bits);
  EXPECT_EQ(c.Display(), "1234");
  c.Keys("=");
  EXPECT_EQ(c.Display(), "1234");
}

TEST(Undo, FlagsErrorAndWordSizeComeBackWithTheirStep) {
  TCalc c;
  c.Keys("#8 7F + 1 =");
  ASSERT_TRUE(c.Engine.GetFlags().Overflow);
  c.Keys("AllClr");
  EXPECT_FALSE(c.Engine.GetFlags().Overflow);
  ASSERT_TRUE(c.Undo.Undo(c.Engine, c.Eqn));
  EXPECT_TRUE(c.Engine.GetFlags().Overflow);
  EXPECT_EQ(c.Display(), "80");

  c.Keys("/ 0 =");
  EXPECT_EQ(c.Engine.GetLastError(), "Division by Zero");
  ASSERT_TRUE(c.Undo.Undo(c.Engine, c.Eqn));
  EXPECT_EQ(c.Display(), "0");
  EXPECT_EQ(c.Engine.GetLastError(), "");
}

// The history lines are the paper trail's record: taking a step back writes none away.
TEST(Undo, KeepsTheHistoryLinesAndTheNotifications) {
  TCalc c;
  int displays = 0;
  c.Engine.OnDisplayChange = [&](TKelVextalEngine&) { ++displays; };
  c.Keys("5 + 3 =");
  const int32_t lines = c.Engine.GetHistoryLength();
  const std::string last = c.Engine.GetLastHistoryEntry();
  ASSERT_TRUE(c.Undo.Undo(c.Engine, c.Eqn));
  EXPECT_EQ(c.Engine.GetHistoryLength(), lines);
  EXPECT_EQ(c.Engine.GetLastHistoryEntry(), last);
  displays = 0;
  c.Keys("4");
  EXPECT_GT(displays, 0);  // the window's handler is still there
}

TEST(Undo, RedoDoesTheStepAgainUntilANewStepIsTaken) {
  TCalc c;
  c.Keys("5 +");
  c.Keys("3");
  const TKelCalcState after = c.State();
  ASSERT_TRUE(c.Undo.Undo(c.Engine, c.Eqn));
  EXPECT_TRUE(c.Undo.CanRedo());
  ASSERT_TRUE(c.Undo.Redo(c.Engine, c.Eqn));
  EXPECT_EQ(c.State(), after);
  EXPECT_FALSE(c.Undo.CanRedo());

  ASSERT_TRUE(c.Undo.Undo(c.Engine, c.Eqn));
  c.Keys("4");
  EXPECT_FALSE(c.Undo.CanRedo());
  EXPECT_FALSE(c.Undo.Redo(c.Engine, c.Eqn));
  c.Keys("=");
  EXPECT_EQ(c.Display(), "0000000000000009");
}

TEST(Undo, AStepThatChangesNothingIsNoStep) {
  TCalc c;
  c.Keys("@Bin 1");
  ASSERT_TRUE(c.Undo.Undo(c.Engine, c.Eqn));
  const size_t steps = c.Undo.UndoCount();
  // The grouping chosen again, recorded nowhere.
  EXPECT_FALSE(c.Step([](TKelVextalEngine& e, TKelEqnRecorder&) { e.SetSpacing(e.GetSpacing()); }));
  EXPECT_EQ(c.Undo.UndoCount(), steps);
  EXPECT_TRUE(c.Undo.CanRedo());  // what could be redone is still there
}

TEST(Undo, TheLastHundredStepsCanBeTakenBack) {
  TCalc c;
  for (int i = 1; i <= 101; ++i)
    c.Step([i](TKelVextalEngine& e, TKelEqnRecorder&) { e.InputValue(i); });
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(c.Undo.Undo(c.Engine, c.Eqn)) << i;
  EXPECT_FALSE(c.Undo.Undo(c.Engine, c.Eqn));
  EXPECT_EQ(c.Display(), "0000000000000001");  // the first step stays
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(c.Undo.Redo(c.Engine, c.Eqn)) << i;
  EXPECT_EQ(c.Display(), "0000000000000065");
}

// ---- the random test ----------------------------------------------------------------------------

// A step of the random sequences: a digit, an operation of the catalogue, a mode, a value.
struct TRandomStep {
  int Kind;
  int64_t Arg;
};

enum { kDigit, kOp, kBase, kSize, kSpacing, kSizeChange, kPrecedence, kValue, kAllClear, kKinds };

void Apply(const TRandomStep& s, TKelVextalEngine& e, TKelEqnRecorder& r) {
  const uint64_t u = uint64_t(s.Arg);
  switch (s.Kind) {
    case kDigit: {
      const char d = "0123456789ABCDEF"[u % 16];
      e.InputDigit(char16_t(d));
      r.AddDigit(d);
      break;
    }
    case kOp: {
      const TKelOpDef& op = kKelOps[u % kKelOpCount];
      const int32_t bits = int32_t(u / kKelOpCount % 66);
      RunEqnOp(e, op.Op, bits);
      if (op.Op == TKelEqnOp::Clear)
        r.TrimByClear(",", ".");
      else
        r.AddOp(op.Op, bits);
      break;
    }
    case kBase:
      e.SetBaseDisplay(TKelBaseDisplay(u % 4));
      r.AddBaseWord(e.GetBaseDisplay());
      break;
    case kSize:
      e.SetBitSize(TKelBitSize(u % 4));
      r.AddBitsWord(e.GetBitSize());
      break;
    case kSpacing:
      e.SetSpacing(TKelProgSpacing(u % 4));
      break;
    case kSizeChange:
      e.SetSizeChange(TKelProgSizeChange(u % 3));
      break;
    case kPrecedence:
      e.SetPrecedence(u & 1);
      break;
    case kValue:
      e.InputValue(s.Arg);
      r.AddValue(s.Arg, e.GetBaseDisplay());
      break;
    default:
      e.AllClear();
      e.PaperLine();
      r.Clear(e.GetBitSize(), e.GetBaseDisplay());
      break;
  }
}

// The steps on a fresh calculator, without undo.
TKelCalcState Replayed(const std::vector<TRandomStep>& Steps) {
  TKelVextalEngine e;
  e.AllClear();
  TKelEqnRecorder r;
  r.Clear(e.GetBitSize(), e.GetBaseDisplay());
  for (const TRandomStep& s : Steps) Apply(s, e, r);
  return KelCalcState(e, r);
}

TEST(Undo, RandomSequencesEndAsTheSameSequenceWithoutTheStepsTakenBack) {
  std::mt19937_64 random(2121);
  int undos = 0, redos = 0, noSteps = 0;
  for (int sequence = 0; sequence < 1000; ++sequence) {
    TCalc c;
    // What the sequence amounts to: the steps not taken back, and those that can be redone.
    std::vector<TRandomStep> kept, redo;
    TKelCalcState expected = Replayed(kept);
    std::vector<std::string> trace;
    for (int action = 0; action < 60; ++action) {
      const int dice = int(random() % 100);
      if (dice < 15) {
        const bool done = c.Undo.Undo(c.Engine, c.Eqn);
        ASSERT_EQ(done, !kept.empty());
        if (done) {
          redo.push_back(kept.back());
          kept.pop_back();
          expected = Replayed(kept);
          ++undos;
        }
        trace.push_back("undo");
      } else if (dice < 25) {
        const bool done = c.Undo.Redo(c.Engine, c.Eqn);
        ASSERT_EQ(done, !redo.empty());
        if (done) {
          kept.push_back(redo.back());
          redo.pop_back();
          expected = Replayed(kept);
          ++redos;
        }
        trace.push_back("redo");
      } else {
        // Digits and operations most of the time, as a user's keys are.
        const int kind = dice < 55 ? kDigit : dice < 85 ? kOp : int(random() % kKinds);
        TRandomStep s{kind, int64_t(random() >> (random() % 64))};
        const bool step = c.Step([&](TKelVextalEngine& e, TKelEqnRecorder& r) { Apply(s, e, r); });
        // A step that changes nothing is none; the sequence without it is the same.
        kept.push_back(s);
        TKelCalcState with = Replayed(kept);
        ASSERT_EQ(step, with != expected) << ::testing::PrintToString(trace);
        if (step) {
          expected = std::move(with);
          redo.clear();
        } else {
          kept.pop_back();
          ++noSteps;
        }
        trace.push_back(std::to_string(kind) + ":" + std::to_string(s.Arg));
      }
      ASSERT_TRUE(c.State() == expected)
          << "sequence " << sequence << ": " << ::testing::PrintToString(trace);
    }
    // And the calculator goes on alike from there.
    TCalc fresh;
    KelRestoreCalc(expected, fresh.Engine, fresh.Eqn);
    c.Engine.DoEquals();
    fresh.Engine.DoEquals();
    EXPECT_EQ(c.Display(), fresh.Display());
  }
  // The sequences did what they are for.
  EXPECT_GT(undos, 3000);
  EXPECT_GT(redos, 800);
  EXPECT_GT(noSteps, 0);
}

}  // namespace
