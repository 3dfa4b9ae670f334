// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Words in the test framework's messages: in decimal, and in hexadecimal for their bits.
#pragma once

#include <ostream>
#include <string>

#include "core/word/KelWord.h"

inline std::string KelWordTestText(TKelUInt128 Bits) {
  std::string hex;
  do {
    hex.insert(hex.begin(), "0123456789ABCDEF"[unsigned(Bits & 15)]);
    Bits >>= 4;
  } while (Bits != 0);
  return "0x" + hex;
}

inline void PrintTo(const TKelWord& Word, std::ostream* Os) {
  if (Word.FitsInt64())
    *Os << Word.Int64();
  else
    *Os << (Word.IsNegative() ? "-" : "")
        << KelWordTestText(Word.IsNegative() ? TKelUInt128(0) - Word.Bits() : Word.Bits());
}
