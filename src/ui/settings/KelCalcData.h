// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The data module: created before the main window and alive for the whole run. It decides
// where the configuration file lives, holds the INI store pointed at it, and keeps the
// paper comments the user entered during this run.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "ui/settings/KelIniStore.h"
#include "ui/update/KelUpdateModule.h"

struct TKelCalcSettings;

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
  QString Folder;    // ending in "/"; empty when there is nowhere to keep the settings
  QString BaseName;  // file name without ".cfg"; also the default comment author
  QString File() const {
    return Folder.isEmpty() ? QString() : Folder + BaseName + QStringLiteral(".cfg");
  }
};

// The location rules alone: portable "kel.cfg" beside the program, else
// <app data>/KelVextalPro/<login name>.cfg, with the owner name and "kel" as fallbacks.
// Without an app data folder (no home at all) there is no file: the settings of such a run
// are the defaults and are not kept.
TKelConfigLocation DecideConfigLocation(const TKelConfigSources& sources);

class TKelCalcDM : public QObject {
  Q_OBJECT

 public:
  // The section names of the configuration file.
  static inline const QString PropertiesSection = QStringLiteral("Properties");
  static inline const QString MRUSection = QStringLiteral("KelCalcForm.MRUList");
  static constexpr int MRUMaxEntries = 10;
  // What the exit says when there is no configuration file to write: the English text, and
  // the one in the user's language.
  static constexpr const char* NoHomeMessage =
      QT_TRANSLATE_NOOP("TKelCalcDM", "Unable to keep the settings: no home folder was found");
  static QString NoHomeText() { return tr(NoHomeMessage); }

  explicit TKelCalcDM(QObject* parent = nullptr);  // from the system
  explicit TKelCalcDM(const TKelConfigSources& sources, QObject* parent = nullptr);
  ~TKelCalcDM() override;

  QString ConfigFolder() const { return fLocation.Folder; }
  QString ConfigBaseName() const { return fLocation.BaseName; }
  QString ConfigFile() const { return fLocation.File(); }
  // The expression line's last expressions, in a file of their own beside the configuration
  // file (which keeps its own keys); empty when there is no configuration folder.
  QString ExpressionHistoryFile() const {
    return fLocation.Folder.isEmpty()
               ? QString()
               : fLocation.Folder + fLocation.BaseName + QStringLiteral("-expressions.txt");
  }
  bool Portable() const { return fPortable; }
  static bool PortableBuild();  // the edition this program was built as

  TKelIniStore& RegCtrl() { return fRegCtrl; }
  TKelPaperCommentSettings PaperCommentSettings;

  // ---- update check (ui/update, a module loaded when first used) ----
  // One check: the version file fetched into the configuration folder under a modal
  // progress dialog over `parent` (Cancel, time limit), then the website version text read
  // from it. "Last Update" in `prefs` becomes today whether or not the fetch succeeded. A
  // check already running in the background is waited for instead of a second one. Without
  // the update module it fails at once (UpdateModuleError() says why).
  TKelUpdateOutcome CheckForUpdates(TKelCalcSettings& prefs, QWidget* parent = nullptr);
  // The same without a dialog and without waiting: `done` runs when it ends, unless
  // `context` is gone by then.
  void CheckForUpdatesInBackground(TKelCalcSettings& prefs, QObject* context,
                                   std::function<void(const TKelUpdateOutcome&)> done);
  QString WebSiteVersion() const { return fWebSiteVersion; }  // of the last check
  QString VersionFilePath() const;
  int UpdateTimeLimitMs = TKelUpdateRequest::DefaultTimeLimitMs;
  // Why the update module is not there; empty while it is, or before it was first needed.
  QString UpdateModuleError() const { return fUpdateModuleError; }

  // The proxy password's keeper: the secret store is asked when it is first needed. Reaching
  // it loads the update module; without the module the password lasts the session only.
  IKelProxySecret& ProxySecret();
  // The keeper as far as it exists now, loading nothing for it: its password is empty until
  // one is set or read.
  const IKelProxySecret& KnownProxySecret() const;
  // The password, asking the store first when it was not asked yet (waits at most
  // SecretWaitMs), and whether the store answered (the same wait).
  QString ProxyPassword();
  bool SecretStoreAnswered();
  // The Updates tab's line as things stand, without waiting: empty when the store answered,
  // a line while it was not heard from yet, or why there is none.
  QString SecretStoreNote();
  // Kept for this run and handed to the store without waiting (an empty one is removed).
  void SetProxyPassword(const QString& password);
  // The most any wait on the store takes, the end of the program's for a password on its way
  // there included: a store that does not answer holds neither the window nor a logout. The
  // windows never wait: they learn the store's answer when it comes (a locked keyring's
  // unlock prompt may take the user a while).
  int SecretWaitMs = 2000;

 private:
  class TSessionSecret;
  void DataModuleCreate(const TKelConfigSources& sources);
  IKelUpdater* Updater();
  IKelUpdater* BeginUpdateCheck(TKelCalcSettings& prefs);
  TKelUpdateOutcome EndUpdateCheck(TKelUpdateResult result);

  bool fPortable = false;
  TKelConfigLocation fLocation;
  TKelIniStore fRegCtrl;
  const IKelUpdateModule* fUpdateModule = nullptr;
  std::unique_ptr<IKelUpdater> fUpdater;  // once the update module was needed
  bool fUpdateModuleTried = false;
  QString fUpdateModuleError;
  std::unique_ptr<TSessionSecret> fSessionSecret;  // the password without the module
  QString fWebSiteVersion;
};

// The one data module of the run, or nullptr when none exists.
TKelCalcDM* KelCalcDM();

class QWidget;
// The height in pixels of the screen `window` is on (the primary screen before it is shown),
// which decides whether the paper trail starts shown on the first run. Tests may fix it; an
// empty function asks the screen again.
int StartScreenHeight(const QWidget* window);
void SetScreenHeightHook(std::function<int()> hook);
