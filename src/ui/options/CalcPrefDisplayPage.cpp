// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Display" tab: the calculator's font and the look of its keys and window.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "ui/options/CalcPrefPages.h"
#include "ui/widgets/KelKitFontComboBox.h"

namespace {
// The core's names of the shift modes, which the trail keeps in English, listed here for the
// translation tools: the list shows them translated.
[[maybe_unused]] constexpr const char* kShiftModeNames[] = {
    QT_TRANSLATE_NOOP("TCalcPrefDisplayPage", "As Designed"),
    QT_TRANSLATE_NOOP("TCalcPrefDisplayPage", "Logical"),
    QT_TRANSLATE_NOOP("TCalcPrefDisplayPage", "Arithmetic"),
};
}  // namespace

// Creates the controls and gives each its setting, then lays them out in one grid. The base class
// does the loading and storing through these bindings, so this page needs no Load or Store of its
// own. A new option needs a control with its setting and a place in the grid.
TCalcPrefDisplayPage::TCalcPrefDisplayPage(bool showHints, QWidget* parent)
    : TCalcPrefPage("DisplayTab", HelpTopic, showHints, parent) {
  CalcFCB =
      FontBox("CalcFCB",
              tr("Choose <b>Font</b> to use<br>for Calculator.<br>Note that some areas<br>are "
                 "using Graphics rather<br>than Fonts."),
              &S::DispFont);
  // Arial is the calculator font that both schemes set, so the list is given it by name.
  CalcFCB->SetExtraFonts({QStringLiteral("Arial")});
  CalcFontSize = Spin("CalcFontSize", tr("<b>Font Size</b> for the Calculator."), &S::DispFontSize);
  XPBtnsCB = Check("XPBtnsCB", tr("Use XP Style Buttons if possible?"),
                   tr("If checked, then the Calculator<br>will use <b>XP Style</b> Buttons when "
                      "possible<br>thus ignoring button colour selection."),
                   &S::XPButtons);
  SunkenFontCB =
      Check("SunkenFontCB", tr("Use Sunken Font Style on Buttons?"),
            tr("If checked, then the Calculator<br>will use a <b>Sunken Font</b><br>on the "
               "Buttons where possible."),
            &S::SunkenFont);
  StayOnTopCB = Check("StayOnTopCB", tr("Calculator should Stay On Top?"),
                      tr("If checked, then the Calculator Window<br>should <b>stay on top</b> of "
                         "other windows."),
                      &S::StayOnTop);
  UseMemoryCB = Check("UseMemoryCB", tr("Load Memory at Calculator Start?"),
                      tr("If checked, then the <b>Memory</b><br>is retained between calculator "
                         "usages."),
                      &S::UseMemory);
  LastPosCB = Check("LastPosCB", tr("Calculator recalls Last Position Displayed?"),
                    tr("If checked, then the Calculator Window<br>no longer starts at the screen "
                       "centre<br>but uses the previously displayed one."),
                    &S::UseLastPosition);
  // The box still gets its setting above but has no place in the grid below. It is hidden
  // explicitly, because a child outside the layout would otherwise appear over the other controls.
  LastPosCB->setEnabled(false);
  LastPosCB->hide();
  UnsignedCB = Check("UnsignedCB", tr("Read values as Unsigned?"),
                     tr("If checked, then <b>decimal</b> values are<br>read and shown "
                        "<b>unsigned</b>, and<br>divide and mod work unsigned:<br>at 8 bits 0 - 1 "
                        "shows 255.<br>Shortcut: [Ctrl-U]"),
                     &S::Unsigned);
  DecKeepsSizeCB = Check("DecKeepsSizeCB", tr("Dec Keeps the Bit Size?"),
                         tr("If checked, then <b>Dec</b> keeps the <b>Bit Size</b>:<br>at 8 bits "
                            "127 + 1 shows -128,<br>and the size can be changed in Dec.<br>"
                            "Otherwise Dec works at 64 bits."),
                         &S::DecKeepsSize);
  ShiftModeCombo = new QComboBox(this);
  ShiftModeCombo->setObjectName(QStringLiteral("ShiftModeCombo"));
  // The position in the list is the value of the setting, so the order of the texts must match
  // that of the modes. Sorting the list or adding an entry in front would change what is stored.
  // Only the text shown is translated.
  for (const char* mode : kKelShiftModeTexts) ShiftModeCombo->addItem(tr(mode));
  // The other controls get their hints through the helpers; this combo box is made by hand and has
  // to ask for itself whether hints are wanted.
  if (fShowHints)
    ShiftModeCombo->setToolTip(tr(
        "What <b>Shift Right</b> fills the top bits with:<br><b>As Designed</b> the top bit at 8 "
        "and 16 bits,<br>zeros at 32 bits and above<br>and when read unsigned;<br><b>Logical</b> "
        "zeros;<br><b>Arithmetic</b> copies of the top bit."));
  // No helper call covers this combo box, so it is bound with a pair of functions: the first shows
  // the stored mode, the second reads the index back. The second ignores the old value it is
  // given, since the index alone decides.
  Bind<int32_t>(
      &S::ShiftMode, [this](int32_t mode) { ShiftModeCombo->setCurrentIndex(mode); },
      [this](int32_t) { return int32_t(ShiftModeCombo->currentIndex()); });

  auto* grid = new QGridLayout(this);
  grid->addWidget(Label(tr("Calculator Font"), CalcFCB), 0, 0, 1, 2);
  grid->addWidget(CalcFCB, 1, 0);
  grid->addWidget(CalcFontSize, 1, 1, Qt::AlignLeft);
  grid->setRowMinimumHeight(2, 8);
  // Rows 0 to 2 hold the label, the font controls and a gap. The six boxes then take rows 3 to 8,
  // the next gap row 9, the shift mode's label row 10 and its list row 11.
  int row = 3;
  for (QCheckBox* cb :
       {XPBtnsCB, SunkenFontCB, StayOnTopCB, UseMemoryCB, UnsignedCB, DecKeepsSizeCB})
    grid->addWidget(cb, row++, 0, 1, 3);
  grid->setRowMinimumHeight(row++, 8);
  grid->addWidget(Label(tr("Shift Mode"), ShiftModeCombo), row++, 0, 1, 2);
  grid->addWidget(ShiftModeCombo, row++, 0, Qt::AlignLeft);
  grid->setColumnStretch(2, 1);
  // By now `row` is 12, the first one without a control. It takes the spare height, so the
  // controls stay together at the top when another tab makes the dialog taller.
  grid->setRowStretch(row, 1);
}
