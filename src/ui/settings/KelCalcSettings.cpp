#include "ui/settings/KelCalcSettings.h"

#include "core/text/KelKitDateTime.h"
#include "ui/platform/KelKitSystem.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"

namespace {
// Reads and writes one section by key, so each key below is one line.
class TSection {
 public:
  TSection(const TKelIniStore& ini) : fIni(&ini) {}
  TSection(TKelIniStore& ini) : fIni(&ini), fOut(&ini) {}

  bool Bool(const char* key, bool def) const { return fIni->ReadBool(P(), key, def); }
  int32_t Int(const char* key, int32_t def) const { return fIni->ReadInteger(P(), key, def); }
  // Values the program itself never sets fall back to the default.
  int32_t Int(const char* key, int32_t def, int32_t min, int32_t max) const {
    const int32_t v = Int(key, def);
    return v < min || v > max ? def : v;
  }
  int64_t Int64(const char* key, int64_t def) const { return fIni->ReadInt64(P(), key, def); }
  TKelColor Color(const char* key, TKelColor def) const { return fIni->ReadColor(P(), key, def); }
  std::string Text(const char* key, const std::string& def) const {
    return fIni->ReadString(P(), key, QString::fromStdString(def)).toStdString();
  }

  void Put(const char* key, bool v) { fOut->WriteBool(P(), key, v); }
  void Put(const char* key, int32_t v) { fOut->WriteInteger(P(), key, v); }
  void Put(const char* key, int64_t v) { fOut->WriteInt64(P(), key, v); }
  void PutColor(const char* key, TKelColor v) { fOut->WriteColor(P(), key, v); }
  void Put(const char* key, const std::string& v) {
    fOut->WriteString(P(), key, QString::fromStdString(v));
  }

 private:
  static const QString& P() { return TKelCalcDM::PropertiesSection; }
  const TKelIniStore* fIni;
  TKelIniStore* fOut = nullptr;
};

// "YYYYMMDD" as a date, written back in its own form ("20240305xyz" is 5 March 2024);
// a text that is not a date keeps the default.
std::string ReadYMD(const TSection& s, const char* key, const std::string& def) {
  try {
    return DateToYMDText(YMDTextToDate(s.Text(key, def)));
  } catch (const EKelDateError&) {
    return def;
  }
}

// Unscrambled bytes are the password's text: UTF-8, or the one-byte code page of the files
// older versions wrote.
std::string UnscrambledPassword(const QByteArray& scrambled) {
  const QByteArray plain =
      QByteArray::fromStdString(XorWithKeyText(scrambled.toStdString(), ProxyScrambleKey()));
  const QString utf8 = QString::fromUtf8(plain);
  return (utf8.toUtf8() == plain ? utf8 : QString::fromLatin1(plain)).toStdString();
}
}  // namespace

std::string ProxyScrambleKey() {
  return KEL_PROXY_SCRAMBLE_KEY;
}

