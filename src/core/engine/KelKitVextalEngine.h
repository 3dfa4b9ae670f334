// The calculator engine: the number being typed, the operand and operator stacks, the modes,
// the memory and the history lines. It knows nothing of windows; it reports every change
// through its notifications, which receive the engine itself.
#pragma once

#include <cstdint>
#include <exception>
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

// The engine as its owner sees it. The current number is the typed number while one is being
// entered, else the top operand, else 0.
class IKelVextalEngine {
 public:
  virtual ~IKelVextalEngine() = default;

  // The display text, grouped as the spacing is now ("Error!" as it is).
  virtual std::string GetDisplayStr() = 0;
  // The current number's 64-bit value (a typed word below 64 bits reads unsigned).
  virtual int64_t GetDisplayValue() = 0;
  // The current number in hexadecimal (an operand's whole pattern), in hex groups.
  virtual std::string GetDisplayValueHex() = 0;
  // The same in octal, in octal groups.
  virtual std::string GetDisplayValueOct() = 0;
  // The same in binary, in binary groups.
  virtual std::string GetDisplayValueBin() = 0;
  // The message of the last error, kept until AllClear.
  virtual std::string GetLastError() = 0;

  // Pushes a number given as text in the current base; shows nothing, writes no line.
  virtual void InputString(const std::string& Value) = 0;
  // Pushes a whole number (pasted, transferred, replayed), shows it, writes its line.
  virtual void InputValue(int64_t Value) = 0;
  // Types one digit (in Dec also a sign); a character the base rejects is ignored.
  virtual void InputDigit(char16_t Digit) = 0;
  // Takes back the last typed character.
  virtual void InputBackspace() = 0;
  // Opens a bracket; digits typed just before are dropped, a lone "-" negates it.
  virtual void InputLeftBracket() = 0;
  // Closes a bracket, reducing back to its "(" (everything, when there is none).
  virtual void InputRightBracket() = 0;

  // Evaluates what is pending and shows the result, but writes no "=" or result line.
  virtual void DoResult() = 0;
  // The "=" key: DoResult, then the lines "=" and the result for the paper trail.
  virtual void DoEquals() = 0;
  // B + A (B the left operand, A the right); each operator reduces what precedence allows.
  virtual void DoAdd() = 0;
  // B - A.
  virtual void DoSubtract() = 0;
  // B * A.
  virtual void DoMultiply() = 0;
  // B / A, truncated toward zero; "Division by Zero" when A's word is 0.
  virtual void DoDivide() = 0;
  // MOD: the remainder of B / A, with the sign of B.
  virtual void DoMod() = 0;
  // B and A, bitwise.
  virtual void DoAnd() = 0;
  // B or A.
  virtual void DoOr() = 0;
  // B xor A.
  virtual void DoXor() = 0;
  // not (B xor A).
  virtual void DoXnor() = 0;
  // not (B or A).
  virtual void DoNor() = 0;
  // not (B and A).
  virtual void DoNand() = 0;
  // Negates the current number at once.
  virtual void DoNeg() = 0;
  // Bitwise not: waits for its operand with prefix functions on, else acts at once.
  virtual void DoNot() = 0;
  // Shifts the current number left by Bits, taken between 1 and 64.
  virtual void DoShl(int32_t Bits) = 0;
  // Shifts it right by Bits, 1 to 64 (at 8 and 16 bits the word's top bit fills in).
  virtual void DoShr(int32_t Bits) = 0;
  // Rotates it left by Bits, 1 to 64, modulo the word size.
  virtual void DoRol(int32_t Bits) = 0;
  // Rotates it right by Bits, 1 to 64, modulo the word size.
  virtual void DoRor(int32_t Bits) = 0;

