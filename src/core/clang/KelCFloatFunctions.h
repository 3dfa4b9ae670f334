// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The functions of the C expression language whose argument is a floating constant rather than
// an expression: f32(1.5) is the bits of 1.5 as a float. Each is one row: its name, the word
// size its format needs, and the reader that turns the constant's text into the format's bits.
// A row without a reader is known to the language but answers that it is not available.
#pragma once

#include <array>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/readings/KelFloatFormats.h"
#include "core/readings/KelFloatText.h"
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

// The reader of one format: its constant's text correctly rounded into the format's bits.
template <TKelFloatFormat Format>
bool KelReadFloatConstant(std::string_view Text, TKelUInt128& Bits, std::string& Message) {
  const TKelFloatReading r = FloatTextToBits(Text, Format);
  if (!r.Ok()) {
    Message = r.Error;
    return false;
  }
  Bits = r.Bits;
  return true;
}

// One row per float format of the readings, by the format's C name ("f16", "bf16", "f32",
// "f64", "f128") and word size: a new format is a row there, callable here.
inline constexpr auto kKelCFloatFunctions = [] {
  std::array<TKelCFloatFunction, kKelFloatFormatCount> rows{};
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((rows[I] = {kKelFloatFormats[I].Function, kKelFloatFormats[I].Size,
                 &KelReadFloatConstant<TKelFloatFormat(I)>}),
     ...);
  }(std::make_index_sequence<size_t(kKelFloatFormatCount)>());
  return rows;
}();

using TKelCFloatFunctions = std::span<const TKelCFloatFunction>;
