// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/KelCalcData.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/platform/KelKitDateTimeLocale.h"
#include "ui/platform/KelKitModules.h"
#include "ui/platform/KelKitSystem.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/update/KelProxySecret.h"

namespace {
// Set at the end of the constructor and cleared by the destructor only while it still points to
// that same object, so a module that dies after a newer one was made leaves the newer one in
// place.
TKelCalcDM* gDataModule = nullptr;
std::function<int()> gScreenHeightHook;

// The configuration holds settings only its owner should read: folders are made 0700.
void MakeFolder(const QString& folder) {
  if (FolderExists(folder)) return;
  QString path = folder;
  // With the trailing separator left on, the path part of "/home/a/.config/" would be the folder
  // itself and not "/home/a", and no parent would be made.
  DropTrailingBackslash(path);
  // Parents first, so a fresh account without ~/.config still gets its settings kept.
  const QString parent = QFileInfo(path).path();
  // The recursion stops at a folder that exists, at an empty path or at one that is its own
  // parent, as "/" is. mkdir makes one level only, so the deepest missing parent is made first.
  if (!parent.isEmpty() && parent != path && !FolderExists(parent)) MakeFolder(parent);
  ::mkdir(QFile::encodeName(path).constData(), 0700);
}
}  // namespace

// Without the update module there is no store to ask: the password lasts this session.
class TKelCalcDM::TSessionSecret final : public IKelProxySecret {
 public:
  bool Asked() const override { return false; }
  // Reported as done although nothing was asked, so that SecretStoreAnswered() does not wait and
  // goes straight to StoreAnswered(), which is false here.
  bool ReadDone() const override { return true; }
  void Ask() override {}
  // Runs the callback before returning and ignores the context object, so the caller must be ready
  // for it inside this call. The callback must not be empty.
  void WhenAnswered(QObject*, std::function<void()> answered) override { answered(); }
  bool WaitForAnswer(int) override { return true; }
  bool StoreAnswered() const override { return false; }
  QString Password() const override { return fPassword; }
  // False keeps an older file's scrambled password in place: TakeProxyPassword() drops that copy
  // for an unchanged password only when a store holds it.
  bool StoreHolds() const override { return false; }
  void SetPassword(const QString& password) override { fPassword = password; }
  bool WaitForWrites(int) override { return true; }

 private:
  QString fPassword;
};

TKelConfigSources TKelConfigSources::FromSystem() {
  TKelConfigSources s;
  s.Portable = TKelCalcDM::PortableBuild();
  s.ProgramFolder = ProgramFolderPath();
  s.AppDataFolder = AppDataFolderPath();
  // The leading colons reach the free function; without them the name would mean this struct's own
  // field.
  s.LoginName = ::LoginName();
  s.RegisteredOwner = RegisteredOwnerName();
  return s;
}

TKelConfigLocation DecideConfigLocation(const TKelConfigSources& sources) {
  TKelConfigLocation loc;
  QString programFolder = sources.ProgramFolder;
  AddTrailingBackslash(programFolder);
  if (sources.Portable) {
    loc.Folder = programFolder;
    loc.BaseName = QStringLiteral("kel");
    return loc;
  }
  // Not the program's folder for want of a home: that is no place for one user's settings.
  if (!sources.AppDataFolder.isEmpty()) {
    loc.Folder = sources.AppDataFolder;
    AddTrailingBackslash(loc.Folder);
    loc.Folder += QStringLiteral("KelVextalPro/");
  }
  // The base name is settled even when the folder stayed empty, because it is also the default
  // comment author. Login "anna" with "/home/anna/.config" gives
  // "/home/anna/.config/KelVextalPro/" and "anna", hence ".../anna.cfg"; with no login name the
  // registered owner takes its place, then "kel".
  loc.BaseName = sources.LoginName;
  if (loc.BaseName.isEmpty()) loc.BaseName = sources.RegisteredOwner;
  if (loc.BaseName.isEmpty()) loc.BaseName = QStringLiteral("kel");
  return loc;
}

bool TKelCalcDM::PortableBuild() {
#if defined(KEL_PORTABLE) && KEL_PORTABLE
  return true;
#else
  return false;
#endif
}

TKelCalcDM::TKelCalcDM(QObject* parent) : TKelCalcDM(TKelConfigSources::FromSystem(), parent) {}

// The session secret exists from the start and for the whole life of the object:
// KnownProxySecret() and ProxySecret() dereference it without a check whenever there is no
// updater.
TKelCalcDM::TKelCalcDM(const TKelConfigSources& sources, QObject* parent)
    : QObject(parent), fSessionSecret(std::make_unique<TSessionSecret>()) {
  DataModuleCreate(sources);
  gDataModule = this;
}

TKelCalcDM::~TKelCalcDM() {
  // Cleared first, so that code running during the stop and the wait below gets nullptr from
  // KelCalcDM() and not a module that is half gone.
  if (gDataModule == this) gDataModule = nullptr;
  if (fUpdater) {
    fUpdater->Stop();
    // A password handed to the store just before the end is not lost on the way.
    fUpdater->Secret().WaitForWrites(SecretWaitMs);
  }
}

void TKelCalcDM::DataModuleCreate(const TKelConfigSources& sources) {
  fPortable = sources.Portable;
  fLocation = DecideConfigLocation(sources);
  // A folder that cannot be made is not reported: reads give the defaults, and the exit
  // reports that it cannot write.
  if (!fPortable && !fLocation.Folder.isEmpty()) MakeFolder(fLocation.Folder);
  // With no folder this is an empty name, which stands for "no configuration file".
  fRegCtrl.SetFileName(fLocation.File());

  PaperCommentSettings = TKelPaperCommentSettings();
  PaperCommentSettings.Author = fLocation.BaseName;
}

