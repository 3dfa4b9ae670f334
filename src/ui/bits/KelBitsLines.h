// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits panel's lines: a line of text that is copied whole, a float line that takes a
// number typed into it, the sunken box that holds lines, and a section's header that opens
// and closes it.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <string>

#include "core/bits/KelBitsText.h"

// One line: selectable; a double click selects all of it and copies its text. What it copies
// (Digits) may differ from what it shows: blanks between groups, a long binary line broken in
// two, marks that keep characters in their order.
class TKelBitsLineLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TKelBitsLineLabel(QWidget* parent);
  // An integer line: its digits, shown grouped; at 128 bits the binary line takes two rows,
  // the top 64 bits on the first.
  void SetDigits(const std::string& digits, TKelBitsLine line);
  // Any other line: what it copies and what it shows.
  void SetLine(const QString& copied, const QString& shown);
  QString Digits() const { return fDigits; }
  int Rows() const { return fRows; }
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
  int fRows = 1;
};

// A float reading that is also an entry: it shows the word's bits read as the float, and a
// number typed into it and ended with Enter is announced (Entered) for the owner to enter.
// While its text is being edited, a new word does not overwrite it; leaving it without Enter
// puts the reading back.
class TKelBitsFloatEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TKelBitsFloatEdit(QWidget* parent);
  void SetReading(const QString& reading);
  QString Reading() const { return fReading; }
  // A text the owner refused: it stays, with the cursor at the fault, to be put right.
  void Refused(int errorAt);
  void SetLineFont(const QFont& font);

 signals:
  void Entered(const QString& text);
  // Esc: the typing taken back, the keys to go back to the calculator.
  void Dismissed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitFont();
  QString fReading;
  QFont fFont;
};

// The sunken box of a section's lines, drawn like the value display.
class TKelBitsBox : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
  QColor Back = QColor(0xe3, 0xe3, 0xe3);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A section's header: a small caption with an arrow, pressed (Space, or a click) to open or
// close the section; checked while it is open.
class TKelBitsSectionHeader : public QToolButton {
  Q_OBJECT

 public:
  TKelBitsSectionHeader(QWidget* parent, const QString& caption);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
