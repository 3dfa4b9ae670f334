// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readings/KelBigNum.h"

#include <algorithm>

// Does exact arithmetic on non-negative integers of any length, held as 64-bit limbs. Steps that
// may leave zero limbs on top trim them, because comparisons and bit lengths rely on the top limb
// being non-zero. Products and sums pass through 128 bits so that the carry is kept. Dividing one
// big number by another estimates a quotient from the leading bits, subtracts that multiple of the
// divisor and corrects it, which leaves the remainder in the dividend.
TKelBigNum::TKelBigNum(TKelUInt128 V) {
  // The low limb is stored even when it is zero, as long as V is not: 2^64 becomes the limbs 0 and
  // 1.
  if (V) fLimbs.push_back(uint64_t(V));
  if (V >> 64) fLimbs.push_back(uint64_t(V >> 64));
}

TKelBigNum TKelBigNum::Pow5(int64_t N) {
  // 5^27 is the largest power of five in 64 bits.
  constexpr uint64_t kPow5_27 = 7450580596923828125ull;
  TKelBigNum r(1);
  if (N <= 0) return r;
  TKelBigNum base(kPow5_27);
  // For N = 60 this is 2, with 6 left over: the loop squares once and multiplies by 5^54, and the
  // small factor is 5^6 = 15625.
  int64_t big = N / 27;
  // Square-and-multiply on 5^27, then the rest as one small factor.
  while (big) {
    if (big & 1) r.Mul(base);
    big >>= 1;
    // No squaring after the last bit, since that largest product would go unused.
    if (big) {
      TKelBigNum sq = base;
      sq.Mul(base);
      base = std::move(sq);
    }
  }
  uint64_t small = 1;
  for (int64_t i = 0; i < N % 27; ++i) small *= 5;
  r.MulSmall(small);
  return r;
}

void TKelBigNum::Trim() {
  while (!fLimbs.empty() && fLimbs.back() == 0) fLimbs.pop_back();
}

int64_t TKelBigNum::BitLength() const {
  if (fLimbs.empty()) return 0;
  // __builtin_clzll is undefined for 0, so this needs a trimmed number. The limbs 0 and 1 give 128
  // - 63 = 65 bits.
  return int64_t(fLimbs.size()) * 64 - __builtin_clzll(fLimbs.back());
}

int64_t TKelBigNum::TrailingZeros() const {
  for (size_t i = 0; i < fLimbs.size(); ++i)
    if (fLimbs[i]) return int64_t(i) * 64 + __builtin_ctzll(fLimbs[i]);
  return 0;
}

TKelUInt128 TKelBigNum::Low128() const {
  TKelUInt128 v = 0;
  if (fLimbs.size() > 0) v = fLimbs[0];
  if (fLimbs.size() > 1) v |= TKelUInt128(fLimbs[1]) << 64;
  return v;
}

void TKelBigNum::MulSmall(uint64_t M, uint64_t Add) {
  // Starting the carry at Add does the addition in the same pass. It cannot overflow: (2^64-1)^2 +
  // (2^64-1) is below 2^128. A zero has no limbs, so the result is then just Add.
  TKelUInt128 carry = Add;
  for (uint64_t& limb : fLimbs) {
    const TKelUInt128 p = TKelUInt128(limb) * M + carry;
    limb = uint64_t(p);
    carry = p >> 64;
  }
  if (carry) fLimbs.push_back(uint64_t(carry));
  Trim();
}

void TKelBigNum::Mul(const TKelBigNum& B) {
  if (IsZero() || B.IsZero()) {
    fLimbs.clear();
    return;
  }
  std::vector<uint64_t> out(fLimbs.size() + B.fLimbs.size(), 0);
  for (size_t i = 0; i < fLimbs.size(); ++i) {
    TKelUInt128 carry = 0;
    const TKelUInt128 a = fLimbs[i];
    for (size_t j = 0; j < B.fLimbs.size(); ++j) {
      // Even with every term at its maximum the sum is exactly 2^128 - 1, so it fits.
      const TKelUInt128 p = a * B.fLimbs[j] + out[i + j] + carry;
      out[i + j] = uint64_t(p);
      carry = p >> 64;
    }
    // No earlier row has reached this limb, so it is assigned, not added to.
    out[i + B.fLimbs.size()] = uint64_t(carry);
  }
  fLimbs = std::move(out);
  Trim();
}

