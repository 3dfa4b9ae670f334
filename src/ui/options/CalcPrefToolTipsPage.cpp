// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Tool Tips" tab: whether hints show, their timing, colours and font.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "ui/options/CalcPrefPages.h"
#include "ui/widgets/KelKitColorComboBox.h"
#include "ui/widgets/KelKitFontComboBox.h"

// Builds the hint switch, three delays, two colours and a font, then lays them out with the switch
// and delays on the left and the looks on the right. The base page's helpers bind these as they
// are made, except the switch, whose setting is an integer and so gets its own binding. The size
// box is made without a setting and stays hidden.
TCalcPrefToolTipsPage::TCalcPrefToolTipsPage(bool showHints, QWidget* parent)
    : TCalcPrefPage("ToolTipsTab", HelpTopic, showHints, parent) {
  ToolTipCB = Check("ToolTipCB", tr("Show Tool Tips (Hints)"),
                    tr("When Checked <b>Tool Tips</b> or Hints<br>are shown when the Mouse passes "
                       "over<br>Controls that have Hints."));
  // Check can bind only a bool, so the conversion is done here. Any value but 0 shows as checked
  // and is stored as 1: a record holding 2 comes back as 1 even if the user changes nothing.
  Bind<int32_t>(
      &S::HintState, [this](int32_t state) { ToolTipCB->setChecked(state != 0); },
      [this](int32_t) { return ToolTipCB->isChecked() ? 1 : 0; });
  TTPause = Number("TTPause",
                   tr("Specifies the <b>time interval</b> (in ms)<br>that passes before the Tool "
                      "Tip<br>appears when you places your<br>mouse pointer on the object."),
                   &S::HintPause);
  TTHidePause = Number("TTHidePause",
                       tr("Specifies the <b>time interval</b> (in ms)<br>to wait before hiding the "
                          "Tool Tip<br>if the mouse has not moved<br>from the object."),
                       &S::HintHidePause);
  TTShortPause =
      Number("TTShortPause",
             tr("Specifies the <b>time interval</b> (in ms)<br>to wait before bringing up "
                "a Tool Tip<br>if a Tool Tip has<br>already been shown."),
             &S::HintShortPause);
  HintCCB = ColourBox("HintCCB", tr("<b>Backgound Colour</b> for Tool Tips<br>or Hints."),
                      &S::HintColour);
  HintFontCCB = ColourBox("HintFontCCB", tr("<b>Font Colour</b> for Tool Tips<br> or Hints."),
                          &S::HintFontColour);
  HintFCB = FontBox("HintFCB", tr("<b>Font</b> for Tool Tips<br>or Hints."), &S::HintFont);
  // Both names are offered from the start. LoadFontBox later adds the record's font to them if it
  // is a different one.
  HintFCB->SetExtraFonts({QStringLiteral("Tahoma"), QStringLiteral("Arial")});
  HintFontSize = Spin("HintFontSize", tr("<b>Font Size</b> for Tool Tips<br>or Hints."));
  // It is not added to the grid either, so it takes up no room.
  HintFontSize->hide();

  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(6);
  grid->addWidget(ToolTipCB, 0, 0, 1, 2);
  grid->setRowMinimumHeight(1, 6);
  // The delays fill rows 2 to 4, the same rows as the colour and font lines on the right, so a
  // change to this start must be matched there.
  int row = 2;
  for (auto [caption, field] : {std::pair{tr("Pause (ms)"), TTPause},
                                {tr("Hide Pause (ms)"), TTHidePause},
                                {tr("Short Pause (ms)"), TTShortPause}}) {
    grid->addWidget(Label(caption, field), row, 0);
    grid->addWidget(field, row, 1, Qt::AlignLeft);
    ++row;
  }
  // An empty column that separates the two halves.
  grid->setColumnMinimumWidth(2, 24);
  grid->addWidget(Label(tr("Tool Tip Colour"), HintCCB), 2, 3);
  grid->addWidget(HintCCB, 2, 4);
  grid->addWidget(PickButton(HintCCB), 2, 5);
  grid->addWidget(Label(tr("Tool Tip Font Colour"), HintFontCCB), 3, 3);
  grid->addWidget(HintFontCCB, 3, 4);
  grid->addWidget(PickButton(HintFontCCB), 3, 5);
  grid->addWidget(Label(tr("Tool Tip Font"), HintFCB), 4, 3);
  grid->addWidget(HintFCB, 4, 4);
  // Row 5 and column 6 are empty and absorb the spare room, keeping the controls at the top left.
  grid->setRowStretch(5, 1);
  grid->setColumnStretch(6, 1);
}
