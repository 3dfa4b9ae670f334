// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The six tabs of the options dialog. Each page builds its controls (named as in the
// dialog's description), each bound to the field of the settings record it edits, so that
// a tab loads from a record and stores back into one by those bindings alone, and can be
// read and tested on its own.
#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ui/settings/KelCalcSettings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TKelColorComboBox;
class TKelFontComboBox;

class QBoxLayout;

class TCalcPrefPage : public QWidget {
  Q_OBJECT

 public:
  // Every bound control from the record, and back.
  virtual void Load(const TKelCalcSettings& prefs);
  void Store(TKelCalcSettings& prefs) const;
  // The setting of each bound control, in the order they were made.
  std::vector<TKelSettingField> EditedSettings() const;

  // A page of columns side by side puts them one under another on a screen too narrow for
  // them; false for a page of one column.
  bool HasColumns() const { return fColumns != nullptr; }
  void StackColumns(bool stacked);
  bool ColumnsStacked() const;

 protected:
  using S = TKelCalcSettings;
  TCalcPrefPage(const char* name, int helpTopic, bool showHints, QWidget* parent);

  // Controls made alike; each gets its object name, its hint when hints are shown, and its
  // binding to the setting it edits, where one is given.
  // Captions and hints come translated.
  QCheckBox* Check(const char* name, const QString& caption, const QString& hint,
                   bool S::*setting = nullptr);
  QSpinBox* Spin(const char* name, const QString& hint, int32_t S::*setting = nullptr);  // 0-100
  QSpinBox* Number(const char* name, const QString& hint, int32_t S::*setting,
                   int maximum = 999999999);
  QLineEdit* Text(const char* name, const QString& hint, std::string S::*setting);
  TKelColorComboBox* ColourBox(const char* name, const QString& hint, TKelColor S::*setting);
  // The button beside a colour box that opens the colour dialog on it.
  QToolButton* PickButton(TKelColorComboBox* box);
  TKelFontComboBox* FontBox(const char* name, const QString& hint, std::string S::*setting);
  QLabel* Label(const QString& caption, QWidget* buddy);
  // The page's columns, left to right: each a layout of its own.
  QBoxLayout* Columns(std::initializer_list<QLayout*> columns);

  // A control bound to a setting in a way of its own: `show` puts the setting's value in
  // the control, `take` gives the control's value (given the record's, where the control
  // may have none).
  template <typename T>
  void Bind(T S::*setting, std::function<void(const T&)> show,
            std::function<T(const T& current)> take) {
    fBindings.push_back({setting, [setting, show](const S& p) { show(p.*setting); },
                         [setting, take](S& p) { p.*setting = take(p.*setting); }});
  }

  bool fShowHints;

 private:
  void BindNumber(QSpinBox* spin, int32_t S::*setting);

  struct TBinding {
    TKelSettingField Setting;
    std::function<void(const S&)> Load;
    std::function<void(S&)> Store;
  };
  std::vector<TBinding> fBindings;
  QBoxLayout* fColumns = nullptr;
};

// Loads a font box. The setting's name is listed even when this system lacks the font (it
// is drawn in the font that stands in for it), as are the names the schemes choose (the
// pages list those when they are made): a setting must never be lost to an empty box.
void LoadFontBox(TKelFontComboBox* box, const std::string& font);
// The box's font, or the setting's own when the box has none selected.
std::string StoredFont(const TKelFontComboBox* box, const std::string& current);

class TCalcPrefDisplayPage : public TCalcPrefPage {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100135;
  explicit TCalcPrefDisplayPage(bool showHints, QWidget* parent = nullptr);

  TKelFontComboBox* CalcFCB = nullptr;
  QSpinBox* CalcFontSize = nullptr;
  QCheckBox* XPBtnsCB = nullptr;
  QCheckBox* SunkenFontCB = nullptr;
  QCheckBox* StayOnTopCB = nullptr;
  QCheckBox* UseMemoryCB = nullptr;
  QCheckBox* LastPosCB = nullptr;  // hidden and disabled: "Use Last Position" is always on
  QCheckBox* UnsignedCB = nullptr;
  QCheckBox* DecKeepsSizeCB = nullptr;
  QComboBox* ShiftModeCombo = nullptr;  // by the ordinals of TKelShiftMode
};

class TCalcPrefColoursPage : public TCalcPrefPage {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100140;
  explicit TCalcPrefColoursPage(bool showHints, QWidget* parent = nullptr);
  // Also sets the dialogs' edit colours to the record's, so the preview starts from them.
  void Load(const TKelCalcSettings& prefs) override;

