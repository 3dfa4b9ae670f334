// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/KelIniStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "core/text/KelKitDigits.h"

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

QByteArray TrimBlanks(const QByteArray& b) {
  qsizetype from = 0, to = b.size();
  while (from < to && IsBlank(b[from])) ++from;
  while (to > from && IsBlank(b[to - 1])) --to;
  return b.mid(from, to - from);
}

// A line ends at a NUL for a reader, as it would for any reader of C strings.
QByteArray BeforeNul(const QByteArray& b) {
  const qsizetype nul = b.indexOf('\0');
  return nul < 0 ? b : b.left(nul);
}

// A section header "[name]": the name, or nothing when the line is not a header.
std::optional<QByteArray> HeaderName(const QByteArray& raw) {
  const QByteArray t = TrimBlanks(BeforeNul(raw));
  if (!t.startsWith('[')) return std::nullopt;
  const qsizetype close = t.indexOf(']');
  if (close < 0) return std::nullopt;
  return TrimBlanks(t.mid(1, close - 1));
}

// Line breaks or NULs inside a name or value would split or end the line in the file and
// let a value plant keys of its own.
QString OneLine(const QString& text) {
  QString s = text;
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  s.replace(QChar(0), QLatin1Char(' '));
  return s;
}

QByteArray HeaderLine(const QString& section) {
  return "[" + OneLine(section.trimmed()).toUtf8() + "]";
}

// Windows-1252 from 0x80 to 0x9F; the other bytes are the same in Latin-1. The five bytes
// that code page leaves unassigned keep their Latin-1 control characters.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A value as text: UTF-8 when it is valid UTF-8, else the system code page older versions
// wrote in, so that no byte turns into a replacement character.
QString DecodeValue(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (!utf8.hasError()) return text;
  text.resize(bytes.size());
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    text[i] = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
  }
  return text;
}

// The program's own words (section and key names) compare in ASCII case only, whatever the
// locale or script of the text around them.
QString FoldAscii(const QString& name) {
  QString folded = name;
  for (QChar& c : folded)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
  return folded;
}

std::optional<int64_t> ParseDecimal(const QString& text, int64_t min, int64_t max) {
  bool ok = false;
  const qlonglong v = text.toLongLong(&ok, 10);
  if (!ok || v < min || v > max) return std::nullopt;
  // toLongLong accepts blanks around the digits; a value is its digits only.
  if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return std::nullopt;
  return v;
}
// Hexadecimal digits only, read as the 32-bit pattern they spell; leading zeros do not
// count against the eight digits.
std::optional<uint32_t> ParseHex32(const QString& hex) {
  if (hex.isEmpty()) return std::nullopt;
  uint64_t v = 0;
  for (const QChar c : hex) {
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9')
      d = u - u'0';
    else if (u >= u'a' && u <= u'f')
      d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
      d = u - u'A' + 10;
    if (d < 0) return std::nullopt;
    v = v * 16 + uint64_t(d);
    if (v > 0xFFFFFFFFu) return std::nullopt;
  }
  return uint32_t(v);
}
}  // namespace

TKelIniStore::TKelIniStore(const QString& fileName) : fFileName(fileName) {}

QString TKelIniStore::Fold(const QString& name) {
  return FoldAscii(name.trimmed());
}

TKelIniStore::TLine TKelIniStore::ParseLine(const QByteArray& raw) {
  TLine line{raw, {}};
  const QByteArray text = BeforeNul(raw);
  const qsizetype eq = text.indexOf('=');
  if (eq > 0) {
    const QByteArray key = TrimBlanks(text.left(eq));
    if (!key.isEmpty()) line.Key = Fold(QString::fromUtf8(key));
  }
  return line;
}

void TKelIniStore::Reindex(TSection& section) {
  section.Index.clear();
  for (int i = 0; i < int(section.Lines.size()); ++i) {
    const QString& key = section.Lines[i].Key;
    if (!key.isEmpty() && !section.Index.contains(key)) section.Index.insert(key, i);
  }
}

