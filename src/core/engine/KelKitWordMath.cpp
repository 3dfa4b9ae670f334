// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/KelKitWordMath.h"

#include <algorithm>

#include "core/engine/KelKitEngineTexts.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/text/KelKitMath.h"

namespace {

// Wrapping is done on unsigned types, so no signed overflow occurs.
int64_t Bitwise(char16_t Code, int64_t B, int64_t A) {
  // With sign-extended operands the result is sign-extended too, as the bits above the word are
  // all alike in both. For B = 12 and A = 10, nand gives ~8 = -9, whose low byte is F7.
  switch (Code) {
    case u'&':
      return B & A;
    case u'|':
      return B | A;
    case u'^':
      return B ^ A;
    case u'!':
      return ~(B ^ A);
    case u'?':
      return ~(B | A);
    default:  // '#'
      return ~(B & A);
  }
}

// 8 and 16 bits: every result of two such words fits in 32 bits, so it is exact.
int64_t ExactSmall(char16_t Code, int32_t B, int32_t A) {
  // The largest product is -32768 * -32768 = 2^30, and -32768 / -1 = 32768 also fits. A must not
  // be 0 for / and %, which WordOperate checks before it calls.
  switch (Code) {
    case u'+':
      return B + A;
    case u'-':
      return B - A;
    case u'*':
      return B * A;
    case u'/':
      return B / A;
    case u'%':
      return B % A;
    default:
      return Bitwise(Code, B, A);
  }
}

int64_t Wrap32(char16_t Code, int32_t B, int32_t A) {
  // Unsigned sums wrap modulo 2^32, and the cast back reads the low 32 bits as signed: 2147483647
  // + 1 gives -2147483648.
  const uint32_t ub = static_cast<uint32_t>(B), ua = static_cast<uint32_t>(A);
  switch (Code) {
    case u'+':
      return static_cast<int32_t>(ub + ua);
    case u'-':
      return static_cast<int32_t>(ub - ua);
    case u'*':
      return static_cast<int32_t>(ub * ua);
    case u'/':
    case u'%':
      // The quotient would be 2^31, which int32_t can't hold. In C++ the remainder of this pair is
      // undefined as well, so the test stands before both.
      if (B == INT32_MIN && A == -1) throw EKelEngineError(KelEngineTexts::kIntegerOverflow);
      return Code == u'/' ? B / A : B % A;
    default:
      // Bitwise gets both operands sign-extended to 64 bits, so this narrowing loses nothing.
      return static_cast<int32_t>(Bitwise(Code, B, A));
  }
}

int64_t Wrap64(char16_t Code, int64_t B, int64_t A) {
  const uint64_t ub = static_cast<uint64_t>(B), ua = static_cast<uint64_t>(A);
  switch (Code) {
    case u'+':
      return static_cast<int64_t>(ub + ua);
    case u'-':
      return static_cast<int64_t>(ub - ua);
    case u'*':
      return static_cast<int64_t>(ub * ua);
    case u'/':
      // The exact quotient 2^63 does not fit and the division would be undefined, so the wrapped
      // value is returned directly.
      if (B == INT64_MIN && A == -1) return INT64_MIN;
      return B / A;
    case u'%':
      // Any number leaves remainder 0 by -1; answering early keeps INT64_MIN % -1 from being
      // evaluated.
      if (A == -1) return 0;
      return B % A;
    default:
      return Bitwise(Code, B, A);
  }
}

}  // namespace

int64_t WordValue(int64_t V, TKelBitSize Size) {
  // The cast keeps the low bits, and the widening on return copies the sign: at 8 bits 255 becomes
  // -1 and 128 becomes -128.
  switch (Size) {
    case eb8Bits:
      return static_cast<int8_t>(V);
    case eb16Bits:
      return static_cast<int16_t>(V);
    case eb32Bits:
      return static_cast<int32_t>(V);
    default:
      return V;
  }
}

