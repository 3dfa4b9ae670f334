// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the build prepared. Every picture key has one at the keys' size at scale 1
// and 2, and each is pixel for pixel what the SVG renderer draws, in every ink a key is
// painted in: its group's colours, maroon under the mouse, the theme's disabled text. The
// window's icon is the renderer's pixels at every size a window system asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <cstring>

#include "ui/mainwindow/KelKeyTable.h"
#include "ui/platform/KelKitProgramFiles.h"
#include "ui/widgets/KelKeyIcon.h"
#include "ui/widgets/KelPreparedPictures.h"

namespace {

bool IsPrepared(const char* name, int size) {
  for (int i = 0; i < KelPreparedPictureCount; ++i) {
    const TKelPreparedPicture& p = KelPreparedPictures[i];
    if (std::strcmp(p.Name, name) == 0 && p.Width == size && p.Height == size) return true;
  }
  return false;
}

QByteArray Svg(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the keys drew before anything was prepared: the SVG, its grey turned into the ink.
QImage Rendered(QByteArray svg, const QColor& ink, int size) {
  svg.replace("#3c3c3c", ink.name().toLatin1());
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QSvgRenderer(svg).render(&p);
  return image;
}

}  // namespace

TEST(KeyPictures, EveryPictureKeyIsPreparedAtScaleOneAndTwo) {
  int keys = 0;
  for (const TKelKeyDef& def : KelKeyTable()) {
    if (!*def.Icon) continue;
    ++keys;
    for (int size : {16, 32}) EXPECT_TRUE(IsPrepared(def.Icon, size)) << def.Icon << " " << size;
  }
  EXPECT_GE(keys, 20);
}

TEST(KeyPictures, EachIsTheRenderersPixelsInEveryInk) {
  const QColor inks[] = {Qt::black,
                         QColor(0x3c, 0x3c, 0x3c),
                         QColor(128, 0, 0),  // under the mouse
                         QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText),
                         Qt::white,
                         Qt::red,
                         QColor(0, 0, 128),
                         QColor(0x12, 0xab, 0x7f)};
  // Every key's picture at scale 1, 2 and 1.5; the last is not prepared and comes from the
  // renderer itself.
  for (const TKelKeyDef& def : KelKeyTable()) {
    if (!*def.Icon) continue;
    const QString path = QStringLiteral(":/icons/") + QLatin1String(def.Icon);
    const QByteArray svg = Svg(path);
    ASSERT_FALSE(svg.isEmpty()) << def.Icon;
    for (int size : {16, 32, 24}) {
      for (const QColor& ink : inks) {
        const QImage picture = KeyPicture(path, svg, ink, QSize(size, size)).toImage();
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  Rendered(svg, ink, size))
            << def.Icon << " at " << size << " in " << ink.name().toStdString();
      }
    }
  }
}

TEST(AppIcon, IsTheRenderersPixelsAtEverySizeAWindowIsAsked) {
  QSvgRenderer svg(QStringLiteral(KEL_RESOURCES_DIR "/desktop/org.kelvextal.KelVextalPro.svg"));
  ASSERT_TRUE(svg.isValid());
  const QIcon icon = ApplicationIcon();
  const QList<int> sizes = {16, 24, 32, 48, 64, 128};
  QList<QSize> expected;
  for (int size : sizes) expected << QSize(size, size);
  EXPECT_EQ(icon.availableSizes(), expected);
  for (int size : sizes) {
    QImage rendered(size, size, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    QPainter p(&rendered);
    svg.render(&p);
    p.end();
    EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              rendered)
        << size;
  }
  // Between the sizes, the next larger one scaled down.
  EXPECT_EQ(icon.pixmap(20).size(), QSize(20, 20));
}
