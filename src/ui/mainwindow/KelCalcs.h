// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: displays, keypad, selectors, bit count box, history list and information
// menu, with the paper trail panel above the keypad. It turns the user's input into engine
// calls and the engine's notifications into pixels; its methods are spread over the files of
// this folder by area (keypad and selectors, key map, expression, paper trail, settings).
#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bits/KelBitsText.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/expression/KelEqnRecorder.h"
#include "core/mru/KelMRUList.h"
#include "core/readings/KelFloatFormats.h"
#include "core/text/KelKitLiterals.h"
#include "core/undo/KelUndoHistory.h"
#include "ui/mainwindow/KelKeyTable.h"
#include "ui/settings/KelCalcSettings.h"

class QAction;
class QComboBox;
class QMenu;
class QPrinter;
class QSpinBox;
class QToolButton;
class TKelBitsPanel;
class TKelDisplayLabel;
class TKelExprLine;
class TKelHintFilter;
class TKelLayoutBook;
struct TKelLayout;
class TKelPaperPanel;
class TKelSpeedButton;
struct TKelPaperPrintLayout;
struct TKelUpdateOutcome;

// The window's controls, by their object names.
struct TKelCalcControls {
  QWidget* CalcPanel = nullptr;  // the outer panel
  QWidget* MainPanel = nullptr;  // the keypad's panel, docked at the bottom
  TKelPaperPanel* PaperPanel = nullptr;
  TKelDisplayLabel* ValueDisplay = nullptr;
  TKelDisplayLabel* MemoryDisplay = nullptr;
  QComboBox* BaseCombo = nullptr;
  QComboBox* BitsCombo = nullptr;
  QComboBox* SizeChangeCombo = nullptr;
  QComboBox* SpacingCombo = nullptr;
  QSpinBox* BitSpin = nullptr;
  QMenu* InfoPM = nullptr;
  QMenu* HistoryPM = nullptr;
  // Ours: docked below the keypad's panel, made when first shown (nullptr until then).
  TKelBitsPanel* BitsPanel = nullptr;
  // Ours: the C expression line, docked above the keypad's panel while it is open, made
  // when first opened (nullptr until then).
  TKelExprLine* ExprLine = nullptr;
};

class TKelCalcForm : public QWidget {
  Q_OBJECT

 public:
  explicit TKelCalcForm(QWidget* parent = nullptr);
  ~TKelCalcForm() override;

  // ---- what the window holds -----------------------------------------------------------
  TKelVextalEngine& Engine() const { return *fCalcEngine; }
  // Every control. The two menus are made when first needed (nothing at start shows them),
  // and so when the controls are asked for.
  const TKelCalcControls& Controls() const;
  QToolButton* Key(TKelKey key) const { return fKeys[static_cast<size_t>(key)]; }
  const std::string& Eqn() const { return fEqn.Text(); }  // the recorded expression
  TKelMRUList& MRU() { return fMRU; }                     // the last ten results
  bool PaperVisible() const { return fPaperVisible; }
  bool InSpin() const { return fInSpin; }  // the bit count box has the focus
  bool BitsVisible() const { return fBitsVisible; }
  // The bits panel, made now (hidden, as it is until first shown) if it was not yet.
  TKelBitsPanel* BitsPanel() const;

  // ---- settings (KelCalcsSettings.cpp) ---------------------------------------------------
  // Every setting as the running window has it, and applying a record: start-up, exit and
  // the options dialog go through these two; nothing else sets fonts, colours, hints or the
  // paper trail's look.
  TKelCalcSettings CurrentPrefs() const;
  void ApplyPrefs(const TKelCalcSettings& prefs);
  void UpdateForm();  // stay on top
  // Writes what the window writes when it closes, now (the session manager's save request).
  void SaveSettings();
  void SetWindowState();
  // The options button and F10 (KelCalcsOptions.cpp): the dialog on the running settings,
  // applied when accepted.
  void OptionsBtnClick();

  // ---- keypad and selectors (KelCalcs.cpp) -----------------------------------------------
  void EqualsBtnClick();
  void AllClearBtnClick();
  void ClearBtnClick();
  void BackSpaceBtnClick();
  void CopyBtnClick();
  void PasteBtnClick();
  void CopyMemoryBtnClick();
  void BaseComboChange();
  void BitsComboChange();
  void SpacingComboChange();
  void SizeChangeComboChange();
  void UpdateKeys();
  // Clicks a button as the keyboard does: also when it is disabled.
  void ClickKey(TKelKey key);
  void MinimizeApp();
  void RestoreApp();

  // ---- history list and information menu (KelCalcs.cpp) ----------------------------------
  void HistoryDropDown();
  void MRUClick(int index);  // index into MRU
  void MRUClearList();       // asks first
  void InfoDropDown();
  void LastErrorItemClick();
  void ReadmeItemClick();  // Readme
  void WhatsNewItemClick();
  void AboutItemClick();
  void KeyboardShortcutsItemClick();
  void HelpBtnClick();
  // Undo and redo (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y): the calculator as it was before the last
  // step, or after the step last taken back, with a line "Undo" or "Redo" on the paper trail.
  // Nothing happens when there is nothing to do.
  void UndoItemClick();
  void RedoItemClick();

