// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A child program for the fault tests: it makes one write of the program's own, the way the
// program makes it, so that the parent can kill it or starve it of disk in the middle. It
// says on stdout how far it got: "writing" just before the write, "message: <text>" for
// every message box (its line breaks written "\n"), "done" after it. The parent checks the files
// left behind.
//
//   FaultChild save <file> <bytes file>   the settings store writes the bytes to <file>
//   FaultChild paper <file> <lines file>  the paper trail panel, holding the lines of the
//                                         lines file, saves them to <file>
//   FaultChild exit <app data folder>     a window starts and closes, with its settings in
//                                         <folder>/KelVextalPro/user1.cfg
//   FaultChild window <app data folder>   the same window, driven from stdin: it says
//                                         "ready", then takes "keys <text>" (typed on the
//                                         window), "base <ordinal>" (the base selector)
//                                         and "exit" (closes it)
//
// Options, applied just before the write: --fsize N limits every file this process writes
// to N bytes (RLIMIT_FSIZE); --ignore-xfsz turns the signal for going past it off, so that
// the write fails with an error as on a full disk instead of killing the process.
// --as-nobody (for a parent running as root) drops to the user nobody first, so that
// permission bits stop the write as they stop any user.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"

namespace {
void Say(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
  std::fflush(stdout);
}

void SayMessages() {
  // One line each: a message's own line breaks go as "\n".
  SetMessageHook([](const QString&, const QString& text) {
    Say(QStringLiteral("message: ") +
        QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")));
  });
}

struct TLimits {
  long long FileSize = -1;
  bool IgnoreXfsz = false;
  void Apply() const {
    if (IgnoreXfsz) std::signal(SIGXFSZ, SIG_IGN);
    if (FileSize >= 0) {
      const rlimit limit{rlim_t(FileSize), rlim_t(FileSize)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
  }
};

QByteArray ReadAll(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

int Save(const QString& file, const QString& bytesFile, const TLimits& limits) {
  TKelIniStore store(file);
  store.LoadFromBytes(ReadAll(bytesFile));
  limits.Apply();
  Say(QStringLiteral("writing"));
  QString error;
  if (!store.Save(&error)) Say(QStringLiteral("message: ") + error);
  Say(QStringLiteral("done"));
  return 0;
}

int Paper(const QString& file, const QString& linesFile, const TLimits& limits) {
  SayMessages();
  TKelPaperPanel panel;
  panel.Clear(0);
  for (const QByteArray& line : ReadAll(linesFile).split('\n'))
    panel.AddLine(QString::fromUtf8(line));
  limits.Apply();
  Say(QStringLiteral("writing"));
  panel.SaveTo(file);
  Say(QStringLiteral("done"));
  return 0;
}

std::unique_ptr<TKelCalcDM> DataModule(const QString& appData) {
  TKelConfigSources sources;
  sources.ProgramFolder = appData;
  sources.AppDataFolder = appData;
  sources.LoginName = QStringLiteral("user1");
  return std::make_unique<TKelCalcDM>(sources);
}

int Exit(const QString& appData, const TLimits& limits) {
  const auto dm = DataModule(appData);
  SayMessages();
  auto form = std::make_unique<TKelCalcForm>();
  limits.Apply();
  Say(QStringLiteral("writing"));
  form.reset();
  Say(QStringLiteral("done"));
  return 0;
}

int Window(const QString& appData, const TLimits& limits) {
  const auto dm = DataModule(appData);
  SayMessages();
  auto form = std::make_unique<TKelCalcForm>();
  form->show();
  Say(QStringLiteral("ready"));
  for (std::string line; std::getline(std::cin, line);) {
    const QString command = QString::fromStdString(line);
    if (command.startsWith(QLatin1String("keys "))) {
      QTest::keyClicks(form.get(), command.mid(5));
      Say(QStringLiteral("typed"));
    } else if (command.startsWith(QLatin1String("base "))) {
      form->Controls().BaseCombo->setCurrentIndex(command.mid(5).toInt());
      Say(QStringLiteral("typed"));
    } else if (command == QLatin1String("exit")) {
      break;
    }
  }
  limits.Apply();
  Say(QStringLiteral("writing"));
  form.reset();
  Say(QStringLiteral("done"));
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  // No core files from the signals the parent sends on purpose.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  // Dropped before anything else runs, so that nothing is made as root.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--as-nobody" && geteuid() == 0 &&
        (setgid(65534) != 0 || setuid(65534) != 0))
      return 3;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  TLimits limits;
  for (int i = 0; i < args.size();) {
    if (args[i] == QLatin1String("--fsize") && i + 1 < args.size()) {
      limits.FileSize = args[i + 1].toLongLong();
      args.remove(i, 2);
    } else if (args[i] == QLatin1String("--ignore-xfsz")) {
      limits.IgnoreXfsz = true;
      args.remove(i);
    } else if (args[i] == QLatin1String("--as-nobody")) {
      args.remove(i);
    } else {
      ++i;
    }
  }
  if (args.size() == 3 && args[0] == QLatin1String("save")) return Save(args[1], args[2], limits);
  if (args.size() == 3 && args[0] == QLatin1String("paper")) return Paper(args[1], args[2], limits);
  if (args.size() == 2 && args[0] == QLatin1String("exit")) return Exit(args[1], limits);
  if (args.size() == 2 && args[0] == QLatin1String("window")) return Window(args[1], limits);
  std::fputs(
      "usage: FaultChild save <file> <bytes file> | paper <file> <lines file> |"
      " exit <app data folder> | window <app data folder> [options]\n",
      stderr);
  return 2;
}
