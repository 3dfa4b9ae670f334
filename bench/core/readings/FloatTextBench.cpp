// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a float line costs in each format: the bits panel writes one after every key, an
// edit reads one per keystroke, and a paste may be a megabyte of digits.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/readings/KelFloatText.h"
#include "core/readings/KelWordBytes.h"

namespace {

// Random finite patterns of the format, the whole range of exponents.
std::vector<TKelUInt128> Patterns(TKelFloatFormat Format) {
  const TKelFloatFormatRow& f = FloatFormat(Format);
  std::mt19937_64 random(42);
  std::vector<TKelUInt128> out;
  while (out.size() < 256) {
    const TKelUInt128 bits = ((TKelUInt128(random()) << 64) | random()) & WordMask(f.Bits);
    if (int((bits >> f.ExponentShift()) & TKelUInt128(f.ExponentAllOnes())) != f.ExponentAllOnes())
      out.push_back(bits);
  }
  return out;
}

void BM_BitsToText(benchmark::State& state) {
  const TKelFloatFormat format = TKelFloatFormat(state.range(0));
  const std::vector<TKelUInt128> patterns = Patterns(format);
  size_t i = 0;
  for (auto _ : state) {
    std::string text = FloatBitsToText(patterns[i++ % patterns.size()], format);
    benchmark::DoNotOptimize(text);
  }
  state.SetLabel(std::string(FloatFormat(format).Caption));
}
BENCHMARK(BM_BitsToText)->DenseRange(ffHalf, ffQuad);

void BM_TextToBits(benchmark::State& state) {
  const TKelFloatFormat format = TKelFloatFormat(state.range(0));
  std::vector<std::string> texts;
  for (TKelUInt128 bits : Patterns(format)) texts.push_back(FloatBitsToText(bits, format));
  size_t i = 0;
  for (auto _ : state) {
    TKelFloatReading r = FloatTextToBits(texts[i++ % texts.size()], format);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(std::string(FloatFormat(format).Caption));
}
BENCHMARK(BM_TextToBits)->DenseRange(ffHalf, ffQuad);

// What is typed: "1.5", one number of a few digits.
void BM_TypedTextToBits(benchmark::State& state) {
  const TKelFloatFormat format = TKelFloatFormat(state.range(0));
  for (auto _ : state) {
    TKelFloatReading r = FloatTextToBits("-2.75e-3", format);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(std::string(FloatFormat(format).Caption));
}
BENCHMARK(BM_TypedTextToBits)->DenseRange(ffHalf, ffQuad);

// A megabyte of digits just past a midpoint: every digit is looked at.
void BM_MegabyteToBits(benchmark::State& state) {
  const TKelFloatFormat format = TKelFloatFormat(state.range(0));
  const std::string text = "1.00048828125" + std::string(1000000, '0') + "1";
  for (auto _ : state) {
    TKelFloatReading r = FloatTextToBits(text, format);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(std::string(FloatFormat(format).Caption));
}
BENCHMARK(BM_MegabyteToBits)->DenseRange(ffHalf, ffQuad)->Unit(benchmark::kMillisecond);

void BM_WordCharacters(benchmark::State& state) {
  TKelUInt128 word = (TKelUInt128(0x48656C6C6FE282AC) << 64) | 0x1B5B324AC3A90000;
  for (auto _ : state) {
    std::string ascii = WordAsciiText(word, eb128Bits);
    std::string utf8 = WordUtf8Text(word, eb128Bits);
    std::string le = WordBytesLine(word, eb128Bits, boLittle);
    benchmark::DoNotOptimize(ascii);
    benchmark::DoNotOptimize(utf8);
    benchmark::DoNotOptimize(le);
    ++word;
  }
}
BENCHMARK(BM_WordCharacters);

}  // namespace
