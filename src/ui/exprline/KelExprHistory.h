// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression line's last expressions: Up and Down walk through them as a shell's history
// search does (after some typed text only through those that begin with it), and they are
// kept across runs in a file of their own, one expression a line, the oldest first.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class TKelExprHistory {
 public:
  static constexpr int MaxEntries = 50;
  // The longest expression the line takes, and so the longest entry.
  static constexpr int MaxEntryLength = 32767;

  // Oldest first, each one once, none empty.
  const QStringList& Entries() const { return fEntries; }
  // Drops empty and over-long entries and all but the newest copy of each, keeps the newest
  // MaxEntries; ends a walk.
  void SetEntries(const QStringList& entries);
  // As the newest entry (an entry already there moves up); ends a walk.
  void Add(const QString& expression);

  // One step older or newer from what the line shows, `current`. The first step of a walk
  // takes `current` as the text every entry shown must begin with (and differ from); a step
  // newer than the newest match gives that text back and ends the walk. Nothing where there
  // is no step to take.
  std::optional<QString> Older(const QString& current);
  std::optional<QString> Newer();
  // The text was edited: the next step begins a new walk.
  void EndWalk() { fAt = -1; }
  bool Walking() const { return fAt >= 0; }

  // ---- the file -------------------------------------------------------------------------
  // A file larger than this is not one of ours: it reads as no entries.
  static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;
  // The entries a file holds. A missing, unreadable, oversized file, a link or anything but
  // a regular file (a pipe is opened without waiting) reads as none; a line that is not
  // UTF-8 or holds a NUL is left out, control characters become blanks.
  static QStringList ReadFile(const QString& path);
  // The same from the file's bytes, and the bytes a file of `entries` holds (UTF-8, each
  // ended by LF, line breaks in an entry made blanks).
  static QStringList FromBytes(const QByteArray& bytes);
  static QByteArray ToBytes(const QStringList& entries);
  // Writes `entries` (ToBytes) to a new file beside `path` and renames it over the
  // name only when it is complete, so the file is the old one or the new one, whole; a link
  // in its place is replaced, never followed. Nothing is written over something that is no
  // regular file or link, nor into a file or folder without its owner's write bit.
  static bool WriteFile(const QString& path, const QStringList& entries);
  // `expression` added to what the file holds now (another copy of the program may have
  // written it meanwhile), written back. False when the file could not be written.
  static bool AddToFile(const QString& path, const QString& expression);

 private:
  QStringList fEntries;
  int fAt = -1;  // the entry shown during a walk; -1 outside one
  QString fPrefix;
};
