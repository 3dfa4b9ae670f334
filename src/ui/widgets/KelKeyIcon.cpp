#include "ui/widgets/KelKeyIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

#include "ui/platform/KelKitColorsQt.h"

namespace {

class TKelKeyIconEngine : public QIconEngine {
 public:
  explicit TKelKeyIconEngine(QByteArray svg) : fSvg(std::move(svg)) {}
  QIconEngine* clone() const override { return new TKelKeyIconEngine(fSvg); }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    QSvgRenderer renderer(Coloured(mode));
    renderer.render(painter, QRectF(rect));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    QPixmap pm(size * scale);
    pm.fill(Qt::transparent);
    {
      QPainter p(&pm);
      paint(&p, QRect(QPoint(0, 0), pm.size()), mode, state);
    }
    pm.setDevicePixelRatio(scale);
    return pm;
  }

 private:
  QByteArray Coloured(QIcon::Mode mode) const {
    const QPalette pal = QGuiApplication::palette();
    QColor ink = pal.color(QPalette::ButtonText);
    if (KelLuma(ink) < 0.5) ink = QColor(0x3c, 0x3c, 0x3c);
    if (mode == QIcon::Disabled) ink = pal.color(QPalette::Disabled, QPalette::ButtonText);
    QByteArray svg = fSvg;
    return svg.replace("#3c3c3c", ink.name().toLatin1());
  }
  QByteArray fSvg;
};

}  // namespace

QIcon KeyIcon(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QIcon(path);
  const QByteArray svg = file.readAll();
  if (!svg.contains("#3c3c3c")) return QIcon(path);  // a picture with colours of its own
  return QIcon(new TKelKeyIconEngine(svg));
}
