// The main window: displays, keypad, selectors, history list and information menu, with
// the paper trail panel above the keypad. Its behaviour is split by area over several
// files (window and keypad, key map, expression recording and replay, paper trail,
// settings); each area keeps its declarations in its own block below.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/engine/KelKitVextalEngine.h"
#include "ui/settings/KelCalcSettings.h"

class QComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QSpinBox;
class QToolButton;
class TKelPaperList;

class TKelCalcForm : public QWidget {
  Q_OBJECT

 public:
  explicit TKelCalcForm(QWidget* parent = nullptr);
  ~TKelCalcForm() override;

  // ---- window and keypad (window/KelCalcs.cpp) ----------------------------------------
  std::shared_ptr<IKelVextalEngine> fCalcEngine;
  TKelCalcSettings fPrefs;  // every setting's current value
  bool InSpin = false;      // the bit count box has the focus
  bool PaperVisible = true;
  QStringList MRU;  // history list of the last ten results, newest first

  QWidget* CalcPanel = nullptr;
  QWidget* MainPanel = nullptr;
  QWidget* PaperPanel = nullptr;
  QLabel* ValueDisplay = nullptr;
  QLabel* MemoryDisplay = nullptr;
  QComboBox* BaseCombo = nullptr;
  QComboBox* BitsCombo = nullptr;
  QComboBox* SizeChangeCombo = nullptr;
  QComboBox* SpacingCombo = nullptr;
  QSpinBox* BitSpin = nullptr;
  QMenu* InfoPM = nullptr;
  QMenu* HistoryPM = nullptr;
  // Keypad buttons carry their design names as object names ("AddBtn", "ZeroBtn" ...).
  QToolButton* Button(const char* name) const;
  // The sixteen digit keys, "ZeroBtn" to "FBtn", by the value of their digit.
  static const char* const DigitBtnNames[16];
  // A keypad-style button: no focus, maroon caption under the mouse, colour group `tag`
  // (kept as the dynamic property "tag"), a caption or a picture (":/icons/<icon>"), a hint.
  QToolButton* MakeSpeedButton(QWidget* parent, const char* objectName, int tag,
                               const QString& caption, const QString& icon, const QString& hint);

  void UpdateKeys();
  void SetWindowState();
  void UpdateForm();
  void MinimizeApp();
  void RestoreApp();
  void UpdateCalcFonts();
  void UpdateButtonColour(int tag, TKelColor colour, TKelColor fontColour);
  void UpdateHintSettings();
  static QString HintMarkup(const QString& hint);  // what the tool tip shows for a hint
  void MRUAdd(const QString& entry);
  void HistoryDropDown();
  void InfoDropDown();
  void UpdateDisplayColours();  // value and memory displays, back panel (from fPrefs)

  // Handlers of the keypad, selectors and menus that other parts of the window also call.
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
  void MRUClick(int index);  // index into MRU
  void MRUClearList();       // asks first
  void LastError1Click();
  void MenuItem1Click();  // Readme
  void WhatsNew1Click();
  void AboutItemClick();
  // The four engine notifications the window handles.
  void EngineDisplayChange();
  void EngineMemoryChange();
  void EngineHistoryChange();
  void EngineBitSizeChange();
  // Runs a handler; an error that escapes it is shown in the error box.
  void Guarded(const std::function<void()>& handler);

  // ---- expression recording (window/KelCalcsEqn.cpp) ---------------------------------
  std::string Eqn;  // the expression text, no length limit
  void ClearEqn();
  void AddEqn(const std::string& text);
  void AddEqnValue(int64_t value);
  void AddEqnBaseWord();  // " Bin " ... " Oct ", by the engine's base
  void AddEqnBitWord();   // " Bits8 " ... " Bits64 ", by the engine's bit size
  void TrimEqnByClear();
  void TrimEqnByBackspace();

  // ---- expression dialog and replay (window/KelCalcsExpr.cpp) ------------------------
  bool EditEqn(std::string& S);
  void ExpressionBtnClick();

  // ---- key map (window/KelCalcsKeys.cpp) ---------------------------------------------
  bool eventFilter(QObject* watched, QEvent* event) override;
  void InstallKeyMap();                   // called once at the end of the constructor
  void ClickKey(const char* buttonName);  // clicks a button even when it is disabled

  // ---- paper trail (papertrail/KelCalcsPaper.cpp) ------------------------------------
  TKelPaperList* LB = nullptr;
  void CreatePaperPanel();  // builds PaperPanel's list and buttons
  void AddLB(const QString& line);
  QStringList PaperLines() const;
  void UpdatePaper();
  void ClearPaperBtnClick();
  void CopySelBtnClick();
  void CopyAllBtnClick();
  void TransferBtnClick();
  void SaveBtnClick();
  bool SavePaperTo(const QString& path, QString* error);
  void PaperBtnClick();
  void PrintBtnClick();
  bool PrintPaper(QPrinter& printer);
  void StartupPaperLines();

  // ---- settings and comments (settings/KelCalcsSettings.cpp, papertrail/KelCalcsComments.cpp)
  void FormCreateSettings();   // reads every setting and applies it (start-up)
  void FormDestroySettings();  // writes every setting (exit)
  void PaperCommentsBtnClick();

  // ---- window and keypad, events (window/KelCalcs.cpp) -------------------------------
 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void ShowEngineModes();           // the four selectors to the engine's modes, running no handler
  QObject* fFocusFilter = nullptr;  // moves the focus to CalcPanel on a mouse press
  QObject* fHintFilter = nullptr;   // shows or suppresses the hints of this window
  QObject* fDockFilter = nullptr;   // keeps the panels docked when the window changes size
  QObject* fSpinFilter = nullptr;   // InSpin, and the bit count box's panel follows its size
};
