// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readings/KelFloatExact.h"

#include <algorithm>
#include <cmath>

#include "core/readings/KelBigNum.h"

namespace {

int BitLength128(TKelUInt128 V) {
  return 128 - KelCountLeadingZeros(V);
}

TKelUInt128 SignBit(const TKelFloatFormatRow& F, bool Negative) {
  return Negative ? TKelUInt128(1) << F.SignBit() : 0;
}

TKelUInt128 Infinity(const TKelFloatFormatRow& F) {
  return TKelUInt128(F.ExponentAllOnes()) << F.ExponentShift();
}

// (Q + a fraction that is non-zero when Sticky) * 2^BinExp rounded to nearest even, as the
// format's bits without the sign. Q is not zero; when Sticky, it holds at least Precision + 2
// bits, so that the fraction lies below its last.
TKelUInt128 RoundToFormat(const TKelFloatFormatRow& F, TKelUInt128 Q, int64_t BinExp, bool Sticky) {
  const int length = BitLength128(Q);
  const int64_t top = length - 1 + BinExp;  // floor(log2 of the value)
  if (top > F.MaxExponent()) return Infinity(F);
  const int64_t exponent = std::max<int64_t>(top, F.MinExponent());
  const int64_t drop = exponent - F.FractionBits - BinExp;  // bits of Q below the last kept
  TKelUInt128 mant;
  if (drop <= 0) {
    mant = Q << -drop;  // exact: at most Precision bits
  } else if (drop > length) {
    return 0;  // below half the smallest subnormal
  } else {
    mant = drop >= 128 ? 0 : Q >> drop;
    const TKelUInt128 rest = drop >= 128 ? Q : Q & ((TKelUInt128(1) << drop) - 1);
    const TKelUInt128 half = TKelUInt128(1) << (drop - 1);
    if (rest > half || (rest == half && (Sticky || (mant & 1)))) ++mant;
  }
  int64_t e = exponent;
  if (mant >> F.Precision()) {  // rounded up to the next power of two
    mant >>= 1;
    ++e;
  }
  if (e > F.MaxExponent()) return Infinity(F);
  if (mant >> F.FractionBits)  // normal (a subnormal rounded up lands here too)
    return (TKelUInt128(e + F.Bias()) << F.ExponentShift()) | (mant & F.FractionMask());
  return mant;
}

// The significant digits of Whole and Fraction read one after the other: the text's digits
// from its first non-zero one, at most Limit of them and the trailing zeros dropped, and
// whether any non-zero digit was left out (then the trailing zeros stay). Exponent10 is the
// power of ten of the last digit.
struct TSignificant {
  std::string Digits;
  int64_t Exponent10 = 0;
  bool Sticky = false;
};

TSignificant SignificantDigits(const TKelNumberParts& P, size_t Limit) {
  TSignificant s;
  int64_t index = 0, first = -1;  // of the digit in Whole then Fraction, of the first non-zero
  for (std::string_view part : {P.Whole, P.Fraction}) {
    for (char c : part) {
      if (first < 0 && c != '0') first = index;
      ++index;
      if (first < 0) continue;
      if (s.Digits.size() < Limit) {
        s.Digits.push_back(c);
      } else if (c != '0') {
        s.Sticky = true;
        break;
      }
    }
    if (s.Sticky) break;
  }
  if (!s.Sticky)
    while (!s.Digits.empty() && s.Digits.back() == '0') s.Digits.pop_back();
  // The digit at index i stands for 10^(|Whole| - 1 - i).
  s.Exponent10 = int64_t(P.Whole.size()) - first - int64_t(s.Digits.size());
  return s;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

TKelBigNum DecimalDigitsToBig(std::string_view Digits) {
  TKelBigNum n;
  size_t i = 0;
  // 19 digits at a time fit in 64 bits.
  while (i < Digits.size()) {
    const size_t chunk = std::min<size_t>(19, Digits.size() - i);
    uint64_t v = 0, scale = 1;
    for (size_t j = 0; j < chunk; ++j) {
      v = v * 10 + uint64_t(Digits[i + j] - '0');
      scale *= 10;
    }
    n.MulSmall(scale, v);
    i += chunk;
  }
  return n;
}

// floor(log10(2) * X) for the exponents of the formats, from below: it may be one too low.
int64_t Log10Pow2Below(int64_t X) {
  return int64_t(std::floor(double(X) * 0.30102999566398120 - 1e-6));
}

}  // namespace

TKelUInt128 DecimalToFloatBits(const TKelNumberParts& Parts, TKelFloatFormat Format) {
  const TKelFloatFormatRow& f = FloatFormat(Format);
  const TKelUInt128 sign = SignBit(f, Parts.Negative);
  // A midpoint between two neighbouring numbers of the format has at most Bias + FractionBits
  // significant digits, and so does every number of it; digits past them can only say "a
  // little more", which one more non-zero digit says as well.
  const size_t limit = size_t(f.Bias() + f.FractionBits + 2);
  TSignificant s = SignificantDigits(Parts, limit);
  if (s.Digits.empty()) return sign;
  if (s.Sticky) {
    s.Digits.push_back('1');
    --s.Exponent10;
  }
  int64_t e10 = s.Exponent10 + std::clamp(Parts.Exponent, -kKelExponentLimit, kKelExponentLimit);
  const int64_t lead = int64_t(s.Digits.size()) - 1 + e10;  // value in [10^lead, 10^(lead+1))
  // Far beyond the largest number, or below a quarter of the smallest, without big numbers.
  if (lead > Log10Pow2Below(f.MaxExponent() + 1) + 2) return sign | Infinity(f);
  if (lead + 1 < Log10Pow2Below(f.MinExponent() - f.FractionBits - 2) - 1) return sign;

  // value = Num / Den * 2^binExp
  TKelBigNum num = DecimalDigitsToBig(s.Digits), den(1);
  int64_t binExp = e10;
  if (e10 >= 0)
    num.Mul(TKelBigNum::Pow5(e10));
  else
    den = TKelBigNum::Pow5(-e10);
  // Scale so that the quotient has Precision + 2 or + 3 bits.
  const int64_t shift = f.Precision() + 2 - (num.BitLength() - den.BitLength());
  if (shift > 0)
    num.ShiftLeft(shift);
  else
    den.ShiftLeft(-shift);
  binExp -= shift;
  const TKelUInt128 q = DivideLeaving(num, den);
  return sign | RoundToFormat(f, q, binExp, !num.IsZero());
}

TKelUInt128 HexToFloatBits(const TKelNumberParts& Parts, TKelFloatFormat Format) {
  const TKelFloatFormatRow& f = FloatFormat(Format);
  const TKelUInt128 sign = SignBit(f, Parts.Negative);
  // 31 hexadecimal digits hold 121 to 124 bits: more than Precision + 2 of the widest format.
  constexpr int kKept = 31;
  TKelUInt128 q = 0;
  int kept = 0;
  bool sticky = false;
  int64_t binExp = std::clamp(Parts.Exponent, -kKelExponentLimit, kKelExponentLimit) -
                   4 * int64_t(Parts.Fraction.size());
  for (std::string_view part : {Parts.Whole, Parts.Fraction}) {
    for (char c : part) {
      const int v = HexValue(c);
      if (kept == 0 && v == 0) continue;
      if (kept < kKept) {
        q = (q << 4) | TKelUInt128(v);
        ++kept;
      } else {
        binExp += 4;
        sticky |= v != 0;
      }
    }
  }
  if (q == 0) return sign;
  return sign | RoundToFormat(f, q, binExp, sticky);
}

namespace {

// The shortest digits of m * 2^e (m > 0): value ~ 0.Digits * 10^Point.
struct TShortest {
  std::string Digits;
  int64_t Point = 0;
};

TShortest ShortestDigits(TKelUInt128 M, int64_t E, bool LowerGapHalf) {
  // The numbers that read back lie between (value - mm / s) and (value + mp / s), scaled so
  // that value = r / s; a boundary reads back as the value when m is even.
  const bool even = (M & 1) == 0;
  TKelBigNum r(M), s(1), mp(1), mm(1);
  if (E >= 0) {
    r.ShiftLeft(E + (LowerGapHalf ? 2 : 1));
    s = TKelBigNum(LowerGapHalf ? 4 : 2);
    mm.ShiftLeft(E);
    mp.ShiftLeft(E + (LowerGapHalf ? 1 : 0));
  } else {
    r.ShiftLeft(LowerGapHalf ? 2 : 1);
    s.ShiftLeft(-E + (LowerGapHalf ? 2 : 1));
    if (LowerGapHalf) mp = TKelBigNum(2);
  }
  int64_t k = Log10Pow2Below(BitLength128(M) - 1 + E) + 1;  // at most ceil(log10 value)
  if (k >= 0) {
    s.Mul(TKelBigNum::Pow5(k));
    s.ShiftLeft(k);
  } else {
    const TKelBigNum p = TKelBigNum::Pow5(-k);
    for (TKelBigNum* n : {&r, &mp, &mm}) {
      n->Mul(p);
      n->ShiftLeft(-k);
    }
  }
  // The common powers of two only make the numbers longer.
  int64_t common =
      std::min({r.TrailingZeros(), s.TrailingZeros(), mp.TrailingZeros(), mm.TrailingZeros()});
  for (TKelBigNum* n : {&r, &s, &mp, &mm}) n->ShiftRight(common);
  // Make the upper bound lie below 1 (at most 1 when it is open).
  while (even ? CompareSum(r, mp, s) >= 0 : CompareSum(r, mp, s) > 0) {
    s.MulSmall(10);
    ++k;
  }
  // A value below 10^(k-1) whose upper bound reaches it: one digit is enough, and a digit
  // one place lower may be nearer than 10^(k-1) (9e-41 for 9.18e-41 in BFloat16).
  TKelBigNum tenR = r;
  tenR.MulSmall(10);
  if (Compare(tenR, s) < 0) {
    r = std::move(tenR);
    mp.MulSmall(10);
    mm.MulSmall(10);
    --k;
  }
  TShortest out;
  out.Point = k;
  for (;;) {
    r.MulSmall(10);
    mp.MulSmall(10);
    mm.MulSmall(10);
    int d = DigitLeaving(r, s);
    const int low = Compare(r, mm), high = CompareSum(r, mp, s);
    const bool stopLow = even ? low <= 0 : low < 0;
    const bool stopHigh = even ? high >= 0 : high > 0;
    if (!stopLow && !stopHigh) {
      out.Digits.push_back(char('0' + d));
      continue;
    }
    if (stopLow && stopHigh) {
      // Both d and d + 1 read back: the nearer one, on a tie the even one.
      TKelBigNum twice = r;
      twice.MulSmall(2);
      const int c = Compare(twice, s);
      if (c > 0 || (c == 0 && (d & 1))) ++d;
    } else if (stopHigh) {
      ++d;
    }
    out.Digits.push_back(char('0' + d));
    break;
  }
  // A last digit of 10 carries (it cannot when k is right, but costs nothing to keep right).
  for (size_t i = out.Digits.size(); i-- > 0 && out.Digits[i] > '9';) {
    out.Digits[i] = '0';
    if (i == 0) {
      out.Digits.insert(out.Digits.begin(), '1');
      ++out.Point;
    } else {
      ++out.Digits[i - 1];
    }
  }
  while (out.Digits.size() > 1 && out.Digits.back() == '0') out.Digits.pop_back();
  return out;
}

std::string BigToDecimal(TKelBigNum N) {
  if (N.IsZero()) return "0";
  std::string out;
  constexpr uint64_t kChunk = 10000000000000000000ull;  // 10^19
  while (!N.IsZero()) {
    uint64_t part = N.DivSmall(kChunk);
    const bool last = N.IsZero();
    for (int i = 0; i < 19 && (!last || part); ++i) {
      out.push_back(char('0' + part % 10));
      part /= 10;
    }
  }
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

std::string FloatToShortestText(TKelUInt128 Bits, TKelFloatFormat Format) {
  const TKelFloatFormatRow& f = FloatFormat(Format);
  Bits &= WordMask(f.Bits);
  const bool negative = (Bits >> f.SignBit()) & 1;
  const int biased = int((Bits >> f.ExponentShift()) & TKelUInt128(f.ExponentAllOnes()));
  const TKelUInt128 fraction = Bits & f.FractionMask();
  if (biased == f.ExponentAllOnes()) return "";
  std::string out = negative ? "-" : "";
  if (biased == 0 && fraction == 0) return out + "0";
  const TKelUInt128 m = biased ? fraction | (TKelUInt128(1) << f.FractionBits) : fraction;
  const int64_t e = int64_t(biased ? biased : 1) - f.Bias() - f.FractionBits;
  const TShortest sh = ShortestDigits(m, e, fraction == 0 && biased > 1);

  const int64_t n = int64_t(sh.Digits.size());
  const int64_t x = sh.Point - 1;  // the exponent of the first digit
  const std::string expDigits = std::to_string(x < 0 ? -x : x);
  std::string sci(1, sh.Digits[0]);
  if (n > 1) {
    sci.push_back('.');
    sci.append(sh.Digits, 1);
  }
  sci += x < 0 ? "e-" : "e+";
  if (expDigits.size() < 2) sci += "0";
  sci += expDigits;

  std::string fixed;
  if (x >= n - 1) {
    // A whole number: its exact digits, once they may be short enough to be chosen (they
    // are x + 1 digits or, when the shortest digits rounded up to a power of ten, x).
    if (x > int64_t(sci.size())) return out + sci;
    TKelBigNum v(m);
    if (e >= 0)
      v.ShiftLeft(e);
    else
      v.ShiftRight(-e);
    fixed = BigToDecimal(v);
  } else if (x >= 0) {
    fixed.assign(sh.Digits, 0, size_t(x + 1));
    fixed.push_back('.');
    fixed.append(sh.Digits, size_t(x + 1));
  } else {
    fixed.assign("0.");
    fixed.append(size_t(-x - 1), '0');
    fixed.append(sh.Digits);
  }
  return out + (fixed.size() <= sci.size() ? fixed : sci);
}
