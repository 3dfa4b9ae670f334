// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/KelKitOperations.h"

namespace {

constexpr bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
constexpr bool IsDigitToken(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Every token of both tables, in one list.
constexpr auto kTokens = [] {
  std::array<char, kKelOpCount + std::size(kKelModeWords)> t{};
  size_t n = 0;
  for (const TKelOpDef& op : kKelOps) t[n++] = op.Token;
  for (const TKelModeWordDef& m : kKelModeWords) t[n++] = m.Token;
  return t;
}();

constexpr bool TokensAreUsable() {
  for (size_t i = 0; i < kTokens.size(); ++i) {
    const char c = kTokens[i];
    // A token is one printable character that no number contains.
    if (static_cast<unsigned char>(c) <= 32 || static_cast<unsigned char>(c) >= 127 ||
        IsDigitToken(c))
      return false;
    for (size_t j = i + 1; j < kTokens.size(); ++j)
      if (kTokens[j] == c) return false;
  }
  return true;
}
static_assert(TokensAreUsable(), "each token is one printable character, no digit, used once");

constexpr bool IsWord(std::string_view w) {
  if (w.empty()) return false;
  for (char c : w)
    if (!IsLower(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// Word i of both tables, counting the operations' words first; empty past the last and
// for an operation's unused place.
constexpr std::string_view WordAt(size_t i) {
  if (i < 2 * kKelOpCount) return kKelOps[i / 2].Words[i % 2];
  i -= 2 * kKelOpCount;
  return i < std::size(kKelModeWords) ? kKelModeWords[i].Word : std::string_view();
}
constexpr size_t kWordPlaces = 2 * kKelOpCount + std::size(kKelModeWords);

constexpr bool WordsAreUsable() {
  for (size_t i = 0; i < kWordPlaces; ++i) {
    const std::string_view w = WordAt(i);
    if (w.empty()) {
      if (i >= 2 * kKelOpCount) return false;  // every mode has its word
      continue;
    }
    if (!IsWord(w)) return false;
    for (size_t j = i + 1; j < kWordPlaces; ++j)
      if (WordAt(j) == w) return false;
  }
  return true;
}
static_assert(WordsAreUsable(), "each word is small letters or digits, known once");

constexpr bool RowsAreWhole() {
  for (size_t i = 0; i < kKelOpCount; ++i) {
    const TKelOpDef& op = kKelOps[i];
    if (static_cast<size_t>(op.Op) != i) return false;
    // Exactly the rows that write no line have no history text.
    if (op.History.empty() != (op.Kind == hkNone)) return false;
    if (op.TakesCount() && op.Kind == hkNone) return false;
  }
  return true;
}
static_assert(RowsAreWhole(), "each row in its place, with a history text of its kind");

// A word function's name in the C language: small letters and digits, one row's alone.
constexpr bool CNamesAreUsable() {
  for (size_t i = 0; i < kKelOpCount; ++i) {
    const TKelOpCall& a = kKelOps[i].Call;
    if (a.Kind != TKelOpCall::kWord) continue;
    if (!IsWord(a.CName) || !IsLower(a.CName[0])) return false;
    for (size_t j = i + 1; j < kKelOpCount; ++j)
      if (kKelOps[j].Call.Kind == TKelOpCall::kWord && kKelOps[j].Call.CName == a.CName)
        return false;
  }
  return true;
}
static_assert(CNamesAreUsable(), "each word function has a C name of its own");

}  // namespace

void KelSetBaseWord(TKelVextalEngine& Engine, int Base) {
  Engine.SetBaseDisplay(static_cast<TKelBaseDisplay>(Base));
}

void KelSetBitsWord(TKelVextalEngine& Engine, int Size) {
  Engine.SetBitSize(static_cast<TKelBitSize>(Size));
}

void KelSetUnsignedWord(TKelVextalEngine& Engine, int On) {
  Engine.SetUnsigned(On != 0);
}

void KelSetShiftWord(TKelVextalEngine& Engine, int Mode) {
  Engine.SetShiftMode(static_cast<TKelShiftMode>(Mode));
}
