// Recording what the buttons enter as the expression text.
#include <QLocale>

#include "core/text/KelKitConvert.h"
#include "ui/mainwindow/KelCalcs.h"

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return !tail.empty() && text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool EndsWithDecimalDigit(const std::string& text) {
  return !text.empty() && text.back() >= '0' && text.back() <= '9';
}

}  // namespace

// The opening size word is in small letters, unlike the one a later size change records.
void TKelCalcForm::ClearEqn() {
  static const char* const kBits[] = {"bits8 ", "bits16 ", "bits32 ", "bits64 "};
  const int bits = fCalcEngine->GetBitSize();
  Eqn = (bits >= 0 && bits < 4) ? kBits[bits] : "";
  AddEqnBaseWord();
}

void TKelCalcForm::AddEqnBaseWord() {
  static const char* const kBases[] = {" Bin ", " Dec ", " Hex ", " Oct "};
  const int base = fCalcEngine->GetBaseDisplay();
  if (base >= 0 && base < 4) Eqn += kBases[base];
}

void TKelCalcForm::AddEqnBitWord() {
  static const char* const kBits[] = {" Bits8 ", " Bits16 ", " Bits32 ", " Bits64 "};
  const int bits = fCalcEngine->GetBitSize();
  if (bits >= 0 && bits < 4) Eqn += kBits[bits];
}

void TKelCalcForm::AddEqn(const std::string& text) {
  Eqn += text;
}

void TKelCalcForm::AddEqnValue(int64_t value) {
  switch (fCalcEngine->GetBaseDisplay()) {
    case bdBin:
      Eqn += HexToBinText(Int64ToHexText(value));
      break;
    case bdOct:
      Eqn += HexToOctText(Int64ToHexText(value));
      break;
    case bdHex:
      Eqn += Int64ToHexText(value);
      break;
    default:
      Eqn += Int64ToDecText(value);
      break;
  }
}

// Digits and number separators at the end belong to the number just cleared; the letters
// A to F are left, as they may end a word.
void TKelCalcForm::TrimEqnByClear() {
  const std::string thousands = ThousandSeparator();
  const std::string decimal = QLocale().decimalPoint().toStdString();
  for (;;) {
    if (EndsWithDecimalDigit(Eqn))
      Eqn.pop_back();
    else if (EndsWith(Eqn, thousands))
      Eqn.erase(Eqn.size() - thousands.size());
    else if (EndsWith(Eqn, decimal))
      Eqn.erase(Eqn.size() - decimal.size());
    else
      break;
  }
}

void TKelCalcForm::TrimEqnByBackspace() {
  if (EndsWithDecimalDigit(Eqn)) Eqn.pop_back();
}
