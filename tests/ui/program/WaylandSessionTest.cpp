// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's main paths on Wayland: the program on the toolkit's Wayland plugin under a
// weston of its own, in the session's private runtime folder. Weston's headless backend has
// no seat (no keyboard, no clipboard), so the keys typed on the compositor and the clipboard
// round trip run under weston's X11 backend on a private X server, whose keyboard the
// compositor hands to its Wayland clients.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

#include "ui/program/ProgramSession.h"

namespace {
// Waits up to ten seconds for `ready`; the caller checks the outcome.
template <typename F>
bool WaitUntil(F ready) {
  for (int i = 0; i < 500; ++i) {
    if (ready()) return true;
    QThread::msleep(20);
  }
  return ready();
}

class TWeston {
 public:
  enum TBackend { Headless, X11 };

  TWeston(TKelSession& session, TBackend backend) : fSession(session) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
      ADD_FAILURE() << "weston is missing (scripts/install-deps.sh installs it)";
      return;
    }
    QProcessEnvironment env = session.Environment;
    QStringList args = {QStringLiteral("--socket=kel-wayland"), QStringLiteral("--idle-time=0"),
                        QStringLiteral("--no-config"), QStringLiteral("--width=1280"),
                        QStringLiteral("--height=1024")};
    if (backend == X11) {
      if (!StartX()) return;
      env.insert(QStringLiteral("DISPLAY"), fDisplay);
      args << QStringLiteral("--backend=x11-backend.so");
    } else {
      args << QStringLiteral("--backend=headless-backend.so");
    }
    fWeston.setProcessEnvironment(env);
    fWeston.setProcessChannelMode(QProcess::MergedChannels);
    fWeston.start(weston, args);
    const QString socket = session.RuntimeFolder() + QStringLiteral("/kel-wayland");
    if (!WaitUntil([&] { return QFile::exists(socket); }))
      ADD_FAILURE() << "weston did not start: " << fWeston.readAll().toStdString();
    session.Environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("kel-wayland"));
  }
  QString XDisplay() const { return fDisplay; }  // of the X11 backend's server
  ~TWeston() {
    for (QProcess* p : {&fWeston, &fX}) {
      if (p->state() == QProcess::NotRunning) continue;
      p->terminate();
      if (!p->waitForFinished(10000)) p->kill();
      p->waitForFinished();
    }
  }

 private:
  // Xvfb on a display number of its own choosing, written to a file it is handed.
  bool StartX() {
    const QString file = fSession.Root() + QStringLiteral("/x-display");
    fX.setStandardOutputFile(file);
    fX.start(QStringLiteral("/bin/sh"),
             {QStringLiteral("-c"), QStringLiteral("exec Xvfb -displayfd 1 -screen 0 1280x1024x24 "
                                                   "-nolisten tcp 2>/dev/null")});
    auto number = [&] {
      QFile f(file);
      return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray();
    };
    WaitUntil([&] { return !number().isEmpty(); });
    fDisplay = QStringLiteral(":") + QString::fromLatin1(number());
    if (fDisplay == QLatin1String(":")) ADD_FAILURE() << "Xvfb did not start";
    return fDisplay != QLatin1String(":");
  }

  TKelSession& fSession;
  QProcess fWeston, fX;
  QString fDisplay;
};

QString Wayland() {
  return QStringLiteral("wayland");
}

// What the toolkit printed that a user would take for trouble: its warnings name their
// category ("qt.qpa.wayland: ...").
QStringList Alarming(const QByteArray& errors) {
  QStringList lines;
  for (const QByteArray& line : errors.split('\n'))
    if (!line.trimmed().isEmpty()) lines << QString::fromLocal8Bit(line);
  return lines;
}
}  // namespace

