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

TCalcPrefPaperPage::TCalcPrefPaperPage(bool showHints, QWidget* parent)
    : TCalcPrefPage("PaperTrailTab", HelpTopic, showHints, parent) {
  PaperCCB =
      ColourBox("PaperCCB", "<b>Background Colour</b> for <b>Paper Trail</b>.", &S::PaperColour);
  PaperFontCCB =
      ColourBox("PaperFontCCB", "<b>Font Colour</b> for <b>Paper Trail</b>.", &S::PaperFontColour);
  PaperFCB = FontBox("PaperFCB", "<b>Font</b> used for<br><b>Paper Trail</b>.", &S::PaperFont);
  PaperFCB->SetExtraFonts({QStringLiteral("Arial")});
  PaperFontSize = Spin("PaperFontSize", "Size of <b>Font</b> used for<br><b>Paper Trail</b>.",
                       &S::PaperFontSize);
  PaperHeight = Spin("PaperHeight",
                     "Number of <b>lines</b><br>displayed in the <b>Paper Trail</b>.<br>Will "
                     "reduce number<br>of units displayed.",
                     &S::PaperLines);
  PrinterFCB =
      FontBox("PrinterFCB", "Choose <b>Font<b> to use when<br>printing the <b>Paper Trail</b>.",
              &S::PrinterFont);
  PrinterFCB->SetExtraFonts({QStringLiteral("Arial")});
  PrinterFontSizeSE = Spin("PrinterFontSizeSE",
                           "<b>Font Size</b> (in points)<br>of the<b>Font<b> to use when<br>"
                           "printing the <b>Paper Trail</b>.",
                           &S::PrinterFontSize);
  MarginTop =
      Number("MarginTop", "<b>Margin</b> at the <b>Top</b><br>of the printed page in pixels.",
             &S::MarginTop);
  MarginBottom =
      Number("MarginBottom", "<b>Margin</b> at the <b>Bottom</b><br>of the printed page in pixels.",
             &S::MarginBottom);
  MarginLeft =
      Number("MarginLeft", "<b>Margin</b> at the <b>Left</b><br>of the printed page in pixels.",
             &S::MarginLeft);
  MemoryPaperCB = Check("MemoryPaperCB", "Show Memory in Paper Trail?",
                        "If checked, then when <b>Memory</b><br>buttons are pushed the contents of "
                        "<br>the <b>Memory</b> will be displayed<br>with a <b>M:</b> prefix.",
                        &S::MemoryPaper);
  OperatorSameLineCB = Check(
      "OperatorSameLineCB", "Operators on the Same Line?",
      "If checked, then <b>Operators</b><br>appear on the Same Line as the <br><b>Operand</b> "
      "following it.<br>This allows more to fit on the <b>Paper Trail</b>.",
      &S::OperatorsSameLine);
  PaperCB = Check("PaperCB", "Paper Trail Visible?",
                  "If checked, then the <b>Paper Trail</b> appears<br>.Otherwise you get a smaller "
                  "calculator.",
                  &S::PaperVisible);
  PaperBtnCB = Check("PaperBtnCB", "Paper Button Visible?",
                     "If checked, then the <b>Paper Button</b><br>appears in the caption.<br>This "
                     "has no effect when using Vista or above.");
  PaperBtnCB->setChecked(true);

  StartupCG = new QGroupBox(QStringLiteral(" Display on Startup"), this);
  StartupCG->setObjectName(QStringLiteral("StartupCG"));
  if (fShowHints)
    StartupCG->setToolTip(
        QStringLiteral("Items to display in the Paper Trail when the Calculator Starts"));
  auto* items = new QVBoxLayout(StartupCG);
  const char* captions[4] = {"Precedence State", "Prefix Functions", "Base", "Bit Size"};
  for (int i = 0; i < 4; ++i) {
    StartupItems[i] = new QCheckBox(QString::fromUtf8(captions[i]), StartupCG);
    StartupItems[i]->setObjectName(QStringLiteral("StartupItem%1").arg(i));
    items->addWidget(StartupItems[i]);
  }
  Bind<int32_t>(
      &S::StartDisplay, [this](int32_t bits) { SetStartupBits(bits); },
      [this](int32_t) { return StartupBits(); });

  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(6);
  // Left: the trail on screen.
  grid->addWidget(Label("Paper Trail Colour", PaperCCB), 0, 0, 1, 2);
  grid->addWidget(PaperCCB, 1, 0);
  grid->addWidget(PickButton(PaperCCB), 1, 1);
  grid->addWidget(Label("Paper Trail Font  Colour", PaperFontCCB), 2, 0, 1, 2);
  grid->addWidget(PaperFontCCB, 3, 0);
  grid->addWidget(PickButton(PaperFontCCB), 3, 1);
  grid->addWidget(Label("Paper Trail Font", PaperFCB), 4, 0, 1, 2);
  grid->addWidget(PaperFCB, 5, 0);
  grid->addWidget(PaperFontSize, 5, 1, 1, 2, Qt::AlignLeft);
  auto* height = new QHBoxLayout;
  height->addWidget(Label("Height of Paper Trail in lines:", PaperHeight));
  height->addWidget(PaperHeight);
  height->addStretch(1);
  grid->addLayout(height, 6, 0, 1, 3);
  grid->setRowMinimumHeight(7, 6);
  int row = 8;
  for (QCheckBox* cb : {MemoryPaperCB, OperatorSameLineCB, PaperCB, PaperBtnCB})
    grid->addWidget(cb, row++, 0, 1, 3);
  grid->setColumnMinimumWidth(3, 16);
  // Right: printing, then the start-up lines.
  grid->addWidget(Label("Printer Font", PrinterFCB), 0, 4, 1, 2);
  grid->addWidget(PrinterFCB, 1, 4);
  grid->addWidget(PrinterFontSizeSE, 1, 5, Qt::AlignLeft);
  auto* margins = new QGridLayout;
  int m = 0;
  for (auto [caption, field] : {std::pair{"Margin Top", MarginTop},
                                {"Margin Bottom", MarginBottom},
                                {"Margin Left", MarginLeft}}) {
    margins->addWidget(Label(caption, field), m, 0);
    margins->addWidget(field, m, 1, Qt::AlignLeft);
    ++m;
  }
  margins->setColumnStretch(2, 1);
  grid->addLayout(margins, 2, 4, 4, 2);
  grid->addWidget(StartupCG, 6, 4, 6, 2, Qt::AlignTop);
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(6, 1);
}

int TCalcPrefPaperPage::StartupBits() const {
  int bits = 0;
  for (int i = 0; i < 4; ++i)
    if (StartupItems[i]->isChecked()) bits |= 1 << i;
  return bits;
}

void TCalcPrefPaperPage::SetStartupBits(int bits) {
  for (int i = 0; i < 4; ++i) StartupItems[i]->setChecked(bits & (1 << i));
}
