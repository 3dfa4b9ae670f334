#include "ui/widgets/KelSpeedButton.h"

#include <QGuiApplication>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/platform/KelKitColorsQt.h"

namespace {
const QColor kHoverCaption(128, 0, 0);  // maroon
}

TKelSpeedButton::TKelSpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
}

int TKelSpeedButton::Tag() const {
  return property("tag").toInt();
}

QColor TKelSpeedButton::FaceColour() const {
  const QColor theme = QGuiApplication::palette().color(QPalette::Button);
  return XP ? theme : KelColorToQColor(Face, theme);
}

void TKelSpeedButton::ApplyLook() {
  if (XP) {
    setStyleSheet(QString());
  } else {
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
  if (text().isEmpty()) {
    QToolButton::paintEvent(event);
    return;
  }
  QStylePainter p(this);
  QStyleOptionToolButton opt;
  initStyleOption(&opt);
  opt.text.clear();
  p.drawComplexControl(QStyle::CC_ToolButton, opt);

  const QPalette& pal = palette();
  const QColor face = FaceColour();
  QColor ink;
  if (!isEnabled())
    ink = pal.color(QPalette::Disabled, QPalette::ButtonText);
  else if (underMouse())
    ink = kHoverCaption;
  else
    ink = KelReadableColor(KelColorToQColor(Caption), face, pal.color(QPalette::ButtonText));
  QRect r = rect();
  if (isDown()) r.translate(1, 1);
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

void TKelSpeedButton::enterEvent(QEnterEvent* event) {
  QToolButton::enterEvent(event);
  update();
}

void TKelSpeedButton::leaveEvent(QEvent* event) {
  QToolButton::leaveEvent(event);
  update();
}

QList<TKelSpeedButton*> SpeedButtons(const QWidget* window) {
  QList<TKelSpeedButton*> keys;
  for (QToolButton* b : window->findChildren<QToolButton*>())
    if (auto* sb = dynamic_cast<TKelSpeedButton*>(b)) keys << sb;
  return keys;
}
