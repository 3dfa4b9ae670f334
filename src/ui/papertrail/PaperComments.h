// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper comments dialog: a title or comment line, an author line and a time stamp to
// add to the paper trail. What was last transferred is shown again for the rest of the run.
#pragma once

#include <QDialog>
#include <functional>

#include "ui/settings/KelCalcData.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolBar;
class QToolButton;

class TPaperCommentsForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100240;

  explicit TPaperCommentsForm(QWidget* parent = nullptr, bool showHints = true);

  void Load(const TKelPaperCommentSettings& settings);
  void Store(TKelPaperCommentSettings& settings) const;
  int TimeStampIndex() const;
  void SetTimeStampIndex(int index);

  // exec(), or the test hook when one is set, with the arrow cursor meanwhile; returns
  // QDialog::Accepted or Rejected.
  int Run();
  // Tests: when set, Run() hands the loaded dialog to the hook instead of showing it
  // modally, and returns what the hook returns.
  static std::function<int(TPaperCommentsForm&)> RunHook;

  QToolBar* ToolBar = nullptr;
  QToolButton* ClearBtn = nullptr;
  QToolButton* HelpBtn = nullptr;
  QToolButton* OKBtn = nullptr;
  QToolButton* CancelBtn = nullptr;
  QCheckBox* TitleCB = nullptr;
  QLineEdit* Title = nullptr;
  QCheckBox* AuthorCB = nullptr;
  QLineEdit* Author = nullptr;
  QGroupBox* TimeStampRG = nullptr;
  QRadioButton* TimeStampItems[3] = {};

  void TitleCBClick();
  void AuthorCBClick();
  void ClearBtnClick();
  void HelpBtnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool FormKeyDown(QKeyEvent* event);
};

// Shows the dialog on `settings` and stores its values back when the user chooses Transfer;
// true then, false on Cancel.
bool EditPaperComments(TKelPaperCommentSettings& settings, QWidget* parent = nullptr,
                       bool showHints = true);

// The record of the data module, or one of this run's own when there is no data module.
TKelPaperCommentSettings& CurrentPaperCommentSettings();
