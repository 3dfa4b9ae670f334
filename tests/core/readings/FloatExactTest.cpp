// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact float text held against other implementations: the shortest digits against
// std::to_chars at Single and Double, the reading against halfway cases made exactly, and at
// Quad against libquadmath's reader where it is installed.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <random>
#include <string>

#include "core/readings/KelBigNum.h"
#include "core/readings/KelFloatExact.h"
#include "core/readings/KelFloatText.h"

namespace {

std::string ToChars(TKelUInt128 Bits, TKelFloatFormat Format) {
  char buffer[64];
  const auto r = Format == ffSingle
                     ? std::to_chars(buffer, buffer + 64, std::bit_cast<float>(uint32_t(Bits)))
                     : std::to_chars(buffer, buffer + 64, std::bit_cast<double>(uint64_t(Bits)));
  return std::string(buffer, r.ptr);
}

bool IsFinite(TKelUInt128 Bits, TKelFloatFormat Format) {
  const TKelFloatFormatRow& f = FloatFormat(Format);
  return ((Bits >> f.ExponentShift()) & TKelUInt128(f.ExponentAllOnes())) !=
         TKelUInt128(f.ExponentAllOnes());
}

TEST(FloatExactTest, ShortestDigitsAreThoseOfToChars) {
  std::mt19937_64 random(0x70C4A25);
  for (TKelFloatFormat format : {ffSingle, ffDouble}) {
    const TKelFloatFormatRow& f = FloatFormat(format);
    std::vector<TKelUInt128> patterns;
    // Every binade's first two numbers and last one, where the gaps change.
    for (int e = 0; e < f.ExponentAllOnes(); ++e)
      for (TKelUInt128 fraction : {TKelUInt128(0), TKelUInt128(1), f.FractionMask()})
        patterns.push_back((TKelUInt128(e) << f.ExponentShift()) | fraction);
    // The neighbours of the powers of ten, where the notation changes.
    for (int p = -45; p <= 38; ++p) {
      const TKelUInt128 b = DecimalToFloatBits({false, "1", "", p}, format);
      for (int d = -2; d <= 2; ++d) patterns.push_back(b + TKelUInt128(d));
    }
    for (int i = 0; i < 20000; ++i) patterns.push_back(random() & WordMask(f.Bits));
    // Small whole numbers, written in fixed notation.
    for (int i = 0; i < 2000; ++i)
      patterns.push_back(
          DecimalToFloatBits({false, std::to_string(random() % 100000000000), "", 0}, format));
    int failures = 0;
    for (TKelUInt128 bits : patterns) {
      if (!IsFinite(bits, format)) continue;
      const std::string want = ToChars(bits, format), got = FloatToShortestText(bits, format);
      if (want != got && ++failures <= 5)
        ADD_FAILURE() << f.Caption << " " << std::hex << uint64_t(bits) << ": " << got
                      << ", to_chars " << want;
    }
  }
}

// ---- Halfway cases --------------------------------------------------------------------------

std::string Decimal(TKelBigNum N) {
  std::string s;
  while (!N.IsZero()) {
    const std::string part = std::to_string(N.DivSmall(10000000000000000000ull));
    s.insert(0, N.IsZero() ? part : std::string(19 - part.size(), '0') + part);
  }
  return s.empty() ? "0" : s;
}

// The exact decimal text of Odd * 2^Exp2.
std::string ExactText(TKelUInt128 Odd, int64_t Exp2) {
  TKelBigNum n(Odd);
  if (Exp2 >= 0) {
    n.ShiftLeft(Exp2);
    return Decimal(n);
  }
  n.Mul(TKelBigNum::Pow5(-Exp2));
  const std::string digits = Decimal(n);
  const size_t places = size_t(-Exp2);
  std::string text;
  if (digits.size() <= places) {
    text.assign("0.");
    text.append(places - digits.size(), '0');
    text.append(digits);
  } else {
    text.assign(digits, 0, digits.size() - places);
    text.push_back('.');
    text.append(digits, digits.size() - places);
  }
  return text;
}

// The text a last-place unit below a decimal text, followed by nines.
std::string JustBelow(std::string Text) {
  if (Text.find('.') == std::string::npos) Text += ".0";
  size_t i = Text.size();
  while (i-- > 0) {
    if (Text[i] == '.') continue;
    if (Text[i] > '0') {
      --Text[i];
      break;
    }
    Text[i] = '9';
  }
  return Text + "999999";
}

// Midway between a finite number and the next one up: the even one of the two; a little
// above or below it: the nearer one. Through the public reader and the exact one alike.
void CheckHalfways(TKelFloatFormat Format, int Count, uint64_t Seed) {
  const TKelFloatFormatRow& f = FloatFormat(Format);
  std::mt19937_64 random(Seed);
  int failures = 0;
  // Every positive pattern of a 16-bit format, else Count random ones.
  const bool all = f.Bits == 16;
  for (int i = 0; i < (all ? 0x8000 : Count); ++i) {
    const TKelUInt128 bits =
        all ? TKelUInt128(i) : ((TKelUInt128(random()) << 64) | random()) & WordMask(f.Bits - 1);
    if (!IsFinite(bits, Format)) continue;
    const int biased = int(bits >> f.ExponentShift());
    const TKelUInt128 fraction = bits & f.FractionMask();
    const TKelUInt128 m = biased ? fraction | (TKelUInt128(1) << f.FractionBits) : fraction;
    const int64_t e = int64_t(biased ? biased : 1) - f.Bias() - f.FractionBits;
    const std::string mid = ExactText(2 * m + 1, e - 1);
    const TKelUInt128 even = (bits & 1) ? bits + 1 : bits;
    const std::pair<std::string, TKelUInt128> cases[] = {
        {mid, even},
        {mid + (mid.find('.') == std::string::npos ? ".0000000001" : "0000000001"), bits + 1},
        {JustBelow(mid), bits}};
    for (const auto& [text, want] : cases) {
      const TKelFloatReading got = FloatTextToBits(text, Format);
      const size_t point = text.find('.');
      const std::string whole = text.substr(0, point);
      const std::string frac = point == std::string::npos ? "" : text.substr(point + 1);
      const TKelUInt128 exact = DecimalToFloatBits({false, whole, frac, 0}, Format);
      if ((got.Bits != want || exact != want) && ++failures <= 5)
        ADD_FAILURE() << f.Caption << " " << std::hex << uint64_t(bits) << " " << text << ": read "
                      << uint64_t(got.Bits) << ", exact " << uint64_t(exact);
    }
  }
}

TEST(FloatExactTest, HalfwayCasesRoundToEven) {
  CheckHalfways(ffHalf, 0, 1);
  CheckHalfways(ffBFloat16, 0, 2);
  CheckHalfways(ffSingle, 6000, 3);
  CheckHalfways(ffDouble, 6000, 4);
  CheckHalfways(ffQuad, 200, 5);
}

// ---- Quad against libquadmath ---------------------------------------------------------------

// Loaded when the test runs, so that nothing else links it; its reader follows the C locale,
// which a test program keeps.
struct TQuadMath {
  using TStrToFlt128 = __float128 (*)(const char*, char**);
  TStrToFlt128 StrToFlt128 = nullptr;
  TQuadMath() {
    if (void* lib = dlopen("libquadmath.so.0", RTLD_NOW))
      StrToFlt128 = reinterpret_cast<TStrToFlt128>(dlsym(lib, "strtoflt128"));
  }
  TKelUInt128 Read(const std::string& Text) const {
    return std::bit_cast<TKelUInt128>(StrToFlt128(Text.c_str(), nullptr));
  }
};

TEST(FloatExactTest, QuadTextsAgreeWithLibquadmath) {
  const TQuadMath quadmath;
  if (!quadmath.StrToFlt128) GTEST_SKIP() << "libquadmath.so.0 is not installed";
  std::mt19937_64 random(0x0ADF128);
  int failures = 0;
  auto check = [&](const std::string& text, TKelUInt128 ours) {
    const TKelUInt128 theirs = quadmath.Read(text);
    if (ours != theirs && ++failures <= 5)
      ADD_FAILURE() << text << ": " << std::hex << uint64_t(ours >> 64) << ":" << uint64_t(ours)
                    << ", libquadmath " << uint64_t(theirs >> 64) << ":" << uint64_t(theirs);
  };
  for (int i = 0; i < 2000; ++i) {
    // The shortest text of a random number reads back there too.
    const TKelUInt128 bits = ((TKelUInt128(random()) << 64) | random()) & WordMask(127);
    if (IsFinite(bits, ffQuad)) check(FloatBitsToText(bits, ffQuad), bits);
    // Random decimal texts of up to 60 digits, at any exponent of the range and beyond.
    std::string digits;
    for (size_t n = 1 + random() % 60; n; --n) digits.push_back(char('0' + random() % 10));
    const std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "e" +
                             std::to_string(int(random() % 9940) - 4970);
    check(text, FloatTextToBits(text, ffQuad).Bits);
  }
}

}  // namespace
