// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's four mode enumerations. Their ordinals are what the window's selectors
// and the configuration file use, so the order of the members is fixed; a new word size
// takes the next ordinal.
#pragma once

#include <cstdint>

enum TKelBaseDisplay : int { bdBin = 0, bdDec = 1, bdHex = 2, bdOct = 3 };
enum TKelBitSize : int { eb8Bits = 0, eb16Bits = 1, eb32Bits = 2, eb64Bits = 3, eb128Bits = 4 };
enum TKelProgSpacing : int { psNone = 0, psByte = 1, psWord = 2, psDWord = 3 };
enum TKelProgSizeChange : int { pscClear = 0, pscTruncate = 1, pscExtend = 2 };
