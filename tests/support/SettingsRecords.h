// Settings records for the tests: one with every setting the options dialog edits changed,
// and the record compared as the configuration file would hold it.
#pragma once

#include <QFontDatabase>
#include <string>

#include "ui/settings/KelCalcSettings.h"
#include "ui/settings/KelIniStore.h"

// Every setting at once (the password is never written to the file and is compared alone).
inline std::string Serialized(const TKelCalcSettings& prefs) {
  TKelIniStore s;
  WriteKelSettings(s, prefs);
  return s.ToBytes().toStdString();
}

inline std::string InstalledFont(bool fixedPitch) {
  for (const QString& f : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(f) && QFontDatabase::isFixedPitch(f) == fixedPitch)
      return f.toStdString();
  return {};
}

// Every setting the dialog edits, away from its default and from both schemes.
inline void ChangeEveryEditedSetting(TKelCalcSettings& s) {
  using namespace KelColors;
  s.DispFont = "Verdana";  // named by the settings, missing on this system
  s.DispFontSize = 14;
  s.XPButtons = false;
  s.SunkenFont = false;
  s.StayOnTop = true;
  s.UseMemory = false;
  s.ValueDisplayColour = clNavy;
  s.ValueDisplayFontColour = clYellow;
  s.MemoryDisplayColour = 0x563412;  // in no list
  s.MemoryDisplayFontColour = clWhite;
  s.BackPanelColour = clTeal;
  s.FocusColour = clLime;
  s.HotColour = clFuchsia;
  s.ShowFocus = false;
  s.HotTracking = false;
  s.Button1Colour = clSilver;
  s.Button1FontColour = clMaroon;
  s.Button2Colour = clYellow;
  s.Button2FontColour = clBlue;
  s.Button3Colour = clMoneyGreen;
  s.Button3FontColour = clRed;
  s.PaperColour = clCream;
  s.PaperFontColour = clNavy;
  s.PaperFont = InstalledFont(false);
  s.PaperFontSize = 11;
  s.PaperLines = 7;
  s.PrinterFont = InstalledFont(true);
  s.PrinterFontSize = 9;
  s.MarginTop = 11;
  s.MarginBottom = 22;
  s.MarginLeft = 33;
  s.MemoryPaper = true;
  s.OperatorsSameLine = true;
  s.PaperVisible = false;
  s.StartDisplay = 5;
  s.HintState = 0;
  s.HintPause = 700;
  s.HintHidePause = 9000;
  s.HintShortPause = 0;
  s.HintColour = clWhite;
  s.HintFontColour = clPurple;
  s.HintFont = InstalledFont(true);
  s.UpdateCheck = true;
  s.BrowserDefault = false;
  s.UseProxy = true;
  s.ProxyName = "proxy.example";
  s.ProxyUser = "ann";
  s.ProxyPassword = "s3cret";
  s.ProxyPort = 3128;
  s.ACMemory = true;
  s.EscAsExit = false;
  s.PrefixFunctions = true;
  s.Precedence = false;
}

inline TKelCalcSettings EveryEditedSettingChanged() {
  TKelCalcSettings s;
  ChangeEveryEditedSetting(s);
  return s;
}
