// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/KelEqnWords.h"

#include <algorithm>
#include <array>

namespace {

using namespace KelEqnTokenRows;

// The tokeniser's word list, built from the catalogue at compile time: a hash table whose
// every word sits at its hash's slot or a few after it. The tokeniser asks for every word and
// for every beginning of every number, so most questions are answered before any hashing: no
// word begins with a digit, and none is longer than the longest.
struct TKelWordSlot {
  std::string_view Word;
  char Token = ' ';
};
constexpr size_t kWordSlots = 128;  // a power of two, at least twice the words

constexpr size_t WordSlot(std::string_view Word) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (const char c : Word) h = (h ^ uint8_t(c)) * 16777619u;
  return h & (kWordSlots - 1);
}

template <class TEach>
constexpr void ForEachWord(TEach&& Each) {
  for (const TKelOpDef& op : kKelOps)
    for (std::string_view w : op.Words)
      if (!w.empty()) Each(w, op.Token);
  for (const TKelModeWordDef& m : kKelModeWords) Each(m.Word, m.Token);
}

constexpr auto kWordTable = [] {
  std::array<TKelWordSlot, kWordSlots> table{};
  ForEachWord([&](std::string_view w, char token) {
    size_t i = WordSlot(w);
    while (!table[i].Word.empty()) i = (i + 1) & (kWordSlots - 1);
    table[i] = {w, token};
  });
  return table;
}();

struct TKelWordShape {
  size_t Count = 0, Longest = 0;
  std::array<bool, 256> Starts{};  // the first characters of the words
};
constexpr TKelWordShape kWordShape = [] {
  TKelWordShape shape;
  ForEachWord([&](std::string_view w, char) {
    ++shape.Count;
    shape.Longest = std::max(shape.Longest, w.size());
    shape.Starts[uint8_t(w[0])] = true;
  });
  return shape;
}();
static_assert(2 * kWordShape.Count <= kWordSlots, "the word table has room to spare");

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
  return KelBase(Base).Recorded;
}

std::string_view EqnBitsText(TKelBitSize Size) {
  return KelWordSize(Size).Recorded;
}

std::string EqnOpeningBitsText(TKelBitSize Size) {
  return std::string(KelWordSize(Size).ModeWord) + ' ';
}

std::string_view EqnUnsignedText(bool Unsigned) {
  const TKelModeWordDef* m = KelModeWord(KelSetUnsignedWord, Unsigned ? 1 : 0);
  return m ? m->Recorded : std::string_view();
}

std::string_view EqnShiftModeText(TKelShiftMode Mode) {
  const TKelModeWordDef* m = KelModeWord(KelSetShiftWord, Mode);
  return m ? m->Recorded : std::string_view();
}

char EqnModeToken(void (*Set)(TKelVextalEngine&, int), int Value) {
  const TKelModeWordDef* m = KelModeWord(Set, Value);
  return m ? m->Token : ' ';
}

char EqnWordToken(std::string_view Word, bool& Known) {
  Known = true;
  if (Word.empty()) return ' ';
  if (Word.size() <= kWordShape.Longest && kWordShape.Starts[uint8_t(Word[0])]) {
    for (size_t i = WordSlot(Word); !kWordTable[i].Word.empty(); i = (i + 1) & (kWordSlots - 1))
      if (kWordTable[i].Word == Word) return kWordTable[i].Token;
  }
  Known = false;
  return ' ';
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