  // ---- the reading and the shift mode (KelCalcs.cpp) -------------------------------------
  // "U&nsigned" in the information menu and Ctrl+U: the word read the other way.
  void UnsignedItemClick();
  // The engine's reading, with the menu item's tick and the word the expression records; the
  // options dialog and the replay's copy-back come here too. Nothing when it is so already.
  void SetUnsignedReading(bool on);
  void SetShiftMode(TKelShiftMode mode);

  // ---- Copy As (KelCalcsCopyAs.cpp) ------------------------------------------------------
  // The value shown as a literal of code, to the clipboard, with the trail's "Copy to
  // Clipboard"; nothing in the error state. Shift+Ctrl+C is the first form.
  void CopyAsClick(TKelCopyAs form);
  // The context menus: the value display's, a bits panel line's, a paper trail line's.
  void ValueDisplayMenu(const QPoint& globalPos);
  void BitsLineMenu(const QString& copied, const QPoint& globalPos);
  void PaperLineMenu(int index, const QPoint& globalPos);

  // ---- update check (KelCalcsUpdate.cpp) -------------------------------------------------
  // "&Check for Updates": one check under its progress dialog, then the notice.
  void UpdatesItemClick();
  // The weekly check: when "Update Check" is on and seven days have passed since "Last
  // Update", one check in the background, its notice only for a newer version. Runs once,
  // a moment after the window is first shown.
  void StartupUpdateCheck();
  static constexpr int StartupUpdateCheckDelayMs = 1000;

  // ---- expression (KelCalcsExpr.cpp) -----------------------------------------------------
  void ClearEqn();
  void AddEqnValue(TKelWord value);
  // The same in place of the number at the expression's end (shown with a minus or not).
  void AddEqnValueInPlace(TKelWord value, bool negativeShown);
  bool EditEqn(std::string& S);
  void ExpressionBtnClick();

  // ---- the C expression line (KelCalcsLine.cpp) ------------------------------------------
  // Ctrl+L: opens the line, or puts the keys back into it, made when first needed.
  void ExprLineClick();
  // Opens it with `expression` in it (a transfer of its line from the paper trail).
  void OpenExprLine(const QString& expression);
  // Enter in the line: its value enters as a paste does, after the expression's trail line,
  // and the line closes; an error keeps it open with its column marked, changing nothing.
  void ExprLineEnter();
  void CloseExprLine();  // nothing changes; Esc, the close button, a key of the keypad
  bool ExprLineOpen() const;

  // ---- paper trail (KelCalcsPaper.cpp) ---------------------------------------------------
  void AddLB(const QString& line);
  QStringList PaperLines() const;
  void UpdatePaper();
  void ClearPaperBtnClick();
  void CopySelBtnClick();
  void CopyAllBtnClick();
  void TransferBtnClick();
  void SaveBtnClick();
  void PaperBtnClick();
  void PrintBtnClick();
  bool PrintPaper(QPrinter& printer);
  TKelPaperPrintLayout PrintLayout() const;
  void StartupPaperLines();
  void PaperCommentsBtnClick();
  // Ctrl+F: the find bar under the paper trail, the trail shown first if it is hidden.
  void PaperFindClick();

  // ---- bits panel (KelCalcsBits.cpp) -----------------------------------------------------
  void BitsBtnClick();                 // shows or hides the panel (Alt+B, the information menu)
  void FocusBitsGrid();                // Shift+Alt+B, while the panel is shown
  void BitsGridClick(TKelWord value);  // a flipped bit's value, typed over the number shown
  // The register layouts of layouts.ini beside the configuration file, made when first
  // asked for; the editor from the information menu.
  TKelLayoutBook* LayoutBook();
  void LayoutsItemClick();
  // The layout the bits panel reads the word through ("Bits Layout"), nullptr for none; the
  // file is read only when one is chosen.
  const TKelLayout* ChosenLayout();
  // A text typed into a float line of the panel, entered as its bits.
  void BitsFloatEntered(TKelFloatFormat format, const QString& text);
  // A text typed as the value of a field (its index in the panel's layout), entered as the
  // word with the field's bits set.
  void BitsFieldEntered(int field, const QString& text);

