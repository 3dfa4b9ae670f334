#include "ui/settings/KelCalcData.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/platform/KelKitSystem.h"

namespace {
TKelCalcDM* gDataModule = nullptr;
std::function<int()> gScreenHeightHook;

// The configuration holds settings only its owner should read: folders are made 0700.
void MakeFolder(const QString& folder) {
  if (FolderExists(folder)) return;
  QString path = folder;
  DropTrailingBackslash(path);
  // Parents first, so a fresh account without ~/.config still gets its settings kept.
  const QString parent = QFileInfo(path).path();
  if (!parent.isEmpty() && parent != path && !FolderExists(parent)) MakeFolder(parent);
  ::mkdir(QFile::encodeName(path).constData(), 0700);
}
}  // namespace

TKelConfigSources TKelConfigSources::FromSystem() {
  TKelConfigSources s;
  s.Portable = TKelCalcDM::PortableBuild();
  s.ProgramFolder = ProgramFolderPath();
  s.AppDataFolder = AppDataFolderPath();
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
  if (!sources.AppDataFolder.isEmpty()) {
    loc.Folder = sources.AppDataFolder;
    AddTrailingBackslash(loc.Folder);
    loc.Folder += QStringLiteral("KelVextalPro/");
  } else {
    loc.Folder = programFolder;
  }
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

TKelCalcDM::TKelCalcDM(const TKelConfigSources& sources, QObject* parent) : QObject(parent) {
  DataModuleCreate(sources);
  gDataModule = this;
}

TKelCalcDM::~TKelCalcDM() {
  if (gDataModule == this) gDataModule = nullptr;
}

void TKelCalcDM::DataModuleCreate(const TKelConfigSources& sources) {
  fPortable = sources.Portable;
  fLocation = DecideConfigLocation(sources);
  // A folder that cannot be made is not reported: reads give the defaults, and the exit
  // reports that it cannot write.
  if (!fPortable) MakeFolder(fLocation.Folder);
  fRegCtrl.SetFileName(fLocation.File());

  PaperCommentSettings = TKelPaperCommentSettings();
  PaperCommentSettings.Author = fLocation.BaseName;
}

TKelCalcDM* KelCalcDM() {
  return gDataModule;
}

int StartScreenHeight(const QWidget* window) {
  if (gScreenHeightHook) return gScreenHeightHook();
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

void SetScreenHeightHook(std::function<int()> hook) {
  gScreenHeightHook = std::move(hook);
}
