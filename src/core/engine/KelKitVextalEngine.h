// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "core/engine/KelKitEngineModes.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelKitWordBits.h"
#include "core/word/KelKitWordMath.h"
#include "core/word/KelKitWordModes.h"
#include "core/word/KelWord.h"
#include "core/word/KelWordErrors.h"

class TKelVextalEngine;
class TKelEngineState;
struct TKelOpDef;

// What a history line is, decided where it is written; the readers regroup value lines only.
// hkNone is for an operation that writes no line of its own; hkOperator for a binary operator
// or "=", which the paper trail may join with the value after it.
enum TKelHistoryKind : int { hkNone, hkValue, hkWord, hkMemory, hkMark, hkOperator };

// A notification; an empty one is not called.
using TKelEngineEvent = std::function<void(TKelVextalEngine&)>;

// Errors raised inside the engine carry the message that the user sees ("Division by Zero"):
// EKelEngineError, of the word arithmetic (KelWordErrors.h).

using TKelWordVector = std::vector<TKelWord>;

// The notifications, each called with the engine; an empty one is not called. A handler may
// replace its own notification while it runs. They belong to the engine's owner, not to its
// state: a snapshot of the state (SaveState) leaves them out, and restoring one keeps them.
struct TKelEngineEvents {
  TKelEngineEvent OnHistoryChange;      // after every history line appended
  TKelEngineEvent OnDisplayChange;      // every time the display text is set
  TKelEngineEvent OnError;              // at the end of the error procedure
  TKelEngineEvent OnMemoryChange;       // the memory or the way it is shown changed
  TKelEngineEvent OnBaseDisplayChange;  // the base changed
  TKelEngineEvent OnBitSizeChange;      // the word size changed (also when Dec sets 64 bits)
  TKelEngineEvent OnSpacingChange;      // the grouping changed
  TKelEngineEvent OnSizeChangeChange;   // the size-change mode changed

  // No part of the state: two engines are alike whatever their owners listen with.
  bool operator==(const TKelEngineEvents&) const { return true; }
};

// What is derived from the state on demand: the Oct and Bin forms, derived from the Hex
// form when first asked for, and the word the Hex form was last set to, whose digits are
// written when first read. A snapshot carries them along (its Hex form written), but two
// states that differ only here are the same state.
struct TKelEngineScratch {
  std::string fValueOct, fValueBin;
  bool fOctDerived = false, fBinDerived = false;
  TKelUInt128 fHexWord = 0;
  bool fHexIsWord = false;   // the Hex form stands for fHexWord's digits at its size
  bool fHexPending = false;  // and they are still to be written

  bool operator==(const TKelEngineScratch&) const { return true; }
};

// The engine. The current number is the typed number while one is being entered, else the top
// operand, else 0. A new engine is in its creation state; the owner calls AllClear right after.
// Numbers become text and back only through the routines of KelKitConvert; the engine keeps
// the typed number as text in the current base, and reckons with the pure functions of
// KelKitWordMath. Its parts live in one file per concern, as the private part shows.
class TKelVextalEngine : public TKelEngineEvents, private TKelEngineScratch {
 public:
  TKelVextalEngine();

  // The display text, grouped as the spacing is now ("Error!" as it is).
  std::string GetDisplayStr();
  // The text the display would show for Value entered now (InputValue), grouped likewise.
  std::string GetDisplayStrOf(TKelWord Value);
  // The current number's value (a typed word below 64 bits reads unsigned).
  TKelWord GetDisplayValue();
  // The current number in hexadecimal (an operand's whole pattern), in hex groups.
  std::string GetDisplayValueHex();
  // The same in octal, in octal groups.
  std::string GetDisplayValueOct();
  // The same in binary, in binary groups.
  std::string GetDisplayValueBin();
  // The word the display shows, its low word-size bits: the value shown, or the typed text's.
  // False for the error display.
  bool GetDisplayWord(TKelUInt128& Word);
  // A value as the decimal display would show it now: in the current reading, at the word size
  // Dec works at.
  std::string GetDecimalText(TKelWord Value);
  // The message of the last error, kept until AllClear.
  std::string GetLastError();
  // What wrapped in the last operation: the carry and overflow of +, - and * in their
  // reductions and of SHL. Every operation sets them afresh; a change of base or grouping
  // that evaluates nothing, MC and the setters of plain settings leave them.
  TKelWordFlags GetFlags();

