// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelKitDigits.h"

#include "core/text/KelKitConvert.h"

// Writes words of up to 128 bits as digits and reads decimal and hexadecimal texts back. DigitsOf
// does the general conversion, while signed decimal and value hex hand 64-bit cases to the Int64
// routines, which obey the process-wide switches. Of the two readers, ReadSignedDecimal refuses a
// text with any stray character, whereas HexDigitsBits keeps what it read before one.
std::string DigitsOf(TKelUInt128 Value, TKelBaseDisplay Base, int MinDigits) {
  char buffer[kKelMaxWordBits];
  char* p = buffer + sizeof buffer;
  const unsigned radix = unsigned(RadixOf(Base));
  if (uint64_t(Value >> 64) == 0) {
    // The usual case, in the cheaper 64-bit division.
    uint64_t v = uint64_t(Value);
    // Digits come out lowest first, so the buffer fills from its end; testing after the first
    // digit makes 0 give "0".
    do {
      *--p = "0123456789ABCDEF"[v % radix];
      v /= radix;
    } while (v != 0);
  } else {
    do {
      *--p = "0123456789ABCDEF"[unsigned(Value % radix)];
      Value /= radix;
    } while (Value != 0);
  }
  std::string text(p, buffer + sizeof buffer);
  return PadLeftTo(text, '0', MinDigits);
}

std::string WordDigits(TKelWord V, TKelBaseDisplay Base, TKelBitSize Size) {
  return DigitsOf(WordPattern(V, Size), Base, WordDigitCount(Base, Size));
}

std::string SignedDecText(TKelWord V) {
  if (V.FitsInt64()) return Int64ToDecText(V.Int64());
  // Unsigned subtraction from 0 yields the magnitude even for -2^127, which has no positive
  // counterpart.
  const TKelUInt128 magnitude = V.IsNegative() ? TKelUInt128(0) - V.Bits() : V.Bits();
  return (V.IsNegative() ? "-" : "") + DigitsOf(magnitude, bdDec);
}

bool ReadSignedDecimal(std::string_view Text, TKelWord& Value) {
  const bool negative = !Text.empty() && Text[0] == '-';
  if (!Text.empty() && (Text[0] == '-' || Text[0] == '+')) Text.remove_prefix(1);
  if (Text.empty()) return false;
  // The magnitude may reach 2^127 for the most negative value.
  constexpr TKelUInt128 kTop = TKelUInt128{1} << 127;
  TKelUInt128 m = 0;
  for (const char c : Text) {
    if (c < '0' || c > '9') return false;
    const unsigned d = unsigned(c - '0');
    // Tested before multiplying, so m never passes 2^127: a final digit 8 is accepted exactly at
    // the limit, a 9 is not.
    if (m > (kTop - d) / 10) return false;
    m = m * 10 + d;
  }
  if (!negative && m == kTop) return false;
  // Value is written only on success; a refused text leaves it as it was.
  Value = TKelWord::FromBits(negative ? TKelUInt128(0) - m : m);
  return true;
}

std::string ValueHexText(TKelWord V, TKelBitSize Size) {
  if (KelValueBits(Size) <= 64) return Int64ToHexText(V.Int64());
  return DigitsOf(V.Bits() & WordMask(KelValueBits(Size)), bdHex);
}

TKelUInt128 HexDigitsBits(const std::string& Text) {
  // HexTextToInt64's reading, with room for 32 digits.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const size_t n = Text.size();
  const auto next = [&](size_t i) {
    while (i < n && blank(Text[i])) ++i;
    return i;
  };
  size_t start = next(0);
  if (start == n) return 0;
  const size_t second = next(start + 1);
  if (second < n && Text[start] == '0' && (Text[second] == 'x' || Text[second] == 'X'))
    start = next(second + 1);
  if (start < n && Text[start] == '$') ++start;
  // Up to this limit the top four bits are free, so another digit loses nothing. Leading zeros
  // keep acc at 0 and do not use up the 32 digits.
  constexpr TKelUInt128 kLimit = ~TKelUInt128{0} >> 4;
  TKelUInt128 acc = 0;
  for (size_t i = start; i < n; ++i) {
    const char c = Text[i];
    if (blank(c)) continue;
    const int d = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                         : -1;
    if (d < 0 || acc > kLimit) break;
    acc = acc * 16 + TKelUInt128(d);
  }
  return acc;
}

int DigitGroupSize(TKelBaseDisplay Base, TKelProgSpacing Spacing) {
  const int bytes = Spacing == psByte ? 1 : Spacing == psWord ? 2 : Spacing == psDWord ? 4 : 0;
  // Per byte of the spacing: two hex digits, eight binary ones, three octal ones; Dec is never
  // grouped.
  const int perDigit = BitsPerDigit(Base);
  // Octal needs its own case because 8 / 3 would give 2, too few digits for a byte. A word spacing
  // in Hex gives 2 * (8 / 4) = 4.
  return perDigit == 0 ? 0 : bytes * (perDigit == 3 ? 3 : 8 / perDigit);
}

std::string GroupedDigits(std::string Digits, int GroupSize) {
  if (GroupSize <= 0) return Digits;
  return GroupFromRight(Digits, GroupSize, " ");
}
