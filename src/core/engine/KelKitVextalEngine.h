// The calculator engine: the number being typed, the operand and operator stacks, the modes,
// the memory and the history lines. It knows nothing of windows; it reports every change
// through its notifications, which receive the engine itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/KelKitGlobals.h"

class IKelVextalEngine;

// A notification; an empty one is not called.
using TKelEngineEvent = std::function<void(IKelVextalEngine&)>;

// Errors raised inside the engine carry the message that the user sees ("Division by Zero").
class EKelEngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IKelVextalEngine {
 public:
  virtual ~IKelVextalEngine() = default;

  virtual std::string GetDisplayStr() = 0;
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
  virtual void SetMemoryHistory(bool Value) = 0;
  virtual bool GetMemoryHistory() = 0;

  virtual void ClearHistory() = 0;
  virtual void HistoryStart() = 0;
  virtual std::string GetNextHistoryEntry() = 0;
  virtual std::string GetHistoryEntry(uint16_t Index) = 0;
  virtual std::string GetLastHistoryEntry() = 0;
  virtual int32_t GetHistoryLength() = 0;
  virtual int32_t GetHistoryPosition() = 0;
  virtual void SetHistoryPosition(int32_t Value) = 0;
  virtual void PaperLine() = 0;

  virtual uint8_t GetMaxDisplayLength() = 0;
  virtual void SetMaxDisplayLength(uint8_t Value) = 0;

  virtual TKelEngineEvent GetOnHistoryChange() = 0;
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

using TKelInt64Vector = std::vector<int64_t>;

// The one implementation of the interface. Numbers become text and back only through the
// routines of KelKitConvert; the engine keeps the typed number as text in the current base.
class TKelVextalEngine : public IKelVextalEngine {
 public:
  TKelVextalEngine();

  std::string GetDisplayStr() override;
  int64_t GetDisplayValue() override;
  std::string GetDisplayValueHex() override;
  std::string GetDisplayValueOct() override;
  std::string GetDisplayValueBin() override;
  std::string GetLastError() override;

  void InputString(const std::string& Value) override;
  void InputValue(int64_t Value) override;
  void InputDigit(char16_t Digit) override;
  void InputBackspace() override;
  void InputLeftBracket() override;
  void InputRightBracket() override;

  void DoResult() override;
  void DoEquals() override;
  void DoAdd() override;
  void DoSubtract() override;
  void DoMultiply() override;
  void DoDivide() override;
  void DoMod() override;
  void DoAnd() override;
  void DoOr() override;
  void DoXor() override;
  void DoXnor() override;
  void DoNor() override;
  void DoNand() override;
  void DoNeg() override;
  void DoNot() override;
  void DoShl(int32_t Bits) override;
  void DoShr(int32_t Bits) override;
  void DoRol(int32_t Bits) override;
  void DoRor(int32_t Bits) override;

  void SetBaseDisplay(TKelBaseDisplay Mode) override;
  void SetBaseDisplay2(TKelBaseDisplay Mode) override;
  TKelBaseDisplay GetBaseDisplay() override;
  std::string GetBaseDisplayStr() override;
  void SetBitSize(TKelBitSize Mode) override;
  void SetBitSize2(TKelBitSize Mode) override;
  TKelBitSize GetBitSize() override;
  std::string GetBitSizeStr() override;
  void SetSpacing(TKelProgSpacing Mode) override;
  TKelProgSpacing GetSpacing() override;
  std::string GetSpacingStr() override;
  void SetSizeChange(TKelProgSizeChange Mode) override;
  TKelProgSizeChange GetSizeChange() override;
  std::string GetSizeChangeStr() override;

  void AllClear() override;
  void ClearDisplay() override;

  void MemoryClear() override;
  void MemoryAdd() override;
  void MemorySubtract() override;
  void MemoryRecall() override;
  void SetMemory(int64_t Value) override;
  std::string GetMemoryContents() override;
  int64_t GetMemoryValue() override;

  void SetPrefixFunctions(bool Value) override;
  bool GetPrefixFunctions() override;
  void SetPrecedence(bool Value) override;
  bool GetPrecedence() override;
  void SetMemoryHistory(bool Value) override;
  bool GetMemoryHistory() override;

  void ClearHistory() override;
  void HistoryStart() override;
  std::string GetNextHistoryEntry() override;
  // Throws std::out_of_range when Index is not below GetHistoryLength.
  std::string GetHistoryEntry(uint16_t Index) override;
  std::string GetLastHistoryEntry() override;
  int32_t GetHistoryLength() override;
  int32_t GetHistoryPosition() override;
  void SetHistoryPosition(int32_t Value) override;
  void PaperLine() override;

  uint8_t GetMaxDisplayLength() override;
  void SetMaxDisplayLength(uint8_t Value) override;

