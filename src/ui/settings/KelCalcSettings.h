// Every setting of the configuration file's "Properties" section, with its default. The
// window holds one of these while it runs; the settings are read into it at start and
// written from it at exit. Settings that live in the engine (memory, modes, precedence)
// are copied here only around those two moments.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/engine/KelKitGlobals.h"
#include "core/text/KelKitColors.h"

class TKelIniStore;

struct TKelCalcSettings {
  bool Initial = true;
  bool PaperVisible = true;
  bool UseMemory = true;
  int64_t Memory = 0;
  bool XPButtons = true;
  bool SunkenFont = true;
  TKelColor ValueDisplayColour = KelColors::cl3DLight;
  TKelColor ValueDisplayFontColour = KelColors::clWindowText;
  TKelColor MemoryDisplayColour = KelColors::cl3DLight;
  TKelColor MemoryDisplayFontColour = KelColors::clHighlight;
  TKelColor BackPanelColour = KelColors::clGrayText;
  TKelColor FocusColour = KelColors::Rgb(255, 255, 128);
  TKelColor HotColour = KelColors::clAqua;
  std::string DispFont = "Arial";
  int32_t DispFontSize = 10;
  std::string PrinterFont = "Courier New";
  int32_t PrinterFontSize = 10;
  TKelColor Button1Colour = KelColors::clBtnFace;
  TKelColor Button1FontColour = KelColors::clBlack;
  TKelColor Button2Colour = KelColors::clInfoBk;
  TKelColor Button2FontColour = KelColors::clWindowText;
  TKelColor Button3Colour = KelColors::cl3DLight;
  TKelColor Button3FontColour = KelColors::clWindowText;
  TKelColor PaperColour = KelColors::clInfoBk;
  TKelColor PaperFontColour = KelColors::clInfoText;
  std::string PaperFont = "Arial";  // defaults to DispFont when absent
  int32_t PaperFontSize = 8;        // defaults to DispFontSize - 2 when absent
  int32_t PaperLines = 12;
  int32_t StartDisplay = 15;
  TKelColor HintColour = KelColors::clInfoBk;
  TKelColor HintFontColour = KelColors::clInfoText;
  int32_t HintState = 1;
  int32_t HintPause = 500;
  int32_t HintHidePause = 5000;
  int32_t HintShortPause = 50;
  std::string HintFont = "Tahoma";
  bool EscAsExit = true;
  bool StayOnTop = false;
  bool ACMemory = false;
  int32_t LeftPosition = 0;
  int32_t TopPosition = 0;
  int32_t MarginTop = 50;
  int32_t MarginBottom = 50;
  int32_t MarginLeft = 50;  // and right: the printed page's side margins
  bool PrefixFunctions = false;
  bool Precedence = true;
  int32_t HexBitSize = 3;
  int32_t OctBitSize = 3;
  int32_t BinBitSize = 3;
  int32_t BitSize = eb64Bits;
  int32_t BaseDisplay = bdHex;
  int32_t Spacing = psNone;
  int32_t SizeChange = pscClear;
  bool ShowFocus = true;
  bool HotTracking = true;
  bool MemoryPaper = false;
  bool UpdateCheck = false;
  std::string LastUpdate = "18991230";  // YYYYMMDD; day 0 of the date scale when never set
  bool BrowserDefault = true;
  bool UseProxy = false;
  std::string ProxyName;
  std::string ProxyUser;
  // Plain text, in memory only; the file's "Proxy Password" is always written empty. Read
  // from the file only when an older version left it there scrambled, else left as it is.
  std::string ProxyPassword;
  int32_t ProxyPort = 8080;
  int32_t ShiftBits = 1;
  // Ours, after the keys above: one trail line for an operator and the value after it, and
  // the bits panel.
  bool OperatorsSameLine = false;
  bool BitsVisible = false;
  // Where the update check fetches from instead of the built-in address; kept and written
  // back only when the file has the key.
  std::optional<std::string> UpdateURL;
};

// The key the proxy password was scrambled with in older configuration files (a build
// setting of 12 characters).
std::string ProxyScrambleKey();

// Every key of the "Properties" section in its start-up order, each falling back to its
// default when absent or unreadable (an ordinal or size out of range counts as unreadable).
// "Paper Visible" is read whatever "Initial" says; "Memory" only when "Use Memory" is on.
void ReadKelSettings(const TKelIniStore& Ini, TKelCalcSettings& Prefs);
// Every key in its exit order, "Use Last Position" among them.
void WriteKelSettings(TKelIniStore& Ini, const TKelCalcSettings& Prefs);
