#include "ui/platform/KelKitProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include "ui/platform/KelKitSystem.h"
#include "ui/widgets/KelPreparedPictures.h"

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
  // Prepared by the build at the sizes a window's icon is asked for. Handed the SVG, the
  // toolkit would load its SVG renderer and draw the icon up to 512 pixels wide when the
  // window is first shown, which costs more than the rest of showing it; the desktop's own
  // icon is the installed SVG.
  QIcon icon;
  for (int i = 0; i < KelPreparedAppIconCount; ++i) {
    const TKelPreparedImage& prepared = KelPreparedAppIcons[i];
    const QByteArray pixels = qUncompress(prepared.Data, prepared.Size);
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), prepared.Width,
                       prepared.Height, QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image.copy()));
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
