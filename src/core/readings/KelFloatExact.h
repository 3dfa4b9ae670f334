// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Float text by exact arithmetic on big integers, for any of the formats: no step goes
// through a double or any other rounded intermediate. KelFloatText uses these for Half,
// BFloat16 and Quad and where the standard library's readers give up; the tests hold them
// against std::to_chars and std::from_chars at Single and Double.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/readings/KelFloatFormats.h"
#include "core/word/KelWord.h"

// A number already read from its text: the digits before and after the point (either may be
// empty, and any of them zero) and the exponent written after them, base 10 for a decimal
// number and base 2 for a hexadecimal one. Exponents far beyond any format's range may be cut
// to +-2^40 by the reader; that changes no result.
struct TKelNumberParts {
  bool Negative = false;
  std::string_view Whole;
  std::string_view Fraction;
  int64_t Exponent = 0;
};
inline constexpr int64_t kKelExponentLimit = int64_t(1) << 40;

// The format's bits of the decimal number, rounded to nearest even. Past the largest finite
// number it is infinity; below the smallest subnormal, the nearest of it and zero. Zero keeps
// the sign.
TKelUInt128 DecimalToFloatBits(const TKelNumberParts& Parts, TKelFloatFormat Format);
// The same for hexadecimal digits (Exponent in powers of two).
TKelUInt128 HexToFloatBits(const TKelNumberParts& Parts, TKelFloatFormat Format);

// The shortest decimal text of a finite number that reads back to the same bits, in the form
// std::to_chars gives without a format: the fewest significant digits (the nearest such
// number to the value, a tie to the even digit), written in fixed notation when that is no
// longer than the exponent notation ("d.ddde+XX", at least two exponent digits), which is
// used otherwise; fixed notation of a whole number writes its exact value. "0" and "-0" for
// the zeros. Infinities and NaNs give "".
std::string FloatToShortestText(TKelUInt128 Bits, TKelFloatFormat Format);
