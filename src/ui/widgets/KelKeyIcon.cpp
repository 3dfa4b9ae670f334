// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelKeyIcon.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <cstring>
#include <vector>

#include "ui/platform/KelKitColorsQt.h"
#include "ui/widgets/KelPreparedPictures.h"

namespace {

// Matched byte for byte: an SVG that writes this grey in capitals or another notation counts as
// having colours of its own.
const QByteArray kPictureInk = "#3c3c3c";  // the grey the key pictures are drawn in

// Only the file name counts, not its directory, and both sides must match exactly; a near size is
// no match. The result points into the table, so the caller must not free it.
const TKelPreparedPicture* Prepared(const QString& path, const QSize& pixels) {
  const QByteArray name = QFileInfo(path).fileName().toUtf8();
  for (int i = 0; i < KelPreparedPictureCount; ++i) {
    const TKelPreparedPicture& p = KelPreparedPictures[i];
    if (p.Width == pixels.width() && p.Height == pixels.height() &&
        std::strcmp(p.Name, name.constData()) == 0)
      return &p;
  }
  return nullptr;
}

// Through the toolkit's SVG image reader, which loads the SVG renderer only now.
QImage Rendered(const QByteArray& svg, const QColor& ink, const QSize& pixels) {
  // The ink is replaced in a copy, as the engine needs its SVG again for other inks.
  // QColor::name() gives "#rrggbb", so any alpha in the ink is dropped.
  QByteArray coloured = svg;
  coloured.replace(kPictureInk, ink.name().toLatin1());
  QBuffer buffer(&coloured);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "svg");
  reader.setScaledSize(pixels);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A key is repainted on every press and release, so each picture is made once per size and
// ink and kept.
class TKelKeyIconEngine : public QIconEngine {
 public:
  TKelKeyIconEngine(QString path, QByteArray svg) : fPath(std::move(path)), fSvg(std::move(svg)) {}
  // The clone starts with an empty cache and fills it as it is painted.
  QIconEngine* clone() const override { return new TKelKeyIconEngine(fPath, fSvg); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(
        rect, scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatioF()));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const QColor ink = Ink(mode);
    // The ink is part of the key, so a changed palette simply misses and gets a new picture;
    // nothing has to clear the cache.
    for (const TRendered& r : fRendered)
      if (r.Size == size && r.Scale == scale && r.Ink == ink.rgba()) return r.Pixmap;
    // `size` is in logical units: 24 by 24 at scale 2 makes 48 by 48 pixels, and the ratio set
    // next lets them cover 24 by 24 again.
    QPixmap pm = KeyPicture(fPath, fSvg, ink, size * scale);
    pm.setDevicePixelRatio(scale);
    // A few sizes and inks at most: the key's, the disabled one, another screen's scale.
    if (fRendered.size() >= 8) fRendered.erase(fRendered.begin());
    // New pictures go to the end, so the one dropped at eight is the oldest made, not the least
    // used.
    fRendered.push_back({size, scale, ink.rgba(), pm});
    return pm;
  }

 private:
  struct TRendered {
    QSize Size;
    qreal Scale;
    QRgb Ink;
    QPixmap Pixmap;
  };

  static QColor Ink(QIcon::Mode mode) {
    const QPalette pal = QGuiApplication::palette();
    if (mode == QIcon::Disabled) return pal.color(QPalette::Disabled, QPalette::ButtonText);
    const QColor ink = pal.color(QPalette::ButtonText);
    // Dark button text keeps the pictures' own grey, so the replacement in Rendered then changes
    // nothing; from a luma of 0.5 up the button text itself is the ink.
    return KelLuma(ink) < 0.5 ? QColor(0x3c, 0x3c, 0x3c) : ink;
  }
  QString fPath;
  QByteArray fSvg;
  std::vector<TRendered> fRendered;
};

}  // namespace

QPixmap KeyPicture(const QString& path, const QByteArray& svg, const QColor& ink,
                   const QSize& pixels) {
  const TKelPreparedPicture* prepared = Prepared(path, pixels);
  return QPixmap::fromImage(prepared ? ComposePreparedPicture(*prepared, ink.rgb())
                                     : Rendered(svg, ink, pixels));
}

QIcon KeyIcon(const QString& path) {
  QFile file(path);
  // A file that cannot be opened is left to the toolkit's own icon loading.
  if (!file.open(QIODevice::ReadOnly)) return QIcon(path);
  return KeyIcon(path, file.readAll());
}

QIcon KeyIcon(const QString& path, const QByteArray& svg) {
  if (!svg.contains(kPictureInk)) return QIcon(path);  // a picture with colours of its own
  // The icon takes ownership of the engine.
  return QIcon(new TKelKeyIconEngine(path, svg));
}
