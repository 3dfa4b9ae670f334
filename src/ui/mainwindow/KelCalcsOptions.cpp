// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options button and F10: the dialog edits a copy of the running window's settings, and
// the window applies the copy when the user accepts.
#include "ui/mainwindow/KelCalcs.h"
#include "ui/options/CalcPref.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"

void TKelCalcForm::OptionsBtnClick() {
  // The secret store is asked before the settings are read, so that the Updates tab shows
  // the stored proxy password, or says that there is no store to keep it.
  TKelCalcDM* dm = KelCalcDM();
  const QString secretStoreNote = dm ? dm->SecretStoreNote() : QString();
  const TKelCalcSettings current = CurrentPrefs();
  TKelCalcSettings prefs = current;
  // On Cancel the dialog has put the edit colours back; nothing else changed.
  if (!EditOptions(prefs, this, secretStoreNote)) return;
  if (RefuseSymbolCalcFont(prefs, current)) ShowErrorMessage(tr("Cannot use Symbol for Calc Font"));
  ApplyPrefs(prefs);
}
