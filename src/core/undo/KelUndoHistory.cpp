// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/undo/KelUndoHistory.h"

#include <utility>

// Undo and redo work on whole pictures of engine and recorder, not on single edits. BeginStep
// holds a picture in fBefore, and EndStep moves it to fUndo only if the calculator has since
// changed. Undo and Redo then trade places: each stores the present on the other list before
// restoring the latest picture of its own.
TKelCalcState KelCalcState(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn) {
  return {Engine.SaveState(), Eqn.SaveState()};
}

void KelRestoreCalc(const TKelCalcState& State, TKelVextalEngine& Engine, TKelEqnRecorder& Eqn) {
  Engine.RestoreState(State.Engine);
  Eqn.RestoreState(State.Eqn);
}

void TKelUndoHistory::BeginStep(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn) {
  fBefore = KelCalcState(Engine, Eqn);
}

bool TKelUndoHistory::EndStep(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn) {
  if (!fBefore) return false;
  // Emptying fBefore makes a second EndStep without a new BeginStep return false.
  TKelCalcState before = std::move(*fBefore);
  fBefore.reset();
  if (KelCalcState(Engine, Eqn) == before) return false;
  Keep(std::move(before));
  fRedo.clear();
  return true;
}

void TKelUndoHistory::Keep(TKelCalcState State) {
  fUndo.push_back(std::move(State));
  while (fUndo.size() > fDepth) fUndo.pop_front();
}

bool TKelUndoHistory::Undo(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn) {
  if (fUndo.empty()) return false;
  fBefore.reset();
  fRedo.push_back(KelCalcState(Engine, Eqn));
  KelRestoreCalc(fUndo.back(), Engine, Eqn);
  fUndo.pop_back();
  return true;
}

bool TKelUndoHistory::Redo(TKelVextalEngine& Engine, TKelEqnRecorder& Eqn) {
  if (fRedo.empty()) return false;
  fBefore.reset();
  // Keep leaves fRedo alone, so later undone steps can still be redone.
  Keep(KelCalcState(Engine, Eqn));
  KelRestoreCalc(fRedo.back(), Engine, Eqn);
  fRedo.pop_back();
  return true;
}

void TKelUndoHistory::Clear() {
  fUndo.clear();
  fRedo.clear();
  fBefore.reset();
}
