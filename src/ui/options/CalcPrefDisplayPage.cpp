// The "Display" tab: the calculator's font and the look of its keys and window.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "ui/options/CalcPrefPages.h"
#include "ui/widgets/KelKitFontComboBox.h"

TCalcPrefDisplayPage::TCalcPrefDisplayPage(bool showHints, QWidget* parent)
    : TCalcPrefPage("DisplayTab", HelpTopic, showHints, parent) {
  CalcFCB = FontBox("CalcFCB",
                    "Choose <b>Font</b> to use<br>for Calculator.<br>Note that some areas<br>are "
                    "using Graphics rather<br>than Fonts.");
  CalcFCB->SetExtraFonts({QStringLiteral("Arial")});
  CalcFontSize = Spin("CalcFontSize", "<b>Font Size</b> for the Calculator.");
  XPBtnsCB = Check("XPBtnsCB", "Use XP Style Buttons if possible?",
                   "If checked, then the Calculator<br>will use <b>XP Style</b> Buttons when "
                   "possible<br>thus ignoring button colour selection.");
  SunkenFontCB = Check("SunkenFontCB", "Use Sunken Font Style on Buttons?",
                       "If checked, then the Calculator<br>will use a <b>Sunken Font</b><br>on the "
                       "Buttons where possible.");
  StayOnTopCB = Check("StayOnTopCB", "Calculator should Stay On Top?",
                      "If checked, then the Calculator Window<br>should <b>stay on top</b> of "
                      "other windows.");
  UseMemoryCB = Check("UseMemoryCB", "Load Memory at Calculator Start?",
                      "If checked, then the <b>Memory</b><br>is retained between calculator "
                      "usages.");
  LastPosCB = Check("LastPosCB", "Calculator recalls Last Position Displayed?",
                    "If checked, then the Calculator Window<br>no longer starts at the screen "
                    "centre<br>but uses the previously displayed one.");
  LastPosCB->setChecked(true);  // what the configuration file always says
  LastPosCB->setEnabled(false);
  LastPosCB->hide();

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label("Calculator Font", CalcFCB), 0, 0, 1, 2);
  grid->addWidget(CalcFCB, 1, 0);
  grid->addWidget(CalcFontSize, 1, 1, Qt::AlignLeft);
  grid->setRowMinimumHeight(2, 8);
  int row = 3;
  for (QCheckBox* cb : {XPBtnsCB, SunkenFontCB, StayOnTopCB, UseMemoryCB})
    grid->addWidget(cb, row++, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(row, 1);
}

void TCalcPrefDisplayPage::Load(const TKelCalcSettings& prefs) {
  LoadFontBox(CalcFCB, prefs.DispFont);
  CalcFontSize->setValue(prefs.DispFontSize);
  XPBtnsCB->setChecked(prefs.XPButtons);
  SunkenFontCB->setChecked(prefs.SunkenFont);
  StayOnTopCB->setChecked(prefs.StayOnTop);
  UseMemoryCB->setChecked(prefs.UseMemory);
}

void TCalcPrefDisplayPage::Store(TKelCalcSettings& prefs) const {
  prefs.DispFont = StoredFont(CalcFCB, prefs.DispFont);
  prefs.DispFontSize = CalcFontSize->value();
  prefs.XPButtons = XPBtnsCB->isChecked();
  prefs.SunkenFont = SunkenFontCB->isChecked();
  prefs.StayOnTop = StayOnTopCB->isChecked();
  prefs.UseMemory = UseMemoryCB->isChecked();
}
