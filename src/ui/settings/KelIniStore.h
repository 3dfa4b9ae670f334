// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file as the program keeps it: INI text with bracketed sections and
// "key=value" lines. The whole file is read into memory once and written back whole, so a
// failed write never leaves half a file. Section and key names compare without regard to
// case; lines the program does not know (other keys, other sections, comments, even
// garbage) are kept as they were.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/text/KelKitColors.h"
#include "core/word/KelWord.h"

class TKelIniStore {
 public:
  // Values longer than this are cut on reading, unless a reader asks for more.
  static constexpr int MaxValueLength = 2047;
  // A file larger than this is not a configuration file of ours; it reads as empty.
  static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;

  explicit TKelIniStore(const QString& fileName = QString());

  // How a file of the program's own was read: the configuration file's rules for any file
  // the program keeps beside it.
  enum class TFileRead { Read, Missing, NotRegular, TooLarge, Unreadable };
  // The file's bytes. A pipe or a device in its place is opened without waiting and not read
  // (NotRegular), and neither is a file past MaxFileSize (TooLarge); both leave Bytes empty.
  static TFileRead ReadFileBytes(const QString& fileName, QByteArray& bytes);
  // Bytes written as Save() writes the store: whole or not at all, the owner's read-only
  // marks respected, a link kept and its target written; "Unable to write to <path>".
  static bool SaveFileBytes(const QString& fileName, const QByteArray& bytes,
                            QString* error = nullptr);

  QString FileName() const { return fFileName; }
  void SetFileName(const QString& fileName) { fFileName = fileName; }

  // Reads the file into memory. A missing, unreadable or oversized file gives an empty
  // store, and so does something that is not a regular file (a pipe, a device), read
  // without waiting; returns false only when the file exists but cannot be read.
  bool Load();
  // Writes the whole store to the file through a temporary file in the same folder that
  // replaces the old one only when it is complete. A file or folder marked read-only (no
  // write bit for its owner) is left alone, whoever runs the program, and so is anything
  // but a regular file. A link stays and its target is written (made, when the link points
  // nowhere yet); an existing file keeps its mode, a new one is made 0600.
  // On failure the old file is untouched and `error` gets "Unable to write to <path>".
  bool Save(QString* error = nullptr) const;

  void LoadFromBytes(const QByteArray& bytes);
  QByteArray ToBytes() const;  // lines ended by CR LF
  void Clear();

  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;
  // The trimmed value, cut at `maxLength` characters; nothing when the key is absent. A
  // value that is not valid UTF-8 is read as Windows-1252, which older versions wrote.
  std::optional<QString> Value(const QString& section, const QString& key,
                               qsizetype maxLength = MaxValueLength) const;
  // The value's bytes up to a NUL as the file holds them, without the blanks and tabs
  // around them, undecoded and uncut: for a value that is no text.
  std::optional<QByteArray> RawValue(const QString& section, const QString& key) const;

  QString ReadString(const QString& section, const QString& key, const QString& def) const;
  // Any whole number: 0 is false, others true; anything else gives the default.
  bool ReadBool(const QString& section, const QString& key, bool def) const;
  // Decimal, or hexadecimal after "0x"/"0X"/"$"; must fit in 32 bits, else the default.
  int32_t ReadInteger(const QString& section, const QString& key, int32_t def) const;
  // A signed 64-bit decimal number, else the default.
  // A signed decimal of 64 bits, as older files hold, or with Wide of up to 128 bits.
  TKelWord ReadWord(const QString& section, const QString& key, TKelWord def,
                    bool Wide = false) const;
  // An identifier ("clBtnFace") or a number, else the default.
  TKelColor ReadColor(const QString& section, const QString& key, TKelColor def) const;

  // Replaces the key's line where it stands or adds one at the end of its section (the
  // section is added at the end of the file when missing).
  void WriteString(const QString& section, const QString& key, const QString& value);
  void WriteBool(const QString& section, const QString& key, bool value);
  void WriteInteger(const QString& section, const QString& key, int32_t value);
  void WriteWord(const QString& section, const QString& key, TKelWord value);
  void WriteColor(const QString& section, const QString& key, TKelColor value);

  void EraseSection(const QString& section);
  void DeleteKey(const QString& section, const QString& key);

  // A list kept as keys "H0", "H1" ... : read until the first missing or empty key or
  // `maxCount` entries; written by replacing the whole section's contents in place.
  QStringList ReadList(const QString& section, int maxCount = 10) const;
  void WriteList(const QString& section, const QStringList& list, int maxCount = 10);

 private:
  struct TLine {
    QByteArray Raw;  // the line as in the file, without its end
    QString Key;     // folded key name; empty for lines that are not "key=value"
  };
  struct TSection {
    QString Name;  // folded; empty for the lines before the first header
    bool HasHeader = false;
    QByteArray Header;          // the header line as in the file
    std::vector<TLine> Lines;   // header excluded
    QHash<QString, int> Index;  // first line of each key
  };

  static QString Fold(const QString& name);
  static TLine ParseLine(const QByteArray& raw);
  static void Reindex(TSection& section);
  static size_t ContentEnd(const std::vector<TLine>& lines);  // after the last non-blank line
  void Rebuild();
  int FindSection(const QString& section) const;
  TSection& SectionFor(const QString& section);

  QString fFileName;
  std::vector<TSection> fSections;
  QHash<QString, int> fSectionIndex;  // first section of each name
};
