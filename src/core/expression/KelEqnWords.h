// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the expression text, read from the operation catalogue (KelKitOperations):
// what each keypad operation and each mode change writes into the text, the token the
// tokeniser makes of it, and the engine call the replay runs for that token. The recorder and
// the replay both read the catalogue's rows, so the words a button writes and the words the
// replay understands cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/KelKitOperations.h"
#include "core/word/KelKitGlobals.h"

// The text an operation appends ("+", " MOD ", " SHL "; a shift then adds its count and " ").
std::string_view EqnText(TKelEqnOp Op);
// The replay's token of the operation ('+', '\\', 'p' ...).
char EqnToken(TKelEqnOp Op);
// True for the shifts and rotations, which take a bit count.
bool EqnTakesCount(TKelEqnOp Op);
// Runs the operation on an engine; `Bits` is the count of a shift or rotation.
void RunEqnOp(TKelVextalEngine& Engine, TKelEqnOp Op, int32_t Bits = 0);

// " Bin " ... " Oct ", as a base change records it.
std::string_view EqnBaseText(TKelBaseDisplay Base);
// " Bits8 " ... " Bits64 ", as a size change records it.
std::string_view EqnBitsText(TKelBitSize Size);
// The opening word of a new text: the size's word in small letters and one blank, "bits64 ".
std::string EqnOpeningBitsText(TKelBitSize Size);
// " Unsigned " or " Signed ", as a change of the reading records it.
std::string_view EqnUnsignedText(bool Unsigned);
// " ShrDesigned ", " ShrLogical " or " ShrArithmetic ", as a change of the shift mode records it.
std::string_view EqnShiftModeText(TKelShiftMode Mode);
// The row of each token character, asked for every character the tokeniser reads and every
// token the replay runs: an operation's index, kModeRow plus a mode word's index, or kNoRow.
namespace KelEqnTokenRows {
inline constexpr int8_t kNoRow = -1;
inline constexpr int kModeRow = 64;  // rows from here on are mode words
inline constexpr auto kTokenRows = [] {
  std::array<int8_t, 128> rows{};
  rows.fill(kNoRow);
  for (size_t i = 0; i < kKelOpCount; ++i) rows[static_cast<size_t>(kKelOps[i].Token)] = int8_t(i);
  for (size_t i = 0; i < std::size(kKelModeWords); ++i)
    rows[static_cast<size_t>(kKelModeWords[i].Token)] = int8_t(kModeRow + int(i));
  return rows;
}();
static_assert(kKelOpCount <= kModeRow && kModeRow + std::size(kKelModeWords) <= 127,
              "the token index has room for every row");
inline int TokenRow(char Token) {
  const auto c = static_cast<unsigned char>(Token);
  return c < kTokenRows.size() ? kTokenRows[c] : kNoRow;
}
}  // namespace KelEqnTokenRows

// The mode word whose token this is; nullptr for any other character.
inline const TKelModeWordDef* EqnModeOfToken(char Token) {
  using namespace KelEqnTokenRows;
  const int row = TokenRow(Token);
  return row >= kModeRow ? &kKelModeWords[size_t(row - kModeRow)] : nullptr;
}
// The token of the mode word that Set(engine, Value) runs.
char EqnModeToken(void (*Set)(TKelVextalEngine&, int), int Value);

// The tokeniser's word list: the token of a word in small letters, ' ' and Known false for a
// word that is not in it; the empty word gives ' ' and counts as known.
char EqnWordToken(std::string_view Word, bool& Known);
// True for a character that is its own token in the text: "(", "+", "\" and the like.
inline bool EqnIsTokenChar(char Ch) {
  const bool letter = (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z');
  return !letter && KelEqnTokenRows::TokenRow(Ch) != KelEqnTokenRows::kNoRow;
}
// True for the token of a shift or rotation, which a count character follows.
inline bool EqnTokenTakesCount(char Token) {
  using namespace KelEqnTokenRows;
  const int row = TokenRow(Token);
  return row >= 0 && row < kModeRow && kKelOps[size_t(row)].TakesCount();
}

// Runs the token of an operator character, a word or a mode on an engine, as the replay does;
// `Count` is the count character's code after a shift or rotation token. False when the token
// is none of those (digits and blanks are the replay's own business).
bool RunEqnToken(TKelVextalEngine& Engine, char Token, int32_t Count);