QString TKelCalcDM::VersionFilePath() const {
  return fLocation.Folder.isEmpty() ? QString() : fLocation.Folder + VersionFileName;
}

// The module is looked for once: a missing one stays missing for the run.
IKelUpdater* TKelCalcDM::Updater() {
  // The flag is set before the attempt, so a failure is remembered too and its text stays in
  // fUpdateModuleError. The updater is made only with the module, so a non-null fUpdater implies a
  // non-null fUpdateModule.
  if (!fUpdateModuleTried) {
    fUpdateModuleTried = true;
    fUpdateModule = KelModule<IKelUpdateModule>(&fUpdateModuleError);
    if (fUpdateModule) fUpdater = fUpdateModule->NewUpdater(this);
  }
  return fUpdater.get();
}

IKelUpdater* TKelCalcDM::BeginUpdateCheck(TKelCalcSettings& prefs) {
  // The date of the check, kept whatever its end: a failed check waits a week too.
  prefs.LastUpdate = DateToYMDText(KelNow());
  IKelUpdater* updater = Updater();
  // A check that is already running is returned as it is, with the request and time limit it was
  // begun with. The caller gets nullptr only when there is no module, and by then the date above
  // has been changed all the same.
  if (updater && !updater->Running()) {
    TKelUpdateRequest request = fUpdateModule->RequestFor(prefs);
    request.TimeLimitMs = UpdateTimeLimitMs;
    updater->Begin(request, VersionFilePath());
  }
  return updater;
}

TKelUpdateOutcome TKelCalcDM::EndUpdateCheck(TKelUpdateResult result) {
  // Read from the file whatever the result was, so the outcome's version text does not by itself
  // prove that the fetch succeeded; the result beside it tells that.
  fWebSiteVersion =
      fUpdateModule ? fUpdateModule->ReadWebSiteVersion(VersionFilePath()) : QString();
  return {result, fWebSiteVersion};
}

TKelUpdateOutcome TKelCalcDM::CheckForUpdates(TKelCalcSettings& prefs, QWidget* parent) {
  IKelUpdater* updater = BeginUpdateCheck(prefs);
  return EndUpdateCheck(updater ? updater->WaitWithProgress(parent) : TKelUpdateResult::Failed);
}

void TKelCalcDM::CheckForUpdatesInBackground(TKelCalcSettings& prefs, QObject* context,
                                             std::function<void(const TKelUpdateOutcome&)> done) {
  IKelUpdater* updater = BeginUpdateCheck(prefs);
  // Not running here means no module, or a check that was over as soon as it began. No later
  // signal is waited for, so `done` runs before this function returns.
  if (!updater || !updater->Running()) {
    const TKelUpdateResult result = updater ? updater->Result() : TKelUpdateResult::Failed;
    if (done) done(EndUpdateCheck(result));
    return;
  }
  // EndUpdateCheck() comes before `done`, so a callback that asks WebSiteVersion() already sees
  // the version of this check. The lambda owns `done`, which outlives the caller's copy.
  updater->WhenFinished(context, [this, done = std::move(done)](TKelUpdateResult result) {
    const TKelUpdateOutcome outcome = EndUpdateCheck(result);
    if (done) done(outcome);
  });
}

IKelProxySecret& TKelCalcDM::ProxySecret() {
  // The session secret is handed out only after the module was tried and found missing, and that
  // never changes within a run. So a password set there is never left behind by a later switch to
  // the updater's keeper.
  if (IKelUpdater* updater = Updater()) return updater->Secret();
  return *fSessionSecret;
}

const IKelProxySecret& TKelCalcDM::KnownProxySecret() const {
  return fUpdater ? fUpdater->Secret() : *fSessionSecret;
}

QString TKelCalcDM::ProxyPassword() {
  // The answer to the wait is not looked at: when the time runs out, the keeper's password as it
  // stands then is returned, which may be empty.
  ProxySecret().WaitForAnswer(SecretWaitMs);
  return ProxySecret().Password();
}

void TKelCalcDM::SetProxyPassword(const QString& password) {
  ProxySecret().SetPassword(password);
}

bool TKelCalcDM::SecretStoreAnswered() {
  IKelProxySecret& secret = ProxySecret();
  if (!secret.ReadDone()) secret.WaitForAnswer(SecretWaitMs);
  return secret.StoreAnswered();
}

QString TKelCalcDM::SecretStoreNote() {
  // This call has to come before the test of fUpdater: it tries the module, and only after that
  // does a null fUpdater mean that there is none and fUpdateModuleError say why.
  IKelProxySecret& secret = ProxySecret();
  if (!fUpdater)
    return tr("%1 The proxy password is kept for this session only.").arg(fUpdateModuleError);
  if (!secret.ReadDone()) return TKelProxySecret::AskingNoteText();
  return secret.StoreAnswered() ? QString() : TKelProxySecret::NoStoreNoteText();
}

TKelCalcDM* KelCalcDM() {
  return gDataModule;
}

int StartScreenHeight(const QWidget* window) {
  if (gScreenHeightHook) return gScreenHeightHook();
  // No window, or a window without a screen, falls back to the primary screen; with no screen at
  // all the height is 0, which callers must expect.
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

void SetScreenHeightHook(std::function<int()> hook) {
  gScreenHeightHook = std::move(hook);
}
