// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the bits panel: docked below the keypad, shown and hidden by
// Alt+B and the information menu, refreshed with the value display at the end of every
// step, a flipped bit typed in as the new number, a float typed into its line entered as a
// paste is, its folded sections kept in the settings; the register layout it reads the word
// through, chosen from the book and kept in the settings, and a field's value typed in.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "core/bits/KelBitsText.h"
#include "core/layouts/KelLayoutTexts.h"
#include "core/readings/KelFloatText.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/bits/KelLayoutBook.h"
#include "ui/bits/KelLayoutDialog.h"
#include "ui/bits/KelLayoutMessages.h"
#include "ui/help/KelHelpTopics.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/widgets/KelDisplayLabel.h"
#include "ui/widgets/KelSpeedButton.h"

// Made when first shown, after every other control, so that it comes last in the focus
// chain; hidden, it is no part of it. Its keys take the settings the others took at start.
void TKelCalcForm::CreateBitsPanel() {
  TKelCalcControls& c = fControls;
  if (c.BitsPanel) return;
  c.BitsPanel = new TKelBitsPanel(c.CalcPanel);
  c.BitsPanel->setProperty("helpContext", kHelpBitsPanelTopic);
  // F1 in a float or byte line: the readings' section.
  for (QWidget* readings : {c.BitsPanel->FloatLine(ffSingle)->parentWidget(),
                            c.BitsPanel->ByteLine(TKelBitsByteLine::Little)->parentWidget(),
                            static_cast<QWidget*>(c.BitsPanel->Header(TKelBitsSection::Float)),
                            static_cast<QWidget*>(c.BitsPanel->Header(TKelBitsSection::Bytes))})
    readings->setProperty("helpContext", kHelpBitsReadingsTopic);
  // F1 in the layout's part: its section of the layouts' page.
  for (QWidget* layout : {static_cast<QWidget*>(c.BitsPanel->Header(TKelBitsSection::Layout)),
                          static_cast<QWidget*>(c.BitsPanel->LayoutChooser()),
                          static_cast<QWidget*>(c.BitsPanel->LayoutProblems()),
                          c.BitsPanel->FieldList()->parentWidget()})
    layout->setProperty("helpContext", kHelpLayoutsPanelTopic);
  c.BitsPanel->hide();
  c.BitsPanel->setGeometry(0, c.CalcPanel->height(), c.CalcPanel->width(), 0);
  c.BitsPanel->installEventFilter(fDockFilter);
  connect(c.BitsPanel, &TKelBitsPanel::BitClicked, this,
          [this](TKelWord value) { Guarded([&] { BitsGridClick(value); }); });
  connect(
      c.BitsPanel, &TKelBitsPanel::LineMenuRequested, this,
      [this](const QString& copied, const QPoint& globalPos) { BitsLineMenu(copied, globalPos); });
  connect(c.BitsPanel, &TKelBitsPanel::HeightChanged, this, [this] {
    if (fBitsVisible) FitWindow();
  });
  connect(c.BitsPanel, &TKelBitsPanel::FloatEntered, this,
          [this](TKelFloatFormat format, const QString& text) {
            Guarded([&] { BitsFloatEntered(format, text); });
          });
  connect(c.BitsPanel, &TKelBitsPanel::FloatDismissed, this, [this] { FocusCalcPanel(); });
  // The user's folding is the setting; a section opened on a screen too small for all of
  // them folds another (FitWindow).
  connect(c.BitsPanel, &TKelBitsPanel::FoldingChanged, this,
          [this](TKelBitsSection section, bool folded) {
            const int bit = 1 << int(section);
            fPrefs.BitsFolded = folded ? fPrefs.BitsFolded | bit : fPrefs.BitsFolded & ~bit;
            FitWindow();
          });
  connect(c.BitsPanel, &TKelBitsPanel::FieldsFormatChanged, this,
          [this](TKelFloatFormat format) { fPrefs.BitsFloat16 = format; });
  connect(c.BitsPanel, &TKelBitsPanel::LayoutPicked, this,
          [this](const QString& name) { Guarded([&] { LayoutBook()->SetChosen(name); }); });
  connect(c.BitsPanel, &TKelBitsPanel::LayoutEditRequested, this,
          [this] { Guarded([this] { LayoutsItemClick(); }); });
  connect(c.BitsPanel, &TKelBitsPanel::FieldEntered, this, [this](int field, const QString& text) {
    Guarded([&] { BitsFieldEntered(field, text); });
  });
  ApplyBitsSections();
  CreateKeys(TKelKeyPanel::Bits);
  for (TKelSpeedButton* b : c.BitsPanel->KeyRow()->findChildren<TKelSpeedButton*>()) {
    QFont f = b->font();
    f.setPointSize(9);
    f.setBold(true);
    b->setFont(f);
    ApplyKeyPrefs(b);
  }
  c.BitsPanel->ArrangeKeys();
  fBitsLookPending = true;
  ShowLayoutChoice();
}

