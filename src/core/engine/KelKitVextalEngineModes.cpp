// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modes: base, word size with its size-change mode, digit grouping, and their texts.
#include "core/engine/KelKitVextalEngine.h"

#include <algorithm>
#include <utility>

#include "core/engine/KelKitEngineModes.h"
#include "core/engine/KelKitEngineTexts.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"
#include "core/word/KelKitWordMath.h"

using namespace KelEngineTexts;

namespace {

// A hand-edited configuration file may hold any ordinal; the nearest member is taken.
template <class TEnum>
TEnum ClampMode(TEnum Mode, int Last) {
  return static_cast<TEnum>(std::clamp(static_cast<int>(Mode), 0, Last));
}

}  // namespace

// ---- Base ---------------------------------------------------------------------------------------

void TKelVextalEngine::ConvertValueText(TKelBaseDisplay From, TKelBaseDisplay To) {
  std::string hex = TypedHexText(From);
  fBaseDisplay = To;
  switch (To) {
    case bdHex:
      fValue = std::move(hex);
      break;
    case bdOct:
      fValue = HexToOctText(hex);
      break;
    case bdBin:
      fValue = HexToBinText(hex);
      break;
    default:
      fValue = ValueToText(KelWordFit(TKelWord::FromBits(HexDigitsBits(hex)), fBitSize));
      break;
  }
}

void TKelVextalEngine::SetBaseDisplay(TKelBaseDisplay Mode) {
  Mode = ClampMode(Mode, bdOct);
  if (Mode == fBaseDisplay) return;
  const TKelBaseDisplay old = fBaseDisplay;
  const bool pending = IsOperatorEntered(fLastCh);
  if (!pending) DoResult();
  fValue = fDisplayValue;
  if (pending) {
    fValue.clear();
    fDisplayValue.clear();  // shows the new base's zero
    fShowsTyped = false;
    fShownValue = 0;
  } else if (fValue.find(kErrorDisplay) != std::string::npos) {
    // The error display is no number: the new base starts from zero.
    fValue.clear();
  } else {
    ConvertValueText(old, Mode);
  }
  fBaseDisplay = Mode;
  Notify(OnBaseDisplayChange);
  ParseValue();
  if (Mode == bdDec) {
    const TKelBitSize size = KelSizeInBase(fBitSize, Mode, fDecKeepsSize);
    if (size != fBitSize) fFlags = {};  // what wrapped at the old size fits in 64 bits
    fBitSize = size;
    Notify(OnBitSizeChange);
  }
  if (!pending) ShowCurrentForm();
  AddHistory(kBaseTexts[Mode], hkWord);
  Notify(OnMemoryChange);
}

void TKelVextalEngine::SetBaseDisplay2(TKelBaseDisplay Mode) {
  Mode = ClampMode(Mode, bdOct);
  if (Mode == fBaseDisplay) return;
  const TKelBaseDisplay old = fBaseDisplay;
  DoResult();
  fValue = fDisplayValue;
  if (fValue.find(kErrorDisplay) != std::string::npos)
    fValue.clear();
  else
    ConvertValueText(old, Mode);
  fBaseDisplay = Mode;
  ParseValue();
  ShowCurrentForm();
}

TKelBaseDisplay TKelVextalEngine::GetBaseDisplay() {
  return fBaseDisplay;
}

std::string TKelVextalEngine::GetBaseDisplayStr() {
  return kBaseTexts[fBaseDisplay];
}

// ---- Word size ----------------------------------------------------------------------------------

// A negative number keeps its sign bit: it moves to the top of the new word, the bits below the
// smaller size's top bit stay, and anything in between is 0.
void TKelVextalEngine::ExtendCurrent(TKelBitSize OldSize) {
  const bool typed = !fValue.empty();
  TKelWord v;
  if (typed) {
    ParseValueAt(OldSize);
    v = fValue64;
  } else if (fOperandN >= 0) {
    v = fOperandStack[fOperandN];
  } else {
    return;
  }
  // A number whose top bit is clear is left as with pscTruncate.
  if (!WordValue(v, OldSize).IsNegative()) return;
  const TKelWord r = WordExtend(v, OldSize, fBitSize);
  SetWordForms(r, fBitSize);
  fValue64 = KelWordFit(TKelWord::FromBits(HexDigitsBits(HexForm())), fBitSize);
  if (typed)
    fValue = fBaseDisplay == bdDec ? DecText(r) : CurrentForm();
  else
    fOperandStack[fOperandN] = r;
}

// Values wider than the new size keeps (a 128-bit word's, at 64 bits and below) keep their low
// bits, so that every value is one of its size (KelWordFit).
void TKelVextalEngine::FitValues() {
  for (int32_t i = 0; i <= fOperandN; ++i)
    fOperandStack[i] = KelWordFit(fOperandStack[i], fBitSize);
  fValue64 = KelWordFit(fValue64, fBitSize);
  fShownValue = KelWordFit(fShownValue, fBitSize);
  fMemory = KelWordFit(fMemory, fBitSize);
}

void TKelVextalEngine::SetBitSize(TKelBitSize Mode) {
  Mode = ClampMode(Mode, kKelLargestSize);
  if (Mode == fBitSize) return;
  const TKelBitSize old = fBitSize;
  fBitSize = Mode;
  if (KelValueBits(Mode) < KelValueBits(old)) FitValues();
  fFlags = {};  // the word is another one now
  Notify(OnBitSizeChange);
  switch (fSizeChange) {
    case pscClear:
      AllClear();
      break;
    case pscExtend:
      ExtendCurrent(old);
      break;
    default:
      break;
  }
  AddHistory(std::string(KelWordSize(Mode).Text), hkWord);
  ShowCurrentForm();
  Notify(OnMemoryChange);
  DoResult();
}

void TKelVextalEngine::SetBitSize2(TKelBitSize Mode) {
  Mode = ClampMode(Mode, kKelLargestSize);
  if (Mode == fBitSize) return;
  const TKelBitSize old = fBitSize;
  fBitSize = Mode;
  if (KelValueBits(Mode) < KelValueBits(old)) FitValues();
  fFlags = {};
  ShowCurrentForm();
  DoResult();
}

TKelBitSize TKelVextalEngine::GetBitSize() {
  return fBitSize;
}

std::string TKelVextalEngine::GetBitSizeStr() {
  return std::string(KelWordSize(fBitSize).Text);
}

// ---- Spacing and size-change mode ---------------------------------------------------------------

void TKelVextalEngine::SetSpacing(TKelProgSpacing Mode) {
  Mode = ClampMode(Mode, psDWord);
  if (Mode == fSpacing) return;
  fSpacing = Mode;
  Notify(OnSpacingChange);
  if (fBaseDisplay == bdDec)
    SetDisplay(ValueToText(fValue64), fValue64);
  else
    SetDisplay(UngroupedForm(fBaseDisplay), GetDisplayValue());
  Notify(OnMemoryChange);
  DoResult();
}

TKelProgSpacing TKelVextalEngine::GetSpacing() {
  return fSpacing;
}

std::string TKelVextalEngine::GetSpacingStr() {
  return kSpacingTexts[fSpacing];
}

void TKelVextalEngine::SetSizeChange(TKelProgSizeChange Mode) {
  Mode = ClampMode(Mode, pscExtend);
  if (Mode == fSizeChange) return;
  fSizeChange = Mode;
  Notify(OnSizeChangeChange);
}

TKelProgSizeChange TKelVextalEngine::GetSizeChange() {
  return fSizeChange;
}

std::string TKelVextalEngine::GetSizeChangeStr() {
  return kSizeChangeTexts[fSizeChange];
}
