// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tokenising and replaying a long expression of 10 KB, 100 KB and 1 MB: both must stay linear
// in its length. The argument is the text's size in bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "core/expression/KelEqnReplay.h"

namespace {

// "1+" repeated, then "1=": the shape of a long session at the keypad.
std::string SumText(int64_t bytes) {
  std::string s;
  s.reserve(size_t(bytes) + 2);
  while (int64_t(s.size()) + 2 < bytes) s += "1+";
  s += "1=";
  return s;
}

// The recorder's own wording, with words, blanks and shift counts.
std::string RecordedText(int64_t bytes) {
  static const std::string term = "1F SHL 4  AND FFFF+";
  std::string s = "bits64  Hex ";
  s.reserve(size_t(bytes) + term.size());
  while (int64_t(s.size() + term.size()) + 2 <= bytes) s += term;
  s += "1=";
  return s;
}

void BM_Tokenise(benchmark::State& state, std::string (*make)(int64_t)) {
  const std::string text = make(state.range(0));
  std::string unknown;
  for (auto _ : state) benchmark::DoNotOptimize(TokeniseStr(text, unknown));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_TokeniseAndReplay(benchmark::State& state) {
  const std::string text = SumText(state.range(0));
  std::string unknown;
  for (auto _ : state) {
    const TKelReplayResult r = ComputeTokens(TokeniseStr(text, unknown), false, true);
    benchmark::DoNotOptimize(r.Value);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_TokeniseLongNumber(benchmark::State& state) {
  const std::string text(size_t(state.range(0)), '7');
  std::string unknown;
  for (auto _ : state) benchmark::DoNotOptimize(TokeniseStr(text, unknown));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

}  // namespace

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Tokenise, sum, SumText)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Tokenise, recorded, RecordedText)->Apply(Sizes);
BENCHMARK(BM_TokeniseAndReplay)->Apply(Sizes);
BENCHMARK(BM_TokeniseLongNumber)->Apply(Sizes);
