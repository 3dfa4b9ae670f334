// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small file written whole or not at all: the bytes go into a new file beside it, which is
// then renamed over the old name. A program killed midway leaves the old file or the new one,
// never a part; a link in its place is replaced, never followed. Header-only, so that the
// modules, which do not link the window's library, write their files the same way.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>

// Name is the file's encoded path; Mode the new file's permissions (0600 when negative). No
// fsync: the callers' files are small and rewritten often, and a wait on a slow disk would hold
// the window.
inline bool KelReplaceFileWhole(const QByteArray& Name, const QByteArray& Bytes, int Mode = -1) {
  QByteArray temp = Name + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);  // 0600, in the file's folder
  if (fd < 0) return false;
  if (Mode >= 0) ::fchmod(fd, mode_t(Mode) & 07777);
  bool ok = true;
  for (qsizetype done = 0; ok && done < Bytes.size();) {
    const ssize_t n = ::write(fd, Bytes.constData() + done, size_t(Bytes.size() - done));
    if (n > 0)
      done += n;
    else if (n < 0 && errno != EINTR)
      ok = false;
  }
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.constData(), Name.constData()) == 0) return true;
  ::unlink(temp.constData());
  return false;
}
