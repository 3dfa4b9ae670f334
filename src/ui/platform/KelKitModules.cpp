// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitModules.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <optional>
#include <tuple>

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
using TLoaded = std::map<std::tuple<QString, QByteArray, int>, const void*>;
TLoaded& Loaded() {
  static TLoaded loaded;
  return loaded;
}

using TEntry = const void* (*)(int version);

// A regular file opened without waiting (a pipe or device in its place is not read), or -1.
int OpenRegular(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

struct TKelModuleRecord {
  qint64 Size = 0;
  QByteArray Sha256;  // in hexadecimal
};

// The record of `file` in the folder's record file, if it has one.
std::optional<TKelModuleRecord> RecordOf(const QString& folder, const QString& file) {
  const int fd = OpenRegular(QDir(folder).filePath(QString::fromLatin1(KelModuleRecordFile)));
  if (fd < 0) return std::nullopt;
  QByteArray text(4096, '\0');  // a few lines; anything longer is not ours
  ssize_t n;
  while ((n = ::read(fd, text.data(), text.size())) < 0 && errno == EINTR) {
  }
  ::close(fd);
  if (n <= 0) return std::nullopt;
  text.truncate(n);
  for (const QByteArray& line : text.split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    bool sized = false;
    if (fields.size() == 3 && fields[0] == QFile::encodeName(file)) {
      TKelModuleRecord record{fields[1].toLongLong(&sized), fields[2].toLower()};
      if (sized && record.Sha256.size() == 64) return record;
    }
  }
  return std::nullopt;
}

// Whether the file is the module the record describes, byte for byte. The dynamic loader maps
// a library's segments as its headers say, and touching a part the file no longer has kills
// the process; a module that was cut short or replaced is therefore never handed to it.
QString CheckAgainstRecord(const QString& folder, const QString& file, const QString& path) {
  const std::optional<TKelModuleRecord> record = RecordOf(folder, file);
  if (!record) {
    return QCoreApplication::translate("KelModules",
                                       "no record of its size and digest was found in %1.")
        .arg(QDir::toNativeSeparators(
            QDir(folder).filePath(QString::fromLatin1(KelModuleRecordFile))));
  }
  const QString damaged = QCoreApplication::translate(
      "KelModules", "it is not the file that was installed with the program.");
  const int fd = OpenRegular(path);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size != record->Size) {
    if (fd >= 0) ::close(fd);
    return damaged;
  }
  QCryptographicHash hash(QCryptographicHash::Sha256);
  QByteArray chunk(1 << 16, '\0');
  qint64 read = 0;
  for (ssize_t n; (n = ::read(fd, chunk.data(), chunk.size())) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    hash.addData(QByteArrayView(chunk.constData(), n));
    read += n;
  }
  ::close(fd);
  return read == record->Size && hash.result().toHex() == record->Sha256 ? QString() : damaged;
}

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
  QString path, folder;
  for (const QString& f : folders) {
    const QFileInfo candidate(QDir(f).filePath(file));
    if (candidate.isFile()) {
      path = candidate.absoluteFilePath();
      folder = f;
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
  const auto key = std::make_tuple(path, QByteArray(entry), version);
  if (const auto it = Loaded().find(key); it != Loaded().end()) return it->second;

  const auto cannot = [&](const QString& reason) {
    return fail(QCoreApplication::translate("KelModules", "The module %1 cannot be loaded: %2")
                    .arg(QDir::toNativeSeparators(path), reason));
  };
  if (const QString reason = CheckAgainstRecord(folder, file, path); !reason.isEmpty())
    return cannot(reason);
  // This file and no other: the toolkit's library loader would try variants of the name
  // first (on some processors a haswell/ subfolder), and what it finds there would run.
  void* library = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return cannot(QString::fromLocal8Bit(::dlerror()));
  const auto hand = reinterpret_cast<TEntry>(::dlsym(library, entry));
  const void* made = hand ? hand(version) : nullptr;
  if (!made) {
    ::dlclose(library);  // nothing of it is in use
    return fail(QCoreApplication::translate("KelModules",
                                            "The module %1 is not of this version of the program.")
                    .arg(QDir::toNativeSeparators(path)));
  }
  Loaded()[key] = made;
  return made;
}
