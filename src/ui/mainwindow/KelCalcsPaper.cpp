// The main window's side of the paper trail: every line enters through AddLB (the engine's
// history lines through the panel's AddHistoryLine, which may join them), the panel's height
// follows the settings, and the panel's buttons act through the window.
#include <QApplication>
#include <QToolButton>
#include <algorithm>

#include "ui/mainwindow/KelBitsPanel.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/papertrail/PaperComments.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/platform/KelKitDateTimeLocale.h"
#include "ui/widgets/KelDisplayLabel.h"

void TKelCalcForm::AddLB(const QString& line) {
  fControls.PaperPanel->AddLine(line);
}

QStringList TKelCalcForm::PaperLines() const {
  return fControls.PaperPanel->Lines();
}

void TKelCalcForm::UpdatePaper() {
  TKelPaperPanel* panel = fControls.PaperPanel;
  const QPalette pal = QApplication::palette();
  panel->SetLook(QString::fromStdString(fPrefs.PaperFont), fPrefs.PaperFontSize,
                 KelColorToQColor(fPrefs.PaperColour, pal, pal.color(QPalette::Base)),
                 KelColorToQColor(fPrefs.PaperFontColour, pal, pal.color(QPalette::Text)),
                 fPrefs.PaperLines);
  FitWindow();
}

// The window grows and shrinks by the height of each panel shown: the paper trail above the
// keypad, the bits panel below it.
void TKelCalcForm::FitWindow() {
  TKelPaperPanel* panel = fControls.PaperPanel;
  const int panelHeight = fPaperVisible ? panel->ShownHeight() : 0;
  const int bitsHeight = BitsPanelHeight();
  const QToolButton* copy = Key(TKelKey::Copy);
  const int clientHeight = panelHeight + 6 * copy->height() + fControls.ValueDisplay->height() +
                           fControls.MemoryDisplay->height() + 18 + bitsHeight;
  const int clientWidth = copy->x() + copy->width() + 12;

  panel->resize(clientWidth, panelHeight);
  panel->setVisible(fPaperVisible);
  fControls.BitsPanel->resize(clientWidth, bitsHeight);
  fControls.BitsPanel->setVisible(fBitsVisible);
  setFixedSize(clientWidth, clientHeight);
}

void TKelCalcForm::ClearPaperBtnClick() {
  if (fPrefs.ACMemory) fCalcEngine->MemoryClear();
  fCalcEngine->AllClear();
  fControls.PaperPanel->Clear(fPrefs.PaperLines);
}

void TKelCalcForm::CopySelBtnClick() {
  fControls.PaperPanel->CopySelected();
}

void TKelCalcForm::CopyAllBtnClick() {
  fControls.PaperPanel->CopyAll();
}

void TKelCalcForm::TransferBtnClick() {
  fControls.PaperPanel->Transfer();
}

void TKelCalcForm::SaveBtnClick() {
  fControls.PaperPanel->Save();
}

void TKelCalcForm::PaperBtnClick() {
  fPaperVisible = !fPaperVisible;
  UpdatePaper();
}

TKelPaperPrintLayout TKelCalcForm::PrintLayout() const {
  TKelPaperPrintLayout layout;
  layout.FontName = QString::fromStdString(fPrefs.PrinterFont);
  layout.FontSize = fPrefs.PrinterFontSize;
  layout.MarginTop = fPrefs.MarginTop;
  layout.MarginBottom = fPrefs.MarginBottom;
  layout.MarginSide = fPrefs.MarginLeft;
  return layout;
}

void TKelCalcForm::PrintBtnClick() {
  fControls.PaperPanel->PrintWithDialog(PrintLayout());
}

bool TKelCalcForm::PrintPaper(QPrinter& printer) {
  return fControls.PaperPanel->Print(printer, PrintLayout());
}

void TKelCalcForm::StartupPaperLines() {
  const int lines = fPrefs.StartDisplay;
  if (lines & 1)
    AddLB(fCalcEngine->GetPrecedence() ? QStringLiteral("Precedence is ON")
                                       : QStringLiteral("Precedence is OFF"));
  if (lines & 2)
    AddLB(fCalcEngine->GetPrefixFunctions() ? QStringLiteral("Prefix Functions are ON")
                                            : QStringLiteral("Prefix Functions are OFF"));
  if (lines & 4)
    AddLB(QStringLiteral("Base: ") + QString::fromStdString(fCalcEngine->GetBaseDisplayStr()));
  if (lines & 8) {
    AddLB(QStringLiteral("Bit Size: ") + QString::fromStdString(fCalcEngine->GetBitSizeStr()));
    // How the word reads, with its size, when it is not the default.
    if (fCalcEngine->GetUnsigned()) AddLB(QStringLiteral("Unsigned"));
    if (fCalcEngine->GetShiftMode() != smAsDesigned)
      AddLB(QStringLiteral("Shift Mode: ") +
            QString::fromStdString(fCalcEngine->GetShiftModeStr()));
  }
  fCalcEngine->PaperLine();
}

// The comments button (also the key Y): the comment lines, then a separator.
void TKelCalcForm::PaperCommentsBtnClick() {
  TKelPaperCommentSettings& pcs = CurrentPaperCommentSettings();
  if (!EditPaperComments(pcs, this, fPrefs.HintState != 0)) return;
  if (pcs.IncludeTitle) AddLB(pcs.Title);  // an empty title gives an empty line
  if (pcs.IncludeAuthor) AddLB(pcs.Author);
  const TKelDateTime now = KelNow();
  if (pcs.TimeStamp == 1)
    AddLB(DateToShortText(now));
  else if (pcs.TimeStamp == 2)
    AddLB(DateToShortText(now) + QLatin1Char(' ') + TimeToHMText(now));
  fCalcEngine->PaperLine();
}
