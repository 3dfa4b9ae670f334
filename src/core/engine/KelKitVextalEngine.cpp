// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's state: creation, the value forms and the display text, the display getters,
// the plain settings, the notifications and the error procedure.
#include "core/engine/KelKitVextalEngine.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "core/engine/KelKitEngineTexts.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"
#include "core/text/KelKitLiterals.h"

using namespace KelEngineTexts;

namespace {

constexpr size_t kInitialStackRoom = 10;

bool HasBlank(const std::string& Text) {
  return std::any_of(Text.begin(), Text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

const std::string& ControlAndSpace() {
  static const std::string set = [] {
    std::string s;
    for (int c = 0; c <= 32; ++c) s += static_cast<char>(c);
    return s;
  }();
  return set;
}

// The digits of the word's low word-size bits in Bin, Oct or Hex, as many as the word has,
// written over Out's characters.
void WriteWordDigits(std::string& Out, TKelUInt128 Word, TKelBaseDisplay Base, TKelBitSize Size) {
  const int perDigit = BitsPerDigit(Base);
  const unsigned mask = (1u << perDigit) - 1;
  const size_t n = size_t(WordDigitCount(Base, Size));
  if (Out.size() != n) Out.resize(n);
  Word &= WordMask(WordBits(Size));
  // Words of 64 bits or fewer in the cheaper 64-bit shifts.
  if (WordBits(Size) <= 64) {
    uint64_t w = uint64_t(Word);
    for (size_t i = n; i-- > 0; w >>= perDigit) Out[i] = "0123456789ABCDEF"[unsigned(w) & mask];
    return;
  }
  for (size_t i = n; i-- > 0; Word >>= perDigit) Out[i] = "0123456789ABCDEF"[unsigned(Word) & mask];
}

// The digits of a typed text of a base of 2, 8 or 16 (capital letters), the bits of each shifted
// in from the right; false at any other character.
template <class U>
bool GatherDigits(const std::string& Text, int Shift, U& Value) {
  const unsigned radix = 1u << Shift;
  U v = 0;
  for (const char c : Text) {
    const unsigned d = c >= '0' && c <= '9'   ? unsigned(c - '0')
                       : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10)
                                              : radix;
    if (d >= radix) return false;
    v = U(v << Shift) | d;
  }
  Value = v;
  return true;
}

// The magnitude and sign of a typed decimal text: a sign, then digits; false when the digits
// pass 128 bits.
bool DecimalMagnitude(const std::string& Text, TKelUInt128& Magnitude, bool& Negative) {
  size_t i = 0;
  Negative = false;
  if (i < Text.size() && (Text[i] == '-' || Text[i] == '+')) Negative = Text[i++] == '-';
  TKelUInt128 m = 0;
  for (; i < Text.size() && Text[i] >= '0' && Text[i] <= '9'; ++i) {
    const unsigned d = unsigned(Text[i] - '0');
    if (m > (~TKelUInt128{0} - d) / 10) return false;
    m = m * 10 + d;
  }
  Magnitude = m;
  return true;
}

// Text cut or zero-padded on the left to exactly Width characters, copying only when it must.
std::string FitTo(std::string Text, int Width) {
  const size_t w = static_cast<size_t>(Width);
  if (Text.size() == w) return Text;
  return Text.size() > w ? RightPart(Text, Width) : PadLeftTo(Text, '0', Width);
}

}  // namespace

// ---- Creation -----------------------------------------------------------------------------------

TKelVextalEngine::TKelVextalEngine()
    : fDisplayValue("00000000"),
      fOperandStack(kInitialStackRoom, 0),
      fOperatorStack(kInitialStackRoom, u' ') {}

// ---- Snapshots ----------------------------------------------------------------------------------

struct TKelVextalEngine::TKelEngineRecord {
  TKelEngineEvents Events;
  std::vector<TKelHistoryLine> History;
  int32_t HistoryAccess = -1;
  bool KeepHistory = true;
};

// Moved, not copied: a long history costs a snapshot nothing.
TKelVextalEngine::TKelEngineRecord TKelVextalEngine::TakeRecord() {
  TKelEngineRecord r{std::exchange(static_cast<TKelEngineEvents&>(*this), TKelEngineEvents{}),
                     std::exchange(fHistoryStack, {}), std::exchange(fLastHistoryAccess, -1),
                     std::exchange(fKeepHistory, true)};
  return r;
}

void TKelVextalEngine::PutRecord(TKelEngineRecord&& Record) {
  static_cast<TKelEngineEvents&>(*this) = std::move(Record.Events);
  fHistoryStack = std::move(Record.History);
  fLastHistoryAccess = Record.HistoryAccess;
  fKeepHistory = Record.KeepHistory;
}

TKelEngineState TKelVextalEngine::SaveState() {
  HexForm();  // states compare by their value members' text
  TKelEngineRecord record = TakeRecord();
  try {
    TKelEngineState state(*this);
    PutRecord(std::move(record));
    return state;
  } catch (...) {
    PutRecord(std::move(record));
    throw;
  }
}

void TKelVextalEngine::RestoreState(const TKelEngineState& State) {
  TKelVextalEngine copy = State.fEngine;  // before anything here changes
  TKelEngineRecord record = TakeRecord();
  *this = std::move(copy);
  PutRecord(std::move(record));
}

// ---- Notifications and the error procedure ------------------------------------------------------

void TKelVextalEngine::Notify(const TKelEngineEvent& Event) {
  if (!Event) return;
  // Call a copy: a handler may replace its own notification while it runs.
  const TKelEngineEvent Handler = Event;
  Handler(*this);
}

void TKelVextalEngine::ErrorProcedure(const std::string& Message) {
  AllClear();
  SetDisplay(kErrorDisplay, 0);
  fLastError = Message;
  AddHistory(kErrorLine, hkMark);
  Notify(OnError);
}

// ---- Value forms and display text ---------------------------------------------------------------

void TKelVextalEngine::SetDisplay(const std::string& Text, TKelWord Shown) {
  fDisplayValue = Text;
  fShowsTyped = false;
  fShownValue = Shown;
  Notify(OnDisplayChange);
}

void TKelVextalEngine::ShowTyped() {
  fDisplayValue = fValue;
  fShowsTyped = true;
  Notify(OnDisplayChange);
}

std::string TKelVextalEngine::ZeroText() const {
  if (fBaseDisplay == bdDec) return LeftPart("0", fMaxCharLen);
  return RepeatChar('0', WordDigitCount(fBaseDisplay, fBitSize));
}

std::string TKelVextalEngine::Grouped(std::string Text, TKelBaseDisplay Base) const {
  return GroupedDigits(std::move(Text), DigitGroupSize(Base, fSpacing));
}

void TKelVextalEngine::DisplayZero() {
  SetDisplay(ZeroText(), 0);
}

// The Oct and Bin word forms are derived from the Hex word form, and only when someone asks
// for them: most keys in Hex or Dec never need them, and the derivation is the dearest step.
void TKelVextalEngine::SetHexForm(std::string HexDigits, TKelBitSize Size) {
  fValueHex = FitTo(std::move(HexDigits), WordDigitCount(bdHex, Size));
  fFormsSize = Size;
  fOctDerived = false;
  fBinDerived = false;
  fHexIsWord = false;
  fHexPending = false;
}

// The same for a word: its low word-size bits, as hex digits once someone reads them (the
// number being typed is read at every digit, its text seldom). A word the form already holds
// leaves it as it is, the derived forms too.
void TKelVextalEngine::SetHexWord(TKelUInt128 Word, TKelBitSize Size) {
  Word = WordPattern(TKelWord::FromBits(Word), Size);
  if (fHexIsWord && fHexWord == Word && fFormsSize == Size) return;
  fFormsSize = Size;
  fOctDerived = false;
  fBinDerived = false;
  fHexWord = Word;
  fHexIsWord = true;
  fHexPending = true;
}

// The Hex word form, its digits written over the old form's characters when they are still to
// be written, a byte's two digits at a time.
const std::string& TKelVextalEngine::HexForm() {
  if (!fHexPending) return fValueHex;
  static constexpr auto kPairs = [] {
    std::array<char, 512> pairs{};
    for (int b = 0; b < 256; ++b) {
      pairs[size_t(2 * b)] = "0123456789ABCDEF"[b >> 4];
      pairs[size_t(2 * b + 1)] = "0123456789ABCDEF"[b & 0xF];
    }
    return pairs;
  }();
  constexpr int kDigits = kKelMaxWordBits / 4;
  const size_t n = size_t(WordDigitCount(bdHex, fFormsSize));
  char digits[kDigits];
  // Eight bytes at a time, the high half only for a word that has one.
  uint64_t rest = uint64_t(fHexWord);
  for (int i = kDigits - 2; i >= kDigits - 16; i -= 2, rest >>= 8)
    std::memcpy(digits + i, &kPairs[(rest & 0xFF) * 2], 2);
  if (n > 16) {
    rest = uint64_t(fHexWord >> 64);
    for (int i = kDigits - 18; i >= 0; i -= 2, rest >>= 8)
      std::memcpy(digits + i, &kPairs[(rest & 0xFF) * 2], 2);
  }
  if (fValueHex.size() != n) fValueHex.resize(n);
  std::memcpy(fValueHex.data(), digits + kDigits - n, n);
  fHexPending = false;
  return fValueHex;
}

// A form that stands for a word is that word's digits; one read from a text (a pasted one)
// is derived from the text, which may refuse.
const std::string& TKelVextalEngine::ValueOct() {
  if (!fOctDerived) {
    if (fHexIsWord)
      WriteWordDigits(fValueOct, fHexWord, bdOct, fFormsSize);
    else
      fValueOct = OctWordForm(HexForm(), fFormsSize);
    fOctDerived = true;
  }
  return fValueOct;
}

const std::string& TKelVextalEngine::ValueBin() {
  if (!fBinDerived) {
    if (fHexIsWord)
      WriteWordDigits(fValueBin, fHexWord, bdBin, fFormsSize);
    else
      fValueBin = BinWordForm(HexForm(), fFormsSize);
    fBinDerived = true;
  }
  return fValueBin;
}

// The hex word form's own digits give at least as many octal digits as the word needs.
std::string TKelVextalEngine::OctWordForm(const std::string& HexWord, TKelBitSize Size) {
  return FitTo(HexToOctText(HexWord), WordDigitCount(bdOct, Size));
}

std::string TKelVextalEngine::BinWordForm(const std::string& HexWord, TKelBitSize Size) {
  return FitTo(HexToBinText(HexWord), WordDigitCount(bdBin, Size));
}

void TKelVextalEngine::SetWordForms(TKelWord V, TKelBitSize Size) {
  SetHexWord(V.Bits(), Size);
}

void TKelVextalEngine::ParseValue() {
  ParseValueAt(fBitSize);
}

// The typed text read in Base, as hexadecimal digits.
std::string TKelVextalEngine::TypedHexText(TKelBaseDisplay Base) const {
  switch (Base) {
    case bdHex:
      // A pasted text may carry grouping blanks; they must not count as digits.
      return HasBlank(fValue) ? DeleteCharsInSet(fValue, ControlAndSpace()) : fValue;
    case bdOct:
      return OctToHexText(fValue);
    case bdBin:
      return BinToHexText(fValue);
    default:
      return ValueHexText(TypedDecValue(), fBitSize);
  }
}

// The typed decimal text's value in the current reading: as the 64-bit readers read it up
// to 64 bits, and wider words in their own width.
TKelWord TKelVextalEngine::TypedDecValue() const {
  if (KelValueBits(fBitSize) <= 64)
    return TKelWord(fUnsigned ? UnsignedDecTextToInt64(fValue) : DecTextToInt64(fValue));
  TKelUInt128 magnitude = 0;
  bool negative = false;
  DecimalMagnitude(fValue, magnitude, negative);
  return TKelWord::FromBits(negative ? TKelUInt128(0) - magnitude : magnitude);
}

// Whether a typed text stands for a number the word holds in the current reading: in Dec
// within the reading's range at the size in force there, in the other bases within the word.
bool TKelVextalEngine::TypedFits(const std::string& Text) const {
  if (fBaseDisplay == bdDec) {
    const int bits = WordBits(KelSizeInBase(fBitSize, bdDec, fDecKeepsSize));
    TKelUInt128 magnitude = 0;
    bool negative = false;
    if (!DecimalMagnitude(Text, magnitude, negative)) return false;
    const TKelUInt128 all = WordMask(bits), half = TKelUInt128{1} << (bits - 1);
    if (fUnsigned) return magnitude <= all;
    return negative ? magnitude <= half : magnitude < half;
  }
  const int shift = BitsPerDigit(fBaseDisplay);
  const TKelUInt128 mask = WordMask(WordBits(fBitSize));
  TKelUInt128 v = 0;
  for (const char c : Text) {
    const unsigned d = c <= '9' ? unsigned(c - '0') : unsigned(c - 'A' + 10);
    if (v > (mask >> shift)) return false;
    v = (v << shift) | d;
    if (v > mask) return false;
  }
  return true;
}

// The word of the typed text at Size, read straight from its digits: what its hex text cut or
// padded to the word reads as. A typed text holds nothing but capital digits of its base (Dec
// takes anything, as its reader does); any other text, a pasted one, takes the long way.
bool TKelVextalEngine::TypedWord(TKelBitSize Size, TKelUInt128& Word) const {
  // Digits above the word fall off the top, as the hex text's cut drops them; a word of up to
  // 64 bits is gathered in the cheaper 64-bit shifts.
  const int bits = WordBits(Size);
  if (bits > 64) {
    TKelUInt128 v = 0;
    if (fBaseDisplay == bdDec)
      v = TypedDecValue().Bits();
    else if (!GatherDigits(fValue, BitsPerDigit(fBaseDisplay), v))
      return false;
    Word = v & WordMask(bits);
    return true;
  }
  uint64_t v = 0;
  if (fBaseDisplay == bdDec)
    v = TypedDecValue().Low64();
  else if (!GatherDigits(fValue, BitsPerDigit(fBaseDisplay), v))
    return false;
  Word = v & (~uint64_t{0} >> (64 - bits));
  return true;
}

void TKelVextalEngine::ParseValueAt(TKelBitSize Size) {
  TKelUInt128 word;
  if (TypedWord(Size, word)) {
    SetHexWord(word, Size);
    fValue64 = KelWordFit(TKelWord::FromBits(word), Size);
    return;
  }
  SetHexForm(TypedHexText(fBaseDisplay), Size);
  fValue64 = KelWordFit(TKelWord::FromBits(HexDigitsBits(HexForm())), Size);
}

const std::string& TKelVextalEngine::CurrentForm() {
  switch (fBaseDisplay) {
    case bdBin:
      return ValueBin();
    case bdOct:
      return ValueOct();
    default:
      return HexForm();
  }
}

// The current number as the forms stand: its word form, or in Dec its decimal text.
void TKelVextalEngine::ShowCurrentForm() {
  if (fBaseDisplay == bdDec)
    SetDisplay(ValueToText(fValue64), fValue64);
  else
    SetDisplay(CurrentForm(), fValue64);
}

void TKelVextalEngine::SetCurrentValue(TKelWord V) {
  fValue64 = V;
  SetWordForms(V, fBitSize);
  ShowCurrentForm();
}

// Decimal that keeps the word size reads the word at its size; the calculator's own Dec reads
// the 64-bit value.
std::string TKelVextalEngine::DecText(TKelWord V) const {
  if (fUnsigned) return WordUnsignedDecText(V, fBitSize);
  return SignedDecText(fDecKeepsSize ? WordValue(V, fBitSize) : V);
}

std::string TKelVextalEngine::ValueToText(TKelWord V) {
  if (fBaseDisplay == bdDec) {
    // A word wider than 64 bits has room for all its decimal digits.
    const int longest = KelValueBits(fBitSize) > 64
                            ? std::max<int>(fMaxCharLen, KelWordSize(fBitSize).DecDigits())
                            : fMaxCharLen;
    return LeftPart(DecText(V), longest);
  }
  std::string form;
  WriteWordDigits(form, V.Bits(), fBaseDisplay, fBitSize);
  return form;
}

void TKelVextalEngine::ShowTop() {
  if (fOperandN >= 0)
    SetCurrentValue(fOperandStack[fOperandN]);
  else
    DisplayZero();
}

// ---- Display getters ----------------------------------------------------------------------------

std::string TKelVextalEngine::GetDisplayStr() {
  if (fDisplayValue == kErrorDisplay) return fDisplayValue;
  std::string s = DeleteAllOf(fDisplayValue, kBlank);
  return Grouped(s.empty() ? ZeroText() : std::move(s), fBaseDisplay);
}

std::string TKelVextalEngine::GetDisplayStrOf(TKelWord Value) {
  return Grouped(ValueToText(KelWordFit(Value, fBitSize)), fBaseDisplay);
}

TKelWord TKelVextalEngine::GetDisplayValue() {
  ParseValue();
  if (!fValue.empty()) return fValue64;
  if (fOperandN >= 0) return fOperandStack[fOperandN];
  return 0;
}

// The current number's digits in Hex, Oct or Bin: the typed word's form, or an operand's whole
// value; nothing when there is neither.
std::string TKelVextalEngine::UngroupedForm(TKelBaseDisplay Base) {
  ParseValue();
  if (!fValue.empty()) return Base == bdOct ? ValueOct() : Base == bdBin ? ValueBin() : HexForm();
  if (fOperandN < 0) return std::string();
  const std::string hex = ValueHexText(fOperandStack[fOperandN], fBitSize);
  return Base == bdOct ? HexToOctText(hex) : Base == bdBin ? HexToBinText(hex) : hex;
}

std::string TKelVextalEngine::GetDisplayValueHex() {
  return Grouped(UngroupedForm(bdHex), bdHex);
}

std::string TKelVextalEngine::GetDisplayValueOct() {
  return Grouped(UngroupedForm(bdOct), bdOct);
}

std::string TKelVextalEngine::GetDisplayValueBin() {
  return Grouped(UngroupedForm(bdBin), bdBin);
}

bool TKelVextalEngine::GetDisplayWord(TKelUInt128& Word) {
  if (fDisplayValue == kErrorDisplay) return false;
  TKelWord v = fShownValue;
  if (fShowsTyped) {
    // The typed digits' word as the engine takes it, at every word size; a text that is no
    // run of digits (a paste's) is read back.
    if (TypedWord(fBitSize, Word)) return true;
    try {
      v = TextToValue(fDisplayValue, fBaseDisplay, fUnsigned);
    } catch (const EKelConvertError&) {
      return false;
    }
  }
  Word = WordPattern(v, fBitSize);
  return true;
}

std::string TKelVextalEngine::GetDecimalText(TKelWord Value) {
  const TKelBitSize size = KelSizeInBase(fBitSize, bdDec, fDecKeepsSize);
  Value = KelWordFit(Value, size);
  if (fUnsigned) return WordUnsignedDecText(Value, size);
  return SignedDecText(fDecKeepsSize ? WordValue(Value, size) : Value);
}

std::string TKelVextalEngine::GetLastError() {
  return fLastError;
}

TKelWordFlags TKelVextalEngine::GetFlags() {
  return fFlags;
}

// ---- Plain settings -----------------------------------------------------------------------------

void TKelVextalEngine::SetPrefixFunctions(bool Value) {
  fPrefixFunctions = Value;
}
bool TKelVextalEngine::GetPrefixFunctions() {
  return fPrefixFunctions;
}
void TKelVextalEngine::SetPrecedence(bool Value) {
  fPrecedence = Value;
}
bool TKelVextalEngine::GetPrecedence() {
  return fPrecedence;
}
void TKelVextalEngine::SetMemoryHistory(bool Value) {
  fMemoryHistory = Value;
}
bool TKelVextalEngine::GetMemoryHistory() {
  return fMemoryHistory;
}
void TKelVextalEngine::SetUnsigned(bool Value) {
  if (Value == fUnsigned) return;
  if (fBaseDisplay == bdDec && fDisplayValue != kErrorDisplay) {
    if (!fValue.empty()) {
      // The typed number keeps its word and stays open. A text that reads as 0 ("-", "-0")
      // is left as it is, so that a sign typed before a bracket still negates it.
      ParseValue();
      fUnsigned = Value;
      if (fValue64 != 0) fValue = DecText(fValue64);
      ShowTyped();
    } else {
      fUnsigned = Value;
      if (!fDisplayValue.empty()) SetDisplay(ValueToText(fShownValue), fShownValue);
    }
  }
  fUnsigned = Value;
  AddHistory(Value ? kUnsignedLine : kSignedLine, hkWord);
  Notify(OnMemoryChange);
}
bool TKelVextalEngine::GetUnsigned() {
  return fUnsigned;
}
void TKelVextalEngine::SetShiftMode(TKelShiftMode Mode) {
  fShiftMode =
      static_cast<TKelShiftMode>(std::clamp(static_cast<int>(Mode), 0, kKelShiftModeCount - 1));
}
TKelShiftMode TKelVextalEngine::GetShiftMode() {
  return fShiftMode;
}
std::string TKelVextalEngine::GetShiftModeStr() {
  return kKelShiftModeTexts[fShiftMode];
}
void TKelVextalEngine::SetDecKeepsSize(bool Value) {
  fDecKeepsSize = Value;
}
bool TKelVextalEngine::GetDecKeepsSize() {
  return fDecKeepsSize;
}

void TKelVextalEngine::SetModes(const TKelEngineModes& Modes) {
  fBaseDisplay = static_cast<TKelBaseDisplay>(std::clamp(int(Modes.Base), 0, int(bdOct)));
  fDecKeepsSize = Modes.DecKeepsSize;
  fBitSize = KelSizeInBase(KelClampSize(Modes.Size), fBaseDisplay, fDecKeepsSize);
  fSpacing = static_cast<TKelProgSpacing>(std::clamp(int(Modes.Spacing), 0, int(psDWord)));
  fSizeChange =
      static_cast<TKelProgSizeChange>(std::clamp(int(Modes.SizeChange), 0, int(pscExtend)));
  fPrecedence = Modes.Precedence;
  fPrefixFunctions = Modes.PrefixFunctions;
  fUnsigned = Modes.Unsigned;
  SetShiftMode(Modes.ShiftMode);
  AllClear();
}

TKelEngineModes TKelVextalEngine::GetModes() {
  TKelEngineModes m;
  m.Base = fBaseDisplay;
  m.Size = fBitSize;
  m.Spacing = fSpacing;
  m.Precedence = fPrecedence;
  m.PrefixFunctions = fPrefixFunctions;
  m.SizeChange = fSizeChange;
  m.Unsigned = fUnsigned;
  m.ShiftMode = fShiftMode;
  m.DecKeepsSize = fDecKeepsSize;
  return m;
}

uint8_t TKelVextalEngine::GetMaxDisplayLength() {
  return fMaxCharLen;
}
void TKelVextalEngine::SetMaxDisplayLength(uint8_t Value) {
  fMaxCharLen = Value;
}
