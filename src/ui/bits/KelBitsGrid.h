// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits panel's grid of the word's bits, which flips a bit on a click or on Space, with
// bands over its cells that mark fields (a float's sign, exponent and fraction) and, while a
// register layout is shown, a bracket with its name over each of the layout's fields; and the
// carry and overflow flags, drawn as the grid draws a bit.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/layouts/KelLayout.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// A run of the word's bits that belongs together, marked by a band of its own colour.
struct TKelBitsField {
  int Low = 0;    // its lowest bit
  int Width = 1;  // its bits
  int Hue = 0;    // its colour: 0 sign, 1 exponent, 2 fraction, then others
  QString Name;   // for its hint and a screen reader: "exponent of Float"
  bool operator==(const TKelBitsField&) const = default;
};

// The grid of the word's bits, most significant first, 32 to a row; bit k of a word always
// stands in the same column (k mod 32), so narrow words fill the right end of the row.
class TKelBitsGrid : public QWidget {
  Q_OBJECT

 public:
  explicit TKelBitsGrid(QWidget* parent);

  void ShowWord(TKelUInt128 word, TKelBitSize size);
  TKelUInt128 Word() const { return fWord; }
  TKelBitSize Size() const { return fSize; }
  int BitCount() const { return WordBits(fSize); }
  int Rows() const { return (BitCount() + 31) / 32; }
  // The cells' face and digits, and what is seen behind the grid (invalid: the parent's
  // window colour), which the position numbers and the bands are drawn on.
  void SetColours(const QColor& face, const QColor& ink, const QColor& back = QColor());
  void SetLabelFont(const QFont& font);
  // The fields marked over the cells; bits outside the word are left out.
  void SetFields(const std::vector<TKelBitsField>& fields);
  const std::vector<TKelBitsField>& Fields() const { return fFields; }
  // The field a bit belongs to, or nullptr.
  const TKelBitsField* FieldOf(int bit) const;
  // What the bands are drawn on, and a field's band colour there.
  QColor BackColour() const;
  QColor FieldColour(const TKelBitsField& field) const;

  // The register layout whose fields are bracketed over the cells, nullptr for none. Shown,
  // every row makes room for the brackets; fields above the word are not drawn.
  void SetLayout(const TKelLayout* layout);
  const TKelLayout* Layout() const { return fLayout ? &*fLayout : nullptr; }
  // One piece of a field's bracket: a row's share of its bits, with the name as drawn there
  // (elided when it does not fit, empty when not even that does).
  struct TBracket {
    int Field = 0;          // index into the layout's fields
    int High = 0, Low = 0;  // its bits in this row
    QRect Rect;             // the name and the bracket under it
    QRect Line;             // the bracket's line over the cells
    QString Shown;
  };
  std::vector<TBracket> Brackets() const;
  // The layout's field whose bracket is under a point, -1 for none.
  int LayoutFieldAt(const QPoint& pos) const;

  // The bit the keyboard is on, and the bit under a point (-1 for none).
  int CurrentBit() const { return fCurrent; }
  void SetCurrentBit(int bit);
  int BitAt(const QPoint& pos) const;
  // A cell's square, and the band over it, in this widget's coordinates.
  QRect CellRect(int bit) const;
  QRect BandRect(int bit) const;
  bool BitSet(int bit) const { return bit >= 0 && bit < BitCount() && (fWord >> bit) & 1; }
  // Announces the word with `bit` flipped; nothing while disabled.
  void FlipBit(int bit);
  // What the grid's height is for a number of rows, with or without room for a layout.
  static int HeightFor(int rows, bool layout = false);
  static constexpr int kWidth = 557;  // 32 cells with their gaps, at 96 dpi
  QSize sizeHint() const override;

 signals:
  void BitClicked(TKelWord newValue);  // the word with one bit flipped, as a typed word reads
  void CurrentBitChanged(int bit);
  void LayoutFieldClicked(int field);  // a click on a field's bracket

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // What the mouse is on: a cell, a field's band (an index into fFields), a layout field's
  // bracket, or none of them.
  void SetHover(int bit, int field, int layoutField = -1);
  int FieldAt(const QPoint& pos) const;  // the field whose band is under a point, -1 for none
  int RowPitch() const;
  QString LayoutFieldHint(int field) const;

  TKelUInt128 fWord = 0;
  TKelBitSize fSize = eb64Bits;
  int fCurrent = 0;
  int fHover = -1;
  int fHoverField = -1;
  int fHoverLayoutField = -1;
  int fPressed = -1;
  int fPressedLayoutField = -1;
  QColor fFace = QColor(0xef, 0xef, 0xef);
  QColor fInk = Qt::black;
  QColor fBack;
  QFont fLabelFont;
  std::vector<TKelBitsField> fFields;
  std::optional<TKelLayout> fLayout;
};

// One flag as a lamp: its letter in a cell drawn as the grid draws a bit, filled while set.
class TKelBitsFlag : public QWidget {
  Q_OBJECT

 public:
  TKelBitsFlag(QWidget* parent, const QString& letter, const QString& name, const QString& hint);
  void SetOn(bool on);
  bool On() const { return fOn; }
  void SetColours(const QColor& face, const QColor& ink);
  void SetLabelFont(const QFont& font);
  static constexpr int kSize = 22;
  QSize sizeHint() const override { return QSize(kSize, kSize); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Announce();

  QString fLetter, fName;
  bool fOn = false;
  QColor fFace = QColor(0xef, 0xef, 0xef);
  QColor fInk = Qt::black;
  QFont fFont;
};
