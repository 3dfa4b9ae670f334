// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four bases as one table: what a digit of each stands for, its texts and words. The
// digit readers and writers, the expression's mode words, the keypad's enabled digits, the
// last-ten list's prefixes and the terminal twin's names read it.
#pragma once

#include <iterator>
#include <string_view>

#include "core/word/KelKitGlobals.h"

struct TKelBaseRow {
  TKelBaseDisplay Base;
  int Radix;                  // 2, 10, 16, 8
  int BitsPerDigit;           // 1, 3 or 4; 0 in Dec, which has no digit of its own bits
  char Letter;                // the last-ten list's prefix letter: "H: 00FF"
  std::string_view Text;      // the selector's and the trail's text: "Hex"
  std::string_view ModeWord;  // the expression's and the twin's word: "hex"
  std::string_view Recorded;  // what a base change appends to the expression: " Hex "
  char Token;                 // the replay's token of that word
};

// clang-format off
inline constexpr TKelBaseRow kKelBases[] = {
    // base  radix bits letter text   word   recorded  token
    {bdBin,   2,   1,   'B',   "Bin", "bin", " Bin ",  't'},
    {bdDec,  10,   0,   'D',   "Dec", "dec", " Dec ",  's'},
    {bdHex,  16,   4,   'H',   "Hex", "hex", " Hex ",  'r'},
    {bdOct,   8,   3,   'O',   "Oct", "oct", " Oct ",  'u'},
};
// clang-format on
inline constexpr int kKelBaseCount = int(std::size(kKelBases));

constexpr bool BasesInOrder() {
  for (int i = 0; i < kKelBaseCount; ++i)
    if (kKelBases[i].Base != i) return false;
  return true;
}
static_assert(BasesInOrder(), "one row per base, in the order of TKelBaseDisplay");

// A base read from outside (a file, an ordinal) is taken as the nearest row.
constexpr TKelBaseDisplay KelClampBase(int Base) {
  return Base < 0                ? bdBin
         : Base >= kKelBaseCount ? TKelBaseDisplay(kKelBaseCount - 1)
                                 : TKelBaseDisplay(Base);
}
// The row of a base; an ordinal past the table reads the last row.
constexpr const TKelBaseRow& KelBase(TKelBaseDisplay Base) {
  return kKelBases[unsigned(Base) < unsigned(kKelBaseCount) ? unsigned(Base)
                                                            : unsigned(kKelBaseCount - 1)];
}
// The number base: 2, 8, 16 or 10.
constexpr int RadixOf(TKelBaseDisplay Base) {
  return KelBase(Base).Radix;
}
// The bits one digit stands for: 1 in Bin, 3 in Oct, 4 in Hex; 0 in Dec.
constexpr int BitsPerDigit(TKelBaseDisplay Base) {
  return KelBase(Base).BitsPerDigit;
}
// A digit of the base, in either case ("f" is a Hex digit); no sign, no blank. (Inline: the
// engine asks it of every digit typed.)
constexpr bool IsDigitOfBase(char32_t Ch, TKelBaseDisplay Base) {
  const int radix = RadixOf(Base);
  if (Ch >= U'0' && Ch <= U'9') return int(Ch - U'0') < radix;
  if (Ch >= U'A' && Ch <= U'Z') return int(Ch - U'A') + 10 < radix;
  if (Ch >= U'a' && Ch <= U'z') return int(Ch - U'a') + 10 < radix;
  return false;
}
