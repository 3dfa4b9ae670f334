// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo. A step is whatever the user does at once (a key, a click, a paste, a replay);
// before each, the calculator's state is pictured, and a step that changed it can be taken
// back to that picture and done again. The pictures are the engine's whole state and the
// recorded expression; the paper trail and the engine's history lines are a record and keep
// what they were told.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/KelKitVextalEngine.h"
#include "core/expression/KelEqnRecorder.h"

// One picture of the calculator.
struct TKelCalcState {
  TKelEngineState Engine;
  TKelEqnState Eqn;
  bool operator==(const TKelCalcState&) const = default;
};

TKelCalcState KelCalcState(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn);
// Puts a picture back; the engine calls no notification.
void KelRestoreCalc(const TKelCalcState& State, TKelVextalEngine& Engine, TKelEqnRecorder& Eqn);

class TKelUndoHistory {
 public:
  static constexpr size_t kDefaultDepth = 100;
  explicit TKelUndoHistory(size_t Depth = kDefaultDepth) : fDepth(Depth) {}

  // A step begins: the calculator as it is now is kept until EndStep.
  void BeginStep(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn);
  // The step ends. When it changed the calculator it can be taken back, the oldest step beyond
  // the depth is forgotten, and what could have been redone is gone; true then. A step that
  // changed nothing leaves both lists as they were.
  bool EndStep(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn);

  bool CanUndo() const { return !fUndo.empty(); }
  bool CanRedo() const { return !fRedo.empty(); }
  size_t UndoCount() const { return fUndo.size(); }
  size_t RedoCount() const { return fRedo.size(); }
  // The calculator as it was before the last step taken and not taken back; false when there
  // is none. The present can then be redone. A step begun is no step once it undoes.
  bool Undo(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn);
  // The step last taken back, done again; false when there is none. A step begun is no step
  // once it redoes.
  bool Redo(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn);
  void Clear();

 private:
  void Keep(TKelCalcState State);

  size_t fDepth;
  std::deque<TKelCalcState> fUndo;   // before each step, the latest last
  std::vector<TKelCalcState> fRedo;  // before each undo, the latest last
  std::optional<TKelCalcState> fBefore;
};
