// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's word arithmetic: what one operation gives at a word size, as pure functions
// of their operands. An operand may carry bits above the word; only its low word-size bits,
// read as a signed number of that width, take part. Results are signed 64-bit values and may
// carry bits above the word (127 + 1 at 8 bits is 128); only their low bits are shown.
#pragma once

#include <cstdint>

#include "core/engine/KelKitGlobals.h"

// A unary operation on a word at a word size, as the operation catalogue holds one.
using TKelWordFunction = int64_t (*)(TKelBitSize Size, int64_t A);

// 8, 16, 32 or 64. (Inline, as the next: the engine asks them for every digit.)
constexpr int WordBits(TKelBitSize Size) {
  switch (Size) {
    case eb8Bits:
      return 8;
    case eb16Bits:
      return 16;
    case eb32Bits:
      return 32;
    default:
      return 64;
  }
}

// The low word-size bits of V.
constexpr uint64_t WordPattern(int64_t V, TKelBitSize Size) {
  const int bits = WordBits(Size);
  const uint64_t u = uint64_t(V);
  return bits == 64 ? u : u & ((uint64_t{1} << bits) - 1);
}

// The low word-size bits of V read as a signed number of that width, sign-extended.
int64_t WordValue(int64_t V, TKelBitSize Size);

// B Code A for a binary operator code: "+" "-" "*" "/" "%" "&" "|" "^" "!" (xnor) "?" (nor)
// "#" (nand). At 8 and 16 bits + - * / % are exact, at 32 and 64 bits they wrap; / and %
// truncate toward zero. Raises EKelEngineError "Division by Zero" when A's word value is 0
// for / and %, and "Integer overflow" for the most negative 32-bit word / or % -1; at 64 bits
// that quotient is the most negative value and the remainder 0.
int64_t WordOperate(TKelBitSize Size, char16_t Code, int64_t B, int64_t A);

// not A at the word size, sign-extended.
int64_t WordNot(TKelBitSize Size, int64_t A);

// A shifted by Count bits; a count at or above the width gives 0, one below 0 counts as 0.
// Narrower words are shifted sign-extended within 32 bits and the 32-bit result is
// sign-extended, so at 8 and 16 bits a right shift fills the word with its top bit, at 32 and
// 64 bits with zeros.
int64_t WordShl(TKelBitSize Size, int64_t A, int Count);
int64_t WordShr(TKelBitSize Size, int64_t A, int Count);

// The word rotated by Count modulo the width (a negative count turns the other way),
// sign-extended.
int64_t WordRol(TKelBitSize Size, int64_t A, int Count);
int64_t WordRor(TKelBitSize Size, int64_t A, int Count);

// The size change that keeps the sign: when V's top bit at OldSize is set, that bit moves to
// the top of NewSize, the bits below the smaller size's top bit stay and those in between are
// 0 (8-bit FF becomes 16-bit 807F). Otherwise V is returned as it is.
int64_t WordExtend(int64_t V, TKelBitSize OldSize, TKelBitSize NewSize);
