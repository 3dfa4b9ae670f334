// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C expression language: one line of C integer expression, read and computed at the word
// size, signed or unsigned as the reading says. The terminal twin's default language, the
// window's expression line and the register layouts' #define reader all call it.
//
// The language:
//   numbers   digits of the base in force ("FF + 1" in Hex); 0x, 0b, 0o (any case) win in
//             every base; separators ' and _ between two digits; suffixes u, l, ll, ul, lu,
//             ull, llu in any case; in Dec "010" is refused (C reads it as octal: write 0o10);
//             up to 128 bits, converted to the word as C converts a constant (its low bits);
//             'A', '\n', '\x41', '\101': a character's code
//   operators unary - + ~ !, then * / %, + -, << >> >>>, < <= > >=, == !=, &, ^, |, &&, ||,
//             ?: and brackets, with C's precedence and associativity; && || ?: evaluate only
//             what C evaluates. >>> is always logical; >> is arithmetic when signed.
//   casts     (int8_t) ... (int128_t), (uint8_t) ... (uint128_t), (i8) ... (u128): truncate
//             to the width, then sign- or zero-extend to the word
//   functions the operation catalogue's word functions by their C names (popcount, clz, ...),
//             rol(x, n), ror(x, n), and the floating constants' functions (f32(1.5), ...)
//   names     ans and mem, where the caller gives them
// Arithmetic wraps at the word size. / and % truncate toward zero; the most negative word / -1
// is itself and % -1 is 0. A shift count of the word size or more gives 0 (all sign bits for
// an arithmetic >>); a negative count is an error; rol and ror take theirs modulo the size.
//
// Brackets, unary operators and casts nest without bound: the reader keeps its own stacks
// and never recurses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/clang/KelCExprMessages.h"
#include "core/clang/KelCFloatFunctions.h"
#include "core/word/KelKitBases.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelKitWordBits.h"
#include "core/word/KelWord.h"

// What an expression is read and computed in.
struct TKelCExprModes {
  TKelBitSize Size = eb64Bits;
  bool Unsigned = false;         // comparisons, / % >> and negative shift counts follow the reading
  TKelBaseDisplay Base = bdHex;  // the base of numbers without a prefix
  bool operator==(const TKelCExprModes&) const = default;
};

struct TKelCExprRequest {
  TKelCExprModes Modes;
  // The values of the names; nullptr where the caller has none (the name is then an error).
  const TKelWord* Ans = nullptr;
  const TKelWord* Mem = nullptr;
  // A text that begins with a binary operator other than "-" carries on from ans ("+ 5",
  // "<< 4"), as a calculator's keys do after a result. Only with Ans.
  bool CarryOn = false;
  TKelCFloatFunctions FloatFunctions = kKelCFloatFunctions;
  // A number of two digits or more that begins with 0 is octal, as the compiler reads a
  // header; the calculator's own texts refuse it instead (Dec).
  bool LeadingZeroOctal = false;
};

enum class TKelCExprError {
  None,
  Unreadable,   // the text is no expression of the language
  Calculation,  // the text reads, but its value cannot be had (a division by zero)
};

struct TKelCExprResult {
  TKelCExprError Error = TKelCExprError::None;
  TKelBitSize Size = eb64Bits;
  TKelUInt128 Bits = 0;  // the word (its low word-size bits), when there is no error
  // The carry and overflow of the last + - * << that was computed, in the order C computes
  // them; none when there was none.
  TKelWordFlags Flags;
  // Where the error is: 1-based in characters (UTF-8 sequences count as one), and the byte
  // offset of that character.
  int Column = 0;
  size_t Offset = 0;
  // What went wrong, without the column: Format (one of kKelCExprMessageFormats, a static
  // text) and the Parts that fill it, which the window translates; Message is the two made
  // into the English text (KelCExprFill), as the twin prints it. Only an error fills them.
  std::string_view Format;
  std::vector<std::string> Parts;
  std::string Message;

  bool Ok() const { return Error == TKelCExprError::None; }
  // The word read as signed, sign-extended: the value InputValue takes.
  TKelWord Word() const { return WordValue(TKelWord::FromBits(Bits), Size); }
  // "column 3: a number is missing after '+'".
  std::string ErrorText() const;
};

// The reader and its stacks, kept from one expression to the next so that a stream of lines
// allocates nothing once they have grown.
class TKelCExprEvaluator {
 public:
  TKelCExprResult Evaluate(std::string_view Text, const TKelCExprRequest& Request);

  struct TOp {
    uint8_t Kind;
    uint8_t Aux;
    uint8_t Args;
    uint8_t Dead;  // this entry began a part that C does not evaluate
    uint32_t Offset;
  };

 private:
  std::vector<TKelUInt128> fValues;
  std::vector<TOp> fOps;
};

// One expression on a reader of its own.
TKelCExprResult KelCExprEvaluate(std::string_view Text, const TKelCExprRequest& Request);

// The names of the casts, functions and names the language knows, for help texts and the
// window's completion: "popcount", "rol", "f32", "ans", "u8", "int8_t", ...
std::vector<std::string> KelCExprFunctionNames(
    TKelCFloatFunctions FloatFunctions = kKelCFloatFunctions);
