// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression line (Ctrl+L): a line of C typed as a programmer writes it, its result (or
// what is wrong with it) shown right under it as one types, computed in the calculator's
// modes: its word size, reading and base, ans the value shown, mem the memory. Enter hands
// the expression to the window, which enters its value; Up and Down recall the last
// expressions, Esc closes it. The line leaves the calculator alone: what it computes enters
// only through the window.
#pragma once

#include <QString>
#include <QWidget>

#include "core/clang/KelCExpr.h"
#include "ui/exprline/KelExprHistory.h"

class QLabel;
class QLineEdit;
class QToolButton;
class TKelVextalEngine;

class TKelExprLine : public QWidget {
  Q_OBJECT

 public:
  TKelExprLine(TKelVextalEngine& engine, QWidget* parent = nullptr);

  QLineEdit* Edit() const { return fEdit; }
  QLabel* ResultLabel() const { return fResult; }
  // "= 0000000000000011", or the error, whole; an error wider than the line is shown from
  // its start up to an ellipsis, whole in the label's tool tip.
  QString ResultText() const;
  bool ShowsError() const { return fShowsError; }
  TKelExprHistory& History() { return fHistory; }

  // Where the expressions are kept; the file's entries become the history. Empty: only this
  // run's expressions are recalled.
  void SetHistoryFile(const QString& path);
  QString HistoryFile() const { return fHistoryFile; }
  // A computed expression: the newest entry, in the file too. False when the file could not
  // be written (the entry is recalled in this run all the same).
  bool Remember(const QString& expression);

  // Shows the line with the keys in it; what it held when it was last closed is selected, so
  // typing replaces it.
  void Open();
  // The same with `expression` in it, the cursor at its end.
  void OpenWith(const QString& expression);
  void Close();  // hides it; the text stays for the next opening
  bool IsOpen() const { return fOpen; }
  int ShownHeight() const;

  // The text now, computed in the calculator's modes as they are now.
  TKelCExprResult Compute();
  // Computes again and shows the result or the error under the line.
  void Preview();
  // The error of `result` (of the text now) with its column marked: the character there is
  // selected, or the cursor put at the end when the column is past it.
  void MarkError(const TKelCExprResult& result);

 signals:
  void EnterPressed();
  void CloseRequested();  // Esc, or the close button
  void OpenChanged(bool open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Place();
  void ShowResult(const QString& text, bool error);
  void Recall(const QString& text);
  // The index in the edit's text of the character at a byte offset of its UTF-8 form.
  qsizetype TextIndexOf(size_t offset) const;

  TKelVextalEngine& fEngine;
  TKelCExprEvaluator fEvaluator;
  TKelExprHistory fHistory;
  QString fHistoryFile;
  QLineEdit* fEdit;
  QLabel* fResult;
  QToolButton* fClose;
  bool fOpen = false;
  bool fShowsError = false;
  QString fResultText;
  std::string fText;  // the edit's text in UTF-8, as last computed
};
