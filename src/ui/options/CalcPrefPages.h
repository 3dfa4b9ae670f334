// The six tabs of the options dialog. Each page builds its controls (named as in the
// dialog's description), loads them from a settings record and stores them back into one,
// so that a tab can be read and tested on its own.
#pragma once

#include <QWidget>
#include <initializer_list>

#include "ui/settings/KelCalcSettings.h"

class QCheckBox;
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
  virtual void Load(const TKelCalcSettings& prefs) = 0;
  virtual void Store(TKelCalcSettings& prefs) const = 0;

  // A page of columns side by side puts them one under another on a screen too narrow for
  // them; false for a page of one column.
  bool HasColumns() const { return fColumns != nullptr; }
  void StackColumns(bool stacked);
  bool ColumnsStacked() const;

 protected:
  TCalcPrefPage(const char* name, int helpTopic, bool showHints, QWidget* parent);

  // Controls made alike; each gets its object name, and its hint when hints are shown.
  QCheckBox* Check(const char* name, const char* caption, const char* hint);
  QSpinBox* Spin(const char* name, const char* hint);  // 0 to 100
  QSpinBox* Number(const char* name, const char* hint, int maximum = 999999999);
  QLineEdit* Text(const char* name, const char* hint);
  TKelColorComboBox* ColourBox(const char* name, const char* hint);
  // The button beside a colour box that opens the colour dialog on it.
  QToolButton* PickButton(TKelColorComboBox* box);
  TKelFontComboBox* FontBox(const char* name, const char* hint);
  QLabel* Label(const char* caption, QWidget* buddy);
  // The page's columns, left to right: each a layout of its own.
  QBoxLayout* Columns(std::initializer_list<QLayout*> columns);

  bool fShowHints;

 private:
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
  void Load(const TKelCalcSettings& prefs) override;
  void Store(TKelCalcSettings& prefs) const override;

  TKelFontComboBox* CalcFCB = nullptr;
  QSpinBox* CalcFontSize = nullptr;
  QCheckBox* XPBtnsCB = nullptr;
  QCheckBox* SunkenFontCB = nullptr;
  QCheckBox* StayOnTopCB = nullptr;
  QCheckBox* UseMemoryCB = nullptr;
  QCheckBox* LastPosCB = nullptr;  // hidden: the window always starts where it was left
};

class TCalcPrefColoursPage : public TCalcPrefPage {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100140;
  explicit TCalcPrefColoursPage(bool showHints, QWidget* parent = nullptr);
  // Also sets the dialogs' edit colours to the record's, so the preview starts from them.
  void Load(const TKelCalcSettings& prefs) override;
  void Store(TKelCalcSettings& prefs) const override;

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
  void Load(const TKelCalcSettings& prefs) override;
  void Store(TKelCalcSettings& prefs) const override;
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
  void Load(const TKelCalcSettings& prefs) override;
  void Store(TKelCalcSettings& prefs) const override;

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
  void Load(const TKelCalcSettings& prefs) override;
  void Store(TKelCalcSettings& prefs) const override;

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
  void Load(const TKelCalcSettings& prefs) override;
  void Store(TKelCalcSettings& prefs) const override;

  QCheckBox* ACMemCB = nullptr;
  QCheckBox* EscExitCB = nullptr;
  QCheckBox* PrefixFnCB = nullptr;
  QCheckBox* PrecedenceCB = nullptr;
  QGroupBox* ShowCalcRG = nullptr;  // hidden: no system-wide hot key is offered
};
