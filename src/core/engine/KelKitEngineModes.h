// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's modes as one record: what the window's settings, the terminal twin's options,
// the replay's start and result and the tests' set-ups all say about an engine. An engine is
// given a record (TKelVextalEngine::SetModes) and reports one (GetModes).
#pragma once

#include "core/word/KelKitGlobals.h"
#include "core/word/KelKitWordModes.h"
#include "core/word/KelWord.h"

struct TKelEngineModes {
  TKelBaseDisplay Base = bdHex;
  TKelBitSize Size = eb64Bits;
  TKelProgSpacing Spacing = psNone;
  bool Precedence = true;
  bool PrefixFunctions = true;
  TKelProgSizeChange SizeChange = pscClear;
  bool Unsigned = false;
  TKelShiftMode ShiftMode = smAsDesigned;
  // Decimal keeps the word size, instead of the calculator's own rule that Dec works at 64 bits.
  bool DecKeepsSize = false;
  bool operator==(const TKelEngineModes&) const = default;
};

// The word size in force in a base: the size itself, but in Dec 64 bits for the sizes up to 64
// unless decimal keeps the word size. A 128-bit word keeps its bits in Dec either way: the rule
// was made for the smaller sizes, and dropping the top half would lose data.
constexpr TKelBitSize KelSizeInBase(TKelBitSize Size, TKelBaseDisplay Base, bool DecKeepsSize) {
  if (Base != bdDec || DecKeepsSize || WordBits(Size) > 64) return Size;
  return eb64Bits;
}
