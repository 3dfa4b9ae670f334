// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <map>

#include "ui/platform/KelKitSystem.h"

#ifndef KEL_MODULES_FROM_PROGRAM
#define KEL_MODULES_FROM_PROGRAM "../lib/kelvextalpro/modules"
#endif
#ifndef KEL_MODULES_FROM_BUILD_PROGRAM
#define KEL_MODULES_FROM_BUILD_PROGRAM KEL_MODULES_FROM_PROGRAM
#endif

namespace {

std::function<QStringList()>& FoldersHook() {
  static std::function<QStringList()> hook;
  return hook;
}

// What each module file gave once loaded, by its path. A module is never unloaded: what it
// made may still be alive.
using TLoaded = std::map<std::pair<QString, int>, const void*>;
TLoaded& Loaded() {
  static TLoaded loaded;
  return loaded;
}

using TEntry = const void* (*)(int version);

}  // namespace

QStringList KelModuleFolders() {
  if (FoldersHook()) return FoldersHook()();
  // Relative to the program, so that an installed tree still finds its modules after
  // `--prefix` or a move; the build tree keeps them where an installed tree would.
  const QString program = ProgramFolderPath();
  QStringList folders;
  for (const char* relative : {KEL_MODULES_FROM_PROGRAM, KEL_MODULES_FROM_BUILD_PROGRAM}) {
    const QString folder = QDir::cleanPath(program + QLatin1String(relative));
    if (!folders.contains(folder)) folders << folder;
  }
  return folders;
}

void SetModuleFoldersHook(std::function<QStringList()> hook) {
  FoldersHook() = std::move(hook);
}

const void* KelModuleInterface(const QString& file, const char* entry, int version,
                               QString* error) {
  const QStringList folders = KelModuleFolders();
  QString path;
  for (const QString& folder : folders) {
    const QFileInfo candidate(QDir(folder).filePath(file));
    if (candidate.isFile()) {
      path = candidate.absoluteFilePath();
      break;
    }
  }
  const auto fail = [error](const QString& reason) -> const void* {
    if (error) *error = reason;
    return nullptr;
  };
  if (path.isEmpty()) {
    return fail(
        QCoreApplication::translate("KelModules", "The module %1 is missing (looked for in %2).")
            .arg(file, folders.join(QStringLiteral(", "))));
  }
  const auto key = std::make_pair(path, version);
  if (const auto it = Loaded().find(key); it != Loaded().end()) return it->second;

  QLibrary library(path);
  if (!library.load()) {
    return fail(QCoreApplication::translate("KelModules", "The module %1 could not be loaded: %2")
                    .arg(QDir::toNativeSeparators(path), library.errorString()));
  }
  const auto hand = reinterpret_cast<TEntry>(library.resolve(entry));
  const void* made = hand ? hand(version) : nullptr;
  if (!made) {
    library.unload();  // nothing of it is in use
    return fail(QCoreApplication::translate("KelModules",
                                            "The module %1 is not of this version of the program.")
                    .arg(QDir::toNativeSeparators(path)));
  }
  Loaded()[key] = made;
  return made;
}