TKelBitsPanel* TKelCalcForm::BitsPanel() const {
  const_cast<TKelCalcForm*>(this)->CreateBitsPanel();
  return fControls.BitsPanel;
}

// In the information menu, made with the menu.
void TKelCalcForm::CreateBitsItem() {
  fControls.InfoPM->addSeparator();
  fBitsItem = fControls.InfoPM->addAction(tr("&Bits Panel"));
  fBitsItem->setObjectName(QStringLiteral("BitsPanelItem"));
  fBitsItem->setCheckable(true);
  // Shown beside the item; the key itself is the key map's.
  fBitsItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
  fBitsItem->setShortcutContext(Qt::WidgetShortcut);
  connect(fBitsItem, &QAction::triggered, this, [this] { Guarded([this] { BitsBtnClick(); }); });
  fBitsItem->setChecked(fBitsVisible);
  fLayoutsItem = fControls.InfoPM->addAction(tr("Register &Layouts..."));
  fLayoutsItem->setObjectName(QStringLiteral("LayoutsItem"));
  fLayoutsItem->setProperty("helpContext", TKelLayoutForm::HelpTopic);
  connect(fLayoutsItem, &QAction::triggered, this,
          [this] { Guarded([this] { LayoutsItemClick(); }); });
}

TKelLayoutBook* TKelCalcForm::LayoutBook() {
  if (!fLayoutBook) {
    const TKelCalcDM* dm = KelCalcDM();
    fLayoutBook = new TKelLayoutBook(dm ? dm->ConfigFolder() : QString(), this);
    fLayoutBook->SetChosen(QString::fromStdString(fPrefs.BitsLayout));
    // The choice is the setting; a chosen layout that goes is no longer chosen.
    connect(fLayoutBook, &TKelLayoutBook::ChosenChanged, this, [this] {
      fPrefs.BitsLayout = fLayoutBook->ChosenName().toStdString();
      ShowLayoutChoice();
    });
    connect(fLayoutBook, &TKelLayoutBook::LayoutsChanged, this, [this] { ShowLayoutChoice(); });
  }
  return fLayoutBook;
}

const TKelLayout* TKelCalcForm::ChosenLayout() {
  // No layout chosen, no file read.
  if (fPrefs.BitsLayout.empty()) return nullptr;
  return LayoutBook()->Chosen();
}

// The book's layouts to the panel, with the one chosen and what was kept out.
void TKelCalcForm::ShowLayoutChoice() {
  TKelBitsPanel* panel = fControls.BitsPanel;
  if (!panel) return;
  TKelLayoutBook* book = LayoutBook();
  QStringList names;
  for (const TKelLayout& layout : book->Layouts()) names << QString::fromStdString(layout.Name);
  const TKelLayout* chosen = book->Chosen();
  panel->SetLayoutChoice(names, chosen ? QString::fromStdString(chosen->Name) : QString(),
                         book->Problems());
  panel->ShowLayout(chosen);
}

void TKelCalcForm::LayoutsItemClick() {
  LayoutBook()->OpenEditor(this);
}

int TKelCalcForm::BitsPanelHeight() const {
  return fBitsVisible ? fControls.BitsPanel->PanelHeight() : 0;
}

