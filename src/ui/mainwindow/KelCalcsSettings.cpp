// Reading every setting at start and writing every setting at exit. The configuration file
// is read once into the data module's store; at exit it is read again, so that what others
// wrote meanwhile (keys and sections this program does not know) survives, and written back
// whole.
#include <QComboBox>
#include <QSignalBlocker>

#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"

void TKelCalcForm::FormCreateSettings() {
  TKelCalcDM* dm = KelCalcDM();
  TKelIniStore none;  // without a data module there is no file: every key is absent
  TKelIniStore& ini = dm ? dm->RegCtrl() : none;
  if (dm) ini.Load();  // a file that cannot be read gives the defaults

  MRU = ini.ReadList(TKelCalcDM::MRUSection, TKelCalcDM::MRUMaxEntries);
  ReadKelSettings(ini, fPrefs);

  if (fPrefs.Initial) {
    // First run: a small screen has no room for the paper trail.
    fPrefs.Initial = false;
    PaperVisible = StartScreenHeight(this) >= 500;
  } else {
    PaperVisible = fPrefs.PaperVisible;
  }
  fPrefs.PaperVisible = PaperVisible;
  fCalcEngine->SetMemory(fPrefs.Memory);

  UpdateDisplayColours();
  UpdateCalcFonts();
  UpdateButtonColour(1, fPrefs.Button1Colour, fPrefs.Button1FontColour);
  UpdateButtonColour(2, fPrefs.Button2Colour, fPrefs.Button2FontColour);
  UpdateButtonColour(3, fPrefs.Button3Colour, fPrefs.Button3FontColour);

  // Where it was left, never centred.
  move(fPrefs.LeftPosition, fPrefs.TopPosition);

  fCalcEngine->SetPrefixFunctions(fPrefs.PrefixFunctions);
  fCalcEngine->SetPrecedence(fPrefs.Precedence);

  // The engine applies the base after the bit size, so Dec brings 64 bits whatever the
  // stored size. Each selector follows the engine; its change handler runs when it moves.
  fCalcEngine->SetBitSize(TKelBitSize(fPrefs.BitSize));
  BitsCombo->setCurrentIndex(fCalcEngine->GetBitSize());
  fCalcEngine->SetBaseDisplay(TKelBaseDisplay(fPrefs.BaseDisplay));
  BaseCombo->setCurrentIndex(fCalcEngine->GetBaseDisplay());
  fCalcEngine->SetSpacing(TKelProgSpacing(fPrefs.Spacing));
  SpacingCombo->setCurrentIndex(fCalcEngine->GetSpacing());
  fCalcEngine->SetSizeChange(TKelProgSizeChange(fPrefs.SizeChange));
  SizeChangeCombo->setCurrentIndex(fCalcEngine->GetSizeChange());
  UpdateKeys();

  fCalcEngine->SetMemoryHistory(fPrefs.MemoryPaper);
}

void TKelCalcForm::FormDestroySettings() {
  TKelCalcDM* dm = KelCalcDM();
  if (!dm) return;

  // What lives elsewhere while the program runs comes back into the record first.
  fPrefs.PaperVisible = PaperVisible;
  fPrefs.Memory = fCalcEngine->GetMemoryValue();
  fPrefs.LeftPosition = pos().x();
  fPrefs.TopPosition = pos().y();
  fPrefs.PrefixFunctions = fCalcEngine->GetPrefixFunctions();
  fPrefs.Precedence = fCalcEngine->GetPrecedence();
  fPrefs.MemoryPaper = fCalcEngine->GetMemoryHistory();
  fPrefs.BitSize = fCalcEngine->GetBitSize();
  fPrefs.BaseDisplay = fCalcEngine->GetBaseDisplay();
  fPrefs.Spacing = fCalcEngine->GetSpacing();
  fPrefs.SizeChange = fCalcEngine->GetSizeChange();

  TKelIniStore& ini = dm->RegCtrl();
  QString error;
  if (!ini.Load()) {
    // Writing over a file that could not be read would lose what it holds.
    ShowErrorMessage(QStringLiteral("Unable to write to %1").arg(ini.FileName()));
    return;
  }
  ini.WriteList(TKelCalcDM::MRUSection, MRU, TKelCalcDM::MRUMaxEntries);
  WriteKelSettings(ini, fPrefs);
  if (!ini.Save(&error)) ShowErrorMessage(error);
}
