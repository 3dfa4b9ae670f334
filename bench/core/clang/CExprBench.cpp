// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C expression language: a short line as the terminal twin reads a million of them, and a
// 1 kB line as the window's expression line computes it again at every keystroke (which must
// stay well under a millisecond); and 10 KB and 100 KB, to show the cost is linear.
#include <benchmark/benchmark.h>

#include <string>

#include "core/clang/KelCExpr.h"

namespace {

// Terms with every kind of operand and operator, joined until the text has Bytes bytes.
std::string MixedText(int64_t Bytes) {
  static const char* const terms[] = {
      "(0x7FUL << 4U)",   "popcount(0xFF00)", "(u16)-1",   "'A' * 3",   "rol(1, 63) >> 60",
      "(17 % 5 ? 2 : 3)", "~0x0F & 0xFF",     "-(12 / 4)", "1'000 ^ 7", "(1 < 2 && 3 != 4)"};
  static const char* const ops[] = {" + ", " - ", " | ", " ^ "};
  std::string s = "1";
  for (size_t i = 0; int64_t(s.size()) < Bytes; ++i) {
    s += ops[i % 4];
    s += terms[i % 10];
  }
  return s;
}

void BM_ShortLine(benchmark::State& State) {
  TKelCExprEvaluator evaluator;
  TKelCExprRequest request;
  request.Modes = {eb64Bits, false, bdDec};
  const std::string lines[] = {"12345 + 678 * 9", "0xFF00 >> 4 | 3", "(u8)300 - popcount(7)",
                               "(100 - 7) % 13 < 5"};
  size_t i = 0;
  for (auto _ : State) {
    const TKelCExprResult r = evaluator.Evaluate(lines[i++ % 4], request);
    benchmark::DoNotOptimize(r.Bits);
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_ShortLine);

void BM_LiveLine(benchmark::State& State) {
  const std::string text = MixedText(State.range(0));
  TKelCExprEvaluator evaluator;
  TKelCExprRequest request;
  request.Modes = {eb64Bits, false, bdHex};
  for (auto _ : State) {
    const TKelCExprResult r = evaluator.Evaluate(text, request);
    if (!r.Ok()) State.SkipWithError(r.ErrorText().c_str());
    benchmark::DoNotOptimize(r.Bits);
  }
  State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_LiveLine)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_LiveLine128(benchmark::State& State) {
  const std::string text = MixedText(1000);
  TKelCExprEvaluator evaluator;
  TKelCExprRequest request;
  request.Modes = {eb128Bits, true, bdHex};
  for (auto _ : State) benchmark::DoNotOptimize(evaluator.Evaluate(text, request).Bits);
}
BENCHMARK(BM_LiveLine128);

}  // namespace
