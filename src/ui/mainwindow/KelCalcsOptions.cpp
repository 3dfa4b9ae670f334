// The options button and F10: the dialog edits a copy of the running window's settings, and
// the window applies the copy when the user accepts.
#include "ui/mainwindow/KelCalcs.h"
#include "ui/options/CalcPref.h"
#include "ui/platform/KelKitMsgs.h"

void TKelCalcForm::Options1Click() {
  const TKelCalcSettings current = CurrentPrefs();
  TKelCalcSettings prefs = current;
  // On Cancel the dialog has put the edit colours back; nothing else changed.
  if (!EditOptions(prefs, this)) return;
  if (RefuseSymbolCalcFont(prefs, current))
    ShowErrorMessage(QStringLiteral("Cannot use Symbol for Calc Font"));
  ApplyPrefs(prefs);
}
