// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line and its start without a display, run as a user runs it: the
// installed program's binary in a session of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "core/update/KelKitLicence.h"
#include "ui/program/ProgramSession.h"

namespace {
// Runs the program's binary with chosen arguments and environment variables, then checks its exit
// status, both output streams and what it left on disk. RunProgram lays a case's variables over
// the session's environment, waits for the end and fills a TOutcome, whose defaults describe a
// failed run until real results replace them. Each case makes a TKelSession of its own, so a
// configuration found afterwards can only come from that run.
struct TOutcome {
  bool Crashed = true;
  int ExitCode = -1;
  QString Out, Err;
};

TOutcome RunProgram(const TKelSession& session, const QStringList& args,
                    const QList<std::pair<const char*, QString>>& variables = {}) {
  // Works on a copy, so the case's variables do not stay in the session.
  QProcessEnvironment env = session.Environment;
  for (const auto& [name, value] : variables) env.insert(QString::fromLatin1(name), value);
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(KEL_PROGRAM_FILE), args);
  TOutcome o;
  // False means either that 30 seconds passed or that the program never started. After the kill,
  // the second wait lets the process end before its QProcess is destroyed.
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "the program did not end: " << args.join(' ').toStdString();
    // The untouched defaults, crashed and -1, make the caller's own checks fail as well.
    return o;
  }
  o.Crashed = p.exitStatus() == QProcess::CrashExit;
  // The exit code means something only when Crashed is false.
  o.ExitCode = p.exitCode();
  o.Out = QString::fromLocal8Bit(p.readAllStandardOutput());
  o.Err = QString::fromLocal8Bit(p.readAllStandardError());
  return o;
}

// A display number nobody serves.
QString UnservedDisplay() {
  // Counts down until a number has no X socket file: if X4093 exists and X4092 does not, the
  // result is ":4092". The loop has no other way out.
  for (int n = 4093;; --n)
    if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
      return QStringLiteral(":%1").arg(n);
}
}  // namespace

TEST(CommandLineTest, NoDisplayGivesOneLineAndStatusOne) {
  // Taken once, so the variable and the expected message name the same display.
  const QString x = UnservedDisplay();
  // The variables are added to a session from which the display and platform variables were
  // removed, so an empty list means that none is set.
  const struct {
    QList<std::pair<const char*, QString>> variables;
    QString message;
  } cases[] = {
      {{}, "no display could be opened (DISPLAY is not set, WAYLAND_DISPLAY is not set)"},
      {{{"DISPLAY", x}},
       "no display could be opened (DISPLAY=" + x + ", WAYLAND_DISPLAY is not set)"},
      {{{"QT_QPA_PLATFORM", "xcb"}},
       "no display could be opened (DISPLAY is not set, WAYLAND_DISPLAY is not set, "
       "QT_QPA_PLATFORM=xcb)"},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "no-compositor-here"}},
       "no display could be opened (DISPLAY is not set, WAYLAND_DISPLAY=no-compositor-here, "
       "QT_QPA_PLATFORM=wayland)"},
      // A Wayland session's programs pick Wayland by themselves.
      {{{"XDG_SESSION_TYPE", "wayland"}},
       "no display could be opened (DISPLAY is not set, WAYLAND_DISPLAY is not set)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    TKelSession session;
    const TOutcome o = RunProgram(session, {}, c.variables);
    EXPECT_FALSE(o.Crashed);  // no SIGABRT
    EXPECT_EQ(o.ExitCode, 1);
    EXPECT_EQ(o.Err, "kelvextalpro: " + c.message + "\n");  // one line, nothing of the toolkit's
    EXPECT_EQ(o.Out, QString());
    // TKelSession creates only the parent of this folder, so its presence would mean that the
    // program had written there.
    EXPECT_FALSE(QFile::exists(session.ConfigFolder()));  // nothing was started
  }
}

TEST(CommandLineTest, HelpAndVersionPrintAndEndWithoutADisplay) {
  // mid(1) drops the first character of the version text: "v1.2", for instance, would be expected
  // as "KelVextal Pro 1.2".
  const QString version =
      QStringLiteral("KelVextal Pro ") + QStringLiteral(KEL_VERSION_TEXT).mid(1);
  for (const char* option : {"--help", "-h", "-?", "--version", "-v"}) {
    SCOPED_TRACE(option);
    TKelSession session;
    // The toolkit's own options may stand beside them.
    const TOutcome o = RunProgram(
        session, {QStringLiteral("-style"), QStringLiteral("Fusion"), QString::fromLatin1(option)});
    EXPECT_FALSE(o.Crashed);
    EXPECT_EQ(o.ExitCode, 0);
    EXPECT_EQ(o.Err, QString());
    // Of the five options only --version and -v contain a 'v'. Another option with that letter
    // would also be held to the version output.
    if (QByteArray(option).contains('v')) {
      EXPECT_EQ(o.Out, version + "\n" + QLatin1String(kKelVersionNotice));
      EXPECT_TRUE(o.Out.contains("License GPL-3.0-or-later: GNU GPL version 3 or later"));
    } else {
      EXPECT_TRUE(o.Out.startsWith("Usage: ")) << o.Out.toStdString();
      EXPECT_TRUE(o.Out.contains(" [options]\nA programmer's calculator "));
      EXPECT_TRUE(o.Out.contains("-h, -?, --help  Show this help.\n"));
      EXPECT_TRUE(o.Out.contains("-v, --version   Show the program's version.\n"));
      EXPECT_FALSE(o.Out.contains("-platform <")) << "the toolkit's options are not listed";
    }
    EXPECT_FALSE(QFile::exists(session.ConfigFolder()));
  }
}

TEST(CommandLineTest, WhatItDoesNotKnowIsRefusedBeforeTheWindow) {
  // In the second case -name takes calc as its value, which leaves notes.txt as the argument to
  // refuse.
  const struct {
    QStringList args;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "Unknown option 'bogus'."},
      {{"-name", "calc", "notes.txt"}, "Unexpected argument 'notes.txt'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TKelSession session;
    // The offscreen platform needs no display, so the refusal comes from the arguments and not
    // from a missing display.
    const TOutcome o = RunProgram(session, c.args, {{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(o.ExitCode, 1);
    // Only the end of the error output is compared, so other text may come before it. The first
    // case must end with "kelvextalpro: Unknown option 'bogus'. See kelvextalpro --help." and a
    // line break.
    EXPECT_TRUE(o.Err.endsWith(QStringLiteral("kelvextalpro: %1 See kelvextalpro --help.\n")
                                   .arg(QLatin1String(c.message))))
        << o.Err.toStdString();
    EXPECT_FALSE(QFile::exists(session.ConfigFile()));
  }
}
