// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelKitDigits.h"

#include <charconv>

#include "core/word/KelKitWordMath.h"
#include "core/text/KelKitConvert.h"

std::string DigitsOf(uint64_t Value, TKelBaseDisplay Base, int MinDigits) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, Value, RadixOf(Base)).ptr;
  std::string text(buffer, end);
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return PadLeftTo(text, '0', MinDigits);
}

std::string WordDigits(int64_t V, TKelBaseDisplay Base, TKelBitSize Size) {
  return DigitsOf(WordPattern(V, Size), Base, WordDigitCount(Base, Size));
}

int DigitGroupSize(TKelBaseDisplay Base, TKelProgSpacing Spacing) {
  const int bytes = Spacing == psByte ? 1 : Spacing == psWord ? 2 : Spacing == psDWord ? 4 : 0;
  // Per byte of the spacing: two hex digits, eight binary ones, three octal ones.
  switch (Base) {
    case bdBin:
      return 8 * bytes;
    case bdHex:
      return 2 * bytes;
    case bdOct:
      return 3 * bytes;
    default:
      return 0;
  }
}

std::string GroupedDigits(std::string Digits, int GroupSize) {
  if (GroupSize <= 0) return Digits;
  return GroupFromRight(Digits, GroupSize, " ");
}
