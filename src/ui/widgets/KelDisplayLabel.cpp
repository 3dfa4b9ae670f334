// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelDisplayLabel.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

QFont FontFittingWidth(const QFont& font, const QString& text, int room, qreal step, qreal smallest,
                       int extra) {
  const qreal size = font.pointSizeF();
  if (room <= 0 || text.isEmpty() || size <= 0) return font;
  QFont f = font;
  auto fits = [&](qreal points) {
    f.setPointSizeF(points);
    return QFontMetrics(f).horizontalAdvance(text) + extra <= room;
  };
  const int wide = QFontMetrics(font).horizontalAdvance(text) + extra;
  if (wide <= room) return font;
  // From the size the text's width suggests, the steps up that still fit, or down to one.
  qreal points = std::max(smallest, size - step * std::ceil((size - size * room / wide) / step));
  while (points + step <= size && fits(points + step)) points += step;
  while (points - step >= smallest && !fits(points)) points -= step;
  f.setPointSizeF(points);
  return f;
}

TKelDisplayLabel::TKelDisplayLabel(QWidget* parent) : QLabel(parent), fWanted(font()) {
  // The frame's pixel, then four pixels of room on either side of the text.
  setContentsMargins(5, 1, 5, 1);
  FitIndent();
}

void TKelDisplayLabel::SetDisplayFont(const QFont& font) {
  if (font == fWanted && font == this->font()) return;
  fWanted = font;
  fWantedMetrics = QFontMetrics(font);
  FitText();
}

// The key path's case costs one measure: the text fits at the font it is shown in.
void TKelDisplayLabel::FitText() {
  const int room = contentsRect().width();
  const int indent = fWantedMetrics.horizontalAdvance(u'x') / 2;
  QFont f = fWanted;
  if (fWantedMetrics.horizontalAdvance(text()) + indent > room)
    f = FontFittingWidth(fWanted, text(), room, 1, 1, indent);
  if (f != font()) setFont(f);
}

void TKelDisplayLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  FitText();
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
