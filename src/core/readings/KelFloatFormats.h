// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floating-point formats a word can be read as, one row each. All five are binary
// interchange formats of the same shape: a sign bit on top, then the biased exponent, then the
// fraction (the significand without its leading bit, which is 1 for a normal number and 0
// when the exponent field is 0). An exponent field of all ones is infinity (fraction 0) or a
// NaN; the top fraction bit set makes a NaN quiet, the fraction bits below it are its payload.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

enum TKelFloatFormat : int { ffHalf = 0, ffBFloat16 = 1, ffSingle = 2, ffDouble = 3, ffQuad = 4 };

struct TKelFloatFormatRow {
  TKelFloatFormat Format;
  int Bits;                    // 16, 16, 32, 64, 128
  int ExponentBits;            // 5, 8, 8, 11, 15
  int FractionBits;            // 10, 7, 23, 52, 112
  std::string_view Caption;    // the first word of the twin's --all line: "Half"
  std::string_view Function;   // the C expression language's function: "f16"
  std::string_view TrailWord;  // the paper trail's word before the text entered: "F16"
  TKelBitSize Size;            // the word size whose bits it reads

  // Bit positions on the word's grid, 0 the least significant: the fraction is bits 0 to
  // FractionBits - 1, the exponent the ExponentBits above it, the sign the top bit.
  constexpr int SignBit() const { return Bits - 1; }
  constexpr int ExponentShift() const { return FractionBits; }
  constexpr TKelUInt128 FractionMask() const { return (TKelUInt128(1) << FractionBits) - 1; }
  constexpr int ExponentAllOnes() const { return (1 << ExponentBits) - 1; }
  constexpr int Bias() const { return (1 << (ExponentBits - 1)) - 1; }
  // The significand's bits, the leading one included.
  constexpr int Precision() const { return FractionBits + 1; }
  // The exponent of the largest finite number and of the smallest normal one.
  constexpr int MaxExponent() const { return Bias(); }
  constexpr int MinExponent() const { return 1 - Bias(); }
  // The top fraction bit: set in a quiet NaN, clear in a signalling one.
  constexpr TKelUInt128 QuietBit() const { return TKelUInt128(1) << (FractionBits - 1); }
  constexpr TKelUInt128 PayloadMask() const { return QuietBit() - 1; }
};

// clang-format off
// Grouped by word size, in the order of the sizes, so that the formats of a size are one run.
inline constexpr TKelFloatFormatRow kKelFloatFormats[] = {
    // format     bits exp frac caption     function trail    size
    {ffHalf,       16,  5,  10, "Half",     "f16",   "F16",   eb16Bits},
    {ffBFloat16,   16,  8,   7, "BFloat16", "bf16",  "BF16",  eb16Bits},
    {ffSingle,     32,  8,  23, "Float",    "f32",   "F32",   eb32Bits},
    {ffDouble,     64, 11,  52, "Double",   "f64",   "F64",   eb64Bits},
    {ffQuad,      128, 15, 112, "Quad",     "f128",  "F128",  eb128Bits},
};
// clang-format on
inline constexpr int kKelFloatFormatCount = int(std::size(kKelFloatFormats));

constexpr bool FloatFormatsConsistent() {
  for (int i = 0; i < kKelFloatFormatCount; ++i) {
    const TKelFloatFormatRow& r = kKelFloatFormats[i];
    if (r.Format != i || r.Bits != 1 + r.ExponentBits + r.FractionBits ||
        r.Bits != WordBits(r.Size))
      return false;
    if (i > 0 && r.Size < kKelFloatFormats[i - 1].Size) return false;
  }
  return true;
}
static_assert(FloatFormatsConsistent(),
              "one row per format, in order, each as wide as its word, grouped by size");

constexpr const TKelFloatFormatRow& FloatFormat(TKelFloatFormat Format) {
  return kKelFloatFormats[Format < 0 || Format >= kKelFloatFormatCount ? 0 : Format];
}

// The formats that read a word of the size, in the table's order: Half and BFloat16 at 16
// bits, one format at 32, 64 and 128, none at 8.
constexpr std::span<const TKelFloatFormatRow> FloatFormatsAt(TKelBitSize Size) {
  int first = 0;
  while (first < kKelFloatFormatCount && kKelFloatFormats[first].Size != Size) ++first;
  int last = first;
  while (last < kKelFloatFormatCount && kKelFloatFormats[last].Size == Size) ++last;
  return std::span<const TKelFloatFormatRow>(kKelFloatFormats + first, size_t(last - first));
}

// The format of a C expression language function name ("f32"), exactly as written.
constexpr std::optional<TKelFloatFormat> FloatFormatOfFunction(std::string_view Name) {
  for (const TKelFloatFormatRow& r : kKelFloatFormats)
    if (r.Function == Name) return r.Format;
  return std::nullopt;
}
