// The data module: created before the main window and alive for the whole run. It decides
// where the configuration file lives, holds the INI store pointed at it, and keeps the
// paper comments the user entered during this run.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "ui/settings/KelIniStore.h"

// What the paper comments dialog shows next; forgotten at exit.
struct TKelPaperCommentSettings {
  bool IncludeTitle = true;
  QString Title;
  bool IncludeAuthor = true;
  QString Author;     // the configuration base name at start
  int TimeStamp = 0;  // 0 none, 1 date only, 2 date and time
};

// The facts the configuration location is decided from. FromSystem() asks the system;
// tests fill one in themselves.
struct TKelConfigSources {
  bool Portable = false;
  QString ProgramFolder;    // ending in "/"
  QString AppDataFolder;    // $XDG_CONFIG_HOME or ~/.config; may be empty
  QString LoginName;        // may be empty
  QString RegisteredOwner;  // may be empty
  static TKelConfigSources FromSystem();
};

struct TKelConfigLocation {
  QString Folder;    // ending in "/"
  QString BaseName;  // file name without ".cfg"; also the default comment author
  QString File() const { return Folder + BaseName + QStringLiteral(".cfg"); }
};

// The location rules alone: portable "kel.cfg" beside the program, else
// <app data>/KelVextalPro/<login name>.cfg, with the owner name and "kel" as fallbacks.
TKelConfigLocation DecideConfigLocation(const TKelConfigSources& sources);

class TKelCalcDM : public QObject {
  Q_OBJECT

 public:
  // The section names of the configuration file.
  static inline const QString PropertiesSection = QStringLiteral("Properties");
  static inline const QString MRUSection = QStringLiteral("KelCalcForm.MRUList");
  static constexpr int MRUMaxEntries = 10;

  explicit TKelCalcDM(QObject* parent = nullptr);  // from the system
  explicit TKelCalcDM(const TKelConfigSources& sources, QObject* parent = nullptr);
  ~TKelCalcDM() override;

  QString ConfigFolder() const { return fLocation.Folder; }
  QString ConfigBaseName() const { return fLocation.BaseName; }
  QString ConfigFile() const { return fLocation.File(); }
  bool Portable() const { return fPortable; }
  static bool PortableBuild();  // the edition this program was built as

  TKelIniStore& RegCtrl() { return fRegCtrl; }
  TKelPaperCommentSettings PaperCommentSettings;

 private:
  void DataModuleCreate(const TKelConfigSources& sources);

  bool fPortable = false;
  TKelConfigLocation fLocation;
  TKelIniStore fRegCtrl;
};

// The one data module of the run, or nullptr when none exists.
TKelCalcDM* KelCalcDM();

class QWidget;
// The height in pixels of the screen `window` is on (the primary screen before it is shown),
// which decides whether the paper trail starts shown on the first run. Tests may fix it; an
// empty function asks the screen again.
int StartScreenHeight(const QWidget* window);
void SetScreenHeightHook(std::function<int()> hook);