void TKelCalcForm::BitsBtnClick() {
  const TKelBitsPanel* panel = fControls.BitsPanel;
  const bool hadFocus = panel && panel->isAncestorOf(QApplication::focusWidget());
  fBitsVisible = !fBitsVisible;
  if (fBitsVisible) CreateBitsPanel();
  if (fBitsItem) fBitsItem->setChecked(fBitsVisible);
  if (fBitsVisible && fBitsLookPending) UpdateBitsLook();
  RefreshBitsPanel();
  FitWindow();
  // The focus leaves a panel that goes with the rule of a click elsewhere.
  if (hadFocus && !fBitsVisible) fControls.CalcPanel->setFocus(Qt::OtherFocusReason);
}

void TKelCalcForm::FocusBitsGrid() {
  if (fBitsVisible) fControls.BitsPanel->Grid()->setFocus(Qt::ShortcutFocusReason);
}

// The new value replaces the number shown as if it had been typed over it: C, then its
// digits. Entered as a value of its own, each flip would push another operand, and a mask
// built bit by bit after an operator ("FF and", C, bits 0, 1, 2, "=") would take only its
// last two steps. Typed, the number is committed by the next operator with its value line
// on the paper trail, like any typed number, and the expression records it in place of the
// number it replaced.
void TKelCalcForm::BitsGridClick(TKelWord value) {
  const bool negativeShown = fCalcEngine->GetDisplayStr().starts_with('-');
  const TKelBaseDisplay base = fCalcEngine->GetBaseDisplay();
  fCalcEngine->ClearDisplay();
  for (char key :
       BitsTypedKeys(value, base, fCalcEngine->GetBitSize(), fCalcEngine->GetUnsigned())) {
    if (key == kBitsBackspace)
      fCalcEngine->InputBackspace();
    else
      fCalcEngine->InputDigit(char16_t(key));
  }
  AddEqnValueInPlace(value, negativeShown);
}

// The number shown goes from the end of the expression and the value takes its place.
void TKelCalcForm::AddEqnValueInPlace(TKelWord value, bool negativeShown) {
  fEqn.SetText(BitsEqnWithoutNumber(fEqn.Text(), fEqn.NumberAtEnd(), fCalcEngine->GetBaseDisplay(),
                                    negativeShown));
  AddEqnValue(value);
}

namespace {

// A message of the float reader in the user's language; one names the largest payload after
// its text.
QString FloatMessageText(const std::string& message) {
  const std::string_view prefix = KelFloatTexts::kPayloadTooLarge;
  if (message.starts_with(prefix))
    return CoreMessageText(KelFloatTexts::kPayloadTooLarge) +
           QString::fromStdString(message.substr(prefix.size()));
  return CoreMessageText(message.c_str());
}

}  // namespace

// The settings' folded sections and the 16-bit fields, to a panel that exists.
void TKelCalcForm::ApplyBitsSections() {
  TKelBitsPanel* panel = fControls.BitsPanel;
  if (!panel) return;
  panel->SetFoldedSet(fPrefs.BitsFolded);
  panel->SetFieldsFormat16(fPrefs.BitsFloat16 == ffBFloat16 ? ffBFloat16 : ffHalf);
}

// A float typed into its line, entered as a paste is: the trail's line names the format and
// the text as typed, then the engine's value line; the expression records the value. A text
// that is no number of the format changes nothing and says why.
void TKelCalcForm::BitsFloatEntered(TKelFloatFormat format, const QString& text) {
  const TKelFloatFormatRow& row = FloatFormat(format);
  if (row.Size != fCalcEngine->GetBitSize()) return;
  const std::string typed = text.toStdString();
  // The blanks around it, which the reader skips, are no part of what the trail shows.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const auto first = std::find_if_not(typed.begin(), typed.end(), blank);
  const auto last = std::find_if_not(typed.rbegin(), typed.rend(), blank).base();
  const std::string shown = first < last ? std::string(first, last) : std::string();
  const TKelFloatReading reading = FloatTextToBits(typed, format);
  if (!reading.Ok()) {
    // The offset counts bytes of the text; the line counts its characters.
    const int at = int(QString::fromUtf8(typed.data(), qsizetype(reading.ErrorAt)).size());
    // Kept while the message is shown, and the cursor put back at the fault after it.
    fControls.BitsPanel->RefuseFloat(format, at);
    ShowErrorMessage(FloatMessageText(reading.Error));
    fControls.BitsPanel->RefuseFloat(format, at);
    return;
  }
  const TKelWord value = KelWordFit(TKelWord::FromBits(reading.Bits), row.Size);
  AddLB(QString::fromUtf8(row.TrailWord.data(), qsizetype(row.TrailWord.size())) +
        QLatin1Char(' ') + QString::fromStdString(shown));
  fCalcEngine->InputValue(value);
  AddEqnValue(value);
}

