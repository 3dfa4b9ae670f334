// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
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

namespace {

// The prepared icon, unpacked each time a size is asked for and kept by nobody: the window
// system takes every size once, when the window's icon is set.
class TKelAppIconEngine : public QIconEngine {
 public:
  QIconEngine* clone() const override { return new TKelAppIconEngine; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int i = 0; i < KelPreparedAppIconCount; ++i)
      sizes << QSize(KelPreparedAppIcons[i].Width, KelPreparedAppIcons[i].Height);
    return sizes;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const TKelPreparedImage* prepared = Nearest(size);
    return prepared ? QSize(prepared->Width, prepared->Height).boundedTo(size) : QSize();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const TKelPreparedImage* prepared = Nearest(size);
    if (!prepared) return {};
    const QByteArray pixels = qUncompress(prepared->Data, prepared->Size);
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), prepared->Width,
                       prepared->Height, QImage::Format_ARGB32_Premultiplied);
    const QSize wanted = image.size().boundedTo(size);
    return QPixmap::fromImage(wanted == image.size() ? image.copy()
                                                     : image.scaled(wanted, Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation));
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

 private:
  // The smallest size that covers `size`, else the largest.
  static const TKelPreparedImage* Nearest(const QSize& size) {
    const TKelPreparedImage* covering = nullptr;
    const TKelPreparedImage* largest = nullptr;
    for (int i = 0; i < KelPreparedAppIconCount; ++i) {
      const TKelPreparedImage& p = KelPreparedAppIcons[i];
      if (!largest || p.Width > largest->Width) largest = &p;
      if (p.Width >= size.width() && p.Height >= size.height() &&
          (!covering || p.Width < covering->Width))
        covering = &p;
    }
    return covering ? covering : largest;
  }
};

}  // namespace

QIcon ApplicationIcon() {
  // Prepared by the build at the sizes a window's icon is asked for. Handed the SVG, the
  // toolkit would load its SVG renderer and draw the icon up to 512 pixels wide when the
  // window is first shown, which costs more than the rest of showing it; the desktop's own
  // icon is the installed SVG.
  return QIcon(new TKelAppIconEngine);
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

QString DecideLicenceFile(const QString& programFolder, const QString& commonLicences) {
  QString beside = programFolder;
  AddTrailingBackslash(beside);
  beside += QStringLiteral("LICENSE");
  if (QFileInfo(beside).isFile()) return beside;
  const QString common = QDir(commonLicences).filePath(QStringLiteral("GPL-3"));
  return QFileInfo(common).isFile() ? common : QString();
}

QString LicenceFile() {
  return DecideLicenceFile(ProgramFolderPath(), QStringLiteral("/usr/share/common-licenses"));
}

QString ProgramDataFile(const QString& name) {
  const QString path = ProgramDataFolderPath() + name;
  return QFileInfo(path).isFile() ? path : QString();
}
