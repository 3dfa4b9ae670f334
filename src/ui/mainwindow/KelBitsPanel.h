// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits panel: the displayed value in every base at once (Hex, signed and unsigned Dec,
// Oct, Bin), one line each, below them a grid of the word's bits that flips a bit on a click
// or on Space, and under the grid a row for the bit operations' keys with the carry and
// overflow flags at its end. It shows what it is given and changes no value itself: a flip is
// only announced (BitClicked), and the owner enters the new value and shows it again; the
// owner puts the keys in the row.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>

#include "core/bits/KelBitsText.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelKitWordBits.h"
#include "core/word/KelWord.h"

// Where the panel takes its look from: the lines from the value display, the grid from the
// keys of colour group 1.
struct TKelBitsLook {
  QFont LineFont;
  QColor LineBack = QColor(0xe3, 0xe3, 0xe3);
  QColor LineText = Qt::black;
  QColor CellFace = QColor(0xef, 0xef, 0xef);
  QColor CellInk = Qt::black;
  QColor PanelBack;  // what is seen behind the panel; invalid: its window colour
};

// One line of digits: selectable; a double click selects all of it and copies its digits.
class TKelBitsLineLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TKelBitsLineLabel(QWidget* parent);
  void SetDigits(const std::string& digits, TKelBitsLine line);
  QString Digits() const { return fDigits; }
  // The largest font of the given family and size or smaller that shows the whole text.
  void FitFont(const QFont& font);

 signals:
  void Copied(const QString& digits);

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString fDigits;
  QFont fFont;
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
  // window colour), which the position numbers are drawn on.
  void SetColours(const QColor& face, const QColor& ink, const QColor& back = QColor());
  void SetLabelFont(const QFont& font);

  // The bit the keyboard is on, and the bit under a point (-1 for none).
  int CurrentBit() const { return fCurrent; }
  void SetCurrentBit(int bit);
  int BitAt(const QPoint& pos) const;
  // A cell's square, in this widget's coordinates.
  QRect CellRect(int bit) const;
  bool BitSet(int bit) const { return bit >= 0 && bit < 64 && (fWord >> bit) & 1; }
  // Announces the word with `bit` flipped; nothing while disabled.
  void FlipBit(int bit);
  // What the grid's height is for a number of rows.
  static int HeightFor(int rows);
  static constexpr int kWidth = 557;  // 32 cells with their gaps, at 96 dpi
  QSize sizeHint() const override;

 signals:
  void BitClicked(TKelWord newValue);  // the word with one bit flipped, as a typed word reads
  void CurrentBitChanged(int bit);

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
  void SetHover(int bit);

  TKelUInt128 fWord = 0;
  TKelBitSize fSize = eb64Bits;
  int fCurrent = 0;
  int fHover = -1;
  int fPressed = -1;
  QColor fFace = QColor(0xef, 0xef, 0xef);
  QColor fInk = Qt::black;
  QColor fBack;
  QFont fLabelFont;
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

class TKelBitsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TKelBitsPanel(QWidget* parent = nullptr);

  // The word as the display shows it. In the error state (ShowError) the lines are empty and
  // the grid is disabled until the next word.
  void ShowWord(TKelUInt128 word, TKelBitSize size);
  void ShowError(TKelBitSize size);
  bool ErrorState() const { return fError; }
  void ShowFlags(TKelWordFlags flags);
  void SetLook(const TKelBitsLook& look);
  const TKelBitsLook& Look() const { return fLook; }

  TKelBitsLineLabel* Line(TKelBitsLine line) const { return fLines[int(line)]; }
  QLabel* Caption(TKelBitsLine line) const { return fCaptions[int(line)]; }
  TKelBitsGrid* Grid() const { return fGrid; }
  // Where the owner puts the bit operations' keys, at their places in a row 28 high.
  QWidget* KeyRow() const { return fKeyRow; }
  TKelBitsFlag* CarryFlag() const { return fCarry; }
  TKelBitsFlag* OverflowFlag() const { return fOverflow; }
  // The panel's height for its word size and fonts; its width is the window's.
  int PanelHeight() const;
  // What it would be with another font for the lines.
  int PanelHeightFor(const QFont& lineFont) const;
  QSize sizeHint() const override;

 signals:
  void BitClicked(TKelWord newValue);
  void LineCopied(const QString& digits);
  void LineMenuRequested(TKelBitsLine line, const QPoint& globalPos);  // its context menu
  void HeightChanged(int height);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();
  int LineHeight() const;

  QWidget* fBox = nullptr;  // the sunken box that holds the five lines
  std::array<QLabel*, kKelBitsLineCount> fCaptions{};
  std::array<TKelBitsLineLabel*, kKelBitsLineCount> fLines{};
  TKelBitsGrid* fGrid = nullptr;
  QWidget* fKeyRow = nullptr;
  TKelBitsFlag* fCarry = nullptr;
  TKelBitsFlag* fOverflow = nullptr;
  TKelBitsLook fLook;
  bool fError = false;
  int fHeight = 0;
};
