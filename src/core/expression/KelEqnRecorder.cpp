// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/KelEqnRecorder.h"

#include <algorithm>
#include <utility>

#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"
#include "core/text/KelKitLiterals.h"

namespace {

// Beyond this many characters of its own a picture starts a new shared text, so that a
// picture costs little and a new shared text is made only now and then.
constexpr size_t kMaxOwnText = 4096;

// The first range is cut to the shorter length, so the comparison never runs past the end of B.
size_t CommonPrefix(std::string_view A, std::string_view B) {
  const auto [a, b] = std::mismatch(A.begin(), A.begin() + std::min(A.size(), B.size()), B.begin());
  return size_t(a - A.begin());
}

// An empty tail must answer false: every string ends with it, and TrimByClear would then cut
// nothing and loop forever.
bool EndsWith(const std::string& Text, std::string_view Tail) {
  return !Tail.empty() && std::string_view(Text).ends_with(Tail);
}

bool EndsWithDecimalDigit(const std::string& Text) {
  return !Text.empty() && Text.back() >= '0' && Text.back() <= '9';
}

}  // namespace

// ---- pictures -----------------------------------------------------------------------------------

std::string TKelEqnState::Text() const {
  // The shared text may be longer than this picture needs, so only its first fKept characters are
  // taken.
  std::string text;
  text.reserve(Size());
  if (fBase) text.append(*fBase, 0, fKept);
  text += fTail;
  return text;
}

bool TKelEqnState::operator==(const TKelEqnState& Other) const {
  if (Size() != Other.Size() || fNumber != Other.fNumber) return false;
  // With the same shared text and the same kept length the beginnings are equal, so the tails
  // decide. Otherwise equal texts may be split at different places, and both have to be built.
  if (fBase == Other.fBase && fKept == Other.fKept) return fTail == Other.fTail;
  return Text() == Other.Text();
}

TKelEqnState TKelEqnRecorder::SaveState() {
  // Renewing the shared text copies everything once, after which the tail is empty. Pictures saved
  // before keep the older text alive through their own pointers.
  if (fText.size() - fBaseKept > kMaxOwnText) {
    fBase = std::make_shared<const std::string>(fText);
    fBaseKept = fText.size();
  }
  TKelEqnState state;
  state.fBase = fBase;
  state.fKept = fBaseKept;
  state.fTail = fText.substr(fBaseKept);
  state.fNumber = fNumber;
  return state;
}

// The shared text and its kept length come back together with the text they describe, so the next
// SaveState can cut its tail at fBaseKept.
void TKelEqnRecorder::RestoreState(const TKelEqnState& State) {
  fText = State.Text();
  fBase = State.fBase;
  fBaseKept = State.fKept;
  fNumber = State.fNumber;
}

void TKelEqnRecorder::SetText(std::string Text) {
  // Must run before the move, while fText is still the old text. Only what both texts begin with
  // can still be shared: if 5 characters were kept and the texts part after 3, fBaseKept falls to
  // 3.
  if (fBase) fBaseKept = std::min(fBaseKept, CommonPrefix(fText, Text));
  fText = std::move(Text);
  fNumber = 0;
}

void TKelEqnRecorder::Cut(size_t Size) {
  // Size must not exceed the text's length, or the subtraction wraps. The characters cut come off
  // the number first: a number of 3 less 1 leaves 2, and a cut beyond the number leaves 0.
  const size_t cut = fText.size() - Size;
  fText.erase(Size);
  fBaseKept = std::min(fBaseKept, Size);
  fNumber = fNumber > cut ? fNumber - cut : 0;
}

// ---- the texts of the keys ----------------------------------------------------------------------

void TKelEqnRecorder::Clear(TKelBitSize Size, TKelBaseDisplay Base, bool Unsigned,
                            TKelShiftMode Shift) {
  fText = EqnOpeningBitsText(Size);
  // Nothing of the old shared text is counted on any more, so the next picture holds the new text
  // as its own tail until it passes kMaxOwnText.
  fBaseKept = 0;
  fNumber = 0;
  AddBaseWord(Base);
  if (Unsigned) AddUnsignedWord(true);
  if (Shift != smAsDesigned) AddShiftModeWord(Shift);
}

void TKelEqnRecorder::AddOp(TKelEqnOp Op, int32_t Bits) {
  // An operator ends the number, and so does a shift count written below: its digits are not part
  // of fNumber.
  fNumber = 0;
  fText += EqnText(Op);
  if (EqnTakesCount(Op)) {
    fText += std::to_string(Bits);
    fText += ' ';
  }
}

void TKelEqnRecorder::AddDigit(char Digit) {
  fText += Digit;
  ++fNumber;
}

void TKelEqnRecorder::AddValue(TKelWord Value, TKelBaseDisplay Base, bool Unsigned,
                               TKelBitSize Size) {
  // After the digits typed before it, as the keys recorded both: one number at the end.
  const size_t before = fText.size();
  // The first three bases go through the hex text, and only the decimal form looks at Unsigned.
  switch (Base) {
    case bdBin:
      fText += HexToBinText(ValueHexText(Value, Size));
      break;
    case bdOct:
      fText += HexToOctText(ValueHexText(Value, Size));
      break;
    case bdHex:
      fText += ValueHexText(Value, Size);
      break;
    default:
      fText += Unsigned ? WordUnsignedDecText(Value, Size) : SignedDecText(Value);
      break;
  }
  // Adds to the count instead of setting it: two typed digits followed by the value 1F make a
  // number of 4 characters.
  fNumber += fText.size() - before;
}

void TKelEqnRecorder::AddBaseWord(TKelBaseDisplay Base) {
  fText += EqnBaseText(Base);
  fNumber = 0;
}

void TKelEqnRecorder::AddBitsWord(TKelBitSize Size) {
  fText += EqnBitsText(Size);
  fNumber = 0;
}

void TKelEqnRecorder::AddUnsignedWord(bool Unsigned) {
  fText += EqnUnsignedText(Unsigned);
  fNumber = 0;
}

void TKelEqnRecorder::AddShiftModeWord(TKelShiftMode Mode) {
  fText += EqnShiftModeText(Mode);
  fNumber = 0;
}

void TKelEqnRecorder::TrimByClear(std::string_view Thousands, std::string_view Decimal) {
  // Digits and separators may alternate, so the tests start over after each cut: with "," as
  // Thousands, 1,234 goes completely. Each pass removes at least one character, so the loop ends.
  for (;;) {
    if (EndsWithDecimalDigit(fText))
      Cut(fText.size() - 1);
    else if (EndsWith(fText, Thousands))
      Cut(fText.size() - Thousands.size());
    else if (EndsWith(fText, Decimal))
      Cut(fText.size() - Decimal.size());
    else
      break;
  }
}

void TKelEqnRecorder::TrimByBackspace() {
  // A separator or a hex letter at the end stays, and the text is then unchanged.
  if (EndsWithDecimalDigit(fText)) Cut(fText.size() - 1);
}
