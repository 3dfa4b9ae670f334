// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The memory register and its keys, and the history lines with their readers.
#include "core/engine/KelKitVextalEngine.h"

#include <string>
#include <utility>

#include "core/engine/KelKitEngineTexts.h"
#include "core/engine/KelKitOperations.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"

using namespace KelEngineTexts;

// ---- Memory -------------------------------------------------------------------------------------

void TKelVextalEngine::MemoryLine() {
  if (fMemoryHistory && fKeepHistory)
    AddHistory("[M: " + Grouped(ValueToText(fMemory), fBaseDisplay) + " ]", hkMemory);
}

void TKelVextalEngine::MemoryClear() {
  fMemory = 0;
  AddHistory(KelOp(TKelEqnOp::MemoryClear));
  MemoryLine();
  Notify(OnMemoryChange);
}

void TKelVextalEngine::MemoryAdd() {
  fFlags = {};  // as "=": only what the evaluation wraps
  DoResult();
  if (fOperandN >= 0)
    fMemory =
        KelWordFit(TKelWord::FromBits(fMemory.Bits() + fOperandStack[fOperandN].Bits()), fBitSize);
  AddHistory(KelOp(TKelEqnOp::MemoryAdd));
  MemoryLine();
  Notify(OnMemoryChange);
}

void TKelVextalEngine::MemorySubtract() {
  fFlags = {};
  DoResult();
  if (fOperandN >= 0)
    fMemory =
        KelWordFit(TKelWord::FromBits(fMemory.Bits() - fOperandStack[fOperandN].Bits()), fBitSize);
  AddHistory(KelOp(TKelEqnOp::MemorySubtract));
  MemoryLine();
  Notify(OnMemoryChange);
}

void TKelVextalEngine::MemoryRecall() {
  fFlags = {};
  SetCurrentValue(fMemory);
  fValue.clear();
  PushOperand(fMemory);
  AddHistory(KelOp(TKelEqnOp::MemoryRecall));
  MemoryLine();
}

void TKelVextalEngine::SetMemory(TKelWord Value) {
  fMemory = Value;
  Notify(OnMemoryChange);
}

std::string TKelVextalEngine::GetMemoryContents() {
  return Grouped(ValueToText(fMemory), fBaseDisplay);
}

TKelWord TKelVextalEngine::GetMemoryValue() {
  return fMemory;
}

// ---- History ------------------------------------------------------------------------------------

// A caller that builds its line asks fKeepHistory first, so that no line is built for nobody.
void TKelVextalEngine::AddHistory(std::string Line, TKelHistoryKind Kind, int WrittenGroup) {
  if (!fKeepHistory) return;
  fHistoryStack.push_back({std::move(Line), Kind, WrittenGroup});
  Notify(OnHistoryChange);
}

void TKelVextalEngine::AddHistory(const TKelOpDef& Op) {
  if (fKeepHistory) AddHistory(std::string(Op.History), Op.Kind);
}

void TKelVextalEngine::AddHistoryValue(TKelWord V) {
  if (!fKeepHistory) return;
  // The forms always hold the word forms of fValue64, so the number just read needs no second
  // conversion.
  const int group = DigitGroupSize(fBaseDisplay, fSpacing);
  if (V == fValue64 && fFormsSize == fBitSize && fBaseDisplay != bdDec)
    AddHistory(CurrentForm(), hkValue, group);
  else
    AddHistory(ValueToText(V), hkValue, group);
}

// Value lines come back grouped as the display is now, whatever grouping they were written with;
// a negative decimal keeps its text, its sign being no digit to group.
std::string TKelVextalEngine::Regrouped(const TKelHistoryLine& Line) const {
  if (Line.Kind != hkValue || Line.Text.starts_with('-')) return Line.Text;
  return Grouped(Line.Text, fBaseDisplay);
}

void TKelVextalEngine::ClearHistory() {
  fHistoryStack.clear();
  fLastHistoryAccess = -1;
}

void TKelVextalEngine::SetKeepHistory(bool Value) {
  fKeepHistory = Value;
}

bool TKelVextalEngine::GetKeepHistory() {
  return fKeepHistory;
}

void TKelVextalEngine::HistoryStart() {
  fLastHistoryAccess = -1;
}

std::string TKelVextalEngine::GetNextHistoryEntry() {
  const int32_t last = static_cast<int32_t>(fHistoryStack.size()) - 1;
  // A read position set outside the lines reads nothing and stays where it was put.
  if (fLastHistoryAccess < -1 || fLastHistoryAccess >= last) return {};
  const TKelHistoryLine& line = fHistoryStack[++fLastHistoryAccess];
  return line.Kind == hkValue ? GroupedDigits(line.Text, line.WrittenGroup) : line.Text;
}

const TKelVextalEngine::TKelHistoryLine& TKelVextalEngine::HistoryLine(uint16_t Index) const {
  if (Index >= fHistoryStack.size())
    throw std::out_of_range("History index " + std::to_string(Index) + " out of range");
  return fHistoryStack[Index];
}

std::string TKelVextalEngine::GetHistoryEntry(uint16_t Index) {
  return Regrouped(HistoryLine(Index));
}

TKelHistoryKind TKelVextalEngine::GetHistoryKind(uint16_t Index) {
  return HistoryLine(Index).Kind;
}

std::string TKelVextalEngine::GetLastHistoryEntry() {
  if (fHistoryStack.empty()) return {};
  return Regrouped(fHistoryStack.back());
}

TKelHistoryKind TKelVextalEngine::GetLastHistoryKind() {
  return fHistoryStack.empty() ? hkNone : fHistoryStack.back().Kind;
}

int32_t TKelVextalEngine::GetHistoryLength() {
  return static_cast<int32_t>(fHistoryStack.size());
}

int32_t TKelVextalEngine::GetHistoryPosition() {
  return fLastHistoryAccess;
}

void TKelVextalEngine::SetHistoryPosition(int32_t Value) {
  fLastHistoryAccess = Value;
}

void TKelVextalEngine::PaperLine() {
  AddHistory(kPaperLine, hkMark);
}
