// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelKitLiterals.h"

#include "core/bits/KelBitsText.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"
#include "core/text/KelKitNumberReader.h"

TKelWord PastedTextToValue(const std::string& Text, TKelBaseDisplay Base, bool) {
  return KelReadNumber(Text, Base);
}

std::string WordLiteralText(TKelWord V, TKelBitSize Size, TKelCopyAs Form) {
  const TKelBitsLines lines = BitsLines(V, Size);
  const int bits = WordBits(Size);
  switch (Form) {
    case TKelCopyAs::Hex:
      return "0x" + lines[TKelBitsLine::Hex];
    case TKelCopyAs::CLiteral: {
      if (bits <= 64)
        return "0x" + lines[TKelBitsLine::Hex] + std::string(KelWordSize(Size).CLiteralSuffix);
      const std::string& hex = lines[TKelBitsLine::Hex];
      const std::string high = hex.substr(0, hex.size() - 16), low = hex.substr(hex.size() - 16);
      return "(__extension__ (unsigned __int128)0x" + high + "ull << 64 | 0x" + low + "ull)";
    }
    case TKelCopyAs::SignedDec: {
      // The most negative word of 64 bits and more: its digits alone are no signed constant
      // in C, which reads them as a value too large before it negates them.
      const TKelWord value = WordValue(V, Size);
      const TKelWord most = WordValue(TKelWord::FromBits(TKelUInt128{1} << (bits - 1)), Size);
      if (bits >= 64 && value == most)
        return "(-" + SignedDecText(TKelWord::FromInt128(-(value.Value() + 1))) + " - 1)";
      return lines[TKelBitsLine::Signed];
    }
    case TKelCopyAs::UnsignedDec:
      return lines[TKelBitsLine::Unsigned] + "u";
    case TKelCopyAs::Bin:
      return "0b" + lines[TKelBitsLine::Bin];
    case TKelCopyAs::Oct:
      return "0o" + lines[TKelBitsLine::Oct];
    default:
      return "0" + lines[TKelBitsLine::Oct];
  }
}

std::string WordUnsignedDecText(TKelWord V, TKelBitSize Size) {
  return DigitsOf(WordPattern(V, Size), bdDec);
}
