// The memory register and its keys, and the history lines with their readers.
#include "core/engine/KelKitVextalEngine.h"

#include <string>
#include <utility>

#include "core/engine/KelKitEngineTexts.h"
#include "core/text/KelKitConvert.h"

using namespace KelEngineTexts;

// ---- Memory -------------------------------------------------------------------------------------

void TKelVextalEngine::MemoryLine() {
  if (fMemoryHistory) AddHistory("[M: " + ValueToText(fMemory) + " ]");
}

void TKelVextalEngine::MemoryClear() {
  fMemory = 0;
  AddHistory("MC");
  MemoryLine();
  Notify(OnMemoryChange);
}

void TKelVextalEngine::MemoryAdd() {
  DoResult();
  if (fOperandN >= 0)
    fMemory = static_cast<int64_t>(static_cast<uint64_t>(fMemory) +
                                   static_cast<uint64_t>(fOperandStack[fOperandN]));
  AddHistory("M+");
  MemoryLine();
  Notify(OnMemoryChange);
}

void TKelVextalEngine::MemorySubtract() {
  DoResult();
  if (fOperandN >= 0)
    fMemory = static_cast<int64_t>(static_cast<uint64_t>(fMemory) -
                                   static_cast<uint64_t>(fOperandStack[fOperandN]));
  AddHistory("M-");
  MemoryLine();
  Notify(OnMemoryChange);
}

void TKelVextalEngine::MemoryRecall() {
  SetCurrentValue(fMemory);
  fValue.clear();
  PushOperand(fMemory);
  AddHistory("MR");
  MemoryLine();
}

void TKelVextalEngine::SetMemory(int64_t Value) {
  fMemory = Value;
  Notify(OnMemoryChange);
}

std::string TKelVextalEngine::GetMemoryContents() {
  return ValueToText(fMemory);
}

int64_t TKelVextalEngine::GetMemoryValue() {
  return fMemory;
}

// ---- History ------------------------------------------------------------------------------------

void TKelVextalEngine::AddHistory(std::string Line) {
  fHistoryStack.push_back(std::move(Line));
  Notify(OnHistoryChange);
}

void TKelVextalEngine::AddHistoryValue(int64_t V) {
  // The forms always hold the word forms of fValue64, so the number just read needs no second
  // conversion.
  if (V == fValue64 && fFormsSize == fBitSize && fBaseDisplay != bdDec)
    AddHistory(Grouped(CurrentForm(), fBaseDisplay));
  else
    AddHistory(ValueToText(V));
}

// Value lines come back grouped as the display is now, whatever grouping they were written with.
std::string TKelVextalEngine::Regrouped(const std::string& Line) const {
  if (Line.empty()) return Line;
  const char c = Line[0];
  const bool hexStart = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  if (!hexStart) return Line;
  for (const char* word : kWordLines)
    if (Line == word) return Line;
  return Grouped(DeleteAllOf(Line, kBlank), fBaseDisplay);
}

void TKelVextalEngine::ClearHistory() {
  fHistoryStack.clear();
  fLastHistoryAccess = -1;
}

void TKelVextalEngine::HistoryStart() {
  fLastHistoryAccess = -1;
}

std::string TKelVextalEngine::GetNextHistoryEntry() {
  const int32_t last = static_cast<int32_t>(fHistoryStack.size()) - 1;
  // A read position set outside the lines reads nothing and stays where it was put.
  if (fLastHistoryAccess < -1 || fLastHistoryAccess >= last) return {};
  return fHistoryStack[++fLastHistoryAccess];
}

std::string TKelVextalEngine::GetHistoryEntry(uint16_t Index) {
  if (Index >= fHistoryStack.size())
    throw std::out_of_range("History index " + std::to_string(Index) + " out of range");
  return Regrouped(fHistoryStack[Index]);
}

std::string TKelVextalEngine::GetLastHistoryEntry() {
  if (fHistoryStack.empty()) return {};
  return Regrouped(fHistoryStack.back());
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
  AddHistory(kPaperLine);
}
