// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail panel above the keypad: the list of trail lines and, to its right, the
// column of its six buttons (built by the window from its key table). It copies, saves,
// prints and transfers the trail's lines; what a transfer enters goes out as a signal.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/engine/KelKitVextalEngine.h"
#include "core/text/KelPaperLines.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"
#include "ui/print/KelPaperPrinter.h"

class QPrinter;
class TKelPaperFindBar;
class TKelPaperList;

class TKelPaperPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TKelPaperPanel(QWidget* parent = nullptr);

  TKelPaperList* List() const { return fList; }  // LB, the trail's list
  QStringList Lines() const;

  // Drops the first line when it is an empty filler, appends, selects the new last line. A
  // line of the window's own: its kind is unknown, and it is read by its text.
  void AddLine(const QString& line);
  // The text of an expression the expression line computed: a transfer of it puts it back
  // into the line (ExpressionTransferred) rather than reading a number from it.
  void AddExpressionLine(const QString& expression);
  // A line of the engine's history, of the kind the engine wrote it as. With
  // `joinOperators`, a value line right after an operator line joins it: "+" then
  // "0000000000000005" become "+ 0000000000000005".
  void AddHistoryLine(const QString& line, TKelHistoryKind kind, bool joinOperators);
  static TKelPaperKind PaperKind(TKelHistoryKind kind);
  // Every line goes; `fillers` empty lines take their place (no selection).
  void Clear(int fillers);

  // Font, colours and height in lines. The list is 1.5 character heights per line plus half a
  // line; ShownHeight() is the panel's height while it is shown.
  void SetLook(const QString& font, int pointSize, const QColor& background, const QColor& text,
               int lines);
  int ShownHeight() const;
  // The height in lines alone: the window shows fewer than the setting asks for where it
  // would not fit its screen.
  void SetShownLines(int lines);
  int ShownHeightFor(int lines) const;  // the find bar's height included while it is open

  // The find bar under the list (Ctrl+F), made when first opened. Opening it again puts the
  // keys back in its edit box.
  void OpenFind();
  void CloseFind();
  bool FindOpen() const;
  TKelPaperFindBar* FindBar() const { return fFindBar; }

  // The base a transferred line is read in, and whether a decimal one reads as unsigned.
  std::function<TKelBaseDisplay()> Base;
  std::function<bool()> Unsigned;

  void CopySelected() const;  // nothing when no line is selected
  void CopyAll() const;       // every line followed by CR LF, the fillers included
  // Reads the selected line in Base() as paste does (of a joined line, the value after the
  // operator); on success adds "Transfer from Paper Trail" and emits ValueTransferred. A line
  // the base rejects shows the error and adds nothing. An expression line of the expression
  // line is given back as it was typed (ExpressionTransferred), adding nothing.
  void Transfer();
  // The value line `index` is read as, as a transfer reads it, for a line that holds a number:
  // a value line of the engine (or the value of a joined line) or a literal of code. Nothing
  // for any other line (an expression line's value is the line after it) and for one the
  // base rejects.
  std::optional<TKelWord> LineNumber(int index) const;
  // Asks for a file, then SaveTo it.
  void Save();
  // Writes beside the target and renames over it only when everything was written, so a
  // failure never leaves a half-written trail (or a damaged older file). On failure the error
  // box names the file and the reason, which also goes to `error`.
  bool SaveTo(const QString& path, QString* error = nullptr) const;
  // The whole trail, hidden or not, through the printing module (loaded when first used);
  // a layout without a date prints today's. The error box explains a failure, a missing or
  // broken module included.
  bool Print(QPrinter& printer, const TKelPaperPrintLayout& layout) const;
  void PrintWithDialog(const TKelPaperPrintLayout& layout);

 signals:
  void ValueTransferred(TKelWord value);
  void ExpressionTransferred(const QString& expression);
  // A right click (or the menu key) on line `index`, which is now the selected line.
  void LineMenuRequested(int index, const QPoint& globalPos);
  // The find bar opened or closed: the panel's height changes with it.
  void FindOpenChanged(bool open);

 private:
  TKelWord ReadLine(int index) const;  // as a transfer does; throws EKelConvertError

  int FindBarHeight() const;  // 0 while it is closed
  void PlaceFindBar();

  TKelPaperList* fList;
  TKelPaperFindBar* fFindBar = nullptr;
  bool fOperatorLast = false;  // the last line is an operator line of the history
};
