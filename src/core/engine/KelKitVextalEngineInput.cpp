// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing: digits and signs, backspace, whole values, and the two clears.
#include "core/engine/KelKitVextalEngine.h"

#include <algorithm>
#include <utility>

#include "core/engine/KelKitEngineModes.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"

namespace {

bool IsSign(char c) {
  return c == '+' || c == '-';
}

// Small letters have become capitals already; Dec also takes the signs.
bool ValidInBase(char16_t Ch, TKelBaseDisplay Base) {
  return IsDigitOfBase(Ch, Base) || (Base == bdDec && (Ch == u'+' || Ch == u'-'));
}

}  // namespace

// ---- Input --------------------------------------------------------------------------------------

void TKelVextalEngine::InputChar(char16_t Ch) {
  if (Ch >= u'a' && Ch <= u'z') Ch = static_cast<char16_t>(Ch - u'a' + u'A');
  if (!ValidInBase(Ch, fBaseDisplay)) return;
  fFlags = {};  // a number typed is no result
  const char c = static_cast<char>(Ch);
  // Only zeros at the very start go: after a sign they stay ("-0" then "5" shows "-05"),
  // which reads as the same number.
  std::string t = fValue;
  if (!t.empty() && t[0] == '0') t.erase(0, std::min(t.find_first_not_of('0'), t.size()));
  if (IsSign(c)) {
    t.insert(t.begin(), c);
  } else {
    const int limit = fBaseDisplay == bdDec
                          ? KelWordSize(KelSizeInBase(fBitSize, bdDec, fDecKeepsSize)).DecDigits()
                          : WordDigitCount(fBaseDisplay, fBitSize);
    if (static_cast<int>(t.size()) < limit) t += c;
  }
  // Two signs in a row cancel: "--" and "-+" leave none, "+-" leaves "-", and "++" leaves "+"
  // (otherwise the text would read as zero whatever digits follow): a leading "+" goes alone,
  // a leading "-" takes the next sign with it.
  if (t.size() >= 2 && IsSign(t[0]) && IsSign(t[1])) t.erase(0, t[0] == '+' ? 1 : 2);
  // The display never shows a number the word does not hold: a character that would take
  // the typed number past the word's range is not taken.
  if (TypedFits(t)) fValue = std::move(t);
  ShowTyped();
  fLastCh = Ch;
}

void TKelVextalEngine::InputDigit(char16_t Digit) {
  InputChar(Digit);
  if (GetDisplayValue() == 0) fValue = (!fValue.empty() && fValue[0] == '-') ? "-0" : "0";
}

void TKelVextalEngine::InputBackspace() {
  if (fValue.empty()) return;
  fFlags = {};
  fValue.pop_back();
  ShowTyped();
}

void TKelVextalEngine::InputString(const std::string& Value) {
  fFlags = {};
  Guarded([&] {
    fValue = Value;
    ParseValue();
    // A stray character in a Hex text is found by the conversion to the other forms.
    ValueOct();
    ValueBin();
    fValue.clear();
    PushOperand(fValue64);
    fLastCh = u' ';
  });
}

void TKelVextalEngine::InputValue(TKelWord Value, TKelWordFlags Flags) {
  Value = KelWordFit(Value, fBitSize);
  fFlags = {};
  Guarded([&] {
    SetCurrentValue(Value);
    fValue.clear();
    PushOperand(Value);
    fLastCh = u' ';
    if (fKeepHistory) AddHistory(fDisplayValue, hkValue);
    fFlags = Flags;
  });
}

void TKelVextalEngine::ClearDisplay() {
  fFlags = {};
  fLastCh = u' ';
  fValue.clear();
  fValue64 = 0;
  SetWordForms(0, fBitSize);
  DisplayZero();
}

void TKelVextalEngine::AllClear() {
  fOperandN = -1;
  fOperatorN = -1;
  fValue.clear();
  fValue64 = 0;
  // The forms follow the value, so a later "show the forms as they stand" shows zero.
  SetWordForms(0, fBitSize);
  DisplayZero();
  fLastError.clear();
  fLastCh = u' ';
  fFlags = {};
  ClearHistory();
}