TEST(WaylandSessionTest, KeysADialogAndARestartWithTheSettingsKept) {
  TKelSession session;
  TWeston weston(session, TWeston::Headless);
  // Remembered under X11: on top, and a place Wayland does not let a program choose.
  QDir().mkpath(session.ConfigFolder());
  QFile cfg(session.ConfigFile());
  ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
  cfg.write(
      "[Properties]\r\nInitial=0\r\nStay On Top=1\r\nLeft Position=300\r\n"
      "Top Position=200\r\n");
  cfg.close();

  {
    auto program = StartProgram(session, Wayland());
    for (const char* keys : {"keys 12+3=", "key F7"})
      EXPECT_EQ(program->Ask(QString::fromLatin1(keys), QStringLiteral("done")), QString());
    EXPECT_EQ(program->Ask(QStringLiteral("display"), QStringLiteral("display ")),
              QStringLiteral("0000000000000015"));
    EXPECT_EQ(program->Ask(QStringLiteral("dialog expression"), QStringLiteral("dialog ")),
              QStringLiteral("TEqnEditForm"));
    EXPECT_EQ(program->Ask(QStringLiteral("reject"), QStringLiteral("done")), QString());
    program->Send(QStringLiteral("close"));
    const FaultChild::TRun run = program->Finish();
    EXPECT_FALSE(run.Crashed);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(Alarming(program->Errors()), QStringList());
  }
  const TKelCalcSettings kept = session.Settings();
  EXPECT_EQ(kept.Memory, 0x15);
  EXPECT_TRUE(kept.StayOnTop);
  EXPECT_EQ(kept.LeftPosition, 300);  // kept for X11
  EXPECT_EQ(kept.TopPosition, 200);

  auto again = StartProgram(session, Wayland());
  EXPECT_EQ(again->Ask(QStringLiteral("memory"), QStringLiteral("memory ")),
            QStringLiteral("0000000000000015"));
  again->Send(QStringLiteral("close"));
  EXPECT_EQ(again->Finish().ExitCode, 0);
}

TEST(WaylandSessionTest, TheCompositorsKeysAndAValueCopiedInOneWindowPastedInAnother) {
  TKelSession session;
  TWeston weston(session, TWeston::X11);
  auto source = StartProgram(session, Wayland());
  for (const char* command : {"keys 1F", "copy"})
    EXPECT_EQ(source->Ask(QString::fromLatin1(command), QStringLiteral("done")), QString());
  // The second window takes the keyboard, and with it the compositor's clipboard offer.
  TKelSession other;
  other.Environment = session.Environment;
  other.Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), other.ConfigHome());
  auto target = StartProgram(other, Wayland());
  // Keys from the compositor's keyboard: typed on the X server, which hands them to weston,
  // which sends them to the Wayland window that has the keyboard.
  QProcessEnvironment x;
  x.insert(QStringLiteral("DISPLAY"), weston.XDisplay());
  const auto xdotool = [&x](const QStringList& args) {
    QProcess run;
    run.setProcessEnvironment(x);
    run.start(QStringLiteral("xdotool"), args);
    EXPECT_TRUE(run.waitForFinished(30000));
  };
  xdotool({"mousemove", "640", "512"});
  // Typed only once the window has the keyboard, or a loaded machine loses the first keys.
  EXPECT_TRUE(WaitUntil([&] {
    return target->Ask(QStringLiteral("active"), QStringLiteral("active ")) == QLatin1String("1");
  }));
  xdotool({"type", "--delay", "30", "2A+1="});
  QString display;
  WaitUntil([&] {
    display = target->Ask(QStringLiteral("display"), QStringLiteral("display "));
    return display == QLatin1String("000000000000002B");
  });
  EXPECT_EQ(display, QStringLiteral("000000000000002B"));
  QString offered;
  WaitUntil([&] {
    offered = target->Ask(QStringLiteral("clipboard"), QStringLiteral("clipboard")).trimmed();
    return offered == QLatin1String("1F");
  });
  EXPECT_EQ(offered, QStringLiteral("1F"));
  EXPECT_EQ(target->Ask(QStringLiteral("paste"), QStringLiteral("done")), QString());
  EXPECT_EQ(target->Ask(QStringLiteral("display"), QStringLiteral("display ")),
            QStringLiteral("000000000000001F"));
  for (auto* p : {source.get(), target.get()}) {
    p->Send(QStringLiteral("close"));
    EXPECT_EQ(p->Finish().ExitCode, 0);
  }
}

// SIGTERM ends the program through its normal close on Wayland as on X11, while a dialog
// is open too.
TEST(WaylandSessionTest, SigtermEndsTheProgramThroughItsNormalClose) {
  TKelSession session;
  TWeston weston(session, TWeston::Headless);
  for (const char* state : {"idle", "dialog"}) {
    SCOPED_TRACE(state);
    auto program = StartProgram(session, Wayland());
    EXPECT_EQ(program->Ask(QStringLiteral("keys 7"), QStringLiteral("done")), QString());
    EXPECT_EQ(program->Ask(QStringLiteral("key F7"), QStringLiteral("done")), QString());
    if (QLatin1String(state) == QLatin1String("dialog")) {
      EXPECT_EQ(program->Ask(QStringLiteral("dialog expression"), QStringLiteral("dialog ")),
                QStringLiteral("TEqnEditForm"));
    }
    ::kill(pid_t(program->Pid()), SIGTERM);
    const FaultChild::TRun run = program->Finish();
    EXPECT_FALSE(run.Crashed);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(Alarming(program->Errors()), QStringList());
    EXPECT_EQ(session.Settings().Memory, 7);
    QFile::remove(session.ConfigFile());
  }
}
