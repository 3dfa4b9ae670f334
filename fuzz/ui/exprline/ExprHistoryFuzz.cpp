// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression line's history file may be anything on disk: what is read of it is at most
// fifty entries of one line each, none empty, none twice, and writing them back reads back
// the same.
#include <QByteArray>
#include <QSet>
#include <cstddef>
#include <cstdint>

#include "ui/exprline/KelExprHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList entries =
      TKelExprHistory::FromBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)));
  if (entries.size() > TKelExprHistory::MaxEntries) __builtin_trap();
  QSet<QString> seen;
  for (const QString& e : entries) {
    if (e.trimmed().isEmpty() || e.size() > TKelExprHistory::MaxEntryLength) __builtin_trap();
    if (e.contains(QLatin1Char('\n')) || e.contains(QLatin1Char('\r')) || e.contains(QChar(0)))
      __builtin_trap();
    if (seen.contains(e)) __builtin_trap();
    seen.insert(e);
  }
  if (TKelExprHistory::FromBytes(TKelExprHistory::ToBytes(entries)) != entries) __builtin_trap();
  return 0;
}
