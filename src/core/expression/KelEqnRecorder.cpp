#include "core/expression/KelEqnRecorder.h"

#include "core/text/KelKitConvert.h"
#include "core/text/KelKitLiterals.h"

namespace {

bool EndsWith(const std::string& Text, std::string_view Tail) {
  return !Tail.empty() && std::string_view(Text).ends_with(Tail);
}

bool EndsWithDecimalDigit(const std::string& Text) {
  return !Text.empty() && Text.back() >= '0' && Text.back() <= '9';
}

}  // namespace

void TKelEqnRecorder::Clear(TKelBitSize Size, TKelBaseDisplay Base, bool Unsigned,
                            TKelShiftMode Shift) {
  fText = EqnOpeningBitsText(Size);
  AddBaseWord(Base);
  if (Unsigned) AddUnsignedWord(true);
  if (Shift != smAsDesigned) AddShiftModeWord(Shift);
}

void TKelEqnRecorder::AddOp(TKelEqnOp Op, int32_t Bits) {
  fText += EqnText(Op);
  if (EqnTakesCount(Op)) {
    fText += std::to_string(Bits);
    fText += ' ';
  }
}

void TKelEqnRecorder::AddDigit(char Digit) {
  fText += Digit;
}

void TKelEqnRecorder::AddValue(int64_t Value, TKelBaseDisplay Base, bool Unsigned,
                               TKelBitSize Size) {
  switch (Base) {
    case bdBin:
      fText += HexToBinText(Int64ToHexText(Value));
      break;
    case bdOct:
      fText += HexToOctText(Int64ToHexText(Value));
      break;
    case bdHex:
      fText += Int64ToHexText(Value);
      break;
    default:
      fText += Unsigned ? WordUnsignedDecText(Value, Size) : Int64ToDecText(Value);
      break;
  }
}

void TKelEqnRecorder::AddBaseWord(TKelBaseDisplay Base) {
  fText += EqnBaseText(Base);
}

void TKelEqnRecorder::AddBitsWord(TKelBitSize Size) {
  fText += EqnBitsText(Size);
}

void TKelEqnRecorder::AddUnsignedWord(bool Unsigned) {
  fText += EqnUnsignedText(Unsigned);
}

void TKelEqnRecorder::AddShiftModeWord(TKelShiftMode Mode) {
  fText += EqnShiftModeText(Mode);
}

void TKelEqnRecorder::TrimByClear(std::string_view Thousands, std::string_view Decimal) {
  for (;;) {
    if (EndsWithDecimalDigit(fText))
      fText.pop_back();
    else if (EndsWith(fText, Thousands))
      fText.erase(fText.size() - Thousands.size());
    else if (EndsWith(fText, Decimal))
      fText.erase(fText.size() - Decimal.size());
    else
      break;
  }
}

void TKelEqnRecorder::TrimByBackspace() {
  if (EndsWithDecimalDigit(fText)) fText.pop_back();
}
