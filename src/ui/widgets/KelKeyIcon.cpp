#include "ui/widgets/KelKeyIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>
#include <vector>

#include "ui/platform/KelKitColorsQt.h"

namespace {

// A key is repainted on every press and release, so each picture is rendered from its SVG
// once per size and ink and kept.
class TKelKeyIconEngine : public QIconEngine {
 public:
  explicit TKelKeyIconEngine(QByteArray svg) : fSvg(std::move(svg)) {}
  QIconEngine* clone() const override { return new TKelKeyIconEngine(fSvg); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    QSvgRenderer renderer(Coloured(Ink(mode)));
    renderer.render(painter, QRectF(rect));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    const QRgb ink = Ink(mode).rgba();
    for (const TRendered& r : fRendered)
      if (r.Size == size && r.Scale == scale && r.Ink == ink) return r.Pixmap;
    QPixmap pm(size * scale);
    pm.fill(Qt::transparent);
    {
      QPainter p(&pm);
      paint(&p, QRect(QPoint(0, 0), pm.size()), mode, state);
    }
    pm.setDevicePixelRatio(scale);
    // A few sizes and inks at most: the key's, the disabled one, another screen's scale.
    if (fRendered.size() >= 8) fRendered.erase(fRendered.begin());
    fRendered.push_back({size, scale, ink, pm});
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
    return KelLuma(ink) < 0.5 ? QColor(0x3c, 0x3c, 0x3c) : ink;
  }
  QByteArray Coloured(const QColor& ink) const {
    QByteArray svg = fSvg;
    return svg.replace("#3c3c3c", ink.name().toLatin1());
  }
  QByteArray fSvg;
  std::vector<TRendered> fRendered;
};

}  // namespace

QIcon KeyIcon(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QIcon(path);
  const QByteArray svg = file.readAll();
  if (!svg.contains("#3c3c3c")) return QIcon(path);  // a picture with colours of its own
  return QIcon(new TKelKeyIconEngine(svg));
}