  // Changes the base, converting the number shown (Dec sets 64 bits); notifies, writes a line.
  virtual void SetBaseDisplay(TKelBaseDisplay Mode) = 0;
  // Expression replay's copy-back: the base; no line of its own, no notice but the display's.
  virtual void SetBaseDisplay2(TKelBaseDisplay Mode) = 0;
  // The current base.
  virtual TKelBaseDisplay GetBaseDisplay() = 0;
  // "Bin", "Dec", "Hex" or "Oct".
  virtual std::string GetBaseDisplayStr() = 0;
  // Changes the word size, applying the size-change mode; notifies, writes a line.
  virtual void SetBitSize(TKelBitSize Mode) = 0;
  // Expression replay's copy-back: the size; no size-change mode, own line or notice but display's.
  virtual void SetBitSize2(TKelBitSize Mode) = 0;
  // The current word size.
  virtual TKelBitSize GetBitSize() = 0;
  // "8 bits", "16 bits", "32 bits" or "64 bits".
  virtual std::string GetBitSizeStr() = 0;
  // Changes the digit grouping, regroups the display and evaluates what is pending.
  virtual void SetSpacing(TKelProgSpacing Mode) = 0;
  // The current grouping.
  virtual TKelProgSpacing GetSpacing() = 0;
  // "No Spacing", "Byte Spacing", "Word Spacing" or "DWord Spacing".
  virtual std::string GetSpacingStr() = 0;
  // Chooses what the next word size change does to the current number; nothing else.
  virtual void SetSizeChange(TKelProgSizeChange Mode) = 0;
  // The current size-change mode.
  virtual TKelProgSizeChange GetSizeChange() = 0;
  // "Clear", "Truncate" or "Extend".
  virtual std::string GetSizeChangeStr() = 0;

  // Clears stacks, typed number, last error and history; memory and modes stay.
  virtual void AllClear() = 0;
  // Clears only the number being typed.
  virtual void ClearDisplay() = 0;

  // MC: memory := 0.
  virtual void MemoryClear() = 0;
  // M+: DoResult, then the memory plus the result (all 64 bits, wrapping).
  virtual void MemoryAdd() = 0;
  // M-: DoResult, then the memory minus the result.
  virtual void MemorySubtract() = 0;
  // MR: the memory replaces the typed number and is pushed as an operand.
  virtual void MemoryRecall() = 0;
  // Loads the memory (from the settings at start); no history line.
  virtual void SetMemory(int64_t Value) = 0;
  // The memory as the memory display shows it (in Dec all 64 bits).
  virtual std::string GetMemoryContents() = 0;
  // The memory, all 64 bits.
  virtual int64_t GetMemoryValue() = 0;

  // Whether NOT waits for its operand or acts at once; only stored.
  virtual void SetPrefixFunctions(bool Value) = 0;
  // Whether NOT is a prefix function.
  virtual bool GetPrefixFunctions() = 0;
  // Operator precedence on, or strictly left to right; only stored.
  virtual void SetPrecedence(bool Value) = 0;
  // Whether operator precedence is on.
  virtual bool GetPrecedence() = 0;
  // Whether the memory keys also write the memory's contents as a line; only stored.
  virtual void SetMemoryHistory(bool Value) = 0;
  // Whether the memory keys write the memory line.
  virtual bool GetMemoryHistory() = 0;

  // Empties the history lines, not notified: the paper trail keeps its own.
  virtual void ClearHistory() = 0;
  // Puts the read position of GetNextHistoryEntry before the first line.
  virtual void HistoryStart() = 0;
  // The line after the read position, as written, advancing it; empty after the last.
  virtual std::string GetNextHistoryEntry() = 0;
  // Line Index from 0, value lines regrouped as now; std::out_of_range beyond the last.
  virtual std::string GetHistoryEntry(uint16_t Index) = 0;
  // The newest line, regrouped like GetHistoryEntry; empty when there is none.
  virtual std::string GetLastHistoryEntry() = 0;
  // The number of history lines.
  virtual int32_t GetHistoryLength() = 0;
  // The read position of GetNextHistoryEntry; -1 before the first line.
  virtual int32_t GetHistoryPosition() = 0;
  // Moves the read position; outside the lines GetNextHistoryEntry reads nothing.
  virtual void SetHistoryPosition(int32_t Value) = 0;
  // Writes the separator line that marks off what follows in the paper trail.
  virtual void PaperLine() = 0;

  // The most characters of a decimal text shown.
  virtual uint8_t GetMaxDisplayLength() = 0;
  // Sets that length; only stored.
  virtual void SetMaxDisplayLength(uint8_t Value) = 0;