  // Pushes a number given as text in the current base; shows nothing, writes no line.
  void InputString(const std::string& Value);
  // Pushes a whole number (pasted, transferred, replayed), shows it, writes its line. A value
  // computed elsewhere (the expression line) brings the flags of its computation along.
  void InputValue(TKelWord Value, TKelWordFlags Flags = {});
  // Types one digit (in Dec also a sign); a character the base rejects is ignored.
  void InputDigit(char16_t Digit);
  // Takes back the last typed character.
  void InputBackspace();
  // Opens a bracket; digits typed just before are dropped, a lone "-" negates it.
  void InputLeftBracket();
  // Closes a bracket, reducing back to its "(" (everything, when there is none).
  void InputRightBracket();

  // Evaluates what is pending and shows the result, but writes no "=" or result line.
  void DoResult();
  // The "=" key: DoResult, then the lines "=" and the result for the paper trail.
  void DoEquals();
  // B + A (B the left operand, A the right); each operator reduces what precedence allows.
  void DoAdd();
  // B - A.
  void DoSubtract();
  // B * A.
  void DoMultiply();
  // B / A, truncated toward zero; "Division by Zero" when A's word is 0.
  void DoDivide();
  // MOD: the remainder of B / A, with the sign of B.
  void DoMod();
  // B and A, bitwise.
  void DoAnd();
  // B or A.
  void DoOr();
  // B xor A.
  void DoXor();
  // not (B xor A).
  void DoXnor();
  // not (B or A).
  void DoNor();
  // not (B and A).
  void DoNand();
  // Negates the current number at once.
  void DoNeg();
  // Bitwise not: waits for its operand with prefix functions on, else acts at once.
  void DoNot();
  // A word function of the operation catalogue (KelKitOperations), acting at once on the
  // current number as NOT does without prefix functions, but on 0 when there is none (so that
  // the bit counts of an empty calculator count the zero shown); writes the row's line.
  void DoWordFunction(const TKelOpDef& Op);
  // Shifts the current number left by Bits, taken between 1 and 64.
  void DoShl(int32_t Bits);
  // Shifts it right by Bits, 1 to 64, filling the top as the shift mode says (as designed: at
  // 8 and 16 bits the word's top bit fills in, at 32 and 64 bits zeros).
  void DoShr(int32_t Bits);
  // Rotates it left by Bits, 1 to 64, modulo the word size.
  void DoRol(int32_t Bits);
  // Rotates it right by Bits, 1 to 64, modulo the word size.
  void DoRor(int32_t Bits);

  // Changes the base, converting the number shown (Dec sets 64 bits); notifies, writes a line.
  void SetBaseDisplay(TKelBaseDisplay Mode);
  // Expression replay's copy-back: the base; no line of its own, no notice but the display's.
  void SetBaseDisplay2(TKelBaseDisplay Mode);
  // The current base.
  TKelBaseDisplay GetBaseDisplay();
  // "Bin", "Dec", "Hex" or "Oct".
  std::string GetBaseDisplayStr();
  // Changes the word size, applying the size-change mode; notifies, writes a line.
  void SetBitSize(TKelBitSize Mode);
  // Expression replay's copy-back: the size; no size-change mode, own line or notice but display's.
  void SetBitSize2(TKelBitSize Mode);
  // The current word size.
  TKelBitSize GetBitSize();
  // "8 bits", "16 bits", "32 bits" or "64 bits".
  std::string GetBitSizeStr();
  // Changes the digit grouping, regroups the display and evaluates what is pending.
  void SetSpacing(TKelProgSpacing Mode);
  // The current grouping.
  TKelProgSpacing GetSpacing();
  // "No Spacing", "Byte Spacing", "Word Spacing" or "DWord Spacing".
  std::string GetSpacingStr();
  // Chooses what the next word size change does to the current number; nothing else.
  void SetSizeChange(TKelProgSizeChange Mode);
  // The current size-change mode.
  TKelProgSizeChange GetSizeChange();
  // "Clear", "Truncate" or "Extend".
  std::string GetSizeChangeStr();

  // Clears stacks, typed number, last error and history; memory and modes stay.
  void AllClear();
  // Clears only the number being typed.
  void ClearDisplay();

  // MC: memory := 0.
  void MemoryClear();
  // M+: DoResult, then the memory plus the result (all 64 bits, wrapping).
  void MemoryAdd();
  // M-: DoResult, then the memory minus the result.
  void MemorySubtract();
  // MR: the memory replaces the typed number and is pushed as an operand.
  void MemoryRecall();
  // Loads the memory (from the settings at start); no history line.
  void SetMemory(TKelWord Value);
  // The memory as the memory display shows it (in Dec all 64 bits).
  std::string GetMemoryContents();
  // The memory, all its bits.
  TKelWord GetMemoryValue();

