// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the C expression line: where it is docked, what Enter enters, and
// where its history is kept.
#include <QApplication>
#include <QLineEdit>

#include "ui/exprline/KelExprLine.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/settings/KelCalcData.h"

void TKelCalcForm::CreateExprLine() {
  if (fControls.ExprLine) return;
  auto* line = new TKelExprLine(*fCalcEngine, fControls.CalcPanel);
  fControls.ExprLine = line;
  if (TKelCalcDM* dm = KelCalcDM()) line->SetHistoryFile(dm->ExpressionHistoryFile());
  line->installEventFilter(fDockFilter);
  connect(line, &TKelExprLine::EnterPressed, this, &TKelCalcForm::ExprLineEnter);
  connect(line, &TKelExprLine::CloseRequested, this, &TKelCalcForm::CloseExprLine);
  connect(line, &TKelExprLine::OpenChanged, this, [this] { FitWindow(); });
}

int TKelCalcForm::ExprLineHeight() const {
  return ExprLineOpen() || (fControls.ExprLine && fHoldExprLineRoom)
             ? fControls.ExprLine->ShownHeight()
             : 0;
}

bool TKelCalcForm::ExprLineOpen() const {
  return fControls.ExprLine && fControls.ExprLine->IsOpen();
}

void TKelCalcForm::ExprLineClick() {
  CreateExprLine();
  fControls.ExprLine->Open();
}

void TKelCalcForm::OpenExprLine(const QString& expression) {
  CreateExprLine();
  fControls.ExprLine->OpenWith(expression);
}

void TKelCalcForm::CloseExprLine() {
  if (!ExprLineOpen()) return;
  TKelExprLine* line = fControls.ExprLine;
  const bool hadFocus = line->isAncestorOf(QApplication::focusWidget());
  line->Close();
  // The keys are the keypad's again.
  if (hadFocus) FocusCalcPanel();
}

void TKelCalcForm::ExprLineEnter() {
  if (!ExprLineOpen()) return;
  TKelExprLine* line = fControls.ExprLine;
  const QString expression = line->Edit()->text();
  const TKelCExprResult result = line->Compute();
  if (!result.Ok()) {
    line->MarkError(result);
    return;
  }
  // One step, as a paste is: undo takes the value back, and the trail keeps its lines.
  Guarded([&] {
    fControls.PaperPanel->AddExpressionLine(expression);
    fCalcEngine->InputValue(result.Word(), result.Flags);
    AddEqnValue(result.Word());
  });
  line->Remember(expression);
  line->Edit()->clear();
  CloseExprLine();
}
