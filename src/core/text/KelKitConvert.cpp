// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelKitConvert.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

bool BlankZeroSwitch = false;
bool PlusSignSwitch = false;

namespace {

constexpr char kDigitChars[] = "0123456789ABCDEF";

// Largest accumulators a scan may still multiply without leaving 64 bits.
constexpr uint64_t kDecScanLimit = 922337203685477580ull;  // INT64_MAX / 10
constexpr uint64_t kHexScanLimit = 0x0FFFFFFFFFFFFFFFull;

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// Digit value per byte for a base, -1 where the byte is no digit of it.
using DigitTable = std::array<int8_t, 256>;

constexpr DigitTable MakeTable(int Base) {
  DigitTable t{};
  for (auto& v : t) v = -1;
  for (int d = 0; d < Base && d < 10; ++d) t['0' + d] = static_cast<int8_t>(d);
  for (int d = 10; d < Base; ++d) {
    t['A' + d - 10] = static_cast<int8_t>(d);
    t['a' + d - 10] = static_cast<int8_t>(d);
  }
  return t;
}

constexpr DigitTable kBinTable = MakeTable(2);
constexpr DigitTable kOctTable = MakeTable(8);
constexpr DigitTable kDecTable = MakeTable(10);
constexpr DigitTable kHexTable = MakeTable(16);

int DigitOf(const DigitTable& Table, char c) {
  return Table[static_cast<unsigned char>(c)];
}

size_t NextSignificant(const std::string& s, size_t From) {
  while (From < s.size() && IsBlank(s[From])) ++From;
  return From;
}

// Where the digits of a hexadecimal digit string begin: after a leading "0x" or "$"
// (blanks anywhere do not count).
size_t HexDigitsStart(const std::string& s) {
  const size_t a = NextSignificant(s, 0);
  if (a == s.size()) return a;
  const size_t b = NextSignificant(s, a + 1);
  if (b < s.size() && s[a] == '0' && (s[b] == 'x' || s[b] == 'X')) return b + 1;
  if (s[a] == '$') return a + 1;
  return a;
}

// Re-cuts the bit pattern of the digits in s[Start..] (blanks skipped) into digits of OutBits
// bits, counted from the right; the leftmost output digit takes the leftover bits.
// Sized first and filled from the back, so it stays linear on huge texts.
std::string Regroup(const std::string& s, size_t Start, const DigitTable& Table, int InBits,
                    int OutBits) {
  size_t count = 0;
  for (size_t i = Start; i < s.size(); ++i) {
    if (IsBlank(s[i])) continue;
    if (DigitOf(Table, s[i]) < 0) throw EKelConvertError();
    ++count;
  }
  const size_t bits = count * static_cast<size_t>(InBits);
  const size_t outLen = (bits + static_cast<size_t>(OutBits) - 1) / static_cast<size_t>(OutBits);
  std::string out(outLen, '0');
  const unsigned mask = (1u << OutBits) - 1;
  size_t o = outLen;
  unsigned acc = 0;
  int held = 0;
  for (size_t i = s.size(); i > Start; --i) {
    const char c = s[i - 1];
    if (IsBlank(c)) continue;
    acc |= static_cast<unsigned>(DigitOf(Table, c)) << held;
    held += InBits;
    while (held >= OutBits) {
      out[--o] = kDigitChars[acc & mask];
      acc >>= OutBits;
      held -= OutBits;
    }
  }
  if (held > 0) out[--o] = kDigitChars[acc];
  return out;
}

struct TScan {
  uint64_t Acc = 0;
  size_t End = 0;
  bool AnyDigit = false;
};

// The scan wraps modulo 2^64 by construction: it stops before a multiplication could leave
// 64 bits (Limit), so the one add that may pass INT64_MAX stays in unsigned arithmetic.
TScan ScanDigits(const std::string& s, size_t Pos, const DigitTable& Table, uint64_t Base,
                 uint64_t Limit) {
  TScan r;
  int d;
  while (Pos < s.size() && (d = DigitOf(Table, s[Pos])) >= 0 && r.Acc <= Limit) {
    r.Acc = r.Acc * Base + static_cast<uint64_t>(d);
    r.AnyDigit = true;
    ++Pos;
  }
  r.End = Pos;
  return r;
}

struct TNumberRead {
  int64_t Value = 0;
  bool Whole = false;  // the text was one number and nothing else
};

// The unsigned decimal scan: a digit is taken only while the value stays within 64 bits, so
// it stops before the digit that would pass 18446744073709551615 and never wraps.
TScan ScanUnsignedDecimal(const std::string& s, size_t Pos) {
  TScan r;
  int d;
  while (Pos < s.size() && (d = DigitOf(kDecTable, s[Pos])) >= 0 &&
         r.Acc <= (UINT64_MAX - static_cast<uint64_t>(d)) / 10) {
    r.Acc = r.Acc * 10 + static_cast<uint64_t>(d);
    r.AnyDigit = true;
    ++Pos;
  }
  r.End = Pos;
  return r;
}

// Reads an already cleaned text: optional sign, then decimal or marked hexadecimal digits.
TNumberRead ReadNumber(const std::string& s, bool Unsigned = false) {
  TNumberRead r;
  if (s.empty()) return r;
  size_t pos = 0;
  bool negative = false;
  if (s[0] == '-' || s[0] == '+') {
    negative = s[0] == '-';
    pos = 1;
  }
  bool hex = false;
  if (pos < s.size() && (s[pos] == '$' || s[pos] == 'x' || s[pos] == 'X')) {
    hex = true;
    pos += 1;
  } else if (pos + 1 < s.size() && s[pos] == '0' && (s[pos + 1] == 'x' || s[pos + 1] == 'X')) {
    hex = true;
    pos += 2;
  }
  const TScan scan = hex        ? ScanDigits(s, pos, kHexTable, 16, kHexScanLimit)
                     : Unsigned ? ScanUnsignedDecimal(s, pos)
                                : ScanDigits(s, pos, kDecTable, 10, kDecScanLimit);
  const uint64_t bits = negative ? 0 - scan.Acc : scan.Acc;
  r.Value = static_cast<int64_t>(bits);
  r.Whole = scan.AnyDigit && scan.End == s.size();
  return r;
}

std::string UnsignedDecText(uint64_t Magnitude) {
  char buf[20];
  char* p = buf + sizeof buf;
  do {
    *--p = static_cast<char>('0' + Magnitude % 10);
    Magnitude /= 10;
  } while (Magnitude != 0);
  return std::string(p, buf + sizeof buf);
}

std::string UnsignedHexText(uint64_t Pattern) {
  char buf[16];
  char* p = buf + sizeof buf;
  do {
    *--p = kDigitChars[Pattern & 0xF];
    Pattern >>= 4;
  } while (Pattern != 0);
  return std::string(p, buf + sizeof buf);
}

std::function<std::string()>& SeparatorProvider() {
  static std::function<std::string()> provider;
  return provider;
}

// Removing the first occurrence again and again is the same as one pass that drops the tail of
// the output whenever it ends in Part. The tail test is a match automaton whose state is kept per
// output character, so a drop needs no re-scan and the pass stays linear. TState only has to
// hold a matched length below Part's length; the narrowest type keeps huge texts in memory.
template <typename TState>
std::string DeleteAllOfWith(const std::string& Text, const std::string& Part) {
  const size_t m = Part.size();
  std::vector<size_t> fail(m, 0);
  for (size_t i = 1, k = 0; i < m; ++i) {
    while (k > 0 && Part[i] != Part[k]) k = fail[k - 1];
    if (Part[i] == Part[k]) ++k;
    fail[i] = k;
  }
  std::string out;
  out.reserve(Text.size());
  std::vector<TState> state;  // matched length of Part after each output character
  state.reserve(Text.size());
  for (const char c : Text) {
    size_t k = state.empty() ? 0 : state.back();
    while (k > 0 && c != Part[k]) k = fail[k - 1];
    if (c == Part[k]) ++k;
    if (k == m) {
      out.resize(out.size() - (m - 1));
      state.resize(state.size() - (m - 1));
    } else {
      out.push_back(c);
      state.push_back(static_cast<TState>(k));
    }
  }
  return out;
}

size_t ToSize(int64_t N) {
  return N <= 0 ? 0 : static_cast<size_t>(N);
}

}  // namespace

