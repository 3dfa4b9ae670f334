// The window's side of the update check: the information menu's item and the weekly check
// after the window is shown. The check itself is the data module's.
#include <QApplication>
#include <QTimer>

#include "core/update/KelKitVersion.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitDateTimeLocale.h"
#include "ui/settings/KelCalcData.h"
#include "ui/update/VersionCheck.h"

void TKelCalcForm::UpdatesItemClick() {
  TKelCalcDM* dm = KelCalcDM();
  if (!dm) return;  // no configuration folder to fetch into
  const auto check = [this, dm](QWidget* parent) { return dm->CheckForUpdates(fPrefs, parent); };
  ShowVersionCheck(this, check(this), check);
}

void TKelCalcForm::StartupUpdateCheck() {
  TKelCalcDM* dm = KelCalcDM();
  if (!dm || !fPrefs.UpdateCheck || !IsUpdateCheckDue(fPrefs.LastUpdate, KelNow())) return;
  // Nothing waits for it: the window stays in use while the check runs.
  dm->CheckForUpdatesInBackground(fPrefs, this, [this](const TKelUpdateOutcome& outcome) {
    if (!IsNewerVersion(outcome)) return;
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
  if (!dm) return;
  Guarded([&] {
    ShowVersionCheck(this, outcome,
                     [this, dm](QWidget* parent) { return dm->CheckForUpdates(fPrefs, parent); });
  });
}
