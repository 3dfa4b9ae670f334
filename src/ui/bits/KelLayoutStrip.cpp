// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bits/KelLayoutStrip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {
// Draws a layout's bits as a grid of cells and turns a point on it back into a field. SetLayout
// keeps a copy of the layout and picks the word size, on which the rows, the size hint and the
// cell positions depend. CellRect maps a bit to pixels: painting uses it directly, and BitAt
// searches through it for clicks and tooltips. A click only emits FieldClicked; the highlight
// moves when SetLayout is called with another selection.
constexpr int kCell = 14, kCellHeight = 18, kNibbleGap = 3, kLabelLine = 13,
              kLabel = 2 * kLabelLine + 4, kNumbers = 13, kRowGap = 6, kMargin = 4;
// 30 pixels for names and bracket, 18 for the cells, 13 for the bit numbers and 6 of space: 67 a
// row.
constexpr int kRowHeight = kLabel + kCellHeight + kNumbers + kRowGap;
}  // namespace

TKelLayoutStrip::TKelLayoutStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("LayoutStrip"));
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void TKelLayoutStrip::SetLayout(const TKelLayout& layout, int selected) {
  fLayout = layout;
  fSelected = selected;
  int top = 0;
  // A highest Hi of 35 gives top 36 and so a 64-bit word; no fields give 8 bits. The cap at 127
  // stops the doubling at 128.
  for (const TKelLayoutField& f : fLayout.Fields) top = std::max(top, std::min(f.Hi, 127) + 1);
  int bits = 8;
  while (bits < top) bits *= 2;
  // The size hint depends on fBits alone, so the parent layout is told only when that changes;
  // names and selection need just the repaint.
  if (bits != fBits) {
    fBits = bits;
    updateGeometry();
  }
  update();
}

QSize TKelLayoutStrip::sizeHint() const {
  const int width = RowBits() * kCell + (RowBits() / 4 - 1) * kNibbleGap + 2 * kMargin;
  return QSize(width, Rows() * kRowHeight + 2 * kMargin);
}

// Bit 0 is the last cell of the last row.
QRect TKelLayoutStrip::CellRect(int bit) const {
  // Bit 35 of a 64-bit word: row 2 - 1 - 1 = 0, column 32 - 1 - 3 = 28, x = 4 + 28 * 14 + 7 * 3 =
  // 417.
  const int row = Rows() - 1 - bit / 32;
  const int column = RowBits() - 1 - bit % 32;
  const int x = kMargin + column * kCell + (column / 4) * kNibbleGap;
  const int y = kMargin + row * kRowHeight + kLabel;
  return QRect(x, y, kCell, kCellHeight);
}

int TKelLayoutStrip::FieldAt(int bit) const {
  // Where fields overlap, the first in the list wins.
  for (size_t i = 0; i < fLayout.Fields.size(); ++i)
    if (bit >= fLayout.Fields[i].Lo && bit <= fLayout.Fields[i].Hi) return int(i);
  return -1;
}

int TKelLayoutStrip::BitAt(const QPoint& pos) const {
  // The rectangle grows upwards over the name's room, so clicking a name works too. Points in the
  // gaps between nibbles or on the bit numbers give -1.
  for (int bit = 0; bit < fBits; ++bit)
    if (CellRect(bit).adjusted(0, -kLabel, 0, 0).contains(pos)) return bit;
  return -1;
}

bool TKelLayoutStrip::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int bit = BitAt(help->pos());
    const int field = bit < 0 ? -1 : FieldAt(bit);
    if (field < 0) {
      QToolTip::hideText();
      // An ignored tooltip event goes on to the parent widget.
      event->ignore();
    } else {
      const TKelLayoutField& f = fLayout.Fields[size_t(field)];
      QToolTip::showText(help->globalPos(),
                         QStringLiteral("%1  %2").arg(QString::fromStdString(f.Name),
                                                      QString::fromStdString(KelBitsText(f))),
                         this);
    }
    return true;
  }
  // The base class hands paint and mouse events to their handlers, so they must reach it.
  return QWidget::event(event);
}

void TKelLayoutStrip::mousePressEvent(QMouseEvent* event) {
  const int bit = BitAt(event->position().toPoint());
  const int field = bit < 0 ? -1 : FieldAt(bit);
  if (field >= 0) emit FieldClicked(field);
}

void TKelLayoutStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  QFont small = font();
  // A font sized in pixels reports a point size of -1, which also ends at 6 here.
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
  const QColor fieldFill = pal.color(QPalette::Highlight).lighter(170);
  const QColor selectedFill = pal.color(QPalette::Highlight);

  for (int bit = 0; bit < fBits; ++bit) {
    const QRect r = CellRect(bit);
    const int field = FieldAt(bit);
    // A bit two fields claim is the layout's fault, shown where it is.
    const bool twice =
        std::count_if(fLayout.Fields.begin(), fLayout.Fields.end(),
                      [&](const TKelLayoutField& f) { return bit >= f.Lo && bit <= f.Hi; }) > 1;
    p.fillRect(r, twice                ? QColor(0xE0, 0x40, 0x40)
                  : field < 0          ? pal.color(QPalette::Base)
                  : field == fSelected ? selectedFill
                                       : fieldFill);
    p.setPen(pal.color(QPalette::Mid));
    // A one-pixel outline reaches one pixel past the rectangle at the right and bottom; the
    // adjustment keeps it inside the cell.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (bit % 4 == 0) {
      p.setFont(small);
      p.setPen(pal.color(QPalette::WindowText));
      p.drawText(QRect(r.left() - 6, r.bottom() + 1, r.width() + 12, kNumbers), Qt::AlignCenter,
                 QString::number(bit));
    }
  }

  // A bracket over each field, a piece in each row it reaches, with its name above it. A name
  // wider than its bracket goes a line higher where the one beside it would be in its way.
  p.setFont(small);
  // Taken after setFont, so names are measured in the small font they are drawn in.
  const QFontMetrics metrics = p.fontMetrics();
  struct TPiece {
    int Field, Row, Left, Right, Top;
  };
  std::vector<TPiece> pieces;
  for (size_t i = 0; i < fLayout.Fields.size(); ++i) {
    const TKelLayoutField& f = fLayout.Fields[i];
    // In a 64-bit word a field 40:28 gives the pieces 40:32 and 31:28. Row counts from the low
    // bits here, the reverse of the row in CellRect.
    for (int rowTop = std::min(f.Hi, fBits - 1); rowTop >= f.Lo;) {
      const int rowLow = std::max(f.Lo, rowTop / 32 * 32);
      const QRect left = CellRect(rowTop), right = CellRect(rowLow);
      pieces.push_back({int(i), rowTop / 32, left.left(), right.right(), left.top()});
      rowTop = rowLow - 1;
    }
  }
  // Top row first, then left to right: the label placing below relies on this order, as it
  // remembers only where the labels so far end.
  std::sort(pieces.begin(), pieces.end(), [](const TPiece& a, const TPiece& b) {
    return a.Row != b.Row ? a.Row > b.Row : a.Left < b.Left;
  });
  int row = -1, ends[2] = {};
  for (const TPiece& piece : pieces) {
    if (piece.Row != row) {
      row = piece.Row;
      ends[0] = ends[1] = 0;
    }
    const bool selected = piece.Field == fSelected;
    const int y = piece.Top - 3;
    QPen pen(selected ? selectedFill.darker(130) : pal.color(QPalette::WindowText));
    pen.setWidth(selected ? 2 : 1);
    p.setPen(pen);
    p.drawLine(piece.Left + 1, y, piece.Right - 1, y);
    p.drawLine(piece.Left + 1, y, piece.Left + 1, y + 3);
    p.drawLine(piece.Right - 1, y, piece.Right - 1, y + 3);

    const QString name = QString::fromStdString(fLayout.Fields[size_t(piece.Field)].Name);
    const int width = std::max(metrics.horizontalAdvance(name) + 4, piece.Right - piece.Left);
    const int left = std::clamp((piece.Left + piece.Right - width) / 2, 0, this->width() - width);
    int level = 0;
    QString shown = name;
    // ends[0] belongs to the line next to the bracket, ends[1] to the one above. If both are taken
    // at this point, the name stays on the lower line, shortened to its bracket's width.
    if (left < ends[0]) {
      if (left >= ends[1]) {
        level = 1;
      } else {
        shown = metrics.elidedText(name, Qt::ElideRight, piece.Right - piece.Left);
      }
    }
    const QRect label(level || shown == name ? left : piece.Left, y - (level + 1) * kLabelLine,
                      shown == name ? width : piece.Right - piece.Left, kLabelLine);
    // The 3 leaves a gap before the next label on the same line.
    ends[level] = std::max(ends[level], label.right() + 3);
    p.setPen(pal.color(QPalette::WindowText));
    p.drawText(label, Qt::AlignCenter, shown);
  }
}
