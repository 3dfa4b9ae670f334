// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the update check: the information menu's item and the weekly check
// after the window is shown. The check itself is the data module's; the notice is the update
// module's, loaded when first used.
#include <QApplication>
#include <QTimer>

#include "core/update/KelKitVersion.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitDateTimeLocale.h"
#include "ui/platform/KelKitModules.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/update/KelUpdateModule.h"

void TKelCalcForm::UpdatesItemClick() {
  TKelCalcDM* dm = KelCalcDM();
  if (!dm) return;  // no configuration folder to fetch into
  QString error;
  const auto* updates = KelModule<IKelUpdateModule>(&error);
  if (!updates) {
    ShowErrorMessage(tr("Unable to check for a newer version.\n%1").arg(error));
    return;
  }
  const auto check = [this, dm](QWidget* parent) { return dm->CheckForUpdates(fPrefs, parent); };
  updates->ShowVersionCheck(this, check(this), check);
}

void TKelCalcForm::StartupUpdateCheck() {
  TKelCalcDM* dm = KelCalcDM();
  if (!dm || !fPrefs.UpdateCheck || !IsUpdateCheckDue(fPrefs.LastUpdate, KelNow())) return;
  // Nothing waits for it: the window stays in use while the check runs. Like any failed
  // weekly check, one without its module says nothing.
  dm->CheckForUpdatesInBackground(fPrefs, this, [this](const TKelUpdateOutcome& outcome) {
    const auto* updates = KelModule<IKelUpdateModule>(nullptr);
    if (!updates || !updates->IsNewerVersion(outcome)) return;
    // Shown from a clean stack, not from inside the network's notification.
    QTimer::singleShot(0, this, [this, outcome] { ShowNewerVersion(outcome); });
  });
}

void TKelCalcForm::ShowNewerVersion(const TKelUpdateOutcome& outcome) {
  // Not over a dialog the user is busy with: once it is closed.
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(500, this, [this, outcome] { ShowNewerVersion(outcome); });
    return;
  }
  TKelCalcDM* dm = KelCalcDM();
  const auto* updates = KelModule<IKelUpdateModule>(nullptr);
  if (!dm || !updates) return;
  Guarded([&] {
    updates->ShowVersionCheck(
        this, outcome, [this, dm](QWidget* parent) { return dm->CheckForUpdates(fPrefs, parent); });
  });
}
