// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Paper Trail" tab: the trail's look and size, printing, and the start-up lines.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/options/CalcPrefPages.h"
#include "ui/widgets/KelKitColorComboBox.h"
#include "ui/widgets/KelKitFontComboBox.h"

// Builds the controls for the trail on screen, for printing and for the start-up lines, then sets
// them out in one grid. Most are bound by the base page's helpers as they are made. The four
// start-up boxes instead share a single integer, one bit each, through a binding that calls
// SetStartupBits and StartupBits. The controls come before the grid because labels and pick
// buttons take their names from them.
TCalcPrefPaperPage::TCalcPrefPaperPage(bool showHints, QWidget* parent)
    : TCalcPrefPage("PaperTrailTab", HelpTopic, showHints, parent) {
  PaperCCB = ColourBox("PaperCCB", tr("<b>Background Colour</b> for <b>Paper Trail</b>."),
                       &S::PaperColour);
  PaperFontCCB = ColourBox("PaperFontCCB", tr("<b>Font Colour</b> for <b>Paper Trail</b>."),
                           &S::PaperFontColour);
  PaperFCB = FontBox("PaperFCB", tr("<b>Font</b> used for<br><b>Paper Trail</b>."), &S::PaperFont);
  // LoadFontBox reads this list and adds the record's font if it is missing, so the list has to be
  // set before the first Load.
  PaperFCB->SetExtraFonts({QStringLiteral("Arial")});
  PaperFontSize = Spin("PaperFontSize", tr("Size of <b>Font</b> used for<br><b>Paper Trail</b>."),
                       &S::PaperFontSize);
  // Made by Spin, so the number of lines is held between 0 and 100.
  PaperHeight = Spin("PaperHeight",
                     tr("Number of <b>lines</b><br>displayed in the <b>Paper Trail</b>.<br>Will "
                        "reduce number<br>of units displayed."),
                     &S::PaperLines);
  PrinterFCB =
      FontBox("PrinterFCB", tr("Choose <b>Font<b> to use when<br>printing the <b>Paper Trail</b>."),
              &S::PrinterFont);
  PrinterFCB->SetExtraFonts({QStringLiteral("Arial")});
  PrinterFontSizeSE = Spin("PrinterFontSizeSE",
                           tr("<b>Font Size</b> (in points)<br>of the<b>Font<b> to use when<br>"
                              "printing the <b>Paper Trail</b>."),
                           &S::PrinterFontSize);
  MarginTop =
      Number("MarginTop", tr("<b>Margin</b> at the <b>Top</b><br>of the printed page in pixels."),
             &S::MarginTop);
  MarginBottom = Number("MarginBottom",
                        tr("<b>Margin</b> at the <b>Bottom</b><br>of the printed page in pixels."),
                        &S::MarginBottom);
  MarginLeft =
      Number("MarginLeft", tr("<b>Margin</b> at the <b>Left</b><br>of the printed page in pixels."),
             &S::MarginLeft);
  MemoryPaperCB =
      Check("MemoryPaperCB", tr("Show Memory in Paper Trail?"),
            tr("If checked, then when <b>Memory</b><br>buttons are pushed the contents of "
               "<br>the <b>Memory</b> will be displayed<br>with a <b>M:</b> prefix."),
            &S::MemoryPaper);
  OperatorSameLineCB = Check(
      "OperatorSameLineCB", tr("Operators on the Same Line?"),
      tr("If checked, then <b>Operators</b><br>appear on the Same Line as the <br><b>Operand</b> "
         "following it.<br>This allows more to fit on the <b>Paper Trail</b>."),
      &S::OperatorsSameLine);
  PaperCB =
      Check("PaperCB", tr("Paper Trail Visible?"),
            tr("If checked, then the <b>Paper Trail</b> appears<br>.Otherwise you get a smaller "
               "calculator."),
            &S::PaperVisible);
  // No setting is given, so Load and Store pass this box by and its state comes from the line
  // below.
  PaperBtnCB =
      Check("PaperBtnCB", tr("Paper Button Visible?"),
            tr("If checked, then the <b>Paper Button</b><br>appears in the caption.<br>This "
               "has no effect when using Vista or above."));
  PaperBtnCB->setChecked(true);

  StartupCG = new QGroupBox(tr(" Display on Startup"), this);
  StartupCG->setObjectName(QStringLiteral("StartupCG"));
  if (fShowHints)
    StartupCG->setToolTip(tr("Items to display in the Paper Trail when the Calculator Starts"));
  auto* items = new QVBoxLayout(StartupCG);
  // The order is part of the stored format: the index of a caption is the number of its bit in
  // StartDisplay, so moving one would change the meaning of saved records.
  const QString captions[4] = {tr("Precedence State"), tr("Prefix Functions"), tr("Base"),
                               tr("Bit Size")};
  for (int i = 0; i < 4; ++i) {
    StartupItems[i] = new QCheckBox(captions[i], StartupCG);
    StartupItems[i]->setObjectName(QStringLiteral("StartupItem%1").arg(i));
    items->addWidget(StartupItems[i]);
  }
  // The closures reach the boxes through the page, so all four must be in StartupItems before the
  // first Load.
  Bind<int32_t>(
      &S::StartDisplay, [this](int32_t bits) { SetStartupBits(bits); },
      [this](int32_t) { return StartupBits(); });

  // Columns 0 to 2 hold the left half, column 3 is the gap, and columns 4 and 5 hold the right
  // half. Rows are shared by both halves, so a tall item on one side can push the other side's
  // rows apart.
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(6);
  // Left: the trail on screen.
  grid->addWidget(Label(tr("Paper Trail Colour"), PaperCCB), 0, 0, 1, 2);
  grid->addWidget(PaperCCB, 1, 0);
  grid->addWidget(PickButton(PaperCCB), 1, 1);
  grid->addWidget(Label(tr("Paper Trail Font  Colour"), PaperFontCCB), 2, 0, 1, 2);
  grid->addWidget(PaperFontCCB, 3, 0);
  grid->addWidget(PickButton(PaperFontCCB), 3, 1);
  grid->addWidget(Label(tr("Paper Trail Font"), PaperFCB), 4, 0, 1, 2);
  grid->addWidget(PaperFCB, 5, 0);
  // Spans two columns so that its width does not fall on the narrow pick button column alone.
  grid->addWidget(PaperFontSize, 5, 1, 1, 2, Qt::AlignLeft);
  auto* height = new QHBoxLayout;
  height->addWidget(Label(tr("Height of Paper Trail in lines:"), PaperHeight));
  height->addWidget(PaperHeight);
  height->addStretch(1);
  grid->addLayout(height, 6, 0, 1, 3);
  grid->setRowMinimumHeight(7, 6);
  // Counts on from the fixed rows above. The four boxes take rows 8 to 11 and leave row at 12,
  // which is used again for the stretch below.
  int row = 8;
  for (QCheckBox* cb : {MemoryPaperCB, OperatorSameLineCB, PaperCB, PaperBtnCB})
    grid->addWidget(cb, row++, 0, 1, 3);
  grid->setColumnMinimumWidth(3, 16);
  // Right: printing, then the start-up lines.
  grid->addWidget(Label(tr("Printer Font"), PrinterFCB), 0, 4, 1, 2);
  grid->addWidget(PrinterFCB, 1, 4);
  grid->addWidget(PrinterFontSizeSE, 1, 5, Qt::AlignLeft);
  // A grid of its own keeps the margin captions and fields from setting the widths of the outer
  // columns separately.
  auto* margins = new QGridLayout;
  int m = 0;
  // The first pair names its type so that the list's type can be deduced, and the others can then
  // be plain braces.
  for (auto [caption, field] : {std::pair{tr("Margin Top"), MarginTop},
                                {tr("Margin Bottom"), MarginBottom},
                                {tr("Margin Left"), MarginLeft}}) {
    margins->addWidget(Label(caption, field), m, 0);
    margins->addWidget(field, m, 1, Qt::AlignLeft);
    ++m;
  }
  margins->setColumnStretch(2, 1);
  // Covers rows 2 to 5, beside the left half's colour and font rows.
  grid->addLayout(margins, 2, 4, 4, 2);
  // Covers rows 6 to 11, ending level with the last check box on the left. Aligned to the top, the
  // group keeps its natural height.
  grid->addWidget(StartupCG, 6, 4, 6, 2, Qt::AlignTop);
  // Row 12 lies below everything and takes the spare height, as column 6 does for the width.
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(6, 1);
}

// Box i adds 1 << i. With the first and third checked the result is 1 + 4 = 5.
int TCalcPrefPaperPage::StartupBits() const {
  int bits = 0;
  for (int i = 0; i < 4; ++i)
    if (StartupItems[i]->isChecked()) bits |= 1 << i;
  return bits;
}

// Bits above the lowest four have no box, so they are ignored here and lost on the next store: 21
// (16 + 4 + 1) checks the first and third boxes and comes back as 5.
void TCalcPrefPaperPage::SetStartupBits(int bits) {
  for (int i = 0; i < 4; ++i) StartupItems[i]->setChecked(bits & (1 << i));
}
