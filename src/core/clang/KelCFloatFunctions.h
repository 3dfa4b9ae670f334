// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions of the C expression language whose argument is a floating constant rather than
// an expression: f32(1.5) is the bits of 1.5 as a float. Each is one row: its name, the word
// size its format needs, and the reader that turns the constant's text into the format's bits.
// A row without a reader is known to the language but answers that it is not available yet.
#pragma once

#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// Reads Text (a floating constant as C writes it, with its sign: "1.5", "-2e-3", "0x1.8p1",
// "inf", "nan") into the format's bits, zero-extended; false with a message that says what is
// wrong with the text otherwise.
using TKelFloatConstantReader = bool (*)(std::string_view Text, TKelUInt128& Bits,
                                         std::string& Message);

struct TKelCFloatFunction {
  std::string_view Name;         // "f32"
  TKelBitSize Size;              // the word the format fills: a smaller word is an error
  TKelFloatConstantReader Read;  // nullptr: not available yet
};

// clang-format off
inline constexpr TKelCFloatFunction kKelCFloatFunctions[] = {
    // name   size       reader
    {"f16",  eb16Bits,  nullptr},   // IEEE 754 half
    {"bf16", eb16Bits,  nullptr},   // bfloat16
    {"f32",  eb32Bits,  nullptr},   // single
    {"f64",  eb64Bits,  nullptr},   // double
    {"f128", eb128Bits, nullptr},   // quad (binary128)
};
// clang-format on

using TKelCFloatFunctions = std::span<const TKelCFloatFunction>;