  TKelEngineEvent GetOnHistoryChange() override;
  void SetOnHistoryChange(TKelEngineEvent Value) override;
  TKelEngineEvent GetOnDisplayChange() override;
  void SetOnDisplayChange(TKelEngineEvent Value) override;
  TKelEngineEvent GetOnError() override;
  void SetOnError(TKelEngineEvent Value) override;
  TKelEngineEvent GetOnMemoryChange() override;
  void SetOnMemoryChange(TKelEngineEvent Value) override;
  TKelEngineEvent GetOnBaseDisplayChange() override;
  void SetOnBaseDisplayChange(TKelEngineEvent Value) override;
  TKelEngineEvent GetOnBitSizeChange() override;
  void SetOnBitSizeChange(TKelEngineEvent Value) override;
  TKelEngineEvent GetOnSpacingChange() override;
  void SetOnSpacingChange(TKelEngineEvent Value) override;
  TKelEngineEvent GetOnSizeChangeChange() override;
  void SetOnSizeChangeChange(TKelEngineEvent Value) override;

 private:
  struct TKelDigitCounts {
    int Hex;
    int Oct;
    int Bin;
  };

  void SetDisplay(const std::string& Text);
  void DisplayZero();
  void ParseValue();
  void ParseValueAt(TKelBitSize Size);
  std::string TypedHexText(TKelBaseDisplay Base) const;
  void SetCurrentValue(int64_t V);
  std::string ValueToText(int64_t V);
  TKelDigitCounts GetDigitCounts() const;
  void InputChar(char16_t Ch);
  void PushOperand(int64_t V);
  void PushOperator(char16_t Code);
  void DoOperator(char16_t Code);
  bool HigherPrecedence(char16_t New, char16_t Top) const;
  void ReduceTop();
  void CommitValue();
  void LoadOperands();
  void LoadOperand(int64_t V);
  int64_t ScratchA() const;
  int64_t ScratchB() const;
  void ConvertValueText(TKelBaseDisplay From, TKelBaseDisplay To);
  void AddHistory(std::string Line);
  void AddHistoryValue(int64_t V);

  // Runs Steps; an exception out of them goes through the error procedure and no further.
  template <class TSteps>
  void Guarded(TSteps&& Steps);
  void ErrorProcedure(const std::string& Message);
  void Notify(const TKelEngineEvent& Event);
  void ShowTop();
  bool TakeSource(int64_t& Source);
  void FinishUnary(int64_t R);
  void DoShift(char16_t Kind, int32_t Bits);
  static TKelDigitCounts CountsOf(TKelBitSize Size);
  static std::string OctWordForm(const std::string& HexWord, TKelBitSize Size);
  static std::string BinWordForm(const std::string& HexWord, TKelBitSize Size);
  void SetHexForm(std::string HexDigits, TKelBitSize Size);
  const std::string& ValueOct();
  const std::string& ValueBin();
  void SetWordForms(int64_t V, TKelBitSize Size);
  void ExtendCurrent(TKelBitSize OldSize);
  std::string ZeroText() const;
  std::string Grouped(std::string Text, TKelBaseDisplay Base) const;
  const std::string& CurrentForm();
  void ShowCurrentForm();
  std::string Regrouped(const std::string& Line) const;
  void MemoryLine();

  // Scratch operands of one operation: A the right (top) operand, B the left one.
  int8_t A8 = 0, B8 = 0;
  int16_t A16 = 0, B16 = 0;
  int32_t A32 = 0, B32 = 0;
  int64_t A64 = 0, B64 = 0;
  std::string fValue;
  int64_t fValue64 = 0;
  std::string fValueHex, fValueOct, fValueBin;
  // fValueOct and fValueBin are derived from fValueHex at fFormsSize when first needed.
  bool fOctDerived = false, fBinDerived = false;
  TKelBitSize fFormsSize = eb64Bits;

 protected:
  std::string fDisplayValue;
  std::string fLastError;
  char16_t fLastCh = u' ';
  TKelBaseDisplay fBaseDisplay = bdHex;
  TKelBitSize fBitSize = eb64Bits;
  TKelProgSpacing fSpacing = psNone;
  TKelProgSizeChange fSizeChange = pscClear;
  int64_t fMemory = 0;
  int32_t fOperandN = -1;
  TKelInt64Vector fOperandStack;
  int32_t fOperatorN = -1;
  std::vector<char16_t> fOperatorStack;
  bool fPrefixFunctions = true;
  bool fPrecedence = true;
  bool fMemoryHistory = false;
  std::vector<std::string> fHistoryStack;
  int32_t fLastHistoryAccess = -1;
  uint8_t fMaxCharLen = 26;
  TKelEngineEvent fOnHistory, fOnDisplay, fOnError, fOnMemoryChange, fOnBaseDisplayChange,
      fOnBitSizeChange, fOnSpacingChange, fOnSizeChangeChange;
};

// A new engine in its creation state; the owner calls AllClear right after.
std::shared_ptr<IKelVextalEngine> CreateKelVextalEngine();