  // Whether NOT waits for its operand or acts at once; only stored.
  void SetPrefixFunctions(bool Value);
  // Whether NOT is a prefix function.
  bool GetPrefixFunctions();
  // Operator precedence on, or strictly left to right; only stored.
  void SetPrecedence(bool Value);
  // Whether operator precedence is on.
  bool GetPrecedence();
  // Whether the memory keys also write the memory's contents as a line; only stored.
  void SetMemoryHistory(bool Value);
  // Whether the memory keys write the memory line.
  bool GetMemoryHistory();
  // Reads the word as unsigned, or as signed: the decimal texts and the decimal reading, and
  // division and mod. The word itself stays, so switching back and forth loses nothing; in
  // Dec the number shown, or the number being typed, is written again in the new reading.
  // A change writes "Unsigned" or "Signed" and redraws the memory.
  void SetUnsigned(bool Value);
  // Whether the word reads as unsigned.
  bool GetUnsigned();
  // Whether Dec keeps the word size (else a change to Dec sets 64 bits); only stored.
  void SetDecKeepsSize(bool Value);
  bool GetDecKeepsSize();
  // Every mode at once, as a fresh engine takes them: nothing converted, no line, no notice.
  // Meant for an engine just made or cleared (AllClear follows it).
  void SetModes(const TKelEngineModes& Modes);
  TKelEngineModes GetModes();
  // What SHR fills the word's top with; only stored.
  void SetShiftMode(TKelShiftMode Mode);
  // The current shift mode.
  TKelShiftMode GetShiftMode();
  // "As Designed", "Logical" or "Arithmetic".
  std::string GetShiftModeStr();

  // Empties the history lines, not notified: the paper trail keeps its own.
  void ClearHistory();
  // Whether the operations write their history lines (and notify OnHistoryChange for each);
  // on in a new engine. An engine whose lines nobody reads, a replay's, turns it off. It
  // belongs to the owner, as the notifications do: a snapshot leaves it out.
  void SetKeepHistory(bool Value);
  bool GetKeepHistory();
  // Puts the read position of GetNextHistoryEntry before the first line.
  void HistoryStart();
  // The line after the read position, as written, advancing it; empty after the last.
  std::string GetNextHistoryEntry();
  // Line Index from 0, value lines regrouped as now; std::out_of_range beyond the last.
  std::string GetHistoryEntry(uint16_t Index);
  // The newest line, regrouped like GetHistoryEntry; empty when there is none.
  std::string GetLastHistoryEntry();
  // The kind of line Index; std::out_of_range beyond the last.
  TKelHistoryKind GetHistoryKind(uint16_t Index);
  // The newest line's kind, however many lines there are; hkNone when there is none.
  TKelHistoryKind GetLastHistoryKind();
  // The number of history lines.
  int32_t GetHistoryLength();
  // The read position of GetNextHistoryEntry; -1 before the first line.
  int32_t GetHistoryPosition();
  // Moves the read position; outside the lines GetNextHistoryEntry reads nothing.
  void SetHistoryPosition(int32_t Value);
  // Writes the separator line that marks off what follows in the paper trail.
  void PaperLine();

  // The most characters of a decimal text shown.
  uint8_t GetMaxDisplayLength();
  // Sets that length; only stored.
  void SetMaxDisplayLength(uint8_t Value);

  // A snapshot of the whole state: every value member, whatever members the engine has, but
  // neither the notifications nor the history lines and their switch (the record the paper trail is
  // written from, which keeps its lines as the trail does). Restoring one calls no notification:
  // the owner shows the restored state itself.
  TKelEngineState SaveState();
  void RestoreState(const TKelEngineState& State);

