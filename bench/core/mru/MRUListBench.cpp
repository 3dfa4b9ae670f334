// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The last-ten list as the equals key regroups it: a result already in the list moves to the
// top, a new one pushes the oldest out. Entries of the widest kind, binary at 64 bits.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/mru/KelMRUList.h"

namespace {

std::vector<std::string> WideEntries(int count, int salt) {
  std::vector<std::string> entries;
  for (int i = 0; i < count; ++i) {
    std::string bits = "B: ";
    for (int b = 63; b >= 0; --b) {
      bits += char('0' + (((uint64_t(i + salt) * 0x9E3779B97F4A7C15ull) >> b) & 1));
      if (b % 8 == 0 && b > 0) bits += ' ';
    }
    entries.push_back(bits);
  }
  return entries;
}

// The oldest entry comes back: it moves from the bottom to the top.
void BM_MRURegroupOldest(benchmark::State& state) {
  TKelMRUList list;
  list.SetEntries(WideEntries(TKelMRUList::MaxEntries, 0));
  for (auto _ : state) {
    list.Add(list.Entries().back());
    benchmark::DoNotOptimize(list.Entries().data());
  }
}

// A result not in the list: on top, the oldest falls off.
void BM_MRUAddNew(benchmark::State& state) {
  TKelMRUList list;
  list.SetEntries(WideEntries(TKelMRUList::MaxEntries, 0));
  const std::vector<std::string> fresh = WideEntries(64, 1000);
  size_t i = 0;
  for (auto _ : state) {
    list.Add(fresh[i++ % fresh.size()]);
    benchmark::DoNotOptimize(list.Entries().data());
  }
}

// What the equals key does: the entry of the shown result, then the regrouping.
void BM_MRUEqualsKey(benchmark::State& state) {
  TKelMRUList list;
  list.SetEntries(WideEntries(TKelMRUList::MaxEntries, 0));
  const std::string shown = list.Entries()[5].substr(3);
  for (auto _ : state) {
    list.Add(TKelMRUList::EntryFor(bdBin, shown));
    benchmark::DoNotOptimize(list.Entries().data());
  }
}

// Choosing an entry reads its value back.
void BM_MRUEntryValue(benchmark::State& state) {
  const std::vector<std::string> entries = WideEntries(TKelMRUList::MaxEntries, 0);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(TKelMRUList::EntryValue(entries[i++ % 10]));
}

}  // namespace

BENCHMARK(BM_MRURegroupOldest);
BENCHMARK(BM_MRUAddNew);
BENCHMARK(BM_MRUEqualsKey);
BENCHMARK(BM_MRUEntryValue);
