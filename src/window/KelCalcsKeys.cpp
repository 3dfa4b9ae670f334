// The key map of the main window (to be filled in).
#include "KelCalcs.h"

bool TKelCalcForm::eventFilter(QObject* watched, QEvent* event) {
  return QWidget::eventFilter(watched, event);
}

void TKelCalcForm::InstallKeyMap() {}
void TKelCalcForm::ClickKey(const char*) {}