void TKelBigNum::Add(const TKelBigNum& B) {
  if (fLimbs.size() < B.fLimbs.size()) fLimbs.resize(B.fLimbs.size(), 0);
  uint64_t carry = 0;
  for (size_t i = 0; i < fLimbs.size(); ++i) {
    const uint64_t b = i < B.fLimbs.size() ? B.fLimbs[i] : 0;
    // Past B's limbs nothing changes once the carry is gone.
    if (!carry && i >= B.fLimbs.size()) break;
    const TKelUInt128 s = TKelUInt128(fLimbs[i]) + b + carry;
    fLimbs[i] = uint64_t(s);
    carry = uint64_t(s >> 64);
  }
  if (carry) fLimbs.push_back(carry);
}

void TKelBigNum::Sub(const TKelBigNum& B) {
  SubShifted(*this, B, 0);
}

void TKelBigNum::ShiftLeft(int64_t Bits) {
  if (IsZero() || Bits <= 0) return;
  const size_t words = size_t(Bits / 64);
  const int bits = int(Bits % 64);
  // A shift of 64 - 0 would be undefined, so whole-limb shifts skip this part. Bits move before
  // the zero limbs go in, which spares shifting those.
  if (bits) {
    uint64_t carry = 0;
    for (uint64_t& limb : fLimbs) {
      const uint64_t next = limb >> (64 - bits);
      limb = (limb << bits) | carry;
      carry = next;
    }
    if (carry) fLimbs.push_back(carry);
  }
  fLimbs.insert(fLimbs.begin(), words, 0);
}

void TKelBigNum::ShiftRight(int64_t Bits) {
  if (Bits <= 0) return;
  const size_t words = size_t(Bits / 64);
  if (words >= fLimbs.size()) {
    fLimbs.clear();
    return;
  }
  fLimbs.erase(fLimbs.begin(), fLimbs.begin() + ptrdiff_t(words));
  const int bits = int(Bits % 64);
  if (bits) {
    for (size_t i = 0; i < fLimbs.size(); ++i) {
      // Going upwards, the next limb is still unshifted when its low bits are taken.
      const uint64_t high = i + 1 < fLimbs.size() ? fLimbs[i + 1] << (64 - bits) : 0;
      fLimbs[i] = (fLimbs[i] >> bits) | high;
    }
  }
  Trim();
}

uint64_t TKelBigNum::DivSmall(uint64_t D) {
  TKelUInt128 rem = 0;
  for (size_t i = fLimbs.size(); i-- > 0;) {
    // rem is below D, so cur is below D * 2^64 and the quotient fits one limb.
    const TKelUInt128 cur = (rem << 64) | fLimbs[i];
    fLimbs[i] = uint64_t(cur / D);
    rem = cur % D;
  }
  Trim();
  return uint64_t(rem);
}

int Compare(const TKelBigNum& A, const TKelBigNum& B) {
  // Without zero limbs on top, more limbs means a larger number.
  if (A.fLimbs.size() != B.fLimbs.size()) return A.fLimbs.size() < B.fLimbs.size() ? -1 : 1;
  for (size_t i = A.fLimbs.size(); i-- > 0;)
    if (A.fLimbs[i] != B.fLimbs[i]) return A.fLimbs[i] < B.fLimbs[i] ? -1 : 1;
  return 0;
}

int CompareSum(const TKelBigNum& A, const TKelBigNum& B, const TKelBigNum& C) {
  // The sum is made in a copy, so neither argument changes.
  TKelBigNum sum = A;
  sum.Add(B);
  return Compare(sum, C);
}

// Lets B * 2^S be read limb by limb without building it. For S = 68, limb 0 is 0, limb 1 is
// fLimbs[0] << 4, and limb 2 joins fLimbs[1] << 4 with the top 4 bits of fLimbs[0].
uint64_t TKelBigNum::ShiftedLimb(size_t I, int64_t S) const {
  const size_t words = size_t(S / 64);
  const int bits = int(S % 64);
  if (I < words) return 0;
  const size_t j = I - words;
  const uint64_t low = j < fLimbs.size() ? fLimbs[j] : 0;
  if (!bits) return low;
  const uint64_t below = j >= 1 && j - 1 < fLimbs.size() ? fLimbs[j - 1] : 0;
  return (low << bits) | (below >> (64 - bits));
}

