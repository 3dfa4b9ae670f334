#include "ui/platform/KelKitProgramFiles.h"

#include <QDir>
#include <QFileInfo>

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
  return QIcon(QStringLiteral(":/app/" KEL_APP_ID ".svg"));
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
