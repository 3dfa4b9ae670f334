// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelSpeedButton.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/platform/KelKitColorsQt.h"
#include "ui/widgets/KelKeyIcon.h"

namespace {
const QByteArray kPictureInk = "#3c3c3c";  // the grey the key pictures are drawn in
}  // namespace

TKelSpeedButton::TKelSpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
}

QColor TKelSpeedButton::FaceColour() const {
  const QColor theme = QGuiApplication::palette().color(QPalette::Button);
  return XP ? theme : KelColorToQColor(Face, theme);
}

// Disabled comes before hover, and hover before the group's own colour.
QColor TKelSpeedButton::InkColour() const {
  const QPalette& pal = palette();
  if (!isEnabled()) return pal.color(QPalette::Disabled, QPalette::ButtonText);
  if (underMouse()) return KelHoverColour(FaceColour());
  return KelReadableColor(KelColorToQColor(Caption), FaceColour(), pal.color(QPalette::ButtonText));
}

void TKelSpeedButton::SetPicture(const QString& path) {
  // Straight from the resource: a file opened on it costs the key more than its text.
  QByteArray svg;
  if (const QResource resource(path); resource.isValid()) {
    svg = resource.uncompressedData();
  } else if (QFile file(path); file.open(QIODevice::ReadOnly)) {
    svg = file.readAll();
  }
  // The icon stays for the size hints and for whoever asks the button for it.
  setIcon(KeyIcon(path, svg));
  // An SVG without that exact grey, lower case included, leaves this empty, and paintEvent then
  // lets the base class draw the icon.
  fPicture = svg.contains(kPictureInk) ? svg : QByteArray();
  fPicturePath = path;
  // The kept renderings are not keyed by path, so those of the previous picture must go.
  fRendered.clear();
  update();
}

// The reference points into fRendered and holds only until the next call or SetPicture, so use it
// at once.
const QPixmap& TKelSpeedButton::PictureIn(const QColor& ink, const QSize& size, qreal scale) {
  const QRgb key = ink.rgba();
  for (const TRendered& r : fRendered)
    if (r.Ink == key && r.Size == size && r.Scale == scale) return r.Picture;
  if (fRendered.size() >= 4) fRendered.erase(fRendered.begin());  // a theme or colour change
  // A 24 by 24 size at scale 1.5 asks for 36 by 36 pixels; the ratio set below makes it cover 24
  // by 24 again when drawn.
  QPixmap picture = KeyPicture(fPicturePath, fPicture, ink, size * scale);
  picture.setDevicePixelRatio(scale);
  fRendered.push_back({key, size, scale, picture});
  return fRendered.back().Picture;
}

void TKelSpeedButton::ApplyLook() {
  if (XP) {
    setStyleSheet(QString());
  } else {
    // The colours are written into the sheet as fixed values, with the border and pressed shades
    // derived from the face: darker(145) divides its brightness by 1.45.
    const QColor face = FaceColour();
    setStyleSheet(QStringLiteral("QToolButton{background-color:%1;border:1px solid %2;"
                                 "border-radius:2px;}"
                                 "QToolButton:hover{border-color:%3;}"
                                 "QToolButton:pressed{background-color:%4;}")
                      .arg(face.name(), face.darker(145).name(), face.darker(200).name(),
                           face.darker(115).name()));
  }
  update();
}

void TKelSpeedButton::paintEvent(QPaintEvent* event) {
  // A caption takes precedence over a picture.
  const bool picture = text().isEmpty() && !fPicture.isEmpty();
  if (text().isEmpty() && !picture) {
    QToolButton::paintEvent(event);
    return;
  }
  QStylePainter p(this);
  QStyleOptionToolButton opt;
  initStyleOption(&opt);
  // Text and picture are taken out of the option, or the style would draw them too, under the ones
  // painted below.
  opt.text.clear();
  if (picture) opt.icon = QIcon();
  p.drawComplexControl(QStyle::CC_ToolButton, opt);

  const QColor face = FaceColour();
  const QColor ink = InkColour();
  QRect r = rect();
  // The content moves with the press, caption and picture alike.
  if (isDown()) r.translate(1, 1);
  if (picture) {
    // Rendered from the SVG at the painter's own resolution, so it stays sharp when scaled.
    QRect at(QPoint(0, 0), iconSize());
    at.moveCenter(r.center());
    p.drawPixmap(at.topLeft(), PictureIn(ink, at.size(), p.device()->devicePixelRatioF()));
    return;
  }
  p.setFont(font());
  if (Sunken) {
    // An engraved caption: a light copy one pixel down and right, the ink on top.
    QColor light = KelLuma(face) > 0.5 ? QColor(Qt::white) : face.lighter(160);
    p.setPen(light);
    p.drawText(r.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
  p.setPen(ink);
  p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

// InkColour depends on underMouse, so the key is repainted when the mouse comes and goes.
void TKelSpeedButton::enterEvent(QEnterEvent* event) {
  QToolButton::enterEvent(event);
  update();
}

void TKelSpeedButton::leaveEvent(QEvent* event) {
  QToolButton::leaveEvent(event);
  update();
}

// TKelSpeedButton has no Q_OBJECT, so findChildren cannot pick it out by type; it collects tool
// buttons at every depth and the dynamic_cast sorts them.
QList<TKelSpeedButton*> SpeedButtons(const QWidget* window) {
  QList<TKelSpeedButton*> keys;
  for (QToolButton* b : window->findChildren<QToolButton*>())
    if (auto* sb = dynamic_cast<TKelSpeedButton*>(b)) keys << sb;
  return keys;
}