// Compare(A, B * 2^S).
int CompareShifted(const TKelBigNum& A, const TKelBigNum& B, int64_t S) {
  if (B.IsZero()) return A.IsZero() ? 0 : 1;
  const int64_t bl = B.BitLength() + S, al = A.BitLength();
  if (al != bl) return al < bl ? -1 : 1;
  for (size_t i = A.fLimbs.size(); i-- > 0;) {
    const uint64_t b = B.ShiftedLimb(i, S);
    if (A.fLimbs[i] != b) return A.fLimbs[i] < b ? -1 : 1;
  }
  return 0;
}

// A -= B * 2^S, which must not be larger than A.
void SubShifted(TKelBigNum& A, const TKelBigNum& B, int64_t S) {
  uint64_t borrow = 0;
  // The number of limbs B * 2^S takes up. Limbs below S / 64 have nothing subtracted, and above
  // top only a borrow can still change A.
  const size_t top = size_t((B.BitLength() + S + 63) / 64);
  for (size_t i = size_t(S / 64); i < A.fLimbs.size(); ++i) {
    if (i >= top && !borrow) break;
    const uint64_t b = i >= top ? 0 : S == 0 ? B.fLimbs[i] : B.ShiftedLimb(i, S);
    const uint64_t a = A.fLimbs[i];
    A.fLimbs[i] = a - b - borrow;
    // The borrow also goes on when a equals b and one was already owed: 0 - 0 - 1 wraps to all
    // ones and still borrows.
    borrow = (a < b || (a == b && borrow)) ? 1 : 0;
  }
  A.Trim();
}

namespace {

// The top bits of N from bit From up, at most 128 of them.
TKelUInt128 BitsFrom(const TKelBigNum& N, int64_t From) {
  TKelBigNum top = N;
  top.ShiftRight(From);
  return top.Low128();
}

// floor(A / (B * 2^S)) to within a few units from the top bits (the quotient below 2^64).
uint64_t EstimateQuotient(const TKelBigNum& A, const TKelBigNum& B, int64_t S) {
  // At most the top 64 bits of B are kept, and the same number of low bits is dropped from A. A
  // divisor of 64 bits or less is used whole.
  const int64_t t = std::max<int64_t>(0, B.BitLength() - 64);
  const TKelUInt128 a = BitsFrom(A, t + S), b = BitsFrom(B, t);
  const TKelUInt128 q = a / b;
  return q >> 64 ? ~uint64_t(0) : uint64_t(q);
}

// A -= B * 2^S * Q for the largest Q from an estimate that leaves A non-negative; Q returned.
uint64_t SubtractMultiple(TKelBigNum& A, const TKelBigNum& B, int64_t S, uint64_t Q) {
  TKelBigNum p = B;
  p.MulSmall(Q);
  p.ShiftLeft(S);
  // Dropping low bits of B can only make the estimate too large, so the correction walks down,
  // taking one B * 2^S off p at a time.
  while (Q && Compare(p, A) > 0) {
    SubShifted(p, B, S);
    --Q;
  }
  A.Sub(p);
  return Q;
}

}  // namespace

TKelUInt128 DivideLeaving(TKelBigNum& A, const TKelBigNum& B) {
  TKelUInt128 q = 0;
  // 62 bits of the quotient at a time, each estimated from the top bits and corrected.
  while (Compare(A, B) >= 0) {
    // The shift limits each part to less than 2^63, which keeps the estimate within its range. For
    // A = 2^100 and B = 1, s is 101 - 1 - 62 = 38 and the part 2^62, so one round gives 2^100 and
    // leaves 0.
    const int64_t s = std::max<int64_t>(0, A.BitLength() - B.BitLength() - 62);
    uint64_t part = SubtractMultiple(A, B, s, EstimateQuotient(A, B, s));
    if (part == 0) {  // the estimate fell short by one
      SubShifted(A, B, s);
      part = 1;
    }
    q += TKelUInt128(part) << s;
  }
  return q;
}

int DigitLeaving(TKelBigNum& A, const TKelBigNum& B) {
  if (Compare(A, B) < 0) return 0;
  // The quotient is known to be at most 9, so a larger estimate is cut before it costs extra
  // corrections. A = 47 and B = 5 give 9 and leave 2.
  int d = int(SubtractMultiple(A, B, 0, std::min<uint64_t>(9, EstimateQuotient(A, B, 0))));
  while (Compare(A, B) >= 0) {
    A.Sub(B);
    ++d;
  }
  return d;
}
