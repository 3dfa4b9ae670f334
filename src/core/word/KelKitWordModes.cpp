// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word/KelKitWordModes.h"

#include <algorithm>

#include "core/word/KelKitWordMath.h"
#include "core/word/KelWordErrors.h"

TKelWord WordOperateUnsigned(TKelBitSize Size, char16_t Code, TKelWord B, TKelWord A) {
  if (Code != u'/' && Code != u'%') return WordOperate(Size, Code, B, A);
  // Divided in the word's own unsigned type: 128-bit division is dear.
  return KelWordDispatch(Size, [&]<int Row, class T>() {
    using U = typename T::U;
    // The casts drop the bits above the word without extending a sign, so 8-bit -1 divides as 255.
    const U a = U(A.Bits()), b = U(B.Bits());
    if (a == 0) throw EKelEngineError(KelWordTexts::kDivisionByZero);
    // At 64 bits a quotient with its top bit set is kept as a negative value; at 32 bits FFFFFFFF
    // / 1 stays 4294967295.
    return KelWordFit(TKelWord::FromBits(Code == u'/' ? U(b / a) : U(b % a)), Size);
  });
}

TKelWord WordShrMode(TKelBitSize Size, TKelWord A, int Count, TKelShiftMode Mode) {
  const int n = std::max(Count, 0), bits = WordBits(Size);
  switch (Mode) {
    case smLogical:
      // The pattern has zeros above the word, so 8-bit 80 shifted by 1 gives 40.
      return n >= bits ? TKelWord(0)
                       : WordValue(TKelWord::FromBits(WordPattern(A, Size) >> n), Size);
    case smArithmetic:
      // Capping at 127 keeps the 128-bit shift defined and loses nothing, as only sign copies
      // remain by then.
      return TKelWord::FromInt128(WordValue(A, Size).Value() >> std::min(n, 127));
    default:
      return WordShr(Size, A, Count);
  }
}
