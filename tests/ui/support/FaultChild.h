// The parent's side of FaultChild: start it, optionally kill it some time after it said
// "writing", and collect what it said and how it ended.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <thread>

namespace FaultChild {
struct TRun {
  bool Crashed = false;  // ended by a signal (ours, or the kernel's for a file too large)
  int ExitCode = -1;
  QStringList Lines;                     // what it said on stdout
  std::chrono::microseconds Writing{0};  // from "writing" to its end
  QStringList Messages() const {
    QStringList m;
    for (const QString& l : Lines)
      if (l.startsWith(QLatin1String("message: "))) m << l.mid(9);
    return m;
  }
};

// Built beside the test programs.
inline QString Path() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/FaultChild");
}

// Runs the child to its end, or kills it (SIGKILL) `killAfter` after it said "writing".
inline TRun Run(const QStringList& args,
                std::optional<std::chrono::microseconds> killAfter = std::nullopt) {
  TRun run;
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(Path(), args);
  if (!p.waitForStarted(10000)) {
    ADD_FAILURE() << "FaultChild did not start: " << p.errorString().toStdString();
    return run;
  }
  // Its first line is "writing".
  while (!p.canReadLine() && p.state() == QProcess::Running) p.waitForReadyRead(10000);
  const auto writing = std::chrono::steady_clock::now();
  if (killAfter) {
    std::this_thread::sleep_for(*killAfter);
    p.kill();
  }
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "FaultChild hung: " << args.join(' ').toStdString();
  }
  run.Writing = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - writing);
  run.Crashed = p.exitStatus() == QProcess::CrashExit;
  run.ExitCode = p.exitCode();
  for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
    if (!line.isEmpty()) run.Lines << QString::fromUtf8(line);
  return run;
}

// Everything in a folder, hidden files included: a write must leave no stray files behind.
inline QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                QDir::System);
}
}  // namespace FaultChild