  // The handler of OnHistoryChange, called after every history line appended.
  virtual TKelEngineEvent GetOnHistoryChange() = 0;
  // Sets the handler of OnHistoryChange; an empty one is not called.
  virtual void SetOnHistoryChange(TKelEngineEvent Value) = 0;
  // The handler of OnDisplayChange, called every time the display text is set.
  virtual TKelEngineEvent GetOnDisplayChange() = 0;
  // Sets the handler of OnDisplayChange; an empty one is not called.
  virtual void SetOnDisplayChange(TKelEngineEvent Value) = 0;
  // The handler of OnError, called at the end of the error procedure.
  virtual TKelEngineEvent GetOnError() = 0;
  // Sets the handler of OnError; an empty one is not called.
  virtual void SetOnError(TKelEngineEvent Value) = 0;
  // The handler of OnMemoryChange, called when the memory or the way it is shown changed.
  virtual TKelEngineEvent GetOnMemoryChange() = 0;
  // Sets the handler of OnMemoryChange; an empty one is not called.
  virtual void SetOnMemoryChange(TKelEngineEvent Value) = 0;
  // The handler of OnBaseDisplayChange, called when the base changed.
  virtual TKelEngineEvent GetOnBaseDisplayChange() = 0;
  // Sets the handler of OnBaseDisplayChange; an empty one is not called.
  virtual void SetOnBaseDisplayChange(TKelEngineEvent Value) = 0;
  // The handler of OnBitSizeChange, called when the word size changed (also when Dec sets 64 bits).
  virtual TKelEngineEvent GetOnBitSizeChange() = 0;
  // Sets the handler of OnBitSizeChange; an empty one is not called.
  virtual void SetOnBitSizeChange(TKelEngineEvent Value) = 0;
  // The handler of OnSpacingChange, called when the grouping changed.
  virtual TKelEngineEvent GetOnSpacingChange() = 0;
  // Sets the handler of OnSpacingChange; an empty one is not called.
  virtual void SetOnSpacingChange(TKelEngineEvent Value) = 0;
  // The handler of OnSizeChangeChange, called when the size-change mode changed.
  virtual TKelEngineEvent GetOnSizeChangeChange() = 0;
  // Sets the handler of OnSizeChangeChange; an empty one is not called.
  virtual void SetOnSizeChangeChange(TKelEngineEvent Value) = 0;
};

using TKelInt64Vector = std::vector<int64_t>;

// The one implementation of the interface, one file per concern as its private part shows.
// Numbers become text and back only through the routines of KelKitConvert; the engine keeps
// the typed number as text in the current base, and reckons with the pure functions of
// KelKitWordMath.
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

  // The value forms and the display text (KelKitVextalEngine.cpp).
  void SetDisplay(const std::string& Text);
  void DisplayZero();
  std::string ZeroText() const;
  std::string Grouped(std::string Text, TKelBaseDisplay Base) const;
  TKelDigitCounts GetDigitCounts() const;
  static TKelDigitCounts CountsOf(TKelBitSize Size);
  void ParseValue();
  void ParseValueAt(TKelBitSize Size);
  std::string TypedHexText(TKelBaseDisplay Base) const;
  void SetHexForm(std::string HexDigits, TKelBitSize Size);
  void SetWordForms(int64_t V, TKelBitSize Size);
  const std::string& ValueOct();
  const std::string& ValueBin();
  static std::string OctWordForm(const std::string& HexWord, TKelBitSize Size);
  static std::string BinWordForm(const std::string& HexWord, TKelBitSize Size);
  const std::string& CurrentForm();
  void ShowCurrentForm();
  void SetCurrentValue(int64_t V);
  std::string ValueToText(int64_t V);
  void ShowTop();

  // Notifications and the error procedure (KelKitVextalEngine.cpp).
  void Notify(const TKelEngineEvent& Event);
  void ErrorProcedure(const std::string& Message);
  // Runs Steps; an exception out of them goes through the error procedure and no further.
  template <class TSteps>
  void Guarded(TSteps&& Steps) {
    try {
      Steps();
    } catch (const std::exception& e) {
      ErrorProcedure(e.what());
    }
  }

  // Typing (KelKitVextalEngineInput.cpp).
  void InputChar(char16_t Ch);

  // The stacks, evaluation and the unary operations (KelKitVextalEngineEval.cpp).
  void PushOperand(int64_t V);
  void PushOperator(char16_t Code);
  void CommitValue();
  void DoOperator(char16_t Code);
  bool HigherPrecedence(char16_t New, char16_t Top) const;
  void ReduceTop();
  void LoadOperands();
  void LoadOperand(int64_t V);
  int64_t ScratchA() const;
  int64_t ScratchB() const;
  bool TakeSource(int64_t& Source);
  void FinishUnary(int64_t R);
  void DoShift(const char* Name, int64_t (*Shift)(TKelBitSize, int64_t, int), int32_t Bits);

  // The modes (KelKitVextalEngineModes.cpp).
  void ConvertValueText(TKelBaseDisplay From, TKelBaseDisplay To);
  void ExtendCurrent(TKelBitSize OldSize);

  // Memory and history (KelKitVextalEngineMemory.cpp).
  void AddHistory(std::string Line);
  void AddHistoryValue(int64_t V);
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
