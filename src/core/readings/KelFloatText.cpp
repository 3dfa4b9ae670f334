// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readings/KelFloatText.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <system_error>

#include "core/readings/KelFloatExact.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
// The cast matters where char is signed: a byte of 0x80 or above would be negative there and would
// pass as a blank.
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// Digits come out lowest first, so they go in at the front. The loop body runs before its test, so
// zero gives "0x0" and not a bare "0x".
std::string HexText(TKelUInt128 V) {
  std::string out;
  do {
    out.insert(out.begin(), "0123456789abcdef"[unsigned(V & 15)]);
    V >>= 4;
  } while (V);
  return "0x" + out;
}

// ---- Reading --------------------------------------------------------------------------------

// A number at the start of a text, read as far as it goes. Error says why it went no further
// when the text there looked like more of it ("1e", "nan(zz)"), or why there is none.
struct TLexed {
  // Kind and Error are independent: "1e" leaves Kind at Decimal with End 1, and Error set as well.
  // A caller that wants the whole text must therefore compare End with its length.
  enum TKind { None, Decimal, Hex, Infinity, NaN } Kind = None;
  // Parts and Payload hold views into the text given to Lex, so that text must outlive this
  // struct.
  TKelNumberParts Parts;
  size_t DigitsStart = 0;  // after the sign
  bool Signalling = false;
  bool HasPayload = false;
  std::string_view Payload;  // its hexadecimal digits
  size_t End = 0;
  const char* Error = nullptr;
  size_t ErrorAt = 0;
};

size_t Digits(std::string_view T, size_t I, bool Hex) {
  while (I < T.size() && (Hex ? IsHexDigit(T[I]) : IsDigit(T[I]))) ++I;
  return I;
}

bool WordAt(std::string_view T, size_t I, std::string_view Word) {
  if (I > T.size() || T.size() - I < Word.size()) return false;
  for (size_t k = 0; k < Word.size(); ++k)
    if (Lower(T[I + k]) != Word[k]) return false;
  return true;
}

// The exponent after a marker at I ("e", "p"): its value into Lexed, and the end, or 0 when
// no digits follow (with the error noted).
size_t Exponent(std::string_view T, size_t I, TLexed& L) {
  size_t j = I + 1;
  bool negative = false;
  if (j < T.size() && (T[j] == '+' || T[j] == '-')) negative = T[j++] == '-';
  const size_t end = Digits(T, j, false);
  if (end == j) {
    L.Error = KelFloatTexts::kNoExponentDigits;
    L.ErrorAt = j;
    return 0;
  }
  int64_t v = 0;
  // Once v is above the limit, further digits are skipped, so it never exceeds 10 * 2^40 + 9 and
  // cannot overflow. The sign is applied afterwards, and end still covers all the digits.
  for (size_t k = j; k < end; ++k)
    if (v <= kKelExponentLimit) v = v * 10 + (T[k] - '0');
  L.Parts.Exponent = negative ? -v : v;
  return end;
}