size_t TKelIniStore::ContentEnd(const std::vector<TLine>& lines) {
  size_t end = lines.size();
  while (end > 0 && TrimBlanks(lines[end - 1].Raw).isEmpty()) --end;
  return end;
}

void TKelIniStore::Rebuild() {
  fSectionIndex.clear();
  for (int i = 0; i < int(fSections.size()); ++i) {
    const TSection& s = fSections[i];
    if (s.HasHeader && !fSectionIndex.contains(s.Name)) fSectionIndex.insert(s.Name, i);
  }
}

void TKelIniStore::Clear() {
  fSections.clear();
  fSectionIndex.clear();
}

void TKelIniStore::LoadFromBytes(const QByteArray& bytes) {
  Clear();
  QByteArrayView data(bytes);
  while (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);  // one or more byte order marks
  // The lines before the first header.
  fSections.push_back(TSection{});
  qsizetype pos = 0;
  const qsizetype n = data.size();
  while (pos < n) {
    qsizetype end = pos;
    while (end < n && data[end] != '\n' && data[end] != '\r') ++end;
    const QByteArray raw = data.sliced(pos, end - pos).toByteArray();
    if (end < n && data[end] == '\r' && end + 1 < n && data[end + 1] == '\n')
      pos = end + 2;
    else
      pos = end + 1;
    if (auto name = HeaderName(raw)) {
      TSection s;
      s.Name = Fold(QString::fromUtf8(*name));
      s.HasHeader = true;
      s.Header = raw;
      fSections.push_back(std::move(s));
    } else {
      fSections.back().Lines.push_back(ParseLine(raw));
    }
  }
  if (fSections.front().Lines.empty()) fSections.erase(fSections.begin());
  for (TSection& s : fSections) Reindex(s);
  Rebuild();
}

QByteArray TKelIniStore::ToBytes() const {
  QByteArray out;
  for (const TSection& s : fSections) {
    if (s.HasHeader) out += s.Header + "\r\n";
    for (const TLine& l : s.Lines) out += l.Raw + "\r\n";
  }
  return out;
}

TKelIniStore::TFileRead TKelIniStore::ReadFileBytes(const QString& fileName, QByteArray& bytes) {
  bytes.clear();
  if (fileName.isEmpty()) return TFileRead::Missing;
  // Opened without waiting: a pipe or a device in the file's place has nothing of ours.
  const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return errno == ENOENT || errno == ENOTDIR ? TFileRead::Missing : TFileRead::Unreadable;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return TFileRead::NotRegular;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return TFileRead::Unreadable;
  }
  if (file.size() > MaxFileSize) return TFileRead::TooLarge;
  // Read at most one byte past the limit: the size of a special file proves nothing.
  bytes = file.read(MaxFileSize + 1);
  if (bytes.size() > MaxFileSize) {
    bytes.clear();
    return TFileRead::TooLarge;
  }
  return TFileRead::Read;
}

bool TKelIniStore::Load() {
  Clear();
  QByteArray bytes;
  const TFileRead read = ReadFileBytes(fFileName, bytes);
  if (read == TFileRead::Read) LoadFromBytes(bytes);
  // No file, or none of ours: every key is absent.
  return read != TFileRead::Unreadable;
}

bool TKelIniStore::Save(QString* error) const {
  return SaveFileBytes(fFileName, ToBytes(), error);
}

