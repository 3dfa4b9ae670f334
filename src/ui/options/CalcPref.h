// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: every setting the user may change while the program runs, on six
// tabs, with two complete schemes ("Factory" and "Plain"). It edits a copy of the settings;
// the window applies the copy when the dialog is accepted. Only the dialogs' focus and hot
// colours change while it is open (a live preview), and they are put back on Cancel.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "ui/options/CalcPrefPages.h"
#include "ui/settings/KelCalcSettings.h"

class QScreen;
class QTabWidget;
class QToolBar;
class QToolButton;

class TCalcPrefForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100130;

  explicit TCalcPrefForm(QWidget* parent = nullptr, bool showHints = true);

  void Load(const TKelCalcSettings& prefs);
  void Store(TKelCalcSettings& prefs) const;
  // The setting of each control bound to one, tab by tab.
  std::vector<TKelSettingField> EditedSettings() const;
  bool Edits(const TKelSettingField& field) const;

  // exec(), or the test hook when one is set, with the arrow cursor meanwhile; returns
  // QDialog::Accepted or Rejected.
  int Run();
  // Tests: when set, Run() hands the loaded dialog to the hook instead of showing it
  // modally, and returns what the hook returns.
  static std::function<int(TCalcPrefForm&)> RunHook;

  // The "Updates" tab's line on where the proxy password is kept; hidden while empty.
  void SetSecretStoreNote(const QString& note);
  // The password the secret store answered with, once it did: shown unless the user has
  // typed in the field meanwhile.
  void TakeStoredPassword(const QString& password);

  QToolBar* ToolBar = nullptr;
  QToolButton* DefaultsBtn = nullptr;
  QToolButton* PlainBtn = nullptr;
  QToolButton* HelpBtn = nullptr;
  QToolButton* OKBtn = nullptr;
  QToolButton* CancelBtn = nullptr;
  QTabWidget* PC = nullptr;
  TCalcPrefDisplayPage* DisplayPage = nullptr;
  TCalcPrefColoursPage* ColoursPage = nullptr;
  TCalcPrefPaperPage* PaperPage = nullptr;
  TCalcPrefToolTipsPage* ToolTipsPage = nullptr;
  TCalcPrefUpdatesPage* UpdatesPage = nullptr;
  TCalcPrefMiscPage* MiscPage = nullptr;

  void DefaultsBtnClick();  // "Factory"
  void PlainBtnClick();
  void HelpBtnClick();

  // Puts the columns of pages one under another, the widest first, until the dialog fits
  // the width of `screen`; side by side where they fit. Done when the dialog is shown.
  void FitScreen(const QScreen* screen);

  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::array<TCalcPrefPage*, 6> Pages() const;  // in the order of the tabs
  void ApplyScheme(const TKelSettingValues& scheme);
  void StyleTabs(bool hotTracking);
  void SetWindowState();  // "Stay On Top" as the settings had it when the dialog opened
  bool FormKeyDown(QKeyEvent* event);

  bool fStayOnTop = false;
  TKelCalcSettings fLoaded;  // what the dialog opened on
};

// The two schemes: "Factory" (the recommended settings) and "Plain" (system colours). Each
// says which settings it sets; the rest keep what the dialog shows.
const TKelSettingValues& FactoryScheme();
const TKelSettingValues& PlainScheme();

// Shows the dialog on `prefs` and stores its values back into it when the user accepts;
// true then. On Cancel the record and the dialogs' edit colours are as they were.
// `opened` runs on the loaded dialog before it is shown (the window's secret store line).
bool EditOptions(TKelCalcSettings& prefs, QWidget* parent = nullptr,
                 const std::function<void(TCalcPrefForm&)>& opened = {});

// "Symbol" cannot draw the calculator's digits: when `edited` names it as the calculator
// font, the calculator font and its size go back to those of `current`. True when refused;
// the caller tells the user ("Cannot use Symbol for Calc Font").
bool RefuseSymbolCalcFont(TKelCalcSettings& edited, const TKelCalcSettings& current);
