// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Misc" tab: clearing, closing, and how the calculator reads operators.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/options/CalcPrefPages.h"

// Builds four check boxes, each tied by Check to one bool of the settings record, so the base
// page's Load and Store move the values and this page needs no copying code of its own. A hidden
// group of shortcut keys is made as well, but has no binding and takes no part in loading or
// storing. The boxes must exist before the closing loop puts them in the column.
TCalcPrefMiscPage::TCalcPrefMiscPage(bool showHints, QWidget* parent)
    : TCalcPrefPage("MiscTab", HelpTopic, showHints, parent) {
  ACMemCB = Check("ACMemCB", tr("\"All Clear\" (AC) to clear Memory as well?"),
                  tr("If checked, then the <b>AC (All Clear)</b> Button<br>and the <b>Paper Clear "
                     "Button</b><br>would also clear the <b>Memory</b><br>when pressed."),
                  &S::ACMemory);
  EscExitCB =
      Check("EscExitCB", tr("Use <Esc> to close calculator?"),
            tr("If checked, then pressing <b>[Esc]</b><br>will close the Calculator Window."),
            &S::EscAsExit);
  PrefixFnCB =
      Check("PrefixFnCB", tr("Should \"NOT\" be a prefix function?"),
            tr("If checked, then the Trigonometric, Logarithmic and other Functions are "
               "treated as Prefix Functions - thus you would press 5 + Log 10 rather than 5 "
               "+ 10 Log"),
            &S::PrefixFunctions);
  PrecedenceCB = Check("PrecedenceCB", tr("Calculator to use normal Precedence for Operators?"),
                       tr("If checked, then 5  + 2 * 3 = 11.<br>If Unchecked then 5 + 2 * 3 = 21."),
                       &S::Precedence);

  ShowCalcRG = new QGroupBox(tr(" Show Calculator "), this);
  ShowCalcRG->setObjectName(QStringLiteral("ShowCalcRG"));
  // The group is not made by one of the base page's helpers, so the test for hints has to be
  // repeated here.
  if (fShowHints)
    ShowCalcRG->setToolTip(
        tr("When Calculator is in the <b>Tray</b>,<br>, Minimised, or Hidden<br>then "
           "this <b>key</b> will bring it to the front."));
  auto* keys = new QVBoxLayout(ShowCalcRG);
  for (const char* key : {"Ctrl-Alt-M", "Ctrl-Alt-C", "Ctrl-F12", "Shift-Ctrl-F12"})
    keys->addWidget(new QRadioButton(QString::fromUtf8(key), ShowCalcRG));
  // The group is also left out of the column below, so showing it would need a place in the layout
  // too.
  ShowCalcRG->hide();

  auto* column = new QVBoxLayout(this);
  for (QCheckBox* cb : {ACMemCB, EscExitCB, PrefixFnCB, PrecedenceCB}) column->addWidget(cb);
  // The stretch takes the spare height, which keeps the boxes together at the top.
  column->addStretch(1);
}
