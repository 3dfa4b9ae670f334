// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits panel's list of a register layout's fields: a row a field, from the top field
// down, with its name, its bits and its value in hex and decimal with the value's name. The
// value is an entry: a click on it, or Enter, edits it; Enter then announces the text for the
// owner to enter or refuse, Esc or leaving it puts the value back. Fields above the word are
// shown disabled. Like the rest of the panel it changes no value itself.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/layouts/KelLayout.h"

class QCompleter;

// A field's value. Shown, it is three columns drawn in one line (hex, decimal, the value's
// name), which is also what a screen reader reads; edited, it is a line of text that offers
// the field's value names as they are typed.
class TKelFieldValueEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TKelFieldValueEdit(QWidget* parent);

  // What it shows; all empty where the word has no value for the field.
  void SetValue(const QString& hex, const QString& dec, const QString& name);
  QString Hex() const { return fHex; }
  QString Dec() const { return fDec; }
  QString ValueName() const { return fName; }
  void SetValueNames(const QStringList& names);
  // Where its columns stand in its own coordinates: the right edges of the hex and the
  // decimal, and the left edge of the value's name.
  void SetColumns(int hexRight, int decRight, int nameLeft);

  bool Editing() const { return fEditing; }
  // Editing begins with the value as shown (its name, else its hex) selected.
  void BeginEdit();
  // The value shown again, the text typed gone.
  void EndEdit();
  // A text the owner refused: it stays, selected, to be put right.
  void Refused();

 signals:
  void Entered(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString ShownText() const;  // the three columns as one line
  QString fHex, fDec, fName;
  int fHexRight = 0, fDecRight = 0, fNameLeft = 0;
  bool fEditing = false;
  bool fRefused = false;
  QCompleter* fCompleter = nullptr;
};

class TKelLayoutFieldList : public QScrollArea {
  Q_OBJECT

 public:
  explicit TKelLayoutFieldList(QWidget* parent);

  // The rows, made again; nullptr leaves none.
  void SetLayout(const TKelLayout* layout);
  // The word's fields, at the word's size; in the error state no values and nothing to edit.
  void ShowWord(TKelUInt128 word, int wordBits, bool error);
  // The rows' fonts and colours: the names and bits in the captions' font, the values in the
  // lines' font, on the lines' box.
  void SetLook(const QFont& lineFont, const QFont& captionFont, const QColor& text,
               const QColor& caption, const QColor& back);

  int FieldCount() const { return int(fRows.size()); }
  // By the field's index in the layout.
  TKelFieldValueEdit* ValueEdit(int field) const;
  QLabel* NameLabel(int field) const;
  QLabel* BitsLabel(int field) const;
  // The fields from the top down, as the rows stand.
  std::vector<int> RowOrder() const;
  // The value edits in the order Tab reaches them.
  QList<QWidget*> TabStops() const;

  // The list's height for its rows, at most kMaxRows of them shown, with a font for the
  // values; 0 without a layout.
  int HeightFor(const QFont& lineFont) const;
  static constexpr int kMaxRows = 8;

  // The field's value, edited from the keyboard's start.
  void Edit(int field);
  void Refuse(int field);

 signals:
  void Entered(int field, const QString& text);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct TRow {
    int Field = 0;
    QLabel* Name = nullptr;
    QLabel* Bits = nullptr;
    TKelFieldValueEdit* Value = nullptr;
  };
  const TRow* RowOf(int field) const;
  void Arrange();
  void ShowRowsLook();

  QWidget* fRowsBox = nullptr;
  TKelLayout fLayout;
  std::vector<TRow> fRows;  // from the top field down
  QFont fLineFont, fCaptionFont;
  QColor fText = Qt::black, fCaption = Qt::darkGray, fBack = QColor(0xe3, 0xe3, 0xe3);
};