bool TKelIniStore::SaveFileBytes(const QString& fileName, const QByteArray& bytes, QString* error) {
  const auto fail = [&] {
    if (error)
      *error = QCoreApplication::translate("TKelIniStore", "Unable to write to %1").arg(fileName);
    return false;
  };
  const QFileInfo info(fileName);
  // Replacing the file by rename would get past a file the user made read-only; the
  // owner's write bit counts even for a user whom the system would let write anyway.
  if (fileName.isEmpty() || (info.exists() && (!info.isFile() || !info.isWritable() ||
                                               !(info.permissions() & QFileDevice::WriteOwner))))
    return fail();
  // The same for a folder the user made read-only.
  const QFileInfo folder(info.absolutePath());
  if (folder.isDir() && !(folder.permissions() & QFileDevice::WriteOwner)) return fail();
  // A link is kept and its target written (the save resolves it); an existing file keeps its
  // mode, a new one is its owner's alone.
  struct stat st;
  const bool exists = ::stat(QFile::encodeName(fileName).constData(), &st) == 0;
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return fail();
  ::fchmod(file.handle(), exists ? st.st_mode & 07777 : 0600);
  // Flushed here: commit() does not look at how its own last flush went, so a disk that
  // fills there would get a cut file in place of the old one, reported as written.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return fail();
  }
  if (!file.commit()) return fail();
  return true;
}

int TKelIniStore::FindSection(const QString& section) const {
  return fSectionIndex.value(Fold(section), -1);
}

TKelIniStore::TSection& TKelIniStore::SectionFor(const QString& section) {
  const int i = FindSection(section);
  if (i >= 0) return fSections[i];
  TSection s;
  s.Name = Fold(section);
  s.HasHeader = true;
  s.Header = HeaderLine(section);
  fSections.push_back(std::move(s));
  fSectionIndex.insert(fSections.back().Name, int(fSections.size()) - 1);
  return fSections.back();
}

bool TKelIniStore::SectionExists(const QString& section) const {
  return FindSection(section) >= 0;
}

bool TKelIniStore::ValueExists(const QString& section, const QString& key) const {
  return Value(section, key).has_value();
}

std::optional<QByteArray> TKelIniStore::RawValue(const QString& section, const QString& key) const {
  const int si = FindSection(section);
  if (si < 0) return std::nullopt;
  const TSection& s = fSections[si];
  const auto it = s.Index.constFind(Fold(key));
  if (it == s.Index.constEnd()) return std::nullopt;
  const QByteArray& raw = s.Lines[*it].Raw;
  QByteArray value = BeforeNul(raw.mid(raw.indexOf('=') + 1));
  // Only what surrounds a value in the file goes: other control bytes may be part of it.
  while (value.startsWith(' ') || value.startsWith('\t')) value.remove(0, 1);
  while (value.endsWith(' ') || value.endsWith('\t')) value.chop(1);
  return value;
}

std::optional<QString> TKelIniStore::Value(const QString& section, const QString& key,
                                           qsizetype maxLength) const {
  const std::optional<QByteArray> raw = RawValue(section, key);
  if (!raw) return std::nullopt;
  QString text = DecodeValue(TrimBlanks(*raw));
  if (text.size() > maxLength) text.truncate(maxLength);
  return text;
}

QString TKelIniStore::ReadString(const QString& section, const QString& key,
                                 const QString& def) const {
  return Value(section, key).value_or(def);
}

bool TKelIniStore::ReadBool(const QString& section, const QString& key, bool def) const {
  const auto v = Value(section, key);
  if (!v) return def;
  const auto n = ParseDecimal(*v, INT32_MIN, INT32_MAX);
  return n ? *n != 0 : def;
}

int32_t TKelIniStore::ReadInteger(const QString& section, const QString& key, int32_t def) const {
  const auto v = Value(section, key);
  if (!v) return def;
  QString hex;
  if (v->size() > 2 && (v->startsWith(QLatin1String("0x")) || v->startsWith(QLatin1String("0X"))))
    hex = v->mid(2);
  else if (v->size() > 1 && v->startsWith(QLatin1Char('$')))
    hex = v->mid(1);
  if (!hex.isEmpty()) {
    const auto n = ParseHex32(hex);
    return n ? static_cast<int32_t>(*n) : def;
  }
  const auto n = ParseDecimal(*v, INT32_MIN, INT32_MAX);
  return n ? static_cast<int32_t>(*n) : def;
}

