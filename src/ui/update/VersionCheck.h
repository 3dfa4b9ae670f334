// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update notice: this program's version beside the one the website names, a button
// that checks again, and a line saying what the two mean.
#pragma once

#include <QDialog>
#include <functional>

#include "ui/update/KelUpdateCheck.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TVersionCheckForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100000;

  explicit TVersionCheckForm(QWidget* parent = nullptr);

  // Both fields and the label from a check's outcome.
  void ShowOutcome(const TKelUpdateOutcome& outcome);
  // What "Check Website" runs, over this dialog; without it the button does nothing.
  std::function<TKelUpdateOutcome(QWidget* parent)> OnCheck;
  void CheckBtnClick();

  // exec(), or the test hook when one is set, with the arrow cursor meanwhile.
  int Run();
  static std::function<int(TVersionCheckForm&)> RunHook;

  QLineEdit* CurrentVersion = nullptr;
  QLineEdit* WebSiteVersion = nullptr;
  QPushButton* CheckBtn = nullptr;
  QLabel* VersionCheckLbl = nullptr;
};

// This program's version text ("v2.2.0").
QString CurrentVersionText();
// The label's text, in the user's language: newer only after a fetch that succeeded and names a
// higher version; an earlier file found again after a failed fetch says nothing about today.
QString VersionCheckText(const TKelUpdateOutcome& outcome);
// True when the outcome of a fetch that succeeded names a higher version than ours.
bool IsNewerVersion(const TKelUpdateOutcome& outcome);

// Shows the notice on `outcome`; "Check Website" runs `check`.
void ShowVersionCheck(QWidget* parent, const TKelUpdateOutcome& outcome,
                      std::function<TKelUpdateOutcome(QWidget* parent)> check);