void SetThousandSeparatorProvider(std::function<std::string()> Provider) {
  SeparatorProvider() = std::move(Provider);
}

std::string ThousandSeparator() {
  const auto& provider = SeparatorProvider();
  return provider ? provider() : std::string(",");
}

// ---- Integer to text -------------------------------------------------------------------------

std::string Int64ToDecText(int64_t Value) {
  if (BlankZeroSwitch && Value == 0) return {};
  const uint64_t magnitude =
      Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
  std::string digits = UnsignedDecText(magnitude);
  if (Value < 0) return "-" + digits;
  if (PlusSignSwitch && Value > 0) return "+" + digits;
  return digits;
}

std::string Int32ToDecText(int32_t Value) {
  return Int64ToDecText(Value);
}

std::string Int64ToHexText(int64_t Value) {
  if (BlankZeroSwitch && Value == 0) return {};
  return UnsignedHexText(static_cast<uint64_t>(Value));
}

std::string Int32ToHexText(int32_t Value) {
  if (BlankZeroSwitch && Value == 0) return {};
  return UnsignedHexText(static_cast<uint32_t>(Value));
}

std::string Int32ToZeroPadText(int32_t Value, int Width) {
  Width = std::clamp(Width, 0, 255);
  if (BlankZeroSwitch && Value == 0) return std::string(static_cast<size_t>(Width), ' ');
  const int64_t wide = Value;
  const std::string magnitude = UnsignedDecText(static_cast<uint64_t>(wide < 0 ? -wide : wide));
  const bool plus = PlusSignSwitch && Value > 0;
  if (Width > 0 && (Value < 0 || plus)) --Width;
  std::string digits = PadLeftTo(LeftPart(magnitude, Width), '0', Width);
  if (Value < 0) return "-" + digits;
  if (plus) return "+" + digits;
  return digits;
}