// A field's value typed into the panel's list, entered as a paste is: the trail's line of the
// edit ("MODE = FAST (3)"), then the engine's value line; the expression records the word in
// place of the number it replaces. A text that is no value of the field changes nothing and
// says why.
void TKelCalcForm::BitsFieldEntered(int index, const QString& text) {
  TKelBitsPanel* panel = fControls.BitsPanel;
  const TKelLayout* layout = panel ? panel->ShownLayout() : nullptr;
  if (!layout || index < 0 || index >= int(layout->Fields.size())) return;
  const TKelLayoutField& field = layout->Fields[size_t(index)];
  const TKelBitSize size = fCalcEngine->GetBitSize();
  TKelUInt128 word = 0;
  if (!KelFieldInWord(field, WordBits(size)) || !fCalcEngine->GetDisplayWord(word)) return;
  TKelUInt128 pattern = 0;
  const TKelFieldInput read =
      KelReadFieldValue(field, text.toStdString(), fCalcEngine->GetBaseDisplay(), pattern);
  if (read != TKelFieldInput::Read) {
    // Kept while the message is shown, and selected again after it.
    panel->RefuseField(index);
    ShowErrorMessage(KelFieldInputMessage(field, text, read));
    panel->RefuseField(index);
    return;
  }
  const TKelWord value = KelWordFit(TKelWord::FromBits(KelWithField(field, word, pattern)), size);
  const bool negativeShown = fCalcEngine->GetDisplayStr().starts_with('-');
  AddLB(QString::fromStdString(KelFieldEditText(field, pattern)));
  fCalcEngine->InputValue(value);
  // The word takes the place of the number shown in the expression too, as a flipped bit's
  // does: recorded after the digits typed, it would replay as one number made of both.
  AddEqnValueInPlace(value, negativeShown);
}

// The lines look like the value display, the grid like the keys of colour group 1. A hidden
// panel, or one not made yet, takes its look when it is shown.
void TKelCalcForm::UpdateBitsLook() {
  if (fBitsItem) fBitsItem->setChecked(fBitsVisible);
  fBitsLookPending = !fBitsVisible || !fControls.BitsPanel;
  if (fBitsLookPending) return;
  const QPalette app = QGuiApplication::palette();
  TKelBitsLook look;
  look.LineFont = fControls.ValueDisplay->DisplayFont();
  // The lines' box shows the back panel where the value display's colour lets it through.
  look.LineBack =
      SeenOnBackPanel(KelColorToQColor(fPrefs.ValueDisplayColour, app.color(QPalette::Base)));
  look.LineText = KelReadableColor(
      KelColorToQColor(fPrefs.ValueDisplayFontColour, app.color(QPalette::WindowText)),
      look.LineBack, app.color(QPalette::WindowText));
  look.PanelBack = SeenOnBackPanel(Qt::transparent);
  const QColor themeFace = app.color(QPalette::Button);
  look.CellFace = fPrefs.XPButtons ? themeFace : KelColorToQColor(fPrefs.Button1Colour, themeFace);
  look.CellInk = KelReadableColor(KelColorToQColor(fPrefs.Button1FontColour), look.CellFace,
                                  app.color(QPalette::ButtonText));
  fControls.BitsPanel->SetLook(look);
  RefreshBitsPanel();
}

// The value as the display shows it; a hidden panel waits until it is shown.
void TKelCalcForm::RefreshBitsPanel() {
  if (!fBitsVisible || !fControls.BitsPanel) return;
  TKelBitsPanel* panel = fControls.BitsPanel;
  const TKelBitSize size = fCalcEngine->GetBitSize();
  TKelUInt128 word = 0;
  if (fCalcEngine->GetDisplayWord(word))
    panel->ShowWord(word, size);
  else
    panel->ShowError(size);
  panel->ShowFlags(fCalcEngine->GetFlags());
}