 private:
  // The value forms and the display text (KelKitVextalEngine.cpp).
  // The display text and the number it stands for; ShowTyped shows the typed text.
  void SetDisplay(const std::string& Text, TKelWord Shown);
  void ShowTyped();
  void DisplayZero();
  std::string ZeroText() const;
  // The one place where digits are grouped: every text that leaves the engine as shown goes
  // through here, and nothing inside the engine holds grouped digits.
  std::string Grouped(std::string Text, TKelBaseDisplay Base) const;
  std::string UngroupedForm(TKelBaseDisplay Base);
  void ParseValue();
  void ParseValueAt(TKelBitSize Size);
  std::string TypedHexText(TKelBaseDisplay Base) const;
  TKelWord TypedDecValue() const;
  bool TypedFits(const std::string& Text) const;
  bool TypedWord(TKelBitSize Size, TKelUInt128& Word) const;
  void SetHexForm(std::string HexDigits, TKelBitSize Size);
  void SetHexWord(TKelUInt128 Word, TKelBitSize Size);
  const std::string& HexForm();
  void SetWordForms(TKelWord V, TKelBitSize Size);
  const std::string& ValueOct();
  const std::string& ValueBin();
  static std::string OctWordForm(const std::string& HexWord, TKelBitSize Size);
  static std::string BinWordForm(const std::string& HexWord, TKelBitSize Size);
  const std::string& CurrentForm();
  void ShowCurrentForm();
  void SetCurrentValue(TKelWord V);
  std::string ValueToText(TKelWord V);
  std::string DecText(TKelWord V) const;  // the decimal text of V in the current reading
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
  void PushOperand(TKelWord V);
  void PushOperator(char16_t Code);
  void CommitValue();
  void DoOperator(char16_t Code, const TKelOpDef& Op);
  bool HigherPrecedence(char16_t New, char16_t Top) const;
  void ReduceTop();
  bool TakeSource(TKelWord& Source);
  void FinishUnary(TKelWord R);
  void ApplyWordFunction(TKelWordFunction Function, const TKelOpDef& Op, bool ZeroWithoutSource);
  void DoShift(const TKelOpDef& Op, TKelWord (*Shift)(TKelBitSize, TKelWord, int), int32_t Bits,
               TKelWordFlags (*Flags)(TKelBitSize, TKelWord, int) = nullptr);

  // The modes (KelKitVextalEngineModes.cpp).
  void ConvertValueText(TKelBaseDisplay From, TKelBaseDisplay To);
  void ExtendCurrent(TKelBitSize OldSize);
  void FitValues();

  // Memory and history (KelKitVextalEngineMemory.cpp).
  // A value line keeps its digits ungrouped and the group size it was written with; it is
  // grouped when read, as written or as the display is now.
  struct TKelHistoryLine {
    std::string Text;
    TKelHistoryKind Kind;
    int WrittenGroup = 0;
    bool operator==(const TKelHistoryLine&) const = default;
  };
  void AddHistory(std::string Line, TKelHistoryKind Kind, int WrittenGroup = 0);
  void AddHistory(const TKelOpDef& Op);  // the operation's own line
  void AddHistoryValue(TKelWord V);
  std::string Regrouped(const TKelHistoryLine& Line) const;
  const TKelHistoryLine& HistoryLine(uint16_t Index) const;
  void MemoryLine();

  // Snapshots (KelKitVextalEngine.cpp): what a snapshot leaves out, moved aside and back.
  struct TKelEngineRecord;
  TKelEngineRecord TakeRecord();
  void PutRecord(TKelEngineRecord&& Record);
  friend class TKelEngineState;
  // Equal value members; the notifications and the scratch count as equal.
  bool operator==(const TKelVextalEngine&) const = default;

  std::string fValue;
  TKelWord fValue64 = 0;  // the typed number's value (the name is the calculator's oldest)
  // fValueOct and fValueBin (the scratch) are derived from fValueHex at fFormsSize.
  std::string fValueHex;
  TKelBitSize fFormsSize = eb64Bits;

 protected:  // the tests' probes read the stacks
  std::string fDisplayValue;
  bool fShowsTyped = false;  // the display is the typed text, else it stands for fShownValue
  TKelWord fShownValue = 0;
  std::string fLastError;
  char16_t fLastCh = u' ';
  TKelBaseDisplay fBaseDisplay = bdHex;
  TKelBitSize fBitSize = eb64Bits;
  TKelProgSpacing fSpacing = psNone;
  TKelProgSizeChange fSizeChange = pscClear;
  TKelWord fMemory = 0;
  int32_t fOperandN = -1;
  TKelWordVector fOperandStack;
  int32_t fOperatorN = -1;
  std::vector<char16_t> fOperatorStack;
  bool fPrefixFunctions = true;
  bool fPrecedence = true;
  bool fMemoryHistory = false;
  bool fUnsigned = false;
  TKelShiftMode fShiftMode = smAsDesigned;
  bool fDecKeepsSize = false;
  std::vector<TKelHistoryLine> fHistoryStack;
  int32_t fLastHistoryAccess = -1;
  bool fKeepHistory = true;
  uint8_t fMaxCharLen = 26;
  TKelWordFlags fFlags;
};

// A snapshot of an engine's state (TKelVextalEngine::SaveState): a copy of its value members,
// equal to another when the engines would behave alike from here on.
class TKelEngineState {
 public:
  TKelEngineState() = default;
  bool operator==(const TKelEngineState& Other) const { return fEngine == Other.fEngine; }

 private:
  friend class TKelVextalEngine;
  explicit TKelEngineState(const TKelVextalEngine& Engine) : fEngine(Engine) {}
  TKelVextalEngine fEngine;  // without notifications or history
};