// ---- Text to integer -------------------------------------------------------------------------

int64_t DecTextToInt64(const std::string& Text) {
  return ReadNumber(CleanNumberText(Text)).Value;
}

int64_t UnsignedDecTextToInt64(const std::string& Text) {
  return ReadNumber(CleanNumberText(Text), true).Value;
}

int64_t HexTextToInt64(const std::string& Text) {
  // Blanks are skipped wherever they stand, without copying the text.
  const size_t n = Text.size();
  size_t start = NextSignificant(Text, 0);
  if (start == n) return 0;
  const size_t second = NextSignificant(Text, start + 1);
  if (second < n && Text[start] == '0' && (Text[second] == 'x' || Text[second] == 'X')) {
    start = NextSignificant(Text, second + 1);
  }
  if (start < n && Text[start] == '$') ++start;
  uint64_t acc = 0;
  for (size_t i = start; i < n; ++i) {
    if (IsBlank(Text[i])) continue;
    const int d = DigitOf(kHexTable, Text[i]);
    if (d < 0 || acc > kHexScanLimit) break;
    acc = acc * 16 + static_cast<uint64_t>(d);
  }
  return static_cast<int64_t>(acc);
}

int32_t TextToIntDef(const std::string& Text, int32_t Default) {
  const TNumberRead r = ReadNumber(CleanNumberText(Text));
  // A decimal number that wrapped round always lands outside the 32-bit range.
  if (!r.Whole || r.Value < INT32_MIN || r.Value > INT32_MAX) return Default;
  return static_cast<int32_t>(r.Value);
}

