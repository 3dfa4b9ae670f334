// The expression dialog and the replay of the edited expression.
#include <QComboBox>
#include <exception>

#include "core/expression/KelEqnReplay.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitSystem.h"

bool TKelCalcForm::EditEqn(std::string& S) {
  // Owned by the main window, so that it stays above the calculator.
  TEqnEditForm dialog(IsVistaOrLater() ? this : nullptr, fPrefs.HintState != 0);
  dialog.SetText(S);
  if (dialog.Run() != QDialog::Accepted) return false;
  S = dialog.Text();
  return true;
}

void TKelCalcForm::ExpressionBtnClick() {
  if (!EditEqn(Eqn)) return;
  std::string unknown;
  const std::string tokens = TokeniseStr(Eqn, unknown);
  if (!unknown.empty()) {
    ShowErrorMessage("Unable to evaluate Expression!");
    return;
  }
  try {
    // The replay runs on an engine of its own: its errors, memory and history stay there.
    const TKelReplayResult result =
        ComputeTokens(tokens, fCalcEngine->GetPrefixFunctions(), fCalcEngine->GetPrecedence());
    fCalcEngine->SetBitSize2(result.BitSize);
    fCalcEngine->SetBaseDisplay2(result.BaseDisplay);
    AddLB(QString::fromStdString(Eqn));
    fCalcEngine->InputValue(result.Value);
    // The selectors' handlers find the engine already set and only update the keys and
    // record the new words.
    BitsCombo->setCurrentIndex(fCalcEngine->GetBitSize());
    BaseCombo->setCurrentIndex(fCalcEngine->GetBaseDisplay());
  } catch (const std::exception& e) {
    ShowErrorMessage(QString::fromStdString(e.what()));
  }
}
