// The expression dialog and its replay (to be filled in).
#include "KelCalcs.h"

bool TKelCalcForm::EditEqn(std::string&) { return false; }
void TKelCalcForm::ExpressionBtnClick() {}
