// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelKitLiterals.h"

#include "core/bits/KelBitsText.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"
#include "core/text/KelKitNumberReader.h"

namespace {

bool IsSeparator(char c) {
  return c == '\'' || c == '_';
}

bool IsWordChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         IsSeparator(c);
}

bool IsDigitAt(std::string_view s, size_t i, TKelBaseDisplay Base) {
  return i < s.size() && IsDigitOfBase(static_cast<unsigned char>(s[i]), Base);
}

unsigned DigitValue(char c) {
  return c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
}

// The base a prefix at Pos names, in the base shown; false when there is none.
bool PrefixAt(std::string_view s, size_t Pos, TKelBaseDisplay Shown, TKelBaseDisplay& Base) {
  if (Pos + 1 >= s.size() || s[Pos] != '0') return false;
  switch (s[Pos + 1]) {
    case 'x':
    case 'X':
      Base = bdHex;
      return true;
    case 'o':
    case 'O':
      Base = bdOct;
      return true;
    case 'b':
    case 'B':
      Base = bdBin;
      return Shown != bdHex;
    default:
      return false;
  }
}

struct TDigits {
  uint64_t Value = 0;
  size_t End = 0;
  bool Any = false, Separated = false, TooLarge = false;
};

// The digits of the base from Pos, a separator taken only between two digits; the scan goes
// on past 64 bits so that a literal too large is seen whole.
TDigits ScanDigits(std::string_view s, size_t Pos, TKelBaseDisplay Base) {
  TDigits d;
  const uint64_t radix = uint64_t(RadixOf(Base));
  while (IsDigitAt(s, Pos, Base)) {
    const uint64_t digit = DigitValue(s[Pos]);
    if (d.Value > (UINT64_MAX - digit) / radix) d.TooLarge = true;
    d.Value = d.Value * radix + digit;
    d.Any = true;
    ++Pos;
    if (Pos < s.size() && IsSeparator(s[Pos]) && IsDigitAt(s, Pos + 1, Base)) {
      d.Separated = true;
      ++Pos;
    }
  }
  d.End = Pos;
  return d;
}

// The end of a suffix at Pos (Pos itself when there is none): an optional u and an optional l
// or ll, in either order, each letter in any case.
size_t SuffixEnd(std::string_view s, size_t Pos) {
  auto is = [&](size_t i, char lower) { return i < s.size() && (s[i] | 0x20) == lower; };
  auto longs = [&](size_t i) { return is(i, 'l') ? (is(i + 1, 'l') ? i + 2 : i + 1) : i; };
  if (is(Pos, 'u')) return longs(Pos + 1);
  const size_t l = longs(Pos);
  return l > Pos && is(l, 'u') ? l + 1 : l;
}

}  // namespace

TKelLiteralScan ScanPrefixedLiteral(std::string_view Text, size_t Pos, TKelBaseDisplay Base) {
  TKelLiteralScan scan;
  TKelBaseDisplay radix;
  if (!PrefixAt(Text, Pos, Base, radix)) return scan;
  const TDigits d = ScanDigits(Text, Pos + 2, radix);
  const size_t end = SuffixEnd(Text, d.End);
  scan.State = TKelLiteralScan::Refused;
  if (!d.Any || d.TooLarge || (end < Text.size() && IsWordChar(Text[end]))) return scan;
  scan.State = TKelLiteralScan::Read;
  scan.Value = d.Value;
  scan.End = end;
  return scan;
}

TKelLiteralScan ScanSuffixedDecimal(std::string_view Text, size_t Pos) {
  TKelLiteralScan scan;
  const TDigits d = ScanDigits(Text, Pos, bdDec);
  const size_t end = d.Any ? SuffixEnd(Text, d.End) : d.End;
  if (end == d.End) return scan;
  scan.State = TKelLiteralScan::Refused;
  if (d.TooLarge || (end < Text.size() && IsWordChar(Text[end]))) return scan;
  scan.State = TKelLiteralScan::Read;
  scan.Value = d.Value;
  scan.End = end;
  return scan;
}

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