int32_t TextToInt32Clamped(const std::string& Text) {
  const int64_t v = DecTextToInt64(Text);
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// ---- Digit strings between bases -------------------------------------------------------------

std::string HexToBinText(const std::string& Text) {
  return Regroup(Text, HexDigitsStart(Text), kHexTable, 4, 1);
}

std::string BinToHexText(const std::string& Text) {
  return Regroup(Text, 0, kBinTable, 1, 4);
}

std::string OctToBinText(const std::string& Text) {
  return Regroup(Text, 0, kOctTable, 3, 1);
}

std::string BinToOctText(const std::string& Text) {
  return Regroup(Text, 0, kBinTable, 1, 3);
}

// Straight from digit to digit: the same result as going through the binary text, without
// building a text four times as long.
std::string HexToOctText(const std::string& Text) {
  return Regroup(Text, HexDigitsStart(Text), kHexTable, 4, 3);
}

std::string OctToHexText(const std::string& Text) {
  return Regroup(Text, 0, kOctTable, 3, 4);
}

int64_t TextToValue(const std::string& Text, TKelBaseDisplay Base, bool Unsigned) {
  switch (Base) {
    case bdBin:
      return HexTextToInt64(BinToHexText(Text));
    case bdOct:
      return HexTextToInt64(OctToHexText(Text));
    case bdHex:
      return HexTextToInt64(Text);
    default:
      return Unsigned ? UnsignedDecTextToInt64(Text) : DecTextToInt64(Text);
  }
}

// ---- String helpers --------------------------------------------------------------------------

std::string LeftPart(const std::string& Text, int64_t N) {
  return Text.substr(0, std::min(ToSize(N), Text.size()));
}

std::string RightPart(const std::string& Text, int64_t N) {
  const size_t n = std::min(ToSize(N), Text.size());
  return Text.substr(Text.size() - n);
}

std::string DropLeft(const std::string& Text, int64_t N) {
  return Text.substr(std::min(ToSize(N), Text.size()));
}

std::string PadLeftTo(const std::string& Text, char Ch, int64_t Width) {
  const size_t w = ToSize(Width);
  if (w <= Text.size()) return Text;
  std::string out(w - Text.size(), Ch);
  out += Text;
  return out;
}

std::string PadRightTo(const std::string& Text, char Ch, int64_t Width) {
  const size_t w = ToSize(Width);
  if (w <= Text.size()) return Text;
  std::string out = Text;
  out.append(w - Text.size(), Ch);
  return out;
}

std::string GroupFromRight(const std::string& Text, int64_t N, const std::string& Separator) {
  const size_t len = Text.size();
  if (N < 1 || len <= static_cast<uint64_t>(N)) return Text;
  const size_t n = static_cast<size_t>(N);
  const size_t groups = (len + n - 1) / n;
  const size_t first = len - (groups - 1) * n;
  std::string out;
  out.reserve(len + (groups - 1) * Separator.size());
  out.append(Text, 0, first);
  for (size_t pos = first; pos < len; pos += n) {
    out += Separator;
    out.append(Text, pos, n);
  }
  return out;
}

std::string DeleteAllOf(const std::string& Text, const std::string& Part) {
  const size_t m = Part.size();
  if (m == 0 || Text.find(Part) == std::string::npos) return Text;
  if (m == 1) return DeleteChar(Text, Part[0]);
  if (m <= UINT8_MAX) return DeleteAllOfWith<uint8_t>(Text, Part);
  if (m <= UINT16_MAX) return DeleteAllOfWith<uint16_t>(Text, Part);
  return DeleteAllOfWith<size_t>(Text, Part);
}

std::string TrimLeadingChar(const std::string& Text, char Ch) {
  const size_t p = Text.find_first_not_of(Ch);
  return p == std::string::npos ? std::string() : Text.substr(p);
}

std::string TrimTrailingChar(const std::string& Text, char Ch) {
  const size_t p = Text.find_last_not_of(Ch);
  return p == std::string::npos ? std::string() : Text.substr(0, p + 1);
}

std::string DeleteChar(const std::string& Text, char Ch) {
  std::string out;
  out.reserve(Text.size());
  for (const char c : Text)
    if (c != Ch) out.push_back(c);
  return out;
}

std::string DeleteCharsInSet(const std::string& Text, std::string_view Set) {
  if (Set.empty()) return Text;
  std::array<bool, 256> member{};
  for (const char c : Set) member[static_cast<unsigned char>(c)] = true;
  std::string out;
  out.reserve(Text.size());
  for (const char c : Text)
    if (!member[static_cast<unsigned char>(c)]) out.push_back(c);
  return out;
}

std::string SwapChar(const std::string& Text, char OldCh, char NewCh) {
  std::string out = Text;
  std::replace(out.begin(), out.end(), OldCh, NewCh);
  return out;
}

std::string UpperAsciiText(const std::string& Text) {
  std::string out = Text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string_view TrimBlanks(std::string_view Text) {
  size_t b = 0, e = Text.size();
  while (b < e && IsBlank(Text[b])) ++b;
  while (e > b && IsBlank(Text[e - 1])) --e;
  return Text.substr(b, e - b);
}

std::string CleanNumberText(const std::string& Text) {
  const std::string sep = ThousandSeparator();
  std::string out;
  if (sep.empty()) {
    out = Text;
  } else {
    out.reserve(Text.size());
    size_t pos = 0;
    for (size_t hit; (hit = Text.find(sep, pos)) != std::string::npos; pos = hit + sep.size())
      out.append(Text, pos, hit - pos);
    out.append(Text, pos, std::string::npos);
  }
  const std::string_view trimmed = TrimBlanks(out);
  if (trimmed.size() == out.size()) return out;
  return std::string(trimmed);
}

std::string RepeatChar(char Ch, int64_t N) {
  return std::string(ToSize(N), Ch);
}

std::string SpaceText(int64_t N) {
  return RepeatChar(' ', N);
}

int64_t FindCharFrom(char Ch, const std::string& Text, int64_t Start) {
  const size_t from = Start < 1 ? 0 : static_cast<size_t>(Start - 1);
  if (from >= Text.size()) return 0;
  const size_t p = Text.find(Ch, from);
  return p == std::string::npos ? 0 : static_cast<int64_t>(p + 1);
}

int64_t FindNthChar(char Ch, const std::string& Text, int64_t N, int64_t Start) {
  if (N <= 0) return 0;
  int64_t p = Start < 1 ? 1 : Start;
  for (int64_t found = 0;; ++p) {
    p = FindCharFrom(Ch, Text, p);
    if (p == 0 || ++found == N) return p;
  }
}
