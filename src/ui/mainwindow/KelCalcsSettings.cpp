// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's settings: read at start, written at exit, and applied in one place. The
// configuration file is read once into the data module's store; at exit it is read again, so
// that what others wrote meanwhile (keys and sections this program does not know) survives,
// and written back whole.
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <tuple>
#include <utility>

#include "ui/bits/KelBitsPanel.h"
#include "ui/bits/KelLayoutBook.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitWindowing.h"
#include "ui/settings/KelCalcData.h"
#include "ui/widgets/KelDisplayLabel.h"
#include "ui/widgets/KelHintStyle.h"
#include "ui/widgets/KelKitUICtrl.h"
#include "ui/widgets/KelSpeedButton.h"

// ---- the record -----------------------------------------------------------------------------

TKelCalcSettings TKelCalcForm::CurrentPrefs() const {
  TKelCalcSettings p = fPrefs;
  // What lives elsewhere while the program runs.
  p.PaperVisible = fPaperVisible;
  p.Memory = fCalcEngine->GetMemoryValue();
  // Where Wayland's compositor placed the window is not ours to know: the place remembered
  // under X11 stays for the next start there.
  if (PlatformPlacesWindows()) {
    p.LeftPosition = pos().x();
    p.TopPosition = pos().y();
  }
  KelSetEngineModes(p, fCalcEngine->GetModes());
  p.MemoryPaper = fCalcEngine->GetMemoryHistory();
  p.ShiftBits = fControls.BitSpin->value();
  p.BitsVisible = fBitsVisible;
  // The proxy password's keeper is the data module; the store is not asked here.
  if (TKelCalcDM* dm = KelCalcDM()) TakeProxyPassword(p, dm->KnownProxySecret());
  return p;
}

// In the order the options dialog applies its values, with the start-up's own steps (the
// memory, the position, the engine's modes and the bit count) where start-up takes them.
void TKelCalcForm::ApplyPrefs(const TKelCalcSettings& prefs) {
  fPrefs = prefs;
  fPaperVisible = prefs.PaperVisible;
  fCalcEngine->SetMemory(prefs.Memory);
  UpdateForm();
  fCalcEngine->SetMemoryHistory(prefs.MemoryPaper);
  UpdateDisplayColours();
  KelUICtrl().SetColours({prefs.FocusColour, prefs.HotColour, prefs.ShowFocus, prefs.HotTracking});
  UpdateCalcFonts();
  UpdateButtonColour(1, prefs.Button1Colour, prefs.Button1FontColour);
  UpdateButtonColour(2, prefs.Button2Colour, prefs.Button2FontColour);
  UpdateButtonColour(3, prefs.Button3Colour, prefs.Button3FontColour);
  UpdateHintSettings();
  fBitsVisible = prefs.BitsVisible;
  if (fBitsVisible) CreateBitsPanel();
  if (fLayoutBook) fLayoutBook->SetChosen(QString::fromStdString(prefs.BitsLayout));
  ApplyBitsSections();
  UpdateBitsLook();
  UpdatePaper();
  // Where it was left, unless that is nowhere to be seen.
  const QPoint place = PlaceOnScreen(QPoint(prefs.LeftPosition, prefs.TopPosition));
  if (pos() != place) move(place);
  ApplyEngineModes(KelEngineModesOf(prefs));
  fControls.BitSpin->setValue(prefs.ShiftBits);
  // A changed password goes to the secret store: one typed in the options, or one an older
  // version left scrambled in the file, which stays there until the store holds it.
  if (TKelCalcDM* dm = KelCalcDM();
      dm && QString::fromStdString(prefs.ProxyPassword) != dm->KnownProxySecret().Password())
    dm->SetProxyPassword(QString::fromStdString(prefs.ProxyPassword));
}

QPoint TKelCalcForm::PlaceOnScreen(QPoint stored) const {
  // Enough of the title bar to take hold of it: half its height and some of its width.
  const int barHeight = std::max(2, style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const QRect bar(stored, QSize(width(), barHeight));
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect seen = bar.intersected(screen->availableGeometry());
    if (seen.height() >= barHeight / 2 && seen.width() >= std::min(width(), 48)) return stored;
  }
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return stored;
  return primary->availableGeometry().center() - QPoint(width() / 2, height() / 2);
}