  // ---- key map (KelCalcsKeys.cpp) --------------------------------------------------------
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Runs a handler as one step: an error that escapes it is shown in the error box, and the
  // displays are redrawn once when the outermost step ends. The outermost step is also one
  // step for undo, when it changed the calculator.
  void Guarded(const std::function<void()>& handler);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // creation (KelCalcs.cpp)
  void CreateControls();
  void CreateMenus();  // the history list and the information menu, once
  void CreateKeys(TKelKeyPanel place);
  void ConnectKey(const TKelKeyDef& def);
  std::function<void()> KeyAction(const TKelKeyDef& def);  // what a click of its key does
  void ShowEngineModes();  // the four selectors to the engine's modes, running no handler
  void CreateUndoItems();
  void UpdateUndoItems();  // enabled when there is something to do
  void ShowRestoredState();
  // the engine's notifications; the displays are written when the step ends
  void EngineDisplayChange();
  void EngineMemoryChange();
  void EngineHistoryChange();
  void EngineBitSizeChange();
  void ShowShiftRange();
  void RefreshDisplays();
  void FocusCalcPanel();  // where a mouse press on the window puts the focus
  // key map (KelCalcsKeys.cpp)
  void InstallKeyMap();
  bool FormKeyDown(int key, Qt::KeyboardModifiers shift);
  bool FormKeyPress(char16_t ch);
  void SelectBase(TKelBaseDisplay base);
  // settings (KelCalcsSettings.cpp)
  void FormCreateSettings();   // reads every setting and applies it (start-up)
  void FormDestroySettings();  // writes every setting (exit)
  void UpdateCalcFonts();
  void UpdateButtonColour(int tag, TKelColor colour, TKelColor fontColour);
  // One key as the settings have it; for keys made after the settings were applied.
  void ApplyKeyPrefs(TKelSpeedButton* sb);
  void UpdateHintSettings();
  void UpdateDisplayColours();
  // The back panel in the settings' colour; a change passes on to every control in it.
  void UpdateBackPanelColour();
  // What the window really shows where `colour` lies on the back panel: a see-through colour
  // shows the panel, a see-through panel the window.
  QColor SeenOnBackPanel(const QColor& colour) const;
  void ApplyEngineModes(const TKelEngineModes& modes);
  // Where the window goes for a stored position: there, unless its title bar would be off
  // every screen; then the centre of the primary screen.
  QPoint PlaceOnScreen(QPoint stored) const;
  // window size (KelCalcsPaper.cpp): the keypad with the panels shown above and below it
  void FitWindow();
  // The displays' font: the chosen one, smaller while the window would not fit its screen.
  QFont FittedDisplayFont(int paperHeight) const;
  int ScreenRoom() const;  // the client height the window's screen has room for, 0 unknown
  // The main panel with displays of a height (KelCalcs.cpp): the keypad moves down by what
  // the value display grows, the memory display below it.
  void LayoutMainPanel(int displayHeight);
  // bits panel (KelCalcsBits.cpp)
  void CreateBitsPanel();  // once, when first needed
  void CreateBitsItem();
  void UpdateBitsLook();
  void RefreshBitsPanel();
  int BitsPanelHeight() const;  // 0 while hidden
  void ApplyBitsSections();     // the settings' folded sections and 16-bit fields, to the panel
  void ShowLayoutChoice();      // the book's layouts and the chosen one, to a panel that exists
  // the expression line (KelCalcsLine.cpp)
  void CreateExprLine();           // once, when first opened
  int ExprLineHeight() const;      // 0 while closed (and its room no longer held)
  bool fHoldExprLineRoom = false;  // closed by a press on a key that is not yet let go
  // update check (KelCalcsUpdate.cpp)
  void ShowNewerVersion(const TKelUpdateOutcome& outcome);
  bool fStartupCheckPlanned = false;

  std::shared_ptr<TKelVextalEngine> fCalcEngine;
  TKelCalcSettings fPrefs;  // the settings the window keeps as values
  TKelCalcControls fControls;
  std::array<QToolButton*, kKelKeyCount> fKeys{};
  std::vector<std::pair<QWidget*, QRect>> fMainLayout;  // the main panel's controls as designed
  int fMainHeight = 0;
  QFont fChosenDisplayFont;  // the calculator font as the settings have it
  bool fFitting = false;
  TKelEqnRecorder fEqn;
  TKelMRUList fMRU;
  TKelUndoHistory fUndo;
  bool fUndoReady = false;  // start-up is no step
  QAction* fUndoItem = nullptr;
  QAction* fRedoItem = nullptr;
  bool fInSpin = false;
  bool fPaperVisible = true;
  bool fBitsVisible = false;
  QAction* fBitsItem = nullptr;      // "Bits Panel" in the information menu
  QAction* fUnsignedItem = nullptr;  // "Unsigned" in the information menu
  QAction* fLayoutsItem = nullptr;   // "Register Layouts..." in the information menu
  TKelLayoutBook* fLayoutBook = nullptr;
  bool fBitsLookPending = true;  // the panel has not taken the look of the settings now
  // Copy As (KelCalcsCopyAs.cpp): the six forms of a word as a submenu of `menu`, each
  // copying the text; from the value display also with its trail line.
  void AddCopyAsMenu(QMenu* menu, std::optional<TKelWord> value, TKelBitSize size, bool display);

  // One redraw of each display per step.
  int fStepDepth = 0;
  bool fValueDirty = false;
  bool fMemoryDirty = false;

  QObject* fFocusFilter = nullptr;  // moves the focus to CalcPanel on a mouse press
  TKelHintFilter* fHintFilter = nullptr;
  QObject* fDockFilter = nullptr;   // keeps the panels docked when the window changes size
  QObject* fSpinFilter = nullptr;   // InSpin, and the bit count box's panel follows its size
  QObject* fWheelFilter = nullptr;  // the selectors and the box take the wheel only focused
};
