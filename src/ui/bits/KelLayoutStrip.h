// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits of a layout as the editor shows them while they are chosen: the word's bits in
// rows of 32, the top bit first, each field a bracket with its name over its bits, the field
// being edited filled in.
#pragma once

#include <QWidget>

#include "core/layouts/KelLayout.h"

class TKelLayoutStrip : public QWidget {
  Q_OBJECT

 public:
  explicit TKelLayoutStrip(QWidget* parent = nullptr);

  void SetLayout(const TKelLayout& layout, int selected);
  // The bits shown: the smallest word size that holds every field, at least 8.
  int Bits() const { return fBits; }
  // The field drawn over a bit, -1 for none.
  int FieldAt(int bit) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void FieldClicked(int field);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRect CellRect(int bit) const;
  int BitAt(const QPoint& pos) const;  // the bit under a point, its name's room included
  int Rows() const { return (fBits + 31) / 32; }
  int RowBits() const { return fBits < 32 ? fBits : 32; }

  TKelLayout fLayout;
  int fSelected = -1;
  int fBits = 32;
};
