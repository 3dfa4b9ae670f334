// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression dialog: shows the recorded expression for correcting, and closes with
// Compute (accepted) or Cancel.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QToolBar;
class QToolButton;

class TEqnEditForm : public QDialog {
  Q_OBJECT

 public:
  // The dialog's help topic.
  static constexpr int HelpTopic = 100225;

  explicit TEqnEditForm(QWidget* parent = nullptr, bool showHints = true);

  void SetText(const std::string& text);
  std::string Text() const;

  // exec(), or the test hook when one is set, with the arrow cursor meanwhile; returns
  // QDialog::Accepted or Rejected.
  int Run();
  // Tests: when set, Run() hands the prepared dialog to the hook instead of showing it
  // modally, and returns what the hook returns.
  static std::function<int(TEqnEditForm&)> RunHook;

  QToolBar* ToolBar = nullptr;
  QToolButton* ClearBtn = nullptr;
  QToolButton* HelpBtn = nullptr;
  QToolButton* ComputeBtn = nullptr;
  QToolButton* CancelBtn = nullptr;
  QLineEdit* Eqn = nullptr;
  QLabel* NoteLabel = nullptr;

  void ClearBtnClick();
  void HelpBtnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool HandleKey(QKeyEvent* event);
  bool fCaretPlaced = false;
};
