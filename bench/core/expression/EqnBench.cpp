// Tokenising and replaying a long expression: both must stay linear in its length.
#include <benchmark/benchmark.h>

#include <string>

#include "core/expression/KelEqnReplay.h"

namespace {

// "1+" repeated, then "1=": the shape of a long session at the keypad.
std::string SumText(int64_t terms) {
  std::string s;
  s.reserve(size_t(terms) * 2 + 2);
  for (int64_t i = 0; i < terms; ++i) s += "1+";
  s += "1=";
  return s;
}

// The recorder's own wording, with words, blanks and shift counts.
std::string RecordedText(int64_t terms) {
  std::string s = "bits64  Hex ";
  for (int64_t i = 0; i < terms; ++i) s += "1F SHL 4  AND FFFF+";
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

BENCHMARK_CAPTURE(BM_Tokenise, sum, SumText)
    ->Arg(50000)
    ->Arg(500000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tokenise, recorded, RecordedText)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokeniseAndReplay)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokeniseLongNumber)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
