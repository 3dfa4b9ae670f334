// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A non-negative integer of any size, just enough of one for reading and writing floats
// exactly: products, shifts, comparisons and the few divisions those need. Limbs are 64 bits,
// least significant first, with no zero limb on top (zero has none).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/word/KelWord.h"

class TKelBigNum {
 public:
  TKelBigNum() = default;
  explicit TKelBigNum(TKelUInt128 V);
  // 5^N (N >= 0).
  static TKelBigNum Pow5(int64_t N);

  bool IsZero() const { return fLimbs.empty(); }
  int64_t BitLength() const;
  // The count of zero bits below the lowest one bit (0 for zero).
  int64_t TrailingZeros() const;
  // The low 128 bits.
  TKelUInt128 Low128() const;

  // this = this * M + Add
  void MulSmall(uint64_t M, uint64_t Add = 0);
  void Mul(const TKelBigNum& B);
  void Add(const TKelBigNum& B);
  // this -= B; B must not be larger.
  void Sub(const TKelBigNum& B);
  void ShiftLeft(int64_t Bits);
  // Bits shifted out are lost.
  void ShiftRight(int64_t Bits);
  // this /= D (D > 0); the remainder is returned.
  uint64_t DivSmall(uint64_t D);

  // <0, 0, >0 as A is below, equal to or above B.
  friend int Compare(const TKelBigNum& A, const TKelBigNum& B);
  // Compare(A + B, C) without making the sum.
  friend int CompareSum(const TKelBigNum& A, const TKelBigNum& B, const TKelBigNum& C);

  // floor(A / B), with A left as the remainder. The quotient must fit in 128 bits
  // (A < B * 2^128); B is not zero.
  friend TKelUInt128 DivideLeaving(TKelBigNum& A, const TKelBigNum& B);
  // floor(A / B) for a quotient from 0 to 9 (A < 10 B), with A left as the remainder.
  friend int DigitLeaving(TKelBigNum& A, const TKelBigNum& B);

 private:
  void Trim();
  // Limb I of this * 2^S (S >= 0).
  uint64_t ShiftedLimb(size_t I, int64_t S) const;
  friend int CompareShifted(const TKelBigNum& A, const TKelBigNum& B, int64_t S);
  friend void SubShifted(TKelBigNum& A, const TKelBigNum& B, int64_t S);

  std::vector<uint64_t> fLimbs;
};
