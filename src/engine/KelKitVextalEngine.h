// The calculator engine: the number being typed, the operand and operator stacks, the modes,
// the memory and the history lines. It knows nothing of windows; it reports every change
// through its notifications, which receive the engine itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "KelKitGlobals.h"

// Declared ahead because TKelEngineEvent names the class before its definition.
class IKelVextalEngine;

// A notification; an empty one is not called.
using TKelEngineEvent = std::function<void(IKelVextalEngine&)>;

// Errors raised inside the engine carry the message that the user sees ("Division by Zero").
class EKelEngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Purely abstract apart from the destructor: an implementation must override every method, and a
// new method here breaks each implementation until it follows. None of the methods is const, the
// getters included, so code that only reads the engine still needs a non-const reference or
// pointer.
class IKelVextalEngine {
 public:
  // Virtual, so that deleting an engine through a pointer to this interface runs the
  // implementation's destructor.
  virtual ~IKelVextalEngine() = default;

  virtual std::string GetDisplayStr() = 0;
  // Signed 64 bits: a pattern with the top bit set reads as negative, so sixty-four ones are -1.
  virtual int64_t GetDisplayValue() = 0;
  virtual std::string GetDisplayValueHex() = 0;
  virtual std::string GetDisplayValueOct() = 0;
  virtual std::string GetDisplayValueBin() = 0;
  virtual std::string GetLastError() = 0;

  virtual void InputString(const std::string& Value) = 0;
  virtual void InputValue(int64_t Value) = 0;
  virtual void InputDigit(char16_t Digit) = 0;
  virtual void InputBackspace() = 0;
  virtual void InputLeftBracket() = 0;
  virtual void InputRightBracket() = 0;

  virtual void DoResult() = 0;
  virtual void DoEquals() = 0;
  virtual void DoAdd() = 0;
  virtual void DoSubtract() = 0;
  virtual void DoMultiply() = 0;
  virtual void DoDivide() = 0;
  virtual void DoMod() = 0;
  virtual void DoAnd() = 0;
  virtual void DoOr() = 0;
  virtual void DoXor() = 0;
  virtual void DoXnor() = 0;
  virtual void DoNor() = 0;
  virtual void DoNand() = 0;
  virtual void DoNeg() = 0;
  virtual void DoNot() = 0;
  virtual void DoShl(int32_t Bits) = 0;
  virtual void DoShr(int32_t Bits) = 0;
  virtual void DoRol(int32_t Bits) = 0;
  virtual void DoRor(int32_t Bits) = 0;

  virtual void SetBaseDisplay(TKelBaseDisplay Mode) = 0;
  virtual void SetBaseDisplay2(TKelBaseDisplay Mode) = 0;
  // FormCreateSettings hands this result straight to a combo box as its index, as it does with the
  // bit size, spacing and size change. The enumerators' values therefore have to match the order
  // of the combo entries, and the enums have to convert to int implicitly.
  virtual TKelBaseDisplay GetBaseDisplay() = 0;
  virtual std::string GetBaseDisplayStr() = 0;
  virtual void SetBitSize(TKelBitSize Mode) = 0;
  virtual void SetBitSize2(TKelBitSize Mode) = 0;
  virtual TKelBitSize GetBitSize() = 0;
  virtual std::string GetBitSizeStr() = 0;
  virtual void SetSpacing(TKelProgSpacing Mode) = 0;
  virtual TKelProgSpacing GetSpacing() = 0;
  virtual std::string GetSpacingStr() = 0;
  virtual void SetSizeChange(TKelProgSizeChange Mode) = 0;
  virtual TKelProgSizeChange GetSizeChange() = 0;
  virtual std::string GetSizeChangeStr() = 0;

  // ClearPaperBtnClick calls MemoryClear separately when the preference asks for it, so callers do
  // not count on this call to empty the memory.
  virtual void AllClear() = 0;
  virtual void ClearDisplay() = 0;

  virtual void MemoryClear() = 0;
  virtual void MemoryAdd() = 0;
  virtual void MemorySubtract() = 0;
  virtual void MemoryRecall() = 0;
  virtual void SetMemory(int64_t Value) = 0;
  virtual std::string GetMemoryContents() = 0;
  virtual int64_t GetMemoryValue() = 0;

  virtual void SetPrefixFunctions(bool Value) = 0;
  virtual bool GetPrefixFunctions() = 0;
  virtual void SetPrecedence(bool Value) = 0;
  virtual bool GetPrecedence() = 0;
  // FormCreateSettings sets this last, well after its SetMemory(0), so the zeroing at start
  // happens before the preference is applied.
  virtual void SetMemoryHistory(bool Value) = 0;
  virtual bool GetMemoryHistory() = 0;

  virtual void ClearHistory() = 0;
  virtual void HistoryStart() = 0;
  // Takes no index, so the place in the history has to be state of the engine, and two readers of
  // one engine would share it.
  virtual std::string GetNextHistoryEntry() = 0;
  virtual std::string GetHistoryEntry(uint16_t Index) = 0;
  virtual std::string GetLastHistoryEntry() = 0;
  virtual int32_t GetHistoryLength() = 0;
  virtual int32_t GetHistoryPosition() = 0;
  virtual void SetHistoryPosition(int32_t Value) = 0;
  virtual void PaperLine() = 0;

  virtual uint8_t GetMaxDisplayLength() = 0;
  // The type limits the length to 255.
  virtual void SetMaxDisplayLength(uint8_t Value) = 0;

  virtual TKelEngineEvent GetOnHistoryChange() = 0;
  // Takes one handler, not a list: code that wants to add to an existing handler has to fetch it
  // with the getter, and call it from the new one if it is not empty. The handler receives the
  // engine as its argument and so need not capture it; capturing the engine's own shared_ptr in a
  // handler the engine keeps would make a cycle that never frees it. The other notification pairs
  // below work alike.
  virtual void SetOnHistoryChange(TKelEngineEvent Value) = 0;
  virtual TKelEngineEvent GetOnDisplayChange() = 0;
  virtual void SetOnDisplayChange(TKelEngineEvent Value) = 0;
  virtual TKelEngineEvent GetOnError() = 0;
  virtual void SetOnError(TKelEngineEvent Value) = 0;
  virtual TKelEngineEvent GetOnMemoryChange() = 0;
  virtual void SetOnMemoryChange(TKelEngineEvent Value) = 0;
  virtual TKelEngineEvent GetOnBaseDisplayChange() = 0;
  virtual void SetOnBaseDisplayChange(TKelEngineEvent Value) = 0;
  virtual TKelEngineEvent GetOnBitSizeChange() = 0;
  virtual void SetOnBitSizeChange(TKelEngineEvent Value) = 0;
  virtual TKelEngineEvent GetOnSpacingChange() = 0;
  virtual void SetOnSpacingChange(TKelEngineEvent Value) = 0;
  virtual TKelEngineEvent GetOnSizeChangeChange() = 0;
  virtual void SetOnSizeChangeChange(TKelEngineEvent Value) = 0;
};

// A new engine in its creation state; the owner calls AllClear right after.
std::shared_ptr<IKelVextalEngine> CreateKelVextalEngine();
