// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded expression: its start, the values entered into it, the expression dialog and
// the replay of the edited text.
#include <QComboBox>
#include <exception>

#include "core/expression/KelEqnReplay.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitMsgs.h"

void TKelCalcForm::ClearEqn() {
  fEqn.Clear(fCalcEngine->GetBitSize(), fCalcEngine->GetBaseDisplay(), fCalcEngine->GetUnsigned(),
             fCalcEngine->GetShiftMode());
}

void TKelCalcForm::AddEqnValue(TKelWord value) {
  fEqn.AddValue(value, fCalcEngine->GetBaseDisplay(), fCalcEngine->GetUnsigned(),
                fCalcEngine->GetBitSize());
}

bool TKelCalcForm::EditEqn(std::string& S) {
  // Owned by the main window, so that it stays above the calculator.
  TEqnEditForm dialog(this, fPrefs.HintState != 0);
  dialog.SetText(S);
  if (dialog.Run() != QDialog::Accepted) return false;
  S = dialog.Text();
  return true;
}

void TKelCalcForm::ExpressionBtnClick() {
  std::string eqn = fEqn.Text();
  if (!EditEqn(eqn)) return;
  fEqn.SetText(eqn);
  std::string unknown;
  const std::string tokens = TokeniseStr(eqn, unknown);
  if (!unknown.empty()) {
    ShowErrorMessage(tr("Unable to evaluate Expression!"));
    return;
  }
  try {
    // The replay runs on an engine of its own: its errors, memory and history stay there.
    // It computes with the window's evaluation options and its decimal rule.
    TKelEngineModes fresh;
    fresh.PrefixFunctions = fCalcEngine->GetPrefixFunctions();
    fresh.Precedence = fCalcEngine->GetPrecedence();
    fresh.DecKeepsSize = fCalcEngine->GetDecKeepsSize();
    const TKelReplayResult result = ComputeTokens(tokens, fresh);
    // An error of the replay is no result: it is shown, and nothing is entered.
    if (!result.Error.empty()) {
      ShowErrorMessage(CoreMessageText(result.Error.c_str()));
      return;
    }
    fCalcEngine->SetBitSize2(result.Modes.Size);
    fCalcEngine->SetBaseDisplay2(result.Modes.Base);
    AddLB(QString::fromStdString(eqn));
    // The reading and the shift mode it ends in, as its base: each recorded at the end when
    // it changes, the reading with its trail line.
    SetUnsignedReading(result.Modes.Unsigned);
    SetShiftMode(result.Modes.ShiftMode);
    fCalcEngine->InputValue(result.Value);
    // The selectors' handlers find the engine already set and only update the keys and
    // record the new words.
    fControls.BitsCombo->setCurrentIndex(fCalcEngine->GetBitSize());
    fControls.BaseCombo->setCurrentIndex(fCalcEngine->GetBaseDisplay());
  } catch (const std::exception& e) {
    ShowErrorMessage(CoreMessageText(e.what()));
  }
}
