// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word/KelKitWordMath.h"

#include <algorithm>

#include "core/word/KelKitMath.h"
#include "core/word/KelWordErrors.h"

namespace {

// Sign-extended operands give a sign-extended result, the complements included.
template <class P>
P Bitwise(char16_t Code, P B, P A) {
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

// The word's low bits as a value of its reckoning type P, sign-extended.
template <class T>
typename T::P Reckoned(TKelWord V) {
  // The order of the casts matters: U drops the bits above the word, S gives the top bit its sign,
  // and P extends it. 8-bit FF goes 255, -1, -1.
  return typename T::P(typename T::S(typename T::U(V.Bits())));
}

template <class T>
TKelWord Result(typename T::P V) {
  return TKelWord::FromInt128(TKelInt128(V));
}

}  // namespace

TKelWord WordOperate(TKelBitSize Size, char16_t Code, TKelWord B, TKelWord A) {
  return KelWordDispatch(Size, [&]<int Row, class T>() {
    using P = typename T::P;
    using PU = typename T::PU;
    const P a = Reckoned<T>(A), b = Reckoned<T>(B);
    // Wrapping is done on the unsigned type, so no signed overflow occurs.
    switch (Code) {
      case u'+':
        // At 8 bits P has 32 bits, so 127 + 1 stays 128; at 32 bits 7FFFFFFF + 1 wraps to the most
        // negative word.
        return Result<T>(P(PU(b) + PU(a)));
      case u'-':
        return Result<T>(P(PU(b) - PU(a)));
      case u'*':
        return Result<T>(P(PU(b) * PU(a)));
      case u'/':
      case u'%': {
        // The test is on the reckoned word, so 256 at 8 bits counts as zero.
        if (a == 0) throw EKelEngineError(KelWordTexts::kDivisionByZero);
        constexpr P kMin = P(PU(1) << (sizeof(P) * 8 - 1));
        // This quotient does not fit P, and dividing would be undefined. kMin is the minimum of P,
        // which 8 and 16-bit words never reach: -128 / -1 is simply 128.
        if (b == kMin && a == -1) {
          if (kKelWordSizes[Row].DivOverflowRaises)
            throw EKelEngineError(KelWordTexts::kIntegerOverflow);
          return Result<T>(Code == u'/' ? kMin : P(0));
        }
        return Result<T>(Code == u'/' ? P(b / a) : P(b % a));
      }
      default:
        return Result<T>(Bitwise<P>(Code, b, a));
    }
  });
}

TKelWord WordNot(TKelBitSize Size, TKelWord A) {
  return WordValue(TKelWord::FromBits(~A.Bits()), Size);
}

TKelWord WordShl(TKelBitSize Size, TKelWord A, int Count) {
  const int n = std::max(Count, 0);
  // Returning here also keeps n below the width of PU, as the shift needs.
  if (n >= WordBits(Size)) return 0;
  return KelWordDispatch(Size, [&]<int Row, class T>() {
    using PU = typename T::PU;
    return Result<T>(typename T::P(PU(Reckoned<T>(A)) << n));
  });
}

TKelWord WordShr(TKelBitSize Size, TKelWord A, int Count) {
  const int n = std::max(Count, 0);
  if (n >= WordBits(Size)) return 0;
  return KelWordDispatch(Size, [&]<int Row, class T>() {
    using PU = typename T::PU;
    // Zeros enter at the top of PU, not of the word: 8-bit 80 is FFFFFF80, and shifted by 1 its
    // low byte is C0.
    return Result<T>(typename T::P(PU(Reckoned<T>(A)) >> n));
  });
}

TKelWord WordRol(TKelBitSize Size, TKelWord A, int Count) {
  return KelWordDispatch(Size, [&]<int Row, class T>() {
    using U = typename T::U;
    // The rotation needs U, where the width is the word's own; S then restores the sign, so 8-bit
    // 40 turned by 1 is -128.
    return Result<T>(typename T::S(KelRotateLeft<U>(U(A.Bits()), Count)));
  });
}

TKelWord WordRor(TKelBitSize Size, TKelWord A, int Count) {
  return KelWordDispatch(Size, [&]<int Row, class T>() {
    using U = typename T::U;
    return Result<T>(typename T::S(KelRotateRight<U>(U(A.Bits()), Count)));
  });
}

TKelWord WordExtend(TKelWord V, TKelBitSize OldSize, TKelBitSize NewSize) {
  if (WordValue(V, OldSize).IsNegative() == false) return V;
  const int oldBits = WordBits(OldSize), newBits = WordBits(NewSize);
  const int m = std::min(oldBits, newBits);
  // The mask leaves out the sign bit when growing, and also the bits that no longer fit when
  // shrinking: 16-bit 8001 becomes 8-bit 81.
  const TKelUInt128 low = V.Bits() & WordMask(m - 1);
  // At 64 bits the added top bit passes the signed range, and KelWordFit reads it back as
  // negative.
  return KelWordFit(TKelWord::FromBits(low + (TKelUInt128{1} << (newBits - 1))), NewSize);
}
