// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file at start and at exit: every setting and a full history section,
// read from the file and written back through the store's safe replace, and the same work
// without the disk (parsing and formatting alone).
#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>

#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/settings/KelIniStore.h"

namespace {

// Ten results of the widest kind: binary at 64 bits, grouped by byte.
QStringList FullHistory() {
  QStringList list;
  // The loop is bounded by the store section's own limit, so WriteAll has as many entries to hand
  // over as ReadAll asks for.
  for (int i = 0; i < TKelCalcDM::MRUMaxEntries; ++i) {
    // The shift binds tighter than the or, so the top bit moves down one place per entry and no
    // two entries are equal. Leading zeros are not printed: entry 0 has 64 digits, entry 1 has 63.
    QString bits = QString::number(0x8000000000000000ull >> i | 0x5A5Au, 2);
    // Going from the right keeps the positions still to come valid after each insert. With 64
    // digits the spaces go in at 56, 48, down to 8, giving 71 characters; with 63 the last goes in
    // at 7, leaving a first group of seven.
    for (int at = bits.size() - 8; at > 0; at -= 8) bits.insert(at, QLatin1Char(' '));
    list << QStringLiteral("B: ") + bits;
  }
  return list;
}

void WriteAll(TKelIniStore& ini, const TKelCalcSettings& prefs, const QStringList& history) {
  ini.WriteList(TKelCalcDM::MRUSection, history, TKelCalcDM::MRUMaxEntries);
  WriteKelSettings(ini, prefs);
}

void ReadAll(const TKelIniStore& ini, TKelCalcSettings& prefs, QStringList& history) {
  history = ini.ReadList(TKelCalcDM::MRUSection, TKelCalcDM::MRUMaxEntries);
  ReadKelSettings(ini, prefs);
}

// Default settings and the full history, formatted in memory by a store without a file name, give
// all four benchmarks the same content.
QByteArray FullFile() {
  TKelIniStore ini;
  WriteAll(ini, TKelCalcSettings(), FullHistory());
  return ini.ToBytes();
}

void BM_IniReadFile(benchmark::State& state) {
  QTemporaryDir dir;
  TKelIniStore writer(dir.filePath(QStringLiteral("kel.cfg")));
  writer.LoadFromBytes(FullFile());
  // An error raised before the loop keeps it from running, so a missing file is never timed.
  if (!writer.Save()) state.SkipWithError("the file could not be written");
  for (auto _ : state) {
    // A new store each time makes every pass load from nothing; its construction is timed too.
    TKelIniStore ini(writer.FileName());
    ini.Load();
    TKelCalcSettings prefs;
    QStringList history;
    ReadAll(ini, prefs, history);
    benchmark::DoNotOptimize(history.size());
  }
  state.SetBytesProcessed(state.iterations() * FullFile().size());
}

void BM_IniWriteFile(benchmark::State& state) {
  QTemporaryDir dir;
  TKelIniStore ini(dir.filePath(QStringLiteral("kel.cfg")));
  // Loading first means that the first pass, like later ones, overwrites entries already there.
  ini.LoadFromBytes(FullFile());
  const TKelCalcSettings prefs;
  const QStringList history = FullHistory();
  for (auto _ : state) {
    WriteAll(ini, prefs, history);
    if (!ini.Save()) state.SkipWithError("the file could not be written");
  }
}

void BM_IniParse(benchmark::State& state) {
  const QByteArray bytes = FullFile();
  for (auto _ : state) {
    TKelIniStore ini;
    ini.LoadFromBytes(bytes);
    TKelCalcSettings prefs;
    QStringList history;
    ReadAll(ini, prefs, history);
    benchmark::DoNotOptimize(history.size());
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_IniFormat(benchmark::State& state) {
  TKelIniStore ini;
  ini.LoadFromBytes(FullFile());
  const TKelCalcSettings prefs;
  const QStringList history = FullHistory();
  for (auto _ : state) {
    WriteAll(ini, prefs, history);
    benchmark::DoNotOptimize(ini.ToBytes().size());
  }
}

}  // namespace

BENCHMARK(BM_IniReadFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniWriteFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IniFormat)->Unit(benchmark::kMicrosecond);