// The engine applies the base after the bit size, so Dec brings 64 bits whatever the stored
// size (unless decimal keeps the size). Each selector follows the engine; its change handler
// runs when it moves.
void TKelCalcForm::ApplyEngineModes(const TKelEngineModes& modes) {
  const TKelCalcControls& c = fControls;
  fCalcEngine->SetPrefixFunctions(modes.PrefixFunctions);
  fCalcEngine->SetPrecedence(modes.Precedence);
  fCalcEngine->SetDecKeepsSize(modes.DecKeepsSize);
  fCalcEngine->SetBitSize(modes.Size);
  fCalcEngine->SetBaseDisplay(modes.Base);
  // Decimal that no longer keeps the size takes its 64 bits, as a change to Dec does.
  fCalcEngine->SetBitSize(
      KelSizeInBase(fCalcEngine->GetBitSize(), fCalcEngine->GetBaseDisplay(), modes.DecKeepsSize));
  c.BitsCombo->setCurrentIndex(fCalcEngine->GetBitSize());
  c.BaseCombo->setCurrentIndex(fCalcEngine->GetBaseDisplay());
  fCalcEngine->SetSpacing(modes.Spacing);
  c.SpacingCombo->setCurrentIndex(fCalcEngine->GetSpacing());
  fCalcEngine->SetSizeChange(modes.SizeChange);
  c.SizeChangeCombo->setCurrentIndex(fCalcEngine->GetSizeChange());
  UpdateKeys();
  SetUnsignedReading(modes.Unsigned);
  SetShiftMode(modes.ShiftMode);
}

// ---- start and exit -------------------------------------------------------------------------

void TKelCalcForm::FormCreateSettings() {
  TKelCalcDM* dm = KelCalcDM();
  TKelIniStore none;  // without a data module there is no file: every key is absent
  TKelIniStore& ini = dm ? dm->RegCtrl() : none;
  if (dm) ini.Load();  // a file that cannot be read gives the defaults

  std::vector<std::string> entries;
  for (const QString& e : ini.ReadList(TKelCalcDM::MRUSection, TKelCalcDM::MRUMaxEntries))
    entries.push_back(e.toStdString());
  fMRU.SetEntries(std::move(entries));

  TKelCalcSettings prefs;
  ReadKelSettings(ini, prefs);
  if (prefs.Initial) {
    // First run: a small screen has no room for the paper trail.
    prefs.Initial = false;
    prefs.PaperVisible = StartScreenHeight(this) >= 500;
  }
  ApplyPrefs(prefs);
}

void TKelCalcForm::FormDestroySettings() {
  TKelCalcDM* dm = KelCalcDM();
  if (!dm) return;
  TKelIniStore& ini = dm->RegCtrl();
  if (ini.FileName().isEmpty()) {
    ShowErrorMessage(TKelCalcDM::NoHomeText());
    return;
  }
  if (!ini.Load()) {
    // Writing over a file that could not be read would lose what it holds.
    ShowErrorMessage(tr("Unable to write to %1").arg(ini.FileName()));
    return;
  }
  // Another copy may have written its results since we started: both lists are kept. The
  // settings themselves are one record the user arranged in one window, so the last copy
  // to close writes all of them.
  std::vector<std::string> inFile;
  for (const QString& e : ini.ReadList(TKelCalcDM::MRUSection, TKelCalcDM::MRUMaxEntries))
    inFile.push_back(e.toStdString());
  QStringList entries;
  for (const std::string& e : fMRU.MergedWith(inFile)) entries << QString::fromStdString(e);
  ini.WriteList(TKelCalcDM::MRUSection, entries, TKelCalcDM::MRUMaxEntries);
  WriteKelSettings(ini, CurrentPrefs());
  QString error;
  if (!ini.Save(&error)) ShowErrorMessage(error);
}

void TKelCalcForm::SaveSettings() {
  Guarded([this] { FormDestroySettings(); });
}

// ---- the looks ------------------------------------------------------------------------------

namespace {
// The keys in the calculator font: the keypad's and the bits panel's, not the trail's.
bool TakesCalcFont(const TKelCalcControls& c, const TKelSpeedButton* sb) {
  return c.MainPanel->isAncestorOf(sb) || (c.BitsPanel && c.BitsPanel->isAncestorOf(sb));
}

void SetKeyFont(TKelSpeedButton* sb, const TKelCalcSettings& prefs) {
  const QString family = QString::fromStdString(prefs.DispFont);
  if (sb->font().family() != QLatin1String("Symbol") && sb->font().family() != family) {
    QFont f = sb->font();
    f.setFamily(family);
    sb->setFont(f);
  }
  sb->Sunken = prefs.SunkenFont;
}
}  // namespace

