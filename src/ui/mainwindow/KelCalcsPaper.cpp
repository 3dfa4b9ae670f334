// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the paper trail: every line enters through AddLB (the engine's
// history lines through the panel's AddHistoryLine, which may join them), the panel's height
// follows the settings, and the panel's buttons act through the window.
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "ui/bits/KelBitsPanel.h"
#include "ui/exprline/KelExprLine.h"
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
  const QColor paper = KelColorToQColor(fPrefs.PaperColour, pal, pal.color(QPalette::Base));
  const QColor text =
      KelReadableColor(KelColorToQColor(fPrefs.PaperFontColour, pal, pal.color(QPalette::Text)),
                       SeenOnBackPanel(paper), pal.color(QPalette::Text));
  panel->SetLook(QString::fromStdString(fPrefs.PaperFont), fPrefs.PaperFontSize, paper, text,
                 fPrefs.PaperLines);
  FitWindow();
}

namespace {

constexpr int kDisplayHeight = 28;  // as designed, which a small font keeps

// A display is as high as a line of its font with a pixel of frame and one of room above
// and below it.
int DisplayHeight(const QFont& font) {
  return std::max(kDisplayHeight, QFontMetrics(font).height() + 4);
}

}  // namespace

int TKelCalcForm::ScreenRoom() const {
  const QScreen* s = screen();
  if (!s) return 0;
  // The title bar and frame, once the window has them; a title bar's height before.
  const int frame = isVisible() && frameGeometry().height() > height()
                        ? frameGeometry().height() - height()
                        : style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  return s->availableGeometry().height() - frame;
}

// The chosen size while the window fits its screen; else the largest smaller one that fits,
// and never smaller than displays of the designed height need.
QFont TKelCalcForm::FittedDisplayFont(int paperHeight) const {
  const QFont& chosen = fChosenDisplayFont;
  const int room = ScreenRoom();
  auto fits = [&](const QFont& f) {
    const int displays = DisplayHeight(f);
    if (displays <= kDisplayHeight || room <= 0) return true;
    const int bits = fBitsVisible ? fControls.BitsPanel->PanelHeightFor(f) : 0;
    return paperHeight + ExprLineHeight() + 6 * Key(TKelKey::Copy)->height() + 2 * displays + 18 +
               bits <=
           room;
  };
  if (chosen.pointSize() <= 1 || fits(chosen)) return chosen;
  int lo = 1, hi = chosen.pointSize() - 1;  // the largest size that fits lies in [lo, hi]
  QFont f = chosen;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    f.setPointSize(mid);
    if (fits(f))
      lo = mid;
    else
      hi = mid - 1;
  }
  f.setPointSize(lo);
  return f;
}

// The window grows and shrinks by the height of each panel shown: the paper trail and the
// expression line above the keypad, the bits panel below it, and by what the displays grow
// with their font.
void TKelCalcForm::FitWindow() {
  if (fFitting) return;  // the bits panel's new font tells of its new height
  fFitting = true;
  TKelPaperPanel* panel = fControls.PaperPanel;
  int panelHeight = fPaperVisible ? panel->ShownHeightFor(fPrefs.PaperLines) : 0;
  const QFont font = FittedDisplayFont(panelHeight);
  if (font != fControls.ValueDisplay->DisplayFont()) {
    fControls.ValueDisplay->SetDisplayFont(font);
    fControls.MemoryDisplay->SetDisplayFont(font);
    UpdateBitsLook();
  }
  LayoutMainPanel(DisplayHeight(font));
  const QToolButton* copy = Key(TKelKey::Copy);
  const int keypad = 6 * copy->height() + fControls.ValueDisplay->height() +
                     fControls.MemoryDisplay->height() + 18 + ExprLineHeight();
  // Then the trail shows fewer lines, down to one, where the window would not fit; then the
  // bits panel folds sections the user left open, the one opened last kept open. What the
  // user folded is the setting; what is folded to fit opens again when there is room.
  TKelBitsPanel* bits = fBitsVisible ? fControls.BitsPanel : nullptr;
  if (bits) bits->SetFoldedSet(fPrefs.BitsFolded);
  int lines = fPrefs.PaperLines;
  int bitsHeight = BitsPanelHeight();
  const int room = ScreenRoom();
  if (fPaperVisible && room > 0)
    while (lines > 1 && panelHeight + keypad + bitsHeight > room)
      panelHeight = panel->ShownHeightFor(--lines);
  if (bits && room > 0)
    while (panelHeight + keypad + bitsHeight > room && bits->FoldAnother())
      bitsHeight = BitsPanelHeight();
  panel->SetShownLines(lines);
  const int clientHeight = panelHeight + keypad + bitsHeight;
  const int clientWidth = copy->x() + copy->width() + 12;

  panel->resize(clientWidth, panelHeight);
  panel->setVisible(fPaperVisible);
  if (TKelBitsPanel* bits = fControls.BitsPanel) {
    bits->resize(clientWidth, bitsHeight);
    bits->setVisible(fBitsVisible);
  }
  if (TKelExprLine* line = fControls.ExprLine) line->resize(clientWidth, ExprLineHeight());
  setFixedSize(clientWidth, clientHeight);
  fFitting = false;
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
  // The find bar goes with the trail, so that Esc is the window's again.
  if (!fPaperVisible) fControls.PaperPanel->CloseFind();
  UpdatePaper();
}

void TKelCalcForm::PaperFindClick() {
  if (!fPaperVisible) PaperBtnClick();
  fControls.PaperPanel->OpenFind();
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