int64_t WordOperate(TKelBitSize Size, char16_t Code, int64_t B, int64_t A) {
  // Both operands are cut to the word before the zero test, so a divisor of 256 at 8 bits counts
  // as 0 and raises.
  const int64_t a = WordValue(A, Size), b = WordValue(B, Size);
  if ((Code == u'/' || Code == u'%') && a == 0)
    throw EKelEngineError(KelEngineTexts::kDivisionByZero);
  switch (Size) {
    case eb8Bits:
    case eb16Bits:
      return ExactSmall(Code, static_cast<int32_t>(b), static_cast<int32_t>(a));
    case eb32Bits:
      return Wrap32(Code, static_cast<int32_t>(b), static_cast<int32_t>(a));
    default:
      return Wrap64(Code, b, a);
  }
}

int64_t WordNot(TKelBitSize Size, int64_t A) {
  // The complement also flips the bits above the word, so WordValue sets them anew from the word's
  // top bit: 8-bit 0F gives F0, which is -16.
  return WordValue(~A, Size);
}

int64_t WordShl(TKelBitSize Size, int64_t A, int Count) {
  const int n = std::max(Count, 0);
  // C++ leaves a shift by the full type width or more undefined, so such counts end here.
  if (n >= WordBits(Size)) return 0;
  if (Size == eb64Bits) return static_cast<int64_t>(static_cast<uint64_t>(A) << n);
  // The result may reach above a narrow word: 8-bit 81 shifted by 1 goes from FFFFFF81 to
  // FFFFFF02, which is -254 with a low byte of 02.
  return static_cast<int32_t>(static_cast<uint32_t>(WordValue(A, Size)) << n);
}

int64_t WordShr(TKelBitSize Size, int64_t A, int Count) {
  const int n = std::max(Count, 0);
  if (n >= WordBits(Size)) return 0;
  if (Size == eb64Bits) return static_cast<int64_t>(static_cast<uint64_t>(A) >> n);
  // For 8-bit 80 and a count of 1, FFFFFF80 becomes 7FFFFFC0. The low byte C0 has its top bit
  // filled, but the value returned is a large positive number.
  return static_cast<int32_t>(static_cast<uint32_t>(WordValue(A, Size)) >> n);
}

// The rotations of the routine library take the count modulo the width themselves.
int64_t WordRol(TKelBitSize Size, int64_t A, int Count) {
  // The inner cast cuts A to the word and the outer one sign-extends the result: 8-bit 81 turned
  // left by 1 gives 03.
  switch (Size) {
    case eb8Bits:
      return static_cast<int8_t>(RotateLeft8(static_cast<uint8_t>(A), Count));
    case eb16Bits:
      return static_cast<int16_t>(RotateLeft16(static_cast<uint16_t>(A), Count));
    case eb32Bits:
      return static_cast<int32_t>(RotateLeft32(static_cast<uint32_t>(A), Count));
    default:
      return static_cast<int64_t>(RotateLeft64(static_cast<uint64_t>(A), Count));
  }
}

// Mirrors WordRol: 8-bit 01 turned right by 1 gives 80, returned as -128.
int64_t WordRor(TKelBitSize Size, int64_t A, int Count) {
  switch (Size) {
    case eb8Bits:
      return static_cast<int8_t>(RotateRight8(static_cast<uint8_t>(A), Count));
    case eb16Bits:
      return static_cast<int16_t>(RotateRight16(static_cast<uint16_t>(A), Count));
    case eb32Bits:
      return static_cast<int32_t>(RotateRight32(static_cast<uint32_t>(A), Count));
    default:
      return static_cast<int64_t>(RotateRight64(static_cast<uint64_t>(A), Count));
  }
}

int64_t WordExtend(int64_t V, TKelBitSize OldSize, TKelBitSize NewSize) {
  // The sign of the word value is the top bit at OldSize. A word without it returns V whole,
  // including any bits above the word.
  if (WordValue(V, OldSize) >= 0) return V;
  const int oldBits = WordBits(OldSize), newBits = WordBits(NewSize);
  const int m = std::min(oldBits, newBits);
  // Keeps the m - 1 bits below the smaller size's top bit. From 8 to 16 bits, FF gives 7F + 8000 =
  // 807F; from 16 to 8, 8001 gives 01 + 80 = 81. Below 64 bits the sum is a positive number, not
  // sign-extended.
  const uint64_t low = static_cast<uint64_t>(V) & ((uint64_t{1} << (m - 1)) - 1);
  return static_cast<int64_t>(low + (uint64_t{1} << (newBits - 1)));
}
