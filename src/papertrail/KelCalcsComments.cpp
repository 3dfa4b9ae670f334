// The paper comments button of the main window (to be filled in).
#include "KelCalcs.h"

void TKelCalcForm::PaperCommentsBtnClick() {}
