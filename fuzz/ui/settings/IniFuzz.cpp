// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file may be anything on disk: reading it must not crash, every typed
// read must answer, and what we write back must read back the same.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "ui/settings/KelIniStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TKelIniStore store;
  store.LoadFromBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)));
  const QString p = QStringLiteral("Properties");
  (void)store.ReadBool(p, QStringLiteral("Initial"), true);
  (void)store.ReadInteger(p, QStringLiteral("PaperLines"), 12);
  (void)store.ReadWord(p, QStringLiteral("Memory"), 0, size % 2 == 1);
  (void)store.ReadColor(p, QStringLiteral("PaperColour"), 0);
  (void)store.ReadString(p, QStringLiteral("DispFont"), QStringLiteral("Arial"));
  (void)store.ReadList(QStringLiteral("KelCalcForm.MRUList"));
  store.WriteString(p, QStringLiteral("DispFont"), QStringLiteral("Arial"));
  store.WriteList(QStringLiteral("KelCalcForm.MRUList"), {QStringLiteral("H: 00FF")});

  // One write may still normalise what the file held (a second byte order mark at the start
  // becomes text); from then on reading and writing must be a fixed point.
  TKelIniStore again;
  again.LoadFromBytes(store.ToBytes());
  const QByteArray twice = again.ToBytes();
  TKelIniStore third;
  third.LoadFromBytes(twice);
  if (third.ToBytes() != twice) __builtin_trap();
  return 0;
}
