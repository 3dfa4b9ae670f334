// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the bits panel's widgets draw with: colours that read on one another, and rectangles
// in whole device pixels, so that edges stay sharp at 1, 1.5 and 2 times.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/platform/KelKitColorsQt.h"

namespace KelBitsDraw {

inline QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A text colour that reads on `back`: the wanted one when it does, else black or white.
inline QColor ReadableOn(const QColor& wanted, const QColor& back) {
  const QColor black(Qt::black), white(Qt::white);
  const QColor either = KelContrast(black, back) >= KelContrast(white, back) ? black : white;
  return wanted.isValid() ? KelReadableColor(wanted, back, either) : either;
}

// The ink of a caption drawn straight on its parent's back (a section's header, the layout
// chooser): the text colour where it reads, lit while the pointer is on it (hot).
inline QColor CaptionInk(const QWidget& w, bool hot) {
  const QColor back = w.parentWidget() ? w.parentWidget()->palette().color(QPalette::Window)
                                       : w.palette().color(QPalette::Window);
  if (hot && w.isEnabled()) return ReadableOn(KelHoverColour(back), back);
  return ReadableOn(w.palette().color(QPalette::WindowText), back);
}

// The style's focus frame round the whole widget while it has the focus.
inline void FocusFrame(QPainter& p, QWidget& w) {
  if (!w.hasFocus()) return;
  QStyleOptionFocusRect focus;
  focus.initFrom(&w);
  focus.rect = w.rect().adjusted(0, 0, -1, -1);
  w.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, &w);
}

// The device pixels a logical rectangle covers, edges rounded, so neighbouring cells share
// no pixel and every edge falls on a whole device pixel at any scale.
inline QRect DeviceRect(const QRect& r, qreal dpr) {
  const int l = int(std::lround(r.left() * dpr));
  const int t = int(std::lround(r.top() * dpr));
  const int rr = int(std::lround((r.left() + r.width()) * dpr));
  const int b = int(std::lround((r.top() + r.height()) * dpr));
  return QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
}

inline void FrameRect(QPainter& p, const QRect& r, int width, const QColor& colour) {
  p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
  p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
  p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
  p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// The colour of a field's band on `back`, by the field's hue (0 sign, 1 exponent, 2
// fraction, then more for other fields): hues that colour-blind eyes tell apart too, made
// lighter on a dark back and darker on a light one until they stand out from it (3:1).
inline QColor BandColour(int hue, const QColor& back) {
  static const QColor kHues[] = {QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x72, 0xB2),
                                 QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                                 QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9)};
  const int count = int(std::size(kHues));
  QColor c = kHues[((hue % count) + count) % count];
  const bool darkBack = KelLuma(back) < 0.5;
  const QColor towards = darkBack ? QColor(Qt::white) : QColor(Qt::black);
  for (int i = 0; i < 6 && KelContrast(c, back) < 3.0; ++i) c = Mix(c, towards, 0.2);
  return c;
}

}  // namespace KelBitsDraw
