// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word arithmetic under the two reading options: the word read as unsigned, and the right
// shift as the user chose it. Pure functions in the manner of KelKitWordMath: operands may
// carry bits above the word; only their low word-size bits take part.
#pragma once

#include <cstdint>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// B Code A with the words read as unsigned. Only / and % differ from WordOperate: they divide
// the words' unsigned values, so the result is that value (0 to 2^width - 1, the pattern at
// 64 bits and above) and the most negative word / -1 is no "Integer overflow" (80000000 /
// FFFFFFFF is 0 at 32 bits). "Division by Zero" as WordOperate. Every other code is
// WordOperate's: the word's bits are the same whichever way they are read.
TKelWord WordOperateUnsigned(TKelBitSize Size, char16_t Code, TKelWord B, TKelWord A);

// What SHR fills the vacated top bits of the word with. The ordinals are the setting's values.
enum TKelShiftMode : int {
  smAsDesigned = 0,  // the top bit at 8 and 16 bits, zeros at 32 bits and above (WordShr)
  smLogical = 1,     // zeros at every size
  smArithmetic = 2,  // copies of the top bit at every size
};
inline constexpr int kKelShiftModeCount = 3;
// By ordinal: "As Designed", "Logical", "Arithmetic".
inline constexpr const char* kKelShiftModeTexts[kKelShiftModeCount] = {"As Designed", "Logical",
                                                                       "Arithmetic"};

// A shifted right by Count bits in the mode, as a word value sign-extended. A count below 0
// counts as 0. At or above the width a logical shift gives 0 and an arithmetic one fills the
// whole word with the top bit (-1 or 0); smAsDesigned gives 0 (WordShr).
TKelWord WordShrMode(TKelBitSize Size, TKelWord A, int Count, TKelShiftMode Mode);
