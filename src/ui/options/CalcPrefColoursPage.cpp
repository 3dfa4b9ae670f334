// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Colours" tab: the window's colours, and the dialogs' focus and hot colours, which
// apply at once so that this dialog's own edit fields show them.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/options/CalcPrefPages.h"
#include "ui/widgets/KelKitColorComboBox.h"
#include "ui/widgets/KelKitUICtrl.h"

namespace {
// Builds the colours tab from a table of rows and passes changes to focus and hot colours on to
// the shared edit control at once. Each row ties a combo box member to a setting, so the
// constructor's one loop creates, binds and places the colour boxes. The connections come after
// that loop, since they need the members it fills. Load and the four slots write to KelUICtrl(),
// which outlives the dialog; undoing that on Cancel is left to EditOptions. The hot tracking slot
// also emits a signal, by which the form restyles its tabs.
struct TColourRow {
  // Passed to ColourBox as the name of the box; the rows below spell it like the member in Box.
  const char* Name;
  // The English source text. The table is static, so it is only marked for translation here, and
  // the constructor calls tr() on it. The context in the marks must stay the class name, or tr()
  // finds no translation.
  const char* Label;
  const char* Hint;
  // A pointer to member, which lets the loop fill the page's public field for this row without
  // code of its own.
  TKelColorComboBox* TCalcPrefColoursPage::*Box;
  // The setting this row edits. Two rows naming the same one would both write it on Store, and one
  // choice would be lost.
  TKelColor TKelCalcSettings::*Setting;
};

using P = TCalcPrefColoursPage;
using S = TKelCalcSettings;
// In the order of the tab: the left column, then the right one.
const TColourRow kRows[] = {
    {"ValueDisplayCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Value Display Colour"),
     QT_TRANSLATE_NOOP("TCalcPrefColoursPage",
                       "<b>Background Colour</b> for <b>Value Display</b>."),
     &P::ValueDisplayCCB, &S::ValueDisplayColour},
    {"ValueFontCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Value Display Font Colour"),
     QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "<b>Font Colour</b> for <b>Value Display</b>."),
     &P::ValueFontCCB, &S::ValueDisplayFontColour},
    {"MemoryDisplayCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Memory Display Colour"),
     QT_TRANSLATE_NOOP("TCalcPrefColoursPage",
                       "<b>Background Colour</b> for <b>Memory Display</b>."),
     &P::MemoryDisplayCCB, &S::MemoryDisplayColour},
    {"MemoryFontCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Memory Display Font Colour"),
     QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "<b>Font Colour</b> for <b>Memory Display</b>."),
     &P::MemoryFontCCB, &S::MemoryDisplayFontColour},
    {"BackPanelCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Back Panel Colour"),
     QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "<b>Background Colour</b> for Calculator Panel."),
     &P::BackPanelCCB, &S::BackPanelColour},
    {"FocusCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Focus Colour"),
     QT_TRANSLATE_NOOP(
         "TCalcPrefColoursPage",
         "<b>Background Colour</b> of Editable fields<br>when they have the <b>focus</b>."),
     &P::FocusCCB, &S::FocusColour},
    {"HotCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Hot Colour"),
     QT_TRANSLATE_NOOP(
         "TCalcPrefColoursPage",
         "<b>Background Colour</b> of Editable fields<br>when the mouse passes over them."),
     &P::HotCCB, &S::HotColour},
    {"Button1CCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Common Button Colour"),
     QT_TRANSLATE_NOOP(
         "TCalcPrefColoursPage",
         "<b>Background Colour</b> for <b>Button Type 1</b><br>These are the most common."),
     &P::Button1CCB, &S::Button1Colour},
    {"Button1FontCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Common Button Font Colour"),
     QT_TRANSLATE_NOOP("TCalcPrefColoursPage",
                       "<b>Font Colour</b> for <b>Button Type 1</b><br>These are the most common."),
     &P::Button1FontCCB, &S::Button1FontColour},
    {"Button2CCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Clear/Eq Button Colour"),
     QT_TRANSLATE_NOOP(
         "TCalcPrefColoursPage",
         "<b>Background Colour</b> for <b>Button Type 2</b><br>These include the Equals Btn, All "
         "Clear Btn and Clear Btn."),
     &P::Button2CCB, &S::Button2Colour},
    {"Button2FontCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Clear/Eq Font Colour"),
     QT_TRANSLATE_NOOP(
         "TCalcPrefColoursPage",
         "<b>Font Colour</b> for <b>Button Type 2</b><br>These include the Equals Btn, All Clear "
         "Btn and Clear Btn."),
     &P::Button2FontCCB, &S::Button2FontColour},
    {"Button3CCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Memory Button Colour"),
     QT_TRANSLATE_NOOP(
         "TCalcPrefColoursPage",
         "<b>Background Colour</b> for <b>Button Type 3</b><br>These include the Memory Buttons."),
     &P::Button3CCB, &S::Button3Colour},
    {"Button3FontCCB", QT_TRANSLATE_NOOP("TCalcPrefColoursPage", "Memory Button Font Colour"),
     QT_TRANSLATE_NOOP(
         "TCalcPrefColoursPage",
         "<b>Font Colour</b> for <b>Button Type 3</b><br>These include the Memory Buttons."),
     &P::Button3FontCCB, &S::Button3FontColour},
};
// Must follow the table: the first seven rows, down to the hot colour, form the left column, and
// the six button rows the right one. A row inserted among the first seven needs a higher number
// here.
constexpr int kLeftRows = 7;
}  // namespace

