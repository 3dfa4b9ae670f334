// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Layouts read from C: structs with bit-fields and #define pairs, from a header or pasted text.
//
// Structs ("struct NAME { ... };", "typedef struct [TAG] { ... } NAME;", several in one text;
// a union of such a struct and plain words, as register headers write them, is read as its
// struct) are laid out as GCC lays them out on x86-64 and AArch64 Linux, where the two agree:
// the first member at bit 0, each bit-field straight after the one before it inside a unit of
// its type, each other integer member at the next multiple of its width. Members are integers
// of the types unsigned, int, signed, short, long, long long, signed or unsigned char, _Bool
// and bool, __int128, the fixed-width types (uint32_t, int8_t ...) and the kernel's (u32,
// __s8 ...), const or volatile (also as the access macros __IO, __IM ... and the text's macros
// that stand for them); a bit-field of a signed type reads signed, an unnamed one
// leaves its bits out. Refused, naming the line: a bit-field of width 0, a packed struct (an
// attribute or "#pragma pack"), a bit-field that would cross its type's unit (the compiler
// would move it), a plain char, and any other member (arrays, pointers, nested structs).
//
// #define pairs: PREFIX_FIELD_Pos with PREFIX_FIELD_Msk, or PREFIX_FIELD_SHIFT with
// PREFIX_FIELD_MASK, the mask in place (shifted to the field's bits), each a constant
// expression that may use the text's other object-like macros. The layout is PREFIX and its
// fields FIELD, in the order of the text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layouts/KelLayout.h"

// A constant expression's value as 128-bit unsigned, or why there is none. When the C
// expression language refused it, Error is its message and ErrorFormat with ErrorParts the
// same message for the window to translate.
struct TKelConstValue {
  std::optional<TKelUInt128> Value;
  std::string Error;
  std::string_view ErrorFormat = {};
  std::vector<std::string> ErrorParts = {};
};
using TKelConstEvaluator = std::function<TKelConstValue(std::string_view Expression)>;

// The evaluator the readers use unless given another: the calculator's C expression language
// as a compiler reads a header (a leading 0 is octal), in 128-bit unsigned arithmetic.
TKelConstValue KelEvalConstant(std::string_view Expression);

TKelLayoutRead ReadKelCStructs(std::string_view Text, const std::string& File,
                               const TKelConstEvaluator& Eval = KelEvalConstant);

// Without a Prefix every pair is grouped by the longest prefix it shares with another pair
// (USART_CR1_UE and USART_CR1_RE make USART_CR1), a lone pair by all but its last word.
// With one, the layout Prefix of every pair whose name begins with Prefix and "_".
TKelLayoutRead ReadKelCDefines(std::string_view Text, const std::string& File,
                               const TKelConstEvaluator& Eval = KelEvalConstant,
                               std::string_view Prefix = {});

// Both: the structs first, then the #define layouts not named as a struct is.
TKelLayoutRead ReadKelCHeader(std::string_view Text, const std::string& File,
                              const TKelConstEvaluator& Eval = KelEvalConstant);
