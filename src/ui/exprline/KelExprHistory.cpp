// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exprline/KelExprHistory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>

#include "ui/platform/KelKitFileReplace.h"
#include "ui/platform/KelKitTextLines.h"

namespace {
bool Fits(const QString& e) {
  return !e.trimmed().isEmpty() && e.size() <= TKelExprHistory::MaxEntryLength;
}
// One line of the file each: a pasted line break or control code is a blank, as it is to
// the language.
QString OneLine(const QString& e) {
  return ControlsAsBlanks(LineBreaksAsBlanks(e));
}
}  // namespace

void TKelExprHistory::SetEntries(const QStringList& entries) {
  fEntries.clear();
  // From the newest back, so that the newest copy of an entry is the one kept.
  for (qsizetype i = entries.size() - 1; i >= 0 && fEntries.size() < MaxEntries; --i) {
    const QString e = OneLine(entries[i]);
    if (Fits(e) && !fEntries.contains(e)) fEntries.prepend(e);
  }
  EndWalk();
}

void TKelExprHistory::Add(const QString& expression) {
  EndWalk();
  const QString e = OneLine(expression);
  if (!Fits(e)) return;
  fEntries.removeAll(e);
  fEntries.append(e);
  while (fEntries.size() > MaxEntries) fEntries.removeFirst();
}

std::optional<QString> TKelExprHistory::Older(const QString& current) {
  int from = fAt;
  if (!Walking()) {
    fPrefix = current;
    from = int(fEntries.size());
  }
  for (int i = from - 1; i >= 0; --i) {
    const QString& e = fEntries[i];
    if (e.startsWith(fPrefix) && e != fPrefix) {
      fAt = i;
      return e;
    }
  }
  return std::nullopt;
}

std::optional<QString> TKelExprHistory::Newer() {
  if (!Walking()) return std::nullopt;
  for (int i = fAt + 1; i < int(fEntries.size()); ++i) {
    const QString& e = fEntries[i];
    if (e.startsWith(fPrefix) && e != fPrefix) {
      fAt = i;
      return e;
    }
  }
  EndWalk();
  return fPrefix;
}

// ---- the file ---------------------------------------------------------------------------

QStringList TKelExprHistory::ReadFile(const QString& path) {
  if (path.isEmpty()) return {};
  // Not through a link, and never waiting on a pipe for a writer.
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st;
  QFile file;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MaxFileSize ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {};
  }
  // One byte past the limit at most: a file that grows while it is read proves nothing.
  const QByteArray bytes = file.read(MaxFileSize + 1);
  if (bytes.size() > MaxFileSize) return {};
  return FromBytes(bytes);
}

QStringList TKelExprHistory::FromBytes(const QByteArray& bytes) {
  QStringList entries;
  const QByteArrayView all(bytes);
  for (qsizetype from = 0; from < all.size();) {
    qsizetype end = all.indexOf('\n', from);
    if (end < 0) end = all.size();
    QByteArrayView line = all.sliced(from, end - from);
    from = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty() || line.contains('\0')) continue;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(line);
    if (utf8.hasError()) continue;
    entries << text;
  }
  TKelExprHistory h;
  h.SetEntries(entries);
  return h.Entries();
}

QByteArray TKelExprHistory::ToBytes(const QStringList& entries) {
  QByteArray bytes;
  for (const QString& e : entries) bytes += OneLine(e).toUtf8() + '\n';
  return bytes;
}

bool TKelExprHistory::WriteFile(const QString& path, const QStringList& entries) {
  if (path.isEmpty()) return false;
  const QByteArray name = QFile::encodeName(path);
  struct stat st;
  const bool exists = ::lstat(name.constData(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
  // A file or folder the user made read-only stays as it is, whoever runs the program.
  if (exists && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)) return false;
  const QFileInfo folder(QFileInfo(path).absolutePath());
  if (!folder.isDir() || !(folder.permissions() & QFileDevice::WriteOwner)) return false;

  // The file keeps the permissions it had; a killed program leaves the old list or the new.
  return KelReplaceFileWhole(name, ToBytes(entries),
                             exists && S_ISREG(st.st_mode) ? int(st.st_mode & 07777) : -1);
}

bool TKelExprHistory::AddToFile(const QString& path, const QString& expression) {
  TKelExprHistory h;
  h.SetEntries(ReadFile(path));
  h.Add(expression);
  return WriteFile(path, h.Entries());
}