void TKelCalcForm::UpdateCalcFonts() {
  for (TKelSpeedButton* sb : SpeedButtons(this)) {
    if (TakesCalcFont(fControls, sb)) SetKeyFont(sb, fPrefs);
    sb->XP = fPrefs.XPButtons;
    sb->ApplyLook();
  }
  // The displays take it when the window is fitted to it.
  QFont f = fControls.ValueDisplay->DisplayFont();
  f.setFamily(QString::fromStdString(fPrefs.DispFont));
  if (fPrefs.DispFontSize > 0) f.setPointSize(fPrefs.DispFontSize);
  fChosenDisplayFont = f;
}

void TKelCalcForm::UpdateButtonColour(int tag, TKelColor colour, TKelColor fontColour) {
  for (TKelSpeedButton* sb : SpeedButtons(this)) {
    if (sb->Tag() != tag) continue;
    sb->Face = colour;
    sb->Caption = fontColour;
    sb->ApplyLook();
  }
}

void TKelCalcForm::ApplyKeyPrefs(TKelSpeedButton* sb) {
  if (TakesCalcFont(fControls, sb)) SetKeyFont(sb, fPrefs);
  sb->XP = fPrefs.XPButtons;
  const std::pair<TKelColor, TKelColor> colours[] = {
      {fPrefs.Button1Colour, fPrefs.Button1FontColour},
      {fPrefs.Button2Colour, fPrefs.Button2FontColour},
      {fPrefs.Button3Colour, fPrefs.Button3FontColour}};
  if (sb->Tag() >= 1 && sb->Tag() <= 3) std::tie(sb->Face, sb->Caption) = colours[sb->Tag() - 1];
  sb->ApplyLook();
}

QColor TKelCalcForm::SeenOnBackPanel(const QColor& colour) const {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  return KelSeenColour({colour, KelColorToQColor(fPrefs.BackPanelColour, window), window});
}

void TKelCalcForm::UpdateDisplayColours() {
  const QPalette app = QGuiApplication::palette();
  auto paint = [&](TKelDisplayLabel* display, TKelColor back, TKelColor text) {
    const QColor bg = KelColorToQColor(back, app.color(QPalette::Base));
    const QColor fg = KelReadableColor(KelColorToQColor(text, app.color(QPalette::WindowText)),
                                       SeenOnBackPanel(bg), app.color(QPalette::WindowText));
    display->SetColours(bg, fg);  // a sunken frame in shades of the display's own colour
  };
  paint(fControls.ValueDisplay, fPrefs.ValueDisplayColour, fPrefs.ValueDisplayFontColour);
  paint(fControls.MemoryDisplay, fPrefs.MemoryDisplayColour, fPrefs.MemoryDisplayFontColour);
  UpdateBackPanelColour();
}

void TKelCalcForm::UpdateBackPanelColour() {
  const QColor back =
      KelColorToQColor(fPrefs.BackPanelColour, QGuiApplication::palette().color(QPalette::Window));
  QPalette pal = fControls.CalcPanel->palette();
  const auto shown = [&](QPalette::ColorGroup group) {
    return pal.color(group, QPalette::Window) == back;
  };
  if (!shown(QPalette::Active) || !shown(QPalette::Inactive) || !shown(QPalette::Disabled)) {
    pal.setColor(QPalette::Window, back);
    fControls.CalcPanel->setPalette(pal);
  }
}

void TKelCalcForm::UpdateHintSettings() {
  const QPalette app = QGuiApplication::palette();
  ApplyHintLook(fPrefs.HintPause, fPrefs.HintHidePause,
                KelColorToQColor(fPrefs.HintColour, app.color(QPalette::ToolTipBase)),
                KelColorToQColor(fPrefs.HintFontColour, app.color(QPalette::ToolTipText)),
                QString::fromStdString(fPrefs.HintFont));
  if (!fHintFilter) {
    fHintFilter = new TKelHintFilter(this);
    qApp->installEventFilter(fHintFilter);
  }
  fHintFilter->State = fPrefs.HintState;
  fHintFilter->HidePause = fPrefs.HintHidePause;
  fHintFilter->ShortPause = fPrefs.HintShortPause;
}
