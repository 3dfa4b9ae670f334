// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/KelKitWordModes.h"

#include <algorithm>

#include "core/bits/KelBitsText.h"
#include "core/engine/KelKitEngineTexts.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/engine/KelKitWordMath.h"

// Only / and % depend on how the word is read; for the other codes the low bits are the same
// either way, so WordOperate serves.
int64_t WordOperateUnsigned(TKelBitSize Size, char16_t Code, int64_t B, int64_t A) {
  if (Code != u'/' && Code != u'%') return WordOperate(Size, Code, B, A);
  // At 8 bits FF / 2 is 255 / 2 = 127 here, where the signed reading gives -1 / 2 = 0.
  const uint64_t a = WordPattern(A, Size), b = WordPattern(B, Size);
  if (a == 0) throw EKelEngineError(KelEngineTexts::kDivisionByZero);
  return static_cast<int64_t>(Code == u'/' ? b / a : b % a);
}

int64_t WordShrMode(TKelBitSize Size, int64_t A, int Count, TKelShiftMode Mode) {
  const int n = std::max(Count, 0), bits = WordBits(Size);
  switch (Mode) {
    case smLogical:
      // Zeros come in at the word's own top: 8-bit 80 shifted by 1 gives 40.
      return n >= bits ? 0 : WordValue(static_cast<int64_t>(WordPattern(A, Size) >> n), Size);
    case smArithmetic:
      // Capping at 63 keeps the shift defined; large counts leave 0 or -1.
      return WordValue(A, Size) >> std::min(n, 63);
    default:
      return WordShr(Size, A, Count);
  }
}
