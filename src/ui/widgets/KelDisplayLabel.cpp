// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelDisplayLabel.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QStaticText>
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
  bool two = false;
  const QString t = text();
  const bool digits = std::all_of(t.begin(), t.end(), [](QChar c) {
    return (c >= u'0' && c <= u'9') || c == u' ' || c == u'-';
  });
  const qsizetype blanks = digits ? t.count(u' ') : 0;
  TFit& last = fLastFit;
  if (digits && last.Length == t.size() && last.Blanks == blanks && last.Room == contentsRect() &&
      last.Wanted == fWanted) {
    f = last.OneLine;
    two = last.Two;
    if (two) {
      fTwoLineFont = last.TwoLines;
      fFirstLine = t.left(last.Cut).trimmed();
      fSecondLine = t.mid(last.Cut).trimmed();
    }
  } else {
    if (fWantedMetrics.horizontalAdvance(t) + indent > room) {
      f = FontFittingWidth(fWanted, t, room, 1, 1, indent);
      two = FitTwoLines(f);
      if (digits) last = {t.size(), blanks, fCut, contentsRect(), fWanted, f, fTwoLineFont, two};
    }
  }
  if (two != fTwoLines) {
    fTwoLines = two;
    update();
  }
  if (f != font()) setFont(f);
}

// Two lines, when they take a font larger than one line does by a good margin: the text split
// at the blank nearest its middle, or in the middle of a text without blanks.
bool TKelDisplayLabel::FitTwoLines(const QFont& OneLine) {
  const QString t = text();
  if (t.size() < 40 || OneLine.pointSizeF() <= 0 ||
      OneLine.pointSizeF() >= 0.75 * fWanted.pointSizeF())
    return false;
  qsizetype cut = t.size() / 2;
  const qsizetype before = t.lastIndexOf(u' ', cut), after = t.indexOf(u' ', cut);
  if (before > 0 || after > 0)
    cut = after < 0 || (before > 0 && cut - before <= after - cut) ? before : after;
  fCut = cut;
  fFirstLine = t.left(cut).trimmed();
  fSecondLine = t.mid(cut).trimmed();
  const QRect room = contentsRect();
  QFont f = fWanted;
  for (qreal points = fWanted.pointSizeF(); points > OneLine.pointSizeF(); points -= 0.5) {
    f.setPointSizeF(points);
    const QFontMetrics m(f);
    const int indent = m.horizontalAdvance(u'x') / 2;
    if (2 * m.height() <= room.height() + 2 &&
        std::max(m.horizontalAdvance(fFirstLine), m.horizontalAdvance(fSecondLine)) + indent <=
            room.width()) {
      fTwoLineFont = f;
      return true;
    }
  }
  return false;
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
  if (!fTwoLines) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter p(this);
  const QFontMetrics m(fTwoLineFont);
  const QRect room = contentsRect().adjusted(0, 0, -m.horizontalAdvance(u'x') / 2, 0);
  const int top = room.top() + (room.height() - 2 * m.height()) / 2;
  DrawLine(p, fFirstPicture, fFirstLine, room.right() + 1, top);
  DrawLine(p, fSecondPicture, fSecondLine, room.right() + 1, top + m.height());
}

// Laid out once for a text and drawn into its picture once; a see-through box draws the text
// itself, since a picture on a see-through colour would lose the text's smoothing.
void TKelDisplayLabel::DrawLine(QPainter& p, TLinePicture& line, const QString& text, int right,
                                int top) {
  const QColor ink = palette().color(QPalette::WindowText);
  if (line.Text.text() != text || line.Font != fTwoLineFont) {
    line.Text.setText(text);
    line.Text.prepare(QTransform(), fTwoLineFont);
    line.Font = fTwoLineFont;
    line.Picture = QPixmap();
  }
  const QSizeF size = line.Text.size();
  const int left = right - int(std::ceil(size.width()));
  if (fBack.alpha() != 255) {
    p.setFont(fTwoLineFont);
    p.setPen(ink);
    p.drawStaticText(QPoint(left, top), line.Text);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  if (line.Picture.isNull() || line.Back != fBack || line.Ink != ink || line.Ratio != ratio) {
    const QSize pixels(int(std::ceil(size.width() * ratio)) + 1,
                       int(std::ceil(QFontMetricsF(fTwoLineFont).height() * ratio)) + 1);
    line.Picture = QPixmap(pixels);
    line.Picture.setDevicePixelRatio(ratio);
    line.Picture.fill(fBack);
    QPainter lp(&line.Picture);
    lp.setFont(fTwoLineFont);
    lp.setPen(ink);
    lp.drawStaticText(QPointF(0, 0), line.Text);
    line.Back = fBack;
    line.Ink = ink;
    line.Ratio = ratio;
  }
  p.drawPixmap(QPoint(left, top), line.Picture);
}
