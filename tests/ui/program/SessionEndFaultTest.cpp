// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program ended as a desktop ends it: SIGTERM at logout, SIGINT from its terminal's
// Ctrl+C, SIGHUP when that terminal closes, each sent to the real program while it is idle,
// while a dialog is open and while the paper trail is being saved. Each time the process
// exits 0 and its configuration file holds what the session changed, as after a close.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "ui/program/ProgramSession.h"

namespace {
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Memory 123, a result in the last-ten list, the trail hidden, the window moved.
void ChangeTheSession(FaultChild::TChild& program) {
  for (const char* command : {"keys 123", "key F7", "keys +1=", "key Alt+P", "move 40 50"})
    ASSERT_EQ(program.Ask(QString::fromLatin1(command), QStringLiteral("done")), QString());
}

void ExpectTheSessionKept(const TKelSession& session) {
  QStringList mru;
  const TKelCalcSettings kept = session.Settings(&mru);
  EXPECT_EQ(kept.Memory, 0x123);
  EXPECT_EQ(mru.value(0), QStringLiteral("H: 0000000000000124"));
  EXPECT_FALSE(kept.PaperVisible);
  EXPECT_EQ(kept.LeftPosition, 40);
  EXPECT_EQ(kept.TopPosition, 50);
}

const struct {
  int Signal;
  const char* Name;
} kSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
}  // namespace

TEST(SessionEndTest, EachSignalEndsThroughTheNormalCloseInEveryState) {
  enum TState { Idle, DialogOpen, PaperSaving };
  constexpr int kPaperLines = 200000;
  for (const auto& s : kSignals) {
    for (TState state : {Idle, DialogOpen, PaperSaving}) {
      SCOPED_TRACE(std::string(s.Name) + " in state " + std::to_string(state));
      TKelSession session;
      const QString trail = session.Root() + QStringLiteral("/trail.txt");
      auto program = StartProgram(session, QStringLiteral("offscreen"));
      ChangeTheSession(*program);
      if (state == DialogOpen) {
        EXPECT_EQ(program->Ask(QStringLiteral("dialog options"), QStringLiteral("dialog ")),
                  QStringLiteral("TCalcPrefForm"));
      }
      if (state == PaperSaving) {
        program->Ask(QStringLiteral("paper %1 %2").arg(kPaperLines).arg(trail),
                     QStringLiteral("saving"));
      }
      ::kill(pid_t(program->Pid()), s.Signal);
      const FaultChild::TRun run = program->Finish();
      EXPECT_FALSE(run.Crashed);
      EXPECT_EQ(run.ExitCode, 0);
      ExpectTheSessionKept(session);
      if (state == PaperSaving) {
        // The save the signal came in finished first: every line, the last one whole.
        EXPECT_TRUE(run.Lines.contains(QStringLiteral("saved")));
        const QByteArray saved = ReadAll(trail);
        EXPECT_EQ(saved.count(" paper line\r\n"), kPaperLines);
        EXPECT_TRUE(saved.endsWith(QByteArray::number(kPaperLines - 1) + " paper line\r\n"));
      }
    }
  }
}

TEST(SessionEndTest, SignalsDuringTheWriteLeaveTheFileWhole) {
  // A file several megabytes long that the program keeps and writes back whole at the end,
  // so that the write lasts; signals of every kind keep coming until the process is gone.
  TKelSession session;
  QByteArray notes = "[Notes of another program]\r\n";
  for (int i = 0; i < 100000; ++i)
    notes += "Note" + QByteArray::number(i) + "=" + QByteArray(60, char('a' + i % 26)) + "\r\n";
  QDir().mkpath(session.ConfigFolder());
  QFile file(session.ConfigFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Properties]\r\nInitial=0\r\n" + notes);
  file.close();

  auto program = StartProgram(session, QStringLiteral("offscreen"));
  ChangeTheSession(*program);
  int sent = 0;
  do {
    ::kill(pid_t(program->Pid()), kSignals[sent % 3].Signal);
  } while (++sent < 5000 && !program->Ended(1));
  const FaultChild::TRun run = program->Finish();
  EXPECT_FALSE(run.Crashed);
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_GT(sent, 1);
  ExpectTheSessionKept(session);
  EXPECT_TRUE(ReadAll(session.ConfigFile()).contains(notes));
  EXPECT_EQ(FaultChild::Entries(session.ConfigFolder()),
            QStringList({QFileInfo(session.ConfigFile()).fileName()}));
}

TEST(SessionEndTest, TheSessionManagersSaveRequestWritesWhileTheProgramRuns) {
  TKelSession session;
  auto program = StartProgram(session, QStringLiteral("offscreen"));
  ChangeTheSession(*program);
  EXPECT_FALSE(QFile::exists(session.ConfigFile()));
  EXPECT_EQ(program->Ask(QStringLiteral("sessionsave"), QStringLiteral("done")), QString());
  ExpectTheSessionKept(session);  // before the end, which may never come (the X server goes)
  program->Send(QStringLiteral("close"));
  const FaultChild::TRun run = program->Finish();
  EXPECT_EQ(run.ExitCode, 0);
  ExpectTheSessionKept(session);
}
