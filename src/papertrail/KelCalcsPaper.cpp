// Paper trail operations of the main window (to be filled in).
#include <QPrinter>

#include "KelCalcs.h"

void TKelCalcForm::CreatePaperPanel() {}
void TKelCalcForm::AddLB(const QString&) {}
QStringList TKelCalcForm::PaperLines() const { return {}; }
void TKelCalcForm::UpdatePaper() {}
void TKelCalcForm::ClearPaperBtnClick() {
  // The memory survives this button unless the ACMemory preference is set; it is cleared by its
  // own call, ahead of the general clear.
  if (fPrefs.ACMemory) fCalcEngine->MemoryClear();
  // Runs whatever the preference says, so clearing the paper also resets the calculation in
  // progress.
  fCalcEngine->AllClear();
}
void TKelCalcForm::CopySelBtnClick() {}
void TKelCalcForm::CopyAllBtnClick() {}
void TKelCalcForm::TransferBtnClick() {}
void TKelCalcForm::SaveBtnClick() {}
bool TKelCalcForm::SavePaperTo(const QString&, QString*) { return false; }
void TKelCalcForm::PaperBtnClick() {}
void TKelCalcForm::PrintBtnClick() {}
bool TKelCalcForm::PrintPaper(QPrinter&) { return false; }
void TKelCalcForm::StartupPaperLines() {}
