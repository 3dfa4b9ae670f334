// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options button and F10: the dialog edits a copy of the running window's settings, and
// the window applies the copy when the user accepts.
#include "ui/mainwindow/KelCalcs.h"
#include "ui/options/CalcPref.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"

void TKelCalcForm::OptionsBtnClick() {
  // The dialog opens on the proxy password known now; the secret store is asked without
  // waiting, and the Updates tab shows its password and its line once it answers.
  TKelCalcDM* dm = KelCalcDM();
  const TKelCalcSettings current = CurrentPrefs();
  TKelCalcSettings prefs = current;
  const auto watchTheStore = [dm](TCalcPrefForm& form) {
    if (!dm) return;
    IKelProxySecret& secret = dm->ProxySecret();
    secret.Ask();
    form.SetSecretStoreNote(dm->SecretStoreNote());
    secret.WhenAnswered(&form, [dm, &form, &secret] {
      form.TakeStoredPassword(secret.Password());
      form.SetSecretStoreNote(dm->SecretStoreNote());
    });
  };
  // On Cancel the dialog has put the edit colours back; nothing else changed.
  if (!EditOptions(prefs, this, watchTheStore)) return;
  if (RefuseSymbolCalcFont(prefs, current)) ShowErrorMessage(tr("Cannot use Symbol for Calc Font"));
  ApplyPrefs(prefs);
}
