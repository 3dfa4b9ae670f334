// The key pictures the build prepared: every picture key has one at the keys' size at scale
// 1 and 2, and each is pixel for pixel what the SVG renderer draws, in every ink a key is
// painted in: its group's colours, maroon under the mouse, the theme's disabled text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <cstring>

#include "ui/mainwindow/KelKeyTable.h"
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

TEST(KeyPicture, EveryPictureKeyIsPreparedAtScaleOneAndTwo) {
  int keys = 0;
  for (const TKelKeyDef& def : KelKeyTable()) {
    if (!*def.Icon) continue;
    ++keys;
    for (int size : {16, 32}) EXPECT_TRUE(IsPrepared(def.Icon, size)) << def.Icon << " " << size;
  }
  EXPECT_GE(keys, 20);
}

TEST(KeyPicture, EachIsTheRenderersPixelsInEveryInk) {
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
