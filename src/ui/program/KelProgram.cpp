// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/KelProgram.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <cstring>
#include <optional>
#include <vector>

#include "ui/help/KelHelp.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitConvertLocale.h"
#include "ui/platform/KelKitProgramFiles.h"
#include "ui/program/KelCommandLine.h"
#include "ui/program/KelDisplayGuard.h"
#include "ui/program/KelFontWarmUp.h"
#include "ui/program/KelSessionEnd.h"
#include "ui/program/KelTranslations.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelCalcSettings.h"

int RunKelVextalPro(int argc, char** argv, const std::function<void(TKelCalcForm&)>& started) {
  if (const std::optional<int> answered = AnswerInfoOptions(argc, argv)) return *answered;
  TKelSessionEnd::CatchSignals();  // a logout during the start still saves

  // X11 desktops match a window to its desktop entry by the window's class (StartupWMClass):
  // the instance part is the application id unless the user names another with -name.
  const QByteArray id = ApplicationId().toUtf8();
  std::vector<char*> args(argv, argv + argc);
  bool named = false;
  for (int i = 1; i < argc; ++i) named = named || std::strcmp(argv[i], "-name") == 0;
  if (!named && argc > 0) {
    args.insert(args.begin() + 1, {const_cast<char*>("-name"), const_cast<char*>(id.data())});
  }
  args.push_back(nullptr);
  int count = int(args.size()) - 1;

  TKelFontWarmUp fonts;  // the font configuration, read while the toolkit connects
  std::optional<TKelDisplayGuard> guard(std::in_place);
  QApplication app(count, args.data());
  guard.reset();
  QApplication::setApplicationName(QStringLiteral("KelVextal Pro"));
  InstallTranslations(app);
  if (const std::optional<int> refused = RefuseUnknownArguments(QCoreApplication::arguments()))
    return *refused;
  // Wayland desktops match it by this id, and so find its icon.
  QGuiApplication::setDesktopFileName(ApplicationId());
  InstallLocaleThousandSeparator();
  InstallHelpKey();       // the help window itself is made when help is first asked for
  TKelCalcDM dataModule;  // outlives the window, which saves through it
  // Made before the window and gone after it: a signal during its last write waits.
  TKelCalcForm* saving = nullptr;
  TKelSessionEnd sessionEnd(
      [&saving] {
        if (saving) saving->SaveSettings();
      },
      &app);
  // The toolkit's font list and the displays' default family on the second thread, while
  // this one has the accessibility bridge connect to its bus; the window needs both at once.
  fonts.ApplicationReady({QString::fromStdString(TKelCalcSettings().DispFont)});
  QAccessible::isActive();
  fonts.Wait();
  TKelCalcForm window;
  saving = &window;
  window.show();
  // The icon is drawn once the window is on its way to the screen: nothing before the first
  // key needs it, and the window manager takes it whenever it comes.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(ApplicationIcon()); });
  if (started) started(window);
  const int status = app.exec();
  saving = nullptr;  // the window writes once more as it goes
  return status;
}
