// Reading the settings at start and writing them at exit (to be filled in: until then the
// window starts with the defaults).
#include <QComboBox>

#include "KelCalcs.h"

void TKelCalcForm::FormCreateSettings() {
  PaperVisible = fPrefs.PaperVisible;
  fCalcEngine->SetMemory(0);
  UpdateCalcFonts();
  UpdateButtonColour(1, fPrefs.Button1Colour, fPrefs.Button1FontColour);
  UpdateButtonColour(2, fPrefs.Button2Colour, fPrefs.Button2FontColour);
  UpdateButtonColour(3, fPrefs.Button3Colour, fPrefs.Button3FontColour);
  fCalcEngine->SetPrefixFunctions(fPrefs.PrefixFunctions);
  fCalcEngine->SetPrecedence(fPrefs.Precedence);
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

void TKelCalcForm::FormDestroySettings() {}
