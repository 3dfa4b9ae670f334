// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bits/KelBitsLines.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/bits/KelBitsDrawing.h"
#include "ui/widgets/KelDisplayLabel.h"

using namespace KelBitsDraw;

namespace {

// The widest of a text's lines, which is what has to fit.
QString WidestLine(const QString& text, const QFont& font) {
  const QFontMetrics m(font);
  QString widest;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (m.horizontalAdvance(line) > m.horizontalAdvance(widest)) widest = line;
  return widest;
}

}  // namespace

// ---- one line -----------------------------------------------------------------------------------

TKelBitsLineLabel::TKelBitsLineLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TKelBitsLineLabel::SetDigits(const std::string& digits, TKelBitsLine line) {
  // A line of more than 64 bits would be too small to read: the top half on a row above.
  constexpr size_t kRowBits = 64;
  if (line == TKelBitsLine::Bin && digits.size() > kRowBits) {
    const size_t split = digits.size() - kRowBits;
    SetLine(QString::fromStdString(digits),
            QString::fromStdString(BitsLineShown(digits.substr(0, split), line) + '\n' +
                                   BitsLineShown(digits.substr(split), line)));
    return;
  }
  SetLine(QString::fromStdString(digits), QString::fromStdString(BitsLineShown(digits, line)));
}

void TKelBitsLineLabel::SetLine(const QString& copied, const QString& shown) {
  fDigits = copied;
  fRows = int(shown.count(QLatin1Char('\n'))) + 1;
  if (shown == text()) return;
  setText(shown);
  FitFont(fFont);
}

void TKelBitsLineLabel::FitFont(const QFont& font) {
  fFont = font;
  // Fitting measures the text again and again; a hidden line (the panel starts hidden) is
  // fitted when it is shown.
  if (!isVisible()) return;
  // Shrinking in half points keeps the text as large as the room allows.
  const QFont f = FontFittingWidth(font, WidestLine(text(), font), contentsRect().width(), 0.5, 5);
  if (f != this->font()) setFont(f);
}

void TKelBitsLineLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || fDigits.isEmpty()) {
    QLabel::mouseDoubleClickEvent(event);
    return;
  }
  // The whole line, never one group of it, and only its digits.
  setSelection(0, int(text().size()));
  QGuiApplication::clipboard()->setText(fDigits);
  event->accept();
  emit Copied(fDigits);
}

void TKelBitsLineLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  FitFont(fFont);
}

void TKelBitsLineLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  FitFont(fFont);
}

// ---- a float line -------------------------------------------------------------------------------

TKelBitsFloatEdit::TKelBitsFloatEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setAttribute(Qt::WA_Hover);
  // A decimal text is read however long it is; a pasted book is not.
  setMaxLength(1100);
  fFont = font();
}

void TKelBitsFloatEdit::SetReading(const QString& reading) {
  fReading = reading;
  // What the user is typing stays until Enter or until the line is left.
  if (hasFocus() && isModified()) return;
  if (text() != reading) setText(reading);
  setModified(false);
  FitFont();
}

void TKelBitsFloatEdit::Refused(int errorAt) {
  setModified(true);
  setFocus(Qt::OtherFocusReason);
  const int at = std::clamp(errorAt, 0, int(text().size()));
  setSelection(at, int(text().size()) - at);
  if (at == int(text().size())) setCursorPosition(at);
}

void TKelBitsFloatEdit::SetLineFont(const QFont& font) {
  fFont = font;
  FitFont();
}

void TKelBitsFloatEdit::FitFont() {
  // The reading fits, as the other lines do; what is typed scrolls.
  const QFont f = FontFittingWidth(fFont, fReading, contentsRect().width() - 6, 0.5, 5);
  if (f != font()) setFont(f);
}

void TKelBitsFloatEdit::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    event->accept();
    const QString typed = text();
    // The owner enters it or refuses it; either way the word's reading follows.
    setModified(false);
    emit Entered(typed);
    return;
  }
  // Esc takes back what was typed and gives the keys back, as the window's other text
  // fields do; it never closes the window from here.
  if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)) {
    event->accept();
    setText(fReading);
    setModified(false);
    emit Dismissed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TKelBitsFloatEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Another window (a message, a menu) leaves the text as it is; going elsewhere in the
  // window leaves the word as it is, and the line shows it again.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (text() != fReading) setText(fReading);
  setModified(false);
  deselect();
}

void TKelBitsFloatEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  // Framed while it takes typing, faintly under the mouse: it can be typed into.
  if (!hasFocus() && !(underMouse() && isEnabled())) return;
  QPainter p(this);
  const QColor text = palette().color(QPalette::Text);
  const QColor back = palette().color(QPalette::Base);
  const QColor frame =
      hasFocus() ? ReadableOn(palette().color(QPalette::Highlight), back) : Mix(back, text, 0.35);
  FrameRect(p, rect(), 1, frame);
}

void TKelBitsFloatEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  FitFont();
}

// ---- the box ------------------------------------------------------------------------------------

void TKelBitsBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, Back);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Back.darker(170));
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Back.darker(170));
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Back.lighter(125));
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Back.lighter(125));
}

// ---- a section's header -------------------------------------------------------------------------

TKelBitsSectionHeader::TKelBitsSectionHeader(QWidget* parent, const QString& caption)
    : QToolButton(parent) {
  setText(caption);
  setCheckable(true);
  setChecked(true);
  setAutoRaise(true);
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

QSize TKelBitsSectionHeader::sizeHint() const {
  const QFontMetrics m(font());
  return QSize(m.height() + 4 + m.horizontalAdvance(text()) + 6, m.height() + 2);
}

void TKelBitsSectionHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics m(font());
  const QColor ink = CaptionInk(*this, underMouse());
  // A triangle pointing down while open, right while closed.
  const qreal s = m.height() * 0.45;
  const QPointF c(2 + m.height() / 2.0, height() / 2.0);
  QPolygonF arrow;
  if (isChecked())
    arrow << QPointF(c.x() - s / 2, c.y() - s / 3) << QPointF(c.x() + s / 2, c.y() - s / 3)
          << QPointF(c.x(), c.y() + s / 2);
  else
    arrow << QPointF(c.x() - s / 3, c.y() - s / 2) << QPointF(c.x() - s / 3, c.y() + s / 2)
          << QPointF(c.x() + s / 2, c.y());
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(arrow);
  p.setPen(ink);
  const QRect textRect(m.height() + 4, 0, width() - m.height() - 4, height());
  p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
  FocusFrame(p, *this);
}
