#include "ui/widgets/KelDisplayLabel.h"

#include <QEvent>
#include <QPainter>

TKelDisplayLabel::TKelDisplayLabel(QWidget* parent) : QLabel(parent) {
  // The frame's pixel, then four pixels of room on either side of the text.
  setContentsMargins(5, 1, 5, 1);
  FitIndent();
}

// A framed label keeps half an "x" between its text and the frame; the frame drawn here is
// no frame to the label, so it is told.
void TKelDisplayLabel::FitIndent() {
  setIndent(fontMetrics().horizontalAdvance(u'x') / 2);
}

void TKelDisplayLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitIndent();
}

void TKelDisplayLabel::SetColours(const QColor& back, const QColor& text) {
  // The box may be see-through (a colour of the theme); its frame and its text never are.
  fBack = back;
  fDark = back.darker(170);
  fDark.setAlpha(255);
  fLight = back.lighter(125);
  fLight.setAlpha(255);
  QColor ink = text;
  ink.setAlpha(255);
  QPalette pal = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(group, QPalette::WindowText, ink);
  setPalette(pal);
  update();
}

void TKelDisplayLabel::paintEvent(QPaintEvent* event) {
  {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, fBack);
    // The dark edges last: they own the top-right and bottom-left corners.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), fLight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), fLight);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), fDark);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), fDark);
  }
  QLabel::paintEvent(event);
}