  TKelColorComboBox* ValueDisplayCCB = nullptr;
  TKelColorComboBox* ValueFontCCB = nullptr;
  TKelColorComboBox* MemoryDisplayCCB = nullptr;
  TKelColorComboBox* MemoryFontCCB = nullptr;
  TKelColorComboBox* BackPanelCCB = nullptr;
  TKelColorComboBox* Button1CCB = nullptr;
  TKelColorComboBox* Button1FontCCB = nullptr;
  TKelColorComboBox* Button2CCB = nullptr;
  TKelColorComboBox* Button2FontCCB = nullptr;
  TKelColorComboBox* Button3CCB = nullptr;
  TKelColorComboBox* Button3FontCCB = nullptr;
  TKelColorComboBox* FocusCCB = nullptr;
  TKelColorComboBox* HotCCB = nullptr;
  QCheckBox* FocusCB = nullptr;
  QCheckBox* HotCB = nullptr;

  // Applied at once, so the dialog's own edit fields show them.
  void FocusCBClick();
  void HotCBClick();
  void FocusCCBChange();
  void HotCCBChange();

 signals:
  void HotTrackingChanged(bool on);
};

class TCalcPrefPaperPage : public TCalcPrefPage {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100145;
  explicit TCalcPrefPaperPage(bool showHints, QWidget* parent = nullptr);
  int StartupBits() const;
  void SetStartupBits(int bits);

  TKelColorComboBox* PaperCCB = nullptr;
  TKelColorComboBox* PaperFontCCB = nullptr;
  TKelFontComboBox* PaperFCB = nullptr;
  QSpinBox* PaperFontSize = nullptr;
  QSpinBox* PaperHeight = nullptr;
  TKelFontComboBox* PrinterFCB = nullptr;
  QSpinBox* PrinterFontSizeSE = nullptr;
  QSpinBox* MarginTop = nullptr;
  QSpinBox* MarginBottom = nullptr;
  QSpinBox* MarginLeft = nullptr;
  QCheckBox* MemoryPaperCB = nullptr;
  QCheckBox* OperatorSameLineCB = nullptr;
  QCheckBox* PaperCB = nullptr;
  QCheckBox* PaperBtnCB = nullptr;  // no effect: the desktop draws the caption
  QGroupBox* StartupCG = nullptr;
  QCheckBox* StartupItems[4] = {};  // bit i of "Start Display"
};

class TCalcPrefToolTipsPage : public TCalcPrefPage {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100150;
  explicit TCalcPrefToolTipsPage(bool showHints, QWidget* parent = nullptr);

  QCheckBox* ToolTipCB = nullptr;
  QSpinBox* TTPause = nullptr;
  QSpinBox* TTHidePause = nullptr;
  QSpinBox* TTShortPause = nullptr;
  TKelColorComboBox* HintCCB = nullptr;
  TKelColorComboBox* HintFontCCB = nullptr;
  TKelFontComboBox* HintFCB = nullptr;
  QSpinBox* HintFontSize = nullptr;  // hidden: the hint font keeps the desktop's size
};

class TCalcPrefUpdatesPage : public TCalcPrefPage {
  Q_OBJECT

 public:
  // A topic of our own: the version notice has 100000, and the tab deserves its own page.
  static constexpr int HelpTopic = 100155;
  explicit TCalcPrefUpdatesPage(bool showHints, QWidget* parent = nullptr);

  // "Use Proxy" only without the browser's settings; the proxy fields only with it checked.
  void UpdateProxyDisplay();
  // One line under the proxy fields, hidden while empty: where the password is kept.
  void SetSecretStoreNote(const QString& note);

  QCheckBox* UpdateCheckCB = nullptr;
  QCheckBox* UseBrowserCB = nullptr;
  QCheckBox* UseProxyCB = nullptr;
  QLineEdit* ProxyName = nullptr;
  QSpinBox* ProxyPort = nullptr;
  QLineEdit* ProxyUser = nullptr;
  QLineEdit* ProxyPassword = nullptr;
  QLabel* ProxyLabels[4] = {};  // name, port, user, password
  QLabel* SecretStoreNote = nullptr;
};

class TCalcPrefMiscPage : public TCalcPrefPage {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100230;
  explicit TCalcPrefMiscPage(bool showHints, QWidget* parent = nullptr);

  QCheckBox* ACMemCB = nullptr;
  QCheckBox* EscExitCB = nullptr;
  QCheckBox* PrefixFnCB = nullptr;
  QCheckBox* PrecedenceCB = nullptr;
  QGroupBox* ShowCalcRG = nullptr;  // hidden: no system-wide hot key is offered
};