TLexed Lex(std::string_view T) {
  TLexed L;
  size_t i = 0;
  if (i < T.size() && (T[i] == '+' || T[i] == '-')) L.Parts.Negative = T[i++] == '-';
  L.DigitsStart = i;
  const bool hex = i + 1 < T.size() && T[i] == '0' && Lower(T[i + 1]) == 'x';
  if (hex) {
    // w and we bound the digits before the point, fe ends those after it. For "0x1.8p1" they are
    // 2, 3 and 5: Whole is "1", Fraction "8", and the exponent moves End from 5 to 7.
    const size_t w = i + 2, we = Digits(T, w, true);
    size_t fe = we;
    if (fe < T.size() && T[fe] == '.') fe = Digits(T, fe + 1, true);
    if (we == w && fe <= we + 1) {  // "0x" or "0x." without a digit: the number is the "0"
      // The "0" still counts as a number, so FloatTextLength gives 1 for "0x", while
      // FloatTextToBits sees End short of the text and reports this error at offset 2.
      L.Kind = TLexed::Decimal;
      L.Parts.Whole = T.substr(i, 1);
      L.End = i + 1;
      L.Error = KelFloatTexts::kNoDigits;
      L.ErrorAt = fe;
      return L;
    }
    L.Kind = TLexed::Hex;
    L.Parts.Whole = T.substr(w, we - w);
    if (fe > we) L.Parts.Fraction = T.substr(we + 1, fe - we - 1);
    L.End = fe;
    if (fe < T.size() && Lower(T[fe]) == 'p')
      if (const size_t e = Exponent(T, fe, L)) L.End = e;
    return L;
  }
  if (i < T.size() && (IsDigit(T[i]) || T[i] == '.')) {
    const size_t we = Digits(T, i, false);
    size_t fe = we;
    if (fe < T.size() && T[fe] == '.') fe = Digits(T, fe + 1, false);
    if (we == i && fe <= we + 1) {  // a point alone
      L.Error = KelFloatTexts::kNoDigits;
      L.ErrorAt = fe;
      return L;
    }
    L.Kind = TLexed::Decimal;
    L.Parts.Whole = T.substr(i, we - i);
    if (fe > we) L.Parts.Fraction = T.substr(we + 1, fe - we - 1);
    // The number ends before the marker unless Exponent finds digits. For "1e+" End stays 1 and
    // the error points at offset 3, where a digit was expected.
    L.End = fe;
    if (fe < T.size() && Lower(T[fe]) == 'e')
      if (const size_t e = Exponent(T, fe, L)) L.End = e;
    return L;
  }
  if (WordAt(T, i, "inf")) {
    L.Kind = TLexed::Infinity;
    // The longer word is tried first; "infin" counts as "inf" with two letters left over.
    L.End = i + (WordAt(T, i, "infinity") ? 8 : 3);
    return L;
  }
  const bool signalling = WordAt(T, i, "snan");
  if (signalling || WordAt(T, i, "nan")) {
    L.Kind = TLexed::NaN;
    L.Signalling = signalling;
    L.End = i + (signalling ? 4 : 3);
    const size_t open = L.End;
    if (open < T.size() && T[open] == '(') {
      // Skips "(0x", which may run past the end of the text, hence the clamp below. For "nan("
      // open is 3, digits 6 and end 4, so end > digits fails and the payload is refused. End stays
      // after the word on either payload error.
      const size_t digits = open + 3;
      const size_t end = Digits(T, std::min(digits, T.size()), true);
      if (!(WordAt(T, open + 1, "0x") && end > digits)) {
        L.Error = KelFloatTexts::kBadPayload;
        L.ErrorAt = open + 1;
      } else if (end >= T.size() || T[end] != ')') {
        L.Error = KelFloatTexts::kUnclosedPayload;
        L.ErrorAt = end;
      } else {
        L.HasPayload = true;
        L.Payload = T.substr(digits, end - digits);
        L.End = end + 1;
      }
    }
    return L;
  }
  L.Error = i == T.size() ? KelFloatTexts::kNoDigits : KelFloatTexts::kNotANumber;
  L.ErrorAt = i;
  return L;
}

// The payload's value, or false when it has more than 128 bits.
bool PayloadValue(std::string_view Digits, TKelUInt128& Value) {
  Value = 0;
  size_t i = 0;
  while (i < Digits.size() && Digits[i] == '0') ++i;
  // Leading zeros are already skipped, so this counts significant digits: 32 of them at 4 bits
  // fill the 128 bits exactly.
  if (Digits.size() - i > 32) return false;
  for (; i < Digits.size(); ++i) {
    const char c = Lower(Digits[i]);
    Value = (Value << 4) | TKelUInt128(IsDigit(c) ? c - '0' : c - 'a' + 10);
  }
  return true;
}

// Single and Double through std::from_chars, which is correctly rounded and fast on any
// length; it gives up past the range, where the exact reading takes over.
template <class T, class U>
bool StandardDecimal(std::string_view Digits, bool Negative, TKelUInt128& Bits) {
  T v{};
  const auto [ptr, ec] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), v);
  // The whole of Digits must be consumed and in range; otherwise Bits is left alone and the caller
  // falls back to DecimalToFloatBits.
  if (ec != std::errc() || ptr != Digits.data() + Digits.size()) return false;
  // The sign is put back by negation, not by subtracting from zero, so "-0" keeps its sign bit. U
  // must be as wide as T for the bit_cast.
  Bits = std::bit_cast<U>(Negative ? -v : v);
  return true;
}