void ReadKelSettings(const TKelIniStore& Ini, TKelCalcSettings& Prefs) {
  const TSection s(Ini);
  const TKelCalcSettings d;  // the defaults
  TKelCalcSettings& p = Prefs;
  p.Initial = s.Bool("Initial", d.Initial);
  p.PaperVisible = s.Bool("Paper Visible", d.PaperVisible);
  p.UseMemory = s.Bool("Use Memory", d.UseMemory);
  p.Memory = p.UseMemory ? s.Int64("Memory", d.Memory) : d.Memory;
  p.XPButtons = s.Bool("XP Buttons", d.XPButtons);
  p.SunkenFont = s.Bool("Sunken Font", d.SunkenFont);
  p.ValueDisplayColour = s.Color("ValueDisplayColour", d.ValueDisplayColour);
  p.ValueDisplayFontColour = s.Color("ValueDisplayFontColour", d.ValueDisplayFontColour);
  p.MemoryDisplayColour = s.Color("MemoryDisplayColour", d.MemoryDisplayColour);
  p.MemoryDisplayFontColour = s.Color("MemoryDisplayFontColour", d.MemoryDisplayFontColour);
  p.BackPanelColour = s.Color("BackPanelColour", d.BackPanelColour);
  p.FocusColour = s.Color("FocusColour", d.FocusColour);
  p.HotColour = s.Color("HotColour", d.HotColour);
  p.DispFont = s.Text("DispFont", d.DispFont);
  p.DispFontSize = s.Int("DispFontSize", d.DispFontSize, 0, 100);
  p.PrinterFont = s.Text("Printer Font", d.PrinterFont);
  p.PrinterFontSize = s.Int("Printer FontSize", d.PrinterFontSize, 0, 100);
  p.Button1Colour = s.Color("Button1Colour", d.Button1Colour);
  p.Button1FontColour = s.Color("Button1FontColour", d.Button1FontColour);
  p.Button2Colour = s.Color("Button2Colour", d.Button2Colour);
  p.Button2FontColour = s.Color("Button2FontColour", d.Button2FontColour);
  p.Button3Colour = s.Color("Button3Colour", d.Button3Colour);
  p.Button3FontColour = s.Color("Button3FontColour", d.Button3FontColour);
  p.PaperColour = s.Color("PaperColour", d.PaperColour);
  p.PaperFontColour = s.Color("PaperFontColour", d.PaperFontColour);
  p.PaperFont = s.Text("PaperFont", p.DispFont);
  // A size below 0 would be no size at all: "DispFontSize" 0 or 1 leaves the paper at 0.
  p.PaperFontSize = s.Int("PaperFontSize", std::max(0, p.DispFontSize - 2), 0, 100);
  p.PaperLines = s.Int("PaperLines", d.PaperLines, 0, 100);
  p.StartDisplay = s.Int("Start Display", d.StartDisplay);
  p.HintColour = s.Color("Hint Colour", d.HintColour);
  p.HintFontColour = s.Color("Hint Font Colour", d.HintFontColour);
  p.HintState = s.Int("Hint State", d.HintState);
  p.HintPause = s.Int("Hint Pause", d.HintPause);
  p.HintHidePause = s.Int("Hint Hide Pause", d.HintHidePause);
  p.HintShortPause = s.Int("Hint Short Pause", d.HintShortPause);
  p.HintFont = s.Text("Hint Font", d.HintFont);
  p.EscAsExit = s.Bool("Esc as Exit", d.EscAsExit);
  p.StayOnTop = s.Bool("Stay On Top", d.StayOnTop);
  p.ACMemory = s.Bool("AC Memory", d.ACMemory);
  p.LeftPosition = s.Int("Left Position", d.LeftPosition);
  p.TopPosition = s.Int("Top Position", d.TopPosition);
  p.MarginTop = s.Int("Margin Top", d.MarginTop);
  p.MarginBottom = s.Int("Margin Bottom", d.MarginBottom);
  p.MarginLeft = s.Int("Margin Left", d.MarginLeft);
  p.PrefixFunctions = s.Bool("Prefix Functions", d.PrefixFunctions);
  p.Precedence = s.Bool("Precedence", d.Precedence);
  p.HexBitSize = s.Int("Hex BitSize", d.HexBitSize);
  p.OctBitSize = s.Int("Oct BitSize", d.OctBitSize);
  p.BinBitSize = s.Int("Bin BitSize", d.BinBitSize);
  p.BitSize = s.Int("BitSize", d.BitSize, eb8Bits, eb64Bits);
  p.BaseDisplay = s.Int("BaseDisplay", d.BaseDisplay, bdBin, bdOct);
  p.Spacing = s.Int("Spacing", d.Spacing, psNone, psDWord);
  p.SizeChange = s.Int("SizeChange", d.SizeChange, pscClear, pscExtend);
  p.ShowFocus = s.Bool("Show Focus", d.ShowFocus);
  p.HotTracking = s.Bool("Hot Tracking", d.HotTracking);
  p.MemoryPaper = s.Bool("Memory Paper", d.MemoryPaper);
  p.UpdateCheck = s.Bool("Update Check", d.UpdateCheck);
  p.LastUpdate = ReadYMD(s, "Last Update", d.LastUpdate);
  p.BrowserDefault = s.Bool("Browser Default", d.BrowserDefault);
  p.UseProxy = s.Bool("UseProxy", d.UseProxy);
  p.ProxyName = s.Text("Proxy Name", d.ProxyName);
  p.ProxyUser = s.Text("Proxy User", d.ProxyUser);
  if (const auto scrambled = Ini.RawValue(TKelCalcDM::PropertiesSection, "Proxy Password");
      scrambled && !scrambled->isEmpty())
    p.ProxyPassword = UnscrambledPassword(*scrambled);
  p.ProxyPort = s.Int("Proxy Port", d.ProxyPort);
  p.ShiftBits = s.Int("Shift Bits", d.ShiftBits, 1, 64);
  p.OperatorsSameLine = s.Bool("Operators Same Line", d.OperatorsSameLine);
  p.BitsVisible = s.Bool("Bits Visible", d.BitsVisible);
  p.UpdateURL = Ini.ValueExists(TKelCalcDM::PropertiesSection, "Update URL")
                    ? std::optional(s.Text("Update URL", {}))
                    : std::nullopt;
}

