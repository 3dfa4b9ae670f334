// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelKitNumberReader.h"

#include <string>

#include "core/text/KelKitConvert.h"
#include "core/word/KelKitBases.h"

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
  switch (s[Pos + 1] | 0x20) {
    case 'x':
      Base = bdHex;
      return true;
    case 'o':
      Base = bdOct;
      return true;
    case 'b':
      if (Shown == bdHex) return false;
      Base = bdBin;
      return true;
    default:
      return false;
  }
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

struct TDigits {
  TKelUInt128 Value = 0;
  size_t End = 0;
  bool Any = false, TooWide = false;
};

// The digits of the base from Pos, a separator (and with Grouped a single blank, or the
// thousands separator) taken only between two digits; the scan goes on past 128 bits so that
// a number too wide is seen whole.
TDigits ScanDigits(std::string_view s, size_t Pos, TKelBaseDisplay Base, bool Grouped,
                   std::string_view Thousands) {
  TDigits d;
  const unsigned radix = unsigned(RadixOf(Base));
  const TKelUInt128 limit = ~TKelUInt128{0} / radix;
  while (IsDigitAt(s, Pos, Base)) {
    const unsigned digit = DigitValue(s[Pos]);
    if (d.Value > limit || d.Value * radix > ~TKelUInt128{0} - digit) d.TooWide = true;
    d.Value = d.Value * radix + digit;
    d.Any = true;
    ++Pos;
    if (Pos >= s.size()) break;
    size_t gap = 0;
    if (IsSeparator(s[Pos]) || (Grouped && s[Pos] == ' '))
      gap = 1;
    else if (Grouped && !Thousands.empty() && s.substr(Pos, Thousands.size()) == Thousands)
      gap = Thousands.size();
    if (gap != 0 && IsDigitAt(s, Pos + gap, Base)) Pos += gap;
  }
  d.End = Pos;
  return d;
}

std::string_view WithoutTrailingMark(std::string_view s) {
  s = TrimBlanks(s);
  if (s.size() > 1 && (s.back() == ';' || s.back() == ','))
    s = TrimBlanks(s.substr(0, s.size() - 1));
  return s;
}

TKelNumberScan Scan(std::string_view s, size_t Pos, TKelBaseDisplay Base, bool Grouped) {
  TKelNumberScan scan;
  TKelBaseDisplay radix = Base;
  size_t from = Pos;
  const bool prefixed = PrefixAt(s, Pos, Base, radix);
  if (prefixed) {
    from = Pos + 2;
  } else if (Grouped && Pos < s.size() && s[Pos] == '$') {
    // The hexadecimal mark the calculator's readers always took.
    radix = bdHex;
    from = Pos + 1;
  } else if (!IsDigitAt(s, Pos, Base)) {
    return scan;
  }
  // Grouping blanks and thousands separators only in the displays' own forms.
  const bool plain = from == Pos;
  const std::string thousands = Grouped && plain && Base == bdDec ? ThousandSeparator() : "";
  const TDigits d = ScanDigits(s, from, radix, Grouped && plain, thousands);
  const size_t end = d.Any ? SuffixEnd(s, d.End) : d.End;
  scan.State = TKelNumberScan::Refused;
  if (!d.Any || d.TooWide || (end < s.size() && IsWordChar(s[end]))) return scan;
  scan.State = TKelNumberScan::Read;
  scan.Bits = d.Value;
  scan.End = end;
  scan.Literal = prefixed || end != d.End;
  return scan;
}

}  // namespace

TKelNumberScan KelScanNumber(std::string_view Text, size_t Pos, TKelBaseDisplay Base) {
  return Scan(Text, Pos, Base, false);
}

TKelWord KelReadNumber(std::string_view Text, TKelBaseDisplay Base) {
  const std::string_view s = WithoutTrailingMark(Text);
  const bool signed_ = !s.empty() && (s[0] == '-' || s[0] == '+');
  const bool negative = signed_ && s[0] == '-';
  const TKelNumberScan scan = Scan(s, signed_ ? 1 : 0, Base, true);
  if (scan.State != TKelNumberScan::Read || scan.End != s.size()) throw EKelConvertError();
  // -2^127 is the most negative number there is.
  constexpr TKelUInt128 kTop = TKelUInt128{1} << 127;
  if (negative && scan.Bits > kTop) throw EKelConvertError();
  return TKelWord::FromBits(negative ? TKelUInt128(0) - scan.Bits : scan.Bits);
}