TKelUInt128 LexedBits(const TLexed& L, std::string_view T, TKelFloatFormat Format,
                      TKelFloatReading& R) {
  const TKelFloatFormatRow& f = FloatFormat(Format);
  const TKelUInt128 sign = L.Parts.Negative ? TKelUInt128(1) << f.SignBit() : 0;
  const TKelUInt128 infinity = TKelUInt128(f.ExponentAllOnes()) << f.ExponentShift();
  switch (L.Kind) {
    case TLexed::Decimal: {
      // Starts after the sign because std::from_chars accepts no "+"; T must be the same text that
      // L was lexed from.
      const std::string_view digits = T.substr(L.DigitsStart, L.End - L.DigitsStart);
      TKelUInt128 bits = 0;
      if (Format == ffSingle && StandardDecimal<float, uint32_t>(digits, L.Parts.Negative, bits))
        return bits;
      if (Format == ffDouble && StandardDecimal<double, uint64_t>(digits, L.Parts.Negative, bits))
        return bits;
      return DecimalToFloatBits(L.Parts, Format);
    }
    case TLexed::Hex:
      return HexToFloatBits(L.Parts, Format);
    case TLexed::Infinity:
      return sign | infinity;
    case TLexed::NaN: {
      // A plain "snan" needs a nonzero fraction, since with the quiet bit clear a zero fraction
      // would be the pattern of infinity.
      TKelUInt128 payload = L.Signalling ? 1 : 0;
      // PayloadValue replaces the default and fails above 128 bits; the mask then applies the
      // format's own limit. In Half the mask is 0x1ff, so "nan(0x200)" is refused.
      if (L.HasPayload && (!PayloadValue(L.Payload, payload) || payload > f.PayloadMask())) {
        R.Error = std::string(KelFloatTexts::kPayloadTooLarge) + HexText(f.PayloadMask());
        // Payload is a view into T, so the pointer difference is its offset there. FloatTextToBits
        // adds the blanks it trimmed.
        R.ErrorAt = size_t(L.Payload.data() - T.data());
        return 0;
      }
      // Reached only with a written payload such as "snan(0x0)", because the default is 1;
      // Payload.data() therefore points into T.
      if (L.Signalling && payload == 0) {
        R.Error = KelFloatTexts::kZeroSignalling;
        R.ErrorAt = size_t(L.Payload.data() - T.data());
        return 0;
      }
      // "nan(0x1f)" in Half is 0x7c00 | 0x200 | 0x1f = 0x7e1f.
      return sign | infinity | (L.Signalling ? 0 : f.QuietBit()) | payload;
    }
    case TLexed::None:
      break;
  }
  return 0;
}

}  // namespace

TKelFloatReading FloatTextToBits(std::string_view Text, TKelFloatFormat Format) {
  TKelFloatReading r;
  size_t b = 0, e = Text.size();
  while (b < e && IsBlank(Text[b])) ++b;
  while (e > b && IsBlank(Text[e - 1])) --e;
  if (b == e) {
    r.Error = KelFloatTexts::kNoNumber;
    r.ErrorAt = b;
    return r;
  }
  const std::string_view t = Text.substr(b, e - b);
  const TLexed l = Lex(t);
  // Text left over is a refusal even if a number was found. Lex's own error is preferred as the
  // more precise one: "  1e" reports the missing exponent digits at 2 + 2 = 4, not stray text at
  // 3.
  if (l.Kind == TLexed::None || l.End < t.size()) {
    r.Error = l.Error ? l.Error : KelFloatTexts::kTextAfterNumber;
    r.ErrorAt = b + (l.Error ? l.ErrorAt : l.End);
    return r;
  }
  r.Bits = LexedBits(l, t, Format, r);
  if (!r.Ok()) r.ErrorAt += b;
  return r;
}

// Judges the form alone: "snan(0x0)" has length 9 here, though FloatTextToBits then refuses its
// payload.
size_t FloatTextLength(std::string_view Text) {
  const TLexed l = Lex(Text);
  return l.Kind == TLexed::None ? 0 : l.End;
}

// ---- Writing --------------------------------------------------------------------------------

std::string FloatBitsToText(TKelUInt128 Bits, TKelFloatFormat Format) {
  const TKelFloatFormatRow& f = FloatFormat(Format);
  Bits &= WordMask(f.Bits);
  const bool negative = (Bits >> f.SignBit()) & 1;
  const int biased = int((Bits >> f.ExponentShift()) & TKelUInt128(f.ExponentAllOnes()));
  const TKelUInt128 fraction = Bits & f.FractionMask();
  const std::string sign = negative ? "-" : "";
  if (biased == f.ExponentAllOnes()) {
    if (fraction == 0) return sign + "inf";
    const TKelUInt128 payload = fraction & f.PayloadMask();
    // The fraction is nonzero here, so with the quiet bit clear the payload cannot be 0, and the
    // text reads back as a signalling NaN.
    if (!(fraction & f.QuietBit())) return sign + "snan(" + HexText(payload) + ")";
    if (payload == 0) return sign + "nan";
    return sign + "nan(" + HexText(payload) + ")";
  }
  // The shortest text of a double takes at most 24 characters, so the buffer cannot run out.
  // std::to_chars writes the minus itself; sign serves the infinities and NaNs above.
  char buffer[64];
  if (Format == ffSingle) {
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, std::bit_cast<float>(uint32_t(Bits)));
    return std::string(buffer, r.ptr);
  }
  if (Format == ffDouble) {
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, std::bit_cast<double>(uint64_t(Bits)));
    return std::string(buffer, r.ptr);
  }
  return FloatToShortestText(Bits, Format);
}
