// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's word arithmetic: what one operation gives at a word size, as pure functions
// of their operands. An operand may carry bits above the word; only its low word-size bits,
// read as a signed number of that width, take part. Results may carry bits above the word
// (127 + 1 at 8 bits is 128); only their low bits are shown.
#pragma once

#include <cstdint>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// A unary operation on a word at a word size, as the operation catalogue holds one.
using TKelWordFunction = TKelWord (*)(TKelBitSize Size, TKelWord A);

// B Code A for a binary operator code: "+" "-" "*" "/" "%" "&" "|" "^" "!" (xnor) "?" (nor)
// "#" (nand), reckoned as C reckons the word's type (KelWord.h's TKelWordTypes): below 32
// bits exact, at 32 bits and above wrapping; / and % truncate toward zero. Raises
// EKelEngineError "Division by Zero" when A's word value is 0 for / and %, and "Integer
// overflow" for the most negative word / or % -1 where the size's row says so; elsewhere that
// quotient is the most negative word and the remainder 0.
TKelWord WordOperate(TKelBitSize Size, char16_t Code, TKelWord B, TKelWord A);

// not A at the word size, sign-extended.
TKelWord WordNot(TKelBitSize Size, TKelWord A);

// A shifted by Count bits; a count at or above the width gives 0, one below 0 counts as 0.
// The word is shifted sign-extended in its reckoning type and the result sign-extended, so
// at 8 and 16 bits a right shift fills the word with its top bit, at 32 bits and above with
// zeros.
TKelWord WordShl(TKelBitSize Size, TKelWord A, int Count);
TKelWord WordShr(TKelBitSize Size, TKelWord A, int Count);

// The word rotated by Count modulo the width (a negative count turns the other way),
// sign-extended.
TKelWord WordRol(TKelBitSize Size, TKelWord A, int Count);
TKelWord WordRor(TKelBitSize Size, TKelWord A, int Count);

// The size change that keeps the sign: when V's top bit at OldSize is set, that bit moves to
// the top of NewSize, the bits below the smaller size's top bit stay and those in between are
// 0 (8-bit FF becomes 16-bit 807F). Otherwise V is returned as it is.
TKelWord WordExtend(TKelWord V, TKelBitSize OldSize, TKelBitSize NewSize);
