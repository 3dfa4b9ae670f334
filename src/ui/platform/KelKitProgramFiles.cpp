#include "ui/platform/KelKitProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "ui/platform/KelKitSystem.h"

#ifndef KEL_APP_ID
#define KEL_APP_ID "org.kelvextal.KelVextalPro"
#endif
#ifndef KEL_DATA_FROM_PROGRAM
#define KEL_DATA_FROM_PROGRAM "../share/kelvextalpro"
#endif

QString ApplicationId() {
  return QStringLiteral(KEL_APP_ID);
}

QIcon ApplicationIcon() {
  // Drawn here at the sizes a window's icon is asked for. Handed the SVG, the toolkit would
  // load its SVG icon plugin and draw the icon up to 512 pixels wide when the window is
  // first shown, which costs more than the rest of showing it; the desktop's own icon is the
  // installed SVG.
  QSvgRenderer svg(QStringLiteral(":/app/" KEL_APP_ID ".svg"));
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

QString DecideProgramDataFolder(const QString& programFolder) {
  QString folder = programFolder;
  AddTrailingBackslash(folder);
  if (QFileInfo(folder + QStringLiteral("Readme.txt")).isFile()) return folder;
  QString installed = QDir::cleanPath(folder + QStringLiteral(KEL_DATA_FROM_PROGRAM));
  AddTrailingBackslash(installed);
  return FolderExists(installed) ? installed : folder;
}

QString ProgramDataFolderPath() {
  return DecideProgramDataFolder(ProgramFolderPath());
}

QString ProgramDataFile(const QString& name) {
  const QString path = ProgramDataFolderPath() + name;
  return QFileInfo(path).isFile() ? path : QString();
}