void WriteKelSettings(TKelIniStore& Ini, const TKelCalcSettings& Prefs) {
  TSection s(Ini);
  const TKelCalcSettings& p = Prefs;
  s.Put("Initial", p.Initial);
  s.Put("Use Memory", p.UseMemory);
  s.Put("Paper Visible", p.PaperVisible);
  s.Put("Memory", p.Memory);
  s.Put("XP Buttons", p.XPButtons);
  s.Put("Sunken Font", p.SunkenFont);
  s.PutColor("ValueDisplayColour", p.ValueDisplayColour);
  s.PutColor("ValueDisplayFontColour", p.ValueDisplayFontColour);
  s.PutColor("MemoryDisplayColour", p.MemoryDisplayColour);
  s.PutColor("MemoryDisplayFontColour", p.MemoryDisplayFontColour);
  s.PutColor("BackPanelColour", p.BackPanelColour);
  s.PutColor("FocusColour", p.FocusColour);
  s.PutColor("HotColour", p.HotColour);
  s.PutColor("Button1Colour", p.Button1Colour);
  s.PutColor("Button1FontColour", p.Button1FontColour);
  s.PutColor("Button2Colour", p.Button2Colour);
  s.PutColor("Button2FontColour", p.Button2FontColour);
  s.PutColor("Button3Colour", p.Button3Colour);
  s.PutColor("Button3FontColour", p.Button3FontColour);
  s.Put("DispFont", p.DispFont);
  s.Put("DispFontSize", p.DispFontSize);
  s.Put("Printer Font", p.PrinterFont);
  s.Put("Printer FontSize", p.PrinterFontSize);
  s.PutColor("PaperColour", p.PaperColour);
  s.PutColor("PaperFontColour", p.PaperFontColour);
  s.Put("PaperFont", p.PaperFont);
  s.Put("PaperFontSize", p.PaperFontSize);
  s.Put("PaperLines", p.PaperLines);
  s.Put("Start Display", p.StartDisplay);
  s.PutColor("Hint Colour", p.HintColour);
  s.PutColor("Hint Font Colour", p.HintFontColour);
  s.Put("Hint State", p.HintState);
  s.Put("Hint Pause", p.HintPause);
  s.Put("Hint Hide Pause", p.HintHidePause);
  s.Put("Hint Short Pause", p.HintShortPause);
  s.Put("Hint Font", p.HintFont);
  s.Put("Esc as Exit", p.EscAsExit);
  s.Put("Stay On Top", p.StayOnTop);
  s.Put("AC Memory", p.ACMemory);
  s.Put("Use Last Position", true);  // never read: the window always starts there
  s.Put("Left Position", p.LeftPosition);
  s.Put("Top Position", p.TopPosition);
  s.Put("Margin Top", p.MarginTop);
  s.Put("Margin Bottom", p.MarginBottom);
  s.Put("Margin Left", p.MarginLeft);
  s.Put("Prefix Functions", p.PrefixFunctions);
  s.Put("Precedence", p.Precedence);
  s.Put("Show Focus", p.ShowFocus);
  s.Put("Hot Tracking", p.HotTracking);
  s.Put("Memory Paper", p.MemoryPaper);
  s.Put("Hex BitSize", p.HexBitSize);
  s.Put("Oct BitSize", p.OctBitSize);
  s.Put("Bin BitSize", p.BinBitSize);
  s.Put("BitSize", p.BitSize);
  s.Put("BaseDisplay", p.BaseDisplay);
  s.Put("Spacing", p.Spacing);
  s.Put("SizeChange", p.SizeChange);
  s.Put("Update Check", p.UpdateCheck);
  s.Put("Last Update", p.LastUpdate);
  s.Put("Browser Default", p.BrowserDefault);
  s.Put("UseProxy", p.UseProxy);
  s.Put("Proxy Name", p.ProxyName);
  s.Put("Proxy User", p.ProxyUser);
  s.Put("Proxy Password", std::string());  // the password lives in the secret store
  s.Put("Proxy Port", p.ProxyPort);
  s.Put("Shift Bits", p.ShiftBits);
  s.Put("Operators Same Line", p.OperatorsSameLine);
  s.Put("Bits Visible", p.BitsVisible);
  if (p.UpdateURL) s.Put("Update URL", *p.UpdateURL);
}
