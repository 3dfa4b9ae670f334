// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one key on the engine at 64 bits, with handlers that read back what the window reads
// (the display string on every display change, the newest line on every history line).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/engine/KelKitVextalEngine.h"

namespace {

std::shared_ptr<TKelVextalEngine> WindowLikeEngine(TKelBaseDisplay Base) {
  auto e = std::make_shared<TKelVextalEngine>();
  e->AllClear();
  e->SetBaseDisplay(Base);
  e->SetBitSize(eb64Bits);
  e->AllClear();
  e->OnDisplayChange = [](TKelVextalEngine& x) { benchmark::DoNotOptimize(x.GetDisplayStr()); };
  e->OnHistoryChange = [](TKelVextalEngine& x) {
    benchmark::DoNotOptimize(x.GetLastHistoryEntry());
  };
  return e;
}

// The history grows with every line; the window keeps its own copy, so emptying it now and
// then changes nothing measured but keeps memory flat.
void TrimHistory(TKelVextalEngine& e, int64_t Iteration) {
  if ((Iteration & 4095) == 0) e.ClearHistory();
}

void ArgsPerBase(benchmark::internal::Benchmark* b) {
  for (int base : {bdBin, bdDec, bdHex, bdOct}) b->Arg(base);
  b->ArgName("base");
}

// One digit typed onto a two-digit number (and taken back, so the number stays short).
void BM_DigitKey(benchmark::State& state) {
  auto e = WindowLikeEngine(static_cast<TKelBaseDisplay>(state.range(0)));
  e->InputDigit(u'1');
  e->InputDigit(u'0');
  for (auto _ : state) {
    e->InputDigit(u'1');
    e->InputBackspace();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DigitKey)->Apply(ArgsPerBase);

// "1" then "+": the digit, then the operator that commits it and reduces the pending "+".
void BM_DigitAndOperator(benchmark::State& state) {
  auto e = WindowLikeEngine(static_cast<TKelBaseDisplay>(state.range(0)));
  int64_t i = 0;
  for (auto _ : state) {
    e->InputDigit(u'1');
    e->DoAdd();
    TrimHistory(*e, ++i);
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_DigitAndOperator)->Apply(ArgsPerBase);

// "1 + 1 =": four keys, ending in the evaluation and its two history lines.
void BM_Equation(benchmark::State& state) {
  auto e = WindowLikeEngine(static_cast<TKelBaseDisplay>(state.range(0)));
  int64_t i = 0;
  for (auto _ : state) {
    e->InputDigit(u'1');
    e->DoAdd();
    e->InputDigit(u'1');
    e->DoEquals();
    TrimHistory(*e, ++i);
  }
  state.SetItemsProcessed(4 * state.iterations());
}
BENCHMARK(BM_Equation)->Apply(ArgsPerBase);

// A 10,000-key session of a typical mix: mostly digits, then operators, equals, brackets,
// shifts, memory keys and the odd base change.
enum class TSessionKey { Digit, Add, Multiply, And, Equals, Left, Right, Shl, MemoryAdd, Base };

std::vector<std::pair<TSessionKey, int>> MakeSession() {
  std::mt19937 r(42);
  std::vector<std::pair<TSessionKey, int>> keys;
  for (int i = 0; i < 10000; ++i) {
    const int p = static_cast<int>(r() % 100);
    const int arg = static_cast<int>(r() % 16);
    TSessionKey k = p < 60   ? TSessionKey::Digit
                    : p < 70 ? TSessionKey::Add
                    : p < 76 ? TSessionKey::Multiply
                    : p < 80 ? TSessionKey::And
                    : p < 88 ? TSessionKey::Equals
                    : p < 91 ? TSessionKey::Left
                    : p < 94 ? TSessionKey::Right
                    : p < 96 ? TSessionKey::Shl
                    : p < 98 ? TSessionKey::MemoryAdd
                             : TSessionKey::Base;
    keys.emplace_back(k, arg);
  }
  return keys;
}

void BM_Session10000Keys(benchmark::State& state) {
  static const auto session = MakeSession();
  static const char16_t digits[] = u"0123456789ABCDEF";
  static const TKelBaseDisplay bases[] = {bdHex, bdDec, bdOct, bdBin};
  for (auto _ : state) {
    auto e = WindowLikeEngine(bdHex);
    int baseTurn = 0;
    for (const auto& [key, arg] : session) {
      switch (key) {
        case TSessionKey::Digit:
          e->InputDigit(digits[arg]);
          break;
        case TSessionKey::Add:
          e->DoAdd();
          break;
        case TSessionKey::Multiply:
          e->DoMultiply();
          break;
        case TSessionKey::And:
          e->DoAnd();
          break;
        case TSessionKey::Equals:
          e->DoEquals();
          break;
        case TSessionKey::Left:
          e->InputLeftBracket();
          break;
        case TSessionKey::Right:
          e->InputRightBracket();
          break;
        case TSessionKey::Shl:
          e->DoShl(arg);
          break;
        case TSessionKey::MemoryAdd:
          e->MemoryAdd();
          break;
        case TSessionKey::Base:
          e->SetBaseDisplay(bases[++baseTurn % 4]);
          break;
      }
    }
    benchmark::DoNotOptimize(e->GetDisplayStr());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(session.size()));
}
BENCHMARK(BM_Session10000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