TCalcPrefColoursPage::TCalcPrefColoursPage(bool showHints, QWidget* parent)
    : TCalcPrefPage("ColoursTab", HelpTopic, showHints, parent) {
  // Two columns of rows; the second goes under the first on a narrow screen.
  QGridLayout* columns[2] = {new QGridLayout, new QGridLayout};
  int i = 0;
  for (const TColourRow& r : kRows) {
    TKelColorComboBox* box = ColourBox(r.Name, tr(r.Hint), r.Setting);
    // Fills FocusCCB, HotCCB and the other fields. They are unset until their row has been
    // reached, so nothing before the end of the loop may rely on them.
    this->*r.Box = box;
    QGridLayout* grid = columns[i < kLeftRows ? 0 : 1];
    // The right column counts from zero again: row 9 of the table, Button2CCB, lands in the right
    // grid at row 2.
    const int row = i < kLeftRows ? i : i - kLeftRows;
    grid->setHorizontalSpacing(6);
    grid->addWidget(Label(tr(r.Label), box), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(PickButton(box), row, 2);
    ++i;
  }
  columns[1]->setAlignment(Qt::AlignTop);  // the short column stays at the top
  auto* page = new QVBoxLayout(this);
  // Columns gets both grids, so that StackColumns can later put the second under the first when
  // FitScreen asks for it.
  page->addLayout(Columns({columns[0], columns[1]}));

  FocusCB =
      Check("FocusCB", tr("Enable Color Changing when Edit receives Focus?"),
            tr("When checked then the <b>Focus Colour</b><br>above will be used when editable "
               "controls<br>receive the focus."),
            &S::ShowFocus);
  HotCB = Check("HotCB", tr("Enable Hot Tracking in Edits?"),
                tr("When checked then the <b>Hot Colour</b><br>above will be used when editable "
                   "controls<br>have the Mouse pass over them."),
                &S::HotTracking);
  page->addSpacing(8);
  page->addWidget(FocusCB);
  page->addWidget(HotCB);
  page->addStretch(1);

  // These four controls act while the dialog is open; the other colours on this tab have no such
  // connection and take effect when the settings are applied.
  connect(FocusCB, &QCheckBox::toggled, this, &TCalcPrefColoursPage::FocusCBClick);
  connect(HotCB, &QCheckBox::toggled, this, &TCalcPrefColoursPage::HotCBClick);
  connect(FocusCCB, &TKelColorComboBox::Change, this, &TCalcPrefColoursPage::FocusCCBChange);
  connect(HotCCB, &TKelColorComboBox::Change, this, &TCalcPrefColoursPage::HotCCBChange);
}

// Filling the controls is not enough to update the shared colours: a tick box that already has the
// loaded state emits no toggled signal. All four values are therefore set here in one go, which
// also makes a scheme show at once.
void TCalcPrefColoursPage::Load(const TKelCalcSettings& prefs) {
  TCalcPrefPage::Load(prefs);
  KelUICtrl().SetColours({prefs.FocusColour, prefs.HotColour, prefs.ShowFocus, prefs.HotTracking});
}

void TCalcPrefColoursPage::FocusCBClick() {
  KelUICtrl().SetShowFocus(FocusCB->isChecked());
}

void TCalcPrefColoursPage::HotCBClick() {
  // The shared control is updated before the signal goes out, so a receiver that reads KelUICtrl()
  // finds the new state.
  KelUICtrl().SetHotTracking(HotCB->isChecked());
  emit HotTrackingChanged(HotCB->isChecked());
}

void TCalcPrefColoursPage::FocusCCBChange() {
  // Only the colour is passed on; whether it is used depends on ShowFocus, which FocusCBClick sets
  // separately.
  KelUICtrl().SetFocusColour(FocusCCB->SelectColor());
}

void TCalcPrefColoursPage::HotCCBChange() {
  KelUICtrl().SetHotColour(HotCCB->SelectColor());
}