TKelWord TKelIniStore::ReadWord(const QString& section, const QString& key, TKelWord def,
                                bool Wide) const {
  const auto v = Value(section, key);
  if (!v) return def;
  if (const auto n = ParseDecimal(*v, INT64_MIN, INT64_MAX)) return TKelWord(int64_t(*n));
  if (!Wide) return def;
  // Wider than 64 bits: digits only, as a 128-bit word's memory is written.
  TKelWord wide;
  return ReadSignedDecimal(v->toStdString(), wide) ? wide : def;
}

TKelColor TKelIniStore::ReadColor(const QString& section, const QString& key, TKelColor def) const {
  const auto v = Value(section, key);
  if (!v) return def;
  return TextToColor(v->toStdString()).value_or(def);
}

void TKelIniStore::WriteString(const QString& section, const QString& key, const QString& value) {
  TSection& s = SectionFor(section);
  const QString name = OneLine(key.trimmed());
  TLine line = ParseLine(name.toUtf8() + "=" + OneLine(value).toUtf8());
  const auto it = s.Index.constFind(line.Key);
  if (it != s.Index.constEnd()) {
    s.Lines[*it] = std::move(line);
    return;
  }
  // After the section's last non-blank line, so blank lines between sections stay there.
  s.Lines.insert(s.Lines.begin() + ContentEnd(s.Lines), std::move(line));
  Reindex(s);
}

void TKelIniStore::WriteBool(const QString& section, const QString& key, bool value) {
  WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TKelIniStore::WriteInteger(const QString& section, const QString& key, int32_t value) {
  WriteString(section, key, QString::number(value));
}

void TKelIniStore::WriteWord(const QString& section, const QString& key, TKelWord value) {
  WriteString(section, key, QString::fromStdString(SignedDecText(value)));
}

void TKelIniStore::WriteColor(const QString& section, const QString& key, TKelColor value) {
  WriteString(section, key, QString::fromStdString(ColorToText(value)));
}

void TKelIniStore::EraseSection(const QString& section) {
  const QString name = Fold(section);
  std::erase_if(fSections, [&](const TSection& s) { return s.HasHeader && s.Name == name; });
  Rebuild();
}

void TKelIniStore::DeleteKey(const QString& section, const QString& key) {
  const int si = FindSection(section);
  if (si < 0) return;
  TSection& s = fSections[si];
  const auto it = s.Index.constFind(Fold(key));
  if (it == s.Index.constEnd()) return;
  s.Lines.erase(s.Lines.begin() + *it);
  Reindex(s);
}

QStringList TKelIniStore::ReadList(const QString& section, int maxCount) const {
  QStringList list;
  for (int i = 0; i < maxCount; ++i) {
    const QString v = ReadString(section, QStringLiteral("H%1").arg(i), QString());
    if (v.isEmpty()) break;
    list << v;
  }
  return list;
}

void TKelIniStore::WriteList(const QString& section, const QStringList& list, int maxCount) {
  const int count = std::min<int>(maxCount, list.size());
  const int si = FindSection(section);
  if (count == 0) {
    EraseSection(section);
    return;
  }
  // The section keeps its place in the file, so writing an unchanged list changes nothing.
  TSection fresh;
  fresh.Name = Fold(section);
  fresh.HasHeader = true;
  fresh.Header = si >= 0 ? fSections[si].Header : HeaderLine(section);
  for (int i = 0; i < count; ++i)
    fresh.Lines.push_back(
        ParseLine(QStringLiteral("H%1=%2").arg(i).arg(OneLine(list[i])).toUtf8()));
  if (si >= 0) {
    // Blank lines that set the section off from the next one stay.
    const auto& old = fSections[si].Lines;
    fresh.Lines.insert(fresh.Lines.end(), old.begin() + ContentEnd(old), old.end());
  }
  Reindex(fresh);
  EraseSection(section);
  if (si >= 0 && si <= int(fSections.size()))
    fSections.insert(fSections.begin() + si, std::move(fresh));
  else
    fSections.push_back(std::move(fresh));
  Rebuild();
}
