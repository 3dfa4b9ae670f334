#include "core/expression/KelEqnWords.h"

#include <array>

namespace {

constexpr int8_t kNoRow = -1;
constexpr int kModeRow = 64;  // rows from here on are mode words

// The row of each token character: an operation's index, kModeRow plus a mode word's index,
// or kNoRow.
constexpr auto kTokenRows = [] {
  std::array<int8_t, 128> rows{};
  rows.fill(kNoRow);
  for (size_t i = 0; i < kKelOpCount; ++i) rows[static_cast<size_t>(kKelOps[i].Token)] = int8_t(i);
  for (size_t i = 0; i < std::size(kKelModeWords); ++i)
    rows[static_cast<size_t>(kKelModeWords[i].Token)] = int8_t(kModeRow + int(i));
  return rows;
}();
static_assert(kKelOpCount <= kModeRow && kModeRow + std::size(kKelModeWords) <= 127,
              "the token index has room for every row");

int TokenRow(char Token) {
  const auto c = static_cast<unsigned char>(Token);
  return c < kTokenRows.size() ? kTokenRows[c] : kNoRow;
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string_view EqnText(TKelEqnOp Op) {
  return KelOp(Op).Recorded;
}

char EqnToken(TKelEqnOp Op) {
  return KelOp(Op).Token;
}

bool EqnTakesCount(TKelEqnOp Op) {
  return KelOp(Op).TakesCount();
}

void RunEqnOp(TKelVextalEngine& Engine, TKelEqnOp Op, int32_t Bits) {
  const TKelOpDef& d = KelOp(Op);
  switch (d.Call.Kind) {
    case TKelOpCall::kPlain:
      (Engine.*d.Call.Plain)();
      break;
    case TKelOpCall::kCounted:
      (Engine.*d.Call.Counted)(Bits);
      break;
    case TKelOpCall::kWord:
      Engine.DoWordFunction(d);
      break;
  }
}

std::string_view EqnBaseText(TKelBaseDisplay Base) {
  const TKelModeWordDef* m = KelModeWord(KelSetBaseWord, Base);
  return m ? m->Recorded : std::string_view();
}

std::string_view EqnBitsText(TKelBitSize Size) {
  const TKelModeWordDef* m = KelModeWord(KelSetBitsWord, Size);
  return m ? m->Recorded : std::string_view();
}

std::string EqnOpeningBitsText(TKelBitSize Size) {
  const TKelModeWordDef* m = KelModeWord(KelSetBitsWord, Size);
  return m ? std::string(m->Word) + ' ' : std::string();
}

std::string_view EqnUnsignedText(bool Unsigned) {
  const TKelModeWordDef* m = KelModeWord(KelSetUnsignedWord, Unsigned ? 1 : 0);
  return m ? m->Recorded : std::string_view();
}

std::string_view EqnShiftModeText(TKelShiftMode Mode) {
  const TKelModeWordDef* m = KelModeWord(KelSetShiftWord, Mode);
  return m ? m->Recorded : std::string_view();
}

const TKelModeWordDef* EqnModeOfToken(char Token) {
  const int row = TokenRow(Token);
  return row >= kModeRow ? &kKelModeWords[size_t(row - kModeRow)] : nullptr;
}

char EqnModeToken(void (*Set)(TKelVextalEngine&, int), int Value) {
  const TKelModeWordDef* m = KelModeWord(Set, Value);
  return m ? m->Token : ' ';
}

char EqnWordToken(std::string_view Word, bool& Known) {
  Known = true;
  if (Word.empty()) return ' ';
  for (const TKelOpDef& op : kKelOps)
    for (std::string_view w : op.Words)
      if (w == Word) return op.Token;
  for (const TKelModeWordDef& m : kKelModeWords)
    if (m.Word == Word) return m.Token;
  Known = false;
  return ' ';
}

bool EqnIsTokenChar(char Ch) {
  return !IsLetter(Ch) && TokenRow(Ch) != kNoRow;
}

bool EqnTokenTakesCount(char Token) {
  const int row = TokenRow(Token);
  return row >= 0 && row < kModeRow && kKelOps[size_t(row)].TakesCount();
}

bool RunEqnToken(TKelVextalEngine& Engine, char Token, int32_t Count) {
  const int row = TokenRow(Token);
  if (row == kNoRow) return false;
  if (row < kModeRow) {
    RunEqnOp(Engine, kKelOps[size_t(row)].Op, Count);
  } else {
    const TKelModeWordDef& m = kKelModeWords[size_t(row - kModeRow)];
    m.Set(Engine, m.Value);
  }
  return true;
}
