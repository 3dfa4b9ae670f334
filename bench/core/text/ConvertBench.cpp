// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the display costs per key, and the digit strings on huge pasted texts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/text/KelKitConvert.h"

namespace {

// Times the text conversions one by one and in the combination a display needs. Each benchmark
// prepares its input before the timed loop and hands the result to DoNotOptimize, so the compiler
// cannot drop the work. The small cases either cycle through the shared table of values or repeat
// one fixed text. The huge ones take a size in MB and report bytes a second and a fitted
// complexity, which shows whether time grows in step with length. No benchmark depends on another
// having run.
constexpr int64_t kValues[] = {0, 1, -1, 0x123456789ABCDEF0, INT64_MIN, 255, -9000000000000};
// Seven values, taken in turn by i++ % 7, so a result averages short, long, negative and extreme
// numbers, INT64_MIN among them.
constexpr size_t kValueCount = sizeof kValues / sizeof kValues[0];

// The four word forms of a 64-bit value, as the engine builds them after every key.
void BM_WordForms64(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    const int64_t v = kValues[i++ % kValueCount];
    // Binary and octal are derived from this padded text, so it must come first; 255 is FF, filled
    // with zeros to 16 digits. Decimal comes from the number itself.
    const std::string hex = PadLeftTo(Int64ToHexText(v), '0', 16);
    std::string bin = HexToBinText(hex);
    std::string oct = HexToOctText(hex);
    std::string dec = Int64ToDecText(v);
    benchmark::DoNotOptimize(bin);
    benchmark::DoNotOptimize(oct);
    benchmark::DoNotOptimize(dec);
  }
}
BENCHMARK(BM_WordForms64);

// The first step of BM_WordForms64 alone, to show its share of the whole.
void BM_Int64ToHexPadded(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    std::string hex = PadLeftTo(Int64ToHexText(kValues[i++ % kValueCount]), '0', 16);
    benchmark::DoNotOptimize(hex);
  }
}
BENCHMARK(BM_Int64ToHexPadded);

void BM_HexToBin64(benchmark::State& state) {
  const std::string hex = "0123456789ABCDEF";
  for (auto _ : state) {
    std::string bin = HexToBinText(hex);
    benchmark::DoNotOptimize(bin);
  }
}
BENCHMARK(BM_HexToBin64);

void BM_HexToOct64(benchmark::State& state) {
  const std::string hex = "0123456789ABCDEF";
  for (auto _ : state) {
    std::string oct = HexToOctText(hex);
    benchmark::DoNotOptimize(oct);
  }
}
BENCHMARK(BM_HexToOct64);

void BM_Int64ToDec(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    std::string dec = Int64ToDecText(kValues[i++ % kValueCount]);
    benchmark::DoNotOptimize(dec);
  }
}
BENCHMARK(BM_Int64ToDec);

// Reading the word forms back.
void BM_ReadBin64(benchmark::State& state) {
  // The top digit 8 sets bit 63, so the value read back is negative as an int64_t. The text is
  // made once, outside the timing.
  const std::string bin = HexToBinText("8123456789ABCDEF");
  for (auto _ : state) benchmark::DoNotOptimize(HexTextToInt64(BinToHexText(bin)));
}
BENCHMARK(BM_ReadBin64);

void BM_ReadOct64(benchmark::State& state) {
  const std::string oct = HexToOctText("8123456789ABCDEF");
  // 64 bits need 22 octal digits, which carry 66 bits and can give 17 hex digits; RightPart keeps
  // the last 16, the low 64 bits.
  for (auto _ : state) benchmark::DoNotOptimize(HexTextToInt64(RightPart(OctToHexText(oct), 16)));
}
BENCHMARK(BM_ReadOct64);

void BM_ReadDec64(benchmark::State& state) {
  // Nineteen digits and a sign, close to the lower limit of -9223372036854775808 but within it.
  const std::string dec = "-9123456789012345678";
  for (auto _ : state) benchmark::DoNotOptimize(DecTextToInt64(dec));
}
BENCHMARK(BM_ReadDec64);

// The same value without a detour through another base, so the difference to BM_ReadBin64 and
// BM_ReadOct64 is the cost of their extra conversion.
void BM_ReadHex64(benchmark::State& state) {
  const std::string hex = "8123456789ABCDEF";
  for (auto _ : state) benchmark::DoNotOptimize(HexTextToInt64(hex));
}
BENCHMARK(BM_ReadHex64);

// Huge pasted texts, in MB: the time must grow with the length, no faster.
void BM_BinToHexHuge(benchmark::State& state) {
  // Shifting by 20 turns MB into bytes: 5 becomes 5242880 digits.
  const std::string bin(static_cast<size_t>(state.range(0)) << 20, '1');
  for (auto _ : state) {
    std::string hex = BinToHexText(bin);
    benchmark::DoNotOptimize(hex);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bin.size()));
  state.SetComplexityN(static_cast<int64_t>(bin.size()));
}
// From 5 to 50 the text grows tenfold, so a linear conversion takes about ten times as long.
// Complexity without an argument lets the library choose the best-fitting curve.
BENCHMARK(BM_BinToHexHuge)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

// Leading zeros do not count, so every byte of the text is read before the last digits.
void BM_HexTextToInt64Huge(benchmark::State& state) {
  std::string hex(static_cast<size_t>(state.range(0)) << 20, '0');
  // Replaces the last 16 zeros and keeps the length, so the value still fits 64 bits however long
  // the text is.
  hex.replace(hex.size() - 16, 16, "8123456789ABCDEF");
  for (auto _ : state) benchmark::DoNotOptimize(HexTextToInt64(hex));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(hex.size()));
  state.SetComplexityN(static_cast<int64_t>(hex.size()));
}
BENCHMARK(BM_HexTextToInt64Huge)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

// The grouping blanks removed from a huge pasted binary text.
void BM_DeleteAllOfHuge(benchmark::State& state) {
  std::string text;
  // The loop below fills the reserved capacity with whole blocks of 9 characters and never
  // reallocates. The text can end a few bytes short of it, which is why the counters use
  // text.size().
  text.reserve(static_cast<size_t>(state.range(0)) << 20);
  while (text.size() + 9 <= text.capacity()) text += "01011010 ";
  for (auto _ : state) {
    std::string out = DeleteAllOf(text, " ");
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
  state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DeleteAllOfHuge)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

// Worst nesting: every removal uncovers the next ("aaa...bbb" without "ab" is empty).
void BM_DeleteAllOfNestedHuge(benchmark::State& state) {
  // Shifting by 19 gives half the size for each letter: 5 makes 2621440 of each, 5 MB together.
  const size_t half = static_cast<size_t>(state.range(0)) << 19;
  const std::string text = std::string(half, 'a') + std::string(half, 'b');
  for (auto _ : state) {
    // "aaabbb" shrinks to "aabb", "ab" and then nothing. With one removal for each pair, starting
    // over from the front every time would make the cost quadratic, which the fit would show.
    std::string out = DeleteAllOf(text, "ab");
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
  state.SetComplexityN(static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_DeleteAllOfNestedHuge)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
