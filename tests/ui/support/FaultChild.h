// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parent's side of FaultChild: start it, optionally kill it some time after it said
// "writing", and collect what it said and how it ended.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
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
      if (l.startsWith(QLatin1String("message: ")))
        m << l.mid(9).replace(QLatin1String("\\n"), QLatin1String("\n"));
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

// A child that goes on running while the parent talks to it ("window" mode).
class TChild {
 public:
  explicit TChild(const QStringList& args) : TChild(Path(), args) {}
  // Another program of the tests, in an environment of its own.
  TChild(const QString& program, const QStringList& args,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    fProcess.setProcessEnvironment(environment);
    fProcess.start(program, args);
    fProcess.waitForStarted(10000);
  }
  qint64 Pid() const { return fProcess.processId(); }
  bool Ended(int waitMs) {
    return fProcess.state() == QProcess::NotRunning || fProcess.waitForFinished(waitMs);
  }
  QByteArray Errors() { return fProcess.readAllStandardError(); }
  ~TChild() {
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }
  // Reads what it says until `line`; false when it ends or falls silent first.
  bool WaitFor(const QString& line) { return WaitForPrefix(line, true).has_value(); }
  // Reads until a line that starts with `prefix` (or is it, when `whole`): the line's rest.
  std::optional<QString> WaitForPrefix(const QString& prefix, bool whole = false) {
    for (;;) {
      while (fProcess.canReadLine()) {
        const QString got = QString::fromUtf8(fProcess.readLine()).trimmed();
        fRun.Lines << got;
        if (whole ? got == prefix : got.startsWith(prefix)) return got.mid(prefix.size());
      }
      if (fProcess.state() != QProcess::Running || !fProcess.waitForReadyRead(30000))
        return std::nullopt;
    }
  }
  // A command, and the rest of the answer's line that starts with `prefix`.
  QString Ask(const QString& command, const QString& prefix) {
    Send(command);
    return WaitForPrefix(prefix).value_or(QStringLiteral("<no answer to %1>").arg(command));
  }
  void Send(const QString& line) {
    fProcess.write((line + QLatin1Char('\n')).toUtf8());
    fProcess.waitForBytesWritten(10000);
  }
  // Closes its input and waits for its end.
  TRun Finish() {
    fProcess.closeWriteChannel();
    if (!Ended(60000)) ADD_FAILURE() << "FaultChild hung";
    for (const QByteArray& line : fProcess.readAllStandardOutput().split('\n'))
      if (!line.isEmpty()) fRun.Lines << QString::fromUtf8(line).trimmed();
    fRun.Crashed = fProcess.exitStatus() == QProcess::CrashExit;
    fRun.ExitCode = fProcess.exitCode();
    return fRun;
  }

 private:
  QProcess fProcess;
  TRun fRun;
};

// Everything in a folder, hidden files included: a write must leave no stray files behind.
inline QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                QDir::System);
}

// After a kill at a random moment: the folder holds `name` and nothing else, except when the
// kill fell between the two steps that put the finished file in place (link it under a
// temporary name, rename that over the old one), which leaves the whole new file under
// "<name>.XXXXXX" beside the old one. That copy is checked and removed; returns whether there
// was one.
inline bool TakeWholeLeftover(const QString& folder, const QString& name, const QByteArray& whole) {
  QStringList left = Entries(folder);
  EXPECT_TRUE(left.removeOne(name));
  if (left.isEmpty()) return false;
  EXPECT_EQ(left.size(), 1);
  const QString path = folder + QLatin1Char('/') + left.first();
  EXPECT_TRUE(left.first().startsWith(name + QLatin1Char('.'))) << left.first().toStdString();
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll() == whole) << "a partial leftover";
  f.remove();
  return true;
}
}  // namespace FaultChild
