// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any sequence of the catalogue's operations, other keys, mode changes and whole values, each
// one step for undo, with undo and redo mixed in: the guarded operations let nothing out, the
// display is always "Error!" or digits of the base grouped where they belong, and an undo
// redone (a redo undone) gives back the calculator as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/engine/KelKitOperations.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/expression/KelEqnWords.h"
#include "core/undo/KelUndoHistory.h"

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool IsDigitOf(char c, TKelBaseDisplay base) {
  switch (base) {
    case bdBin:
      return c == '0' || c == '1';
    case bdOct:
      return c >= '0' && c <= '7';
    case bdDec:
      return c >= '0' && c <= '9';
    case bdHex:
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
  }
  return false;
}

void CheckDisplay(TKelVextalEngine& e) {
  const std::string s = e.GetDisplayStr();
  if (s == "Error!") return;
  Check(!s.empty());
  const TKelBaseDisplay base = e.GetBaseDisplay();
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (base == bdDec && i == 0 && (c == '-' || c == '+')) continue;
    Check(IsDigitOf(c, base) || (c == ' ' && base != bdDec));
  }
}
}  // namespace

// The steps that are no operation of the catalogue; the digits take the rest of a byte's range.
enum TOtherStep {
  kResult,
  kBackspace,
  kBase,
  kBitSize,
  kSpacing,
  kSizeChange,
  kPrecedence,
  kPrefix,
  kValue,
  kString,
  kAllClear,
  kBase2,
  kBitSize2,
  kPaperLine,
  kUnsigned,
  kShiftMode,
  kUndo,
  kRedo,
  kOtherSteps
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TKelVextalEngine e;
  e.AllClear();
  TKelEqnRecorder eqn;
  TKelUndoHistory undo(8);  // shallow, so that the depth is reached too
  // Taken back and done again (or the other way round), the calculator is as it was.
  using TMove = bool (TKelUndoHistory::*)(TKelVextalEngine&, TKelEqnRecorder&);
  auto thereAndBack = [&](TMove Go, TMove Back) {
    const TKelCalcState present = KelCalcState(e, eqn);
    if (!(undo.*Go)(e, eqn)) return;
    const TKelCalcState gone = KelCalcState(e, eqn);
    Check((undo.*Back)(e, eqn) && KelCalcState(e, eqn) == present);
    Check((undo.*Go)(e, eqn) && KelCalcState(e, eqn) == gone);
  };
  static const char kDigits[] = "0123456789ABCDEF";
  for (size_t i = 0; i < size; ++i) {
    const uint8_t b = data[i];
    const uint8_t arg = i + 1 < size ? data[i + 1] : 0;
    // Every operation of the catalogue, then the other steps, then a few slots of digits.
    const size_t step = b % (kKelOpCount + kOtherSteps + 3);
    if (step == kKelOpCount + kUndo || step == kKelOpCount + kRedo) {
      if (step == kKelOpCount + kUndo)
        thereAndBack(&TKelUndoHistory::Undo, &TKelUndoHistory::Redo);
      else
        thereAndBack(&TKelUndoHistory::Redo, &TKelUndoHistory::Undo);
      CheckDisplay(e);
      continue;
    }
    undo.BeginStep(e, eqn);
    if (step < kKelOpCount) {
      const TKelOpDef& op = kKelOps[step];
      int32_t bits = 0;
      if (op.TakesCount()) {
        bits = arg % 70 - 2;  // also outside 1 to 64
        ++i;
      }
      RunEqnOp(e, op.Op, bits);
      eqn.AddOp(op.Op, bits);
    } else {
      switch (step - kKelOpCount) {
        case kResult:
          e.DoResult();
          break;
        case kBackspace:
          e.InputBackspace();
          break;
        case kBase:
          e.SetBaseDisplay(TKelBaseDisplay(arg % 4));
          ++i;
          break;
        case kBitSize:
          e.SetBitSize(TKelBitSize(arg % 4));
          ++i;
          break;
        case kSpacing:
          e.SetSpacing(TKelProgSpacing(arg % 4));
          ++i;
          break;
        case kSizeChange:
          e.SetSizeChange(TKelProgSizeChange(arg % 3));
          ++i;
          break;
        case kPrecedence:
          e.SetPrecedence(arg & 1);
          ++i;
          break;
        case kPrefix:
          e.SetPrefixFunctions(arg & 1);
          ++i;
          break;
        case kValue: {
          int64_t v = 0;
          for (size_t k = 0; k < 8 && i + 1 < size; ++k) v = (v << 8) | data[++i];
          e.InputValue(v);
          break;
        }
        case kString:
          e.InputString(std::string(1, char(arg)));
          ++i;
          break;
        case kAllClear:
          e.AllClear();
          break;
        case kBase2:
          e.SetBaseDisplay2(TKelBaseDisplay(arg % 4));
          ++i;
          break;
        case kBitSize2:
          e.SetBitSize2(TKelBitSize(arg % 4));
          ++i;
          break;
        case kPaperLine:
          e.PaperLine();
          break;
        case kUnsigned:
          e.SetUnsigned(arg & 1);
          ++i;
          break;
        case kShiftMode:
          e.SetShiftMode(TKelShiftMode(arg % 4));  // also one past the last
          ++i;
          break;
        default:
          e.InputDigit(kDigits[arg % 16]);
          ++i;
          break;
      }
    }
    undo.EndStep(e, eqn);
    CheckDisplay(e);
    (void)e.GetDisplayValue();
    (void)e.GetMemoryContents();
    (void)e.GetLastHistoryEntry();
  }
  return 0;
}
