// A start as the program makes it, on the platform and at the scale its environment names:
// the data module, the window with the paper trail shown, the window's icon. Once the window
// is shown and painted it prints the shared libraries mapped, one a line, and ends.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstdio>

#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitProgramFiles.h"
#include "ui/settings/KelCalcData.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TKelCalcDM dataModule;
  TKelCalcForm window;
  if (!window.PaperVisible()) window.PaperBtnClick();  // its keys are drawn too
  window.show();
  QApplication::setWindowIcon(ApplicationIcon());
  if (!QTest::qWaitForWindowExposed(&window)) return 2;
  window.grab();  // every key, at the window's scale
  QApplication::processEvents();

  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return 3;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash >= 0) std::printf("%s\n", line.mid(slash).constData());
  }
  return 0;
}
