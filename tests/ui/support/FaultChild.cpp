// A child program for the fault tests: it makes one write of the program's own, the way the
// program makes it, so that the parent can kill it or starve it of disk in the middle. It
// says on stdout how far it got: "writing" just before the write, "message: <text>" for
// every message box, "done" after it. The parent checks the files left behind.
//
//   FaultChild save <file> <bytes file>   the settings store writes the bytes to <file>
//   FaultChild exit <app data folder>     a window starts and closes, with its settings in
//                                         <folder>/KelVextalPro/user1.cfg
//
// Options, applied just before the write: --fsize N limits every file this process writes
// to N bytes (RLIMIT_FSIZE); --ignore-xfsz turns the signal for going past it off, so that
// the write fails with an error as on a full disk instead of killing the process.
#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <memory>

#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"

namespace {
void Say(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
  std::fflush(stdout);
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

int Save(const QString& file, const QString& bytesFile, const TLimits& limits) {
  QFile in(bytesFile);
  if (!in.open(QIODevice::ReadOnly)) return 2;
  TKelIniStore store(file);
  store.LoadFromBytes(in.readAll());
  limits.Apply();
  Say(QStringLiteral("writing"));
  QString error;
  if (!store.Save(&error)) Say(QStringLiteral("message: ") + error);
  Say(QStringLiteral("done"));
  return 0;
}

int Exit(const QString& appData, const TLimits& limits) {
  TKelConfigSources sources;
  sources.ProgramFolder = appData;
  sources.AppDataFolder = appData;
  sources.LoginName = QStringLiteral("user1");
  TKelCalcDM dm(sources);
  SetMessageHook(
      [](const QString&, const QString& text) { Say(QStringLiteral("message: ") + text); });
  auto form = std::make_unique<TKelCalcForm>();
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
    } else {
      ++i;
    }
  }
  if (args.size() == 3 && args[0] == QLatin1String("save")) return Save(args[1], args[2], limits);
  if (args.size() == 2 && args[0] == QLatin1String("exit")) return Exit(args[1], limits);
  std::fputs("usage: FaultChild save <file> <bytes file> | exit <app data folder> [options]\n",
             stderr);
  return 2;
}
