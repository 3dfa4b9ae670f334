// Entry: the application object, the data module, then the main window; runs until the
// window closes.
#include <QApplication>

#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitConvertLocale.h"
#include "ui/settings/KelCalcData.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KelVextal Pro"));
  InstallLocaleThousandSeparator();
  TKelCalcDM dataModule;  // outlives the window, which saves through it
  TKelCalcForm window;
  window.show();
  return app.exec();
}
