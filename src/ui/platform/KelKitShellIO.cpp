// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitShellIO.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
// "scheme:" at the start, scheme letters as URLs allow; a lone drive-like letter is not one.
bool HasScheme(const QString& text) {
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  // Below 2 covers three cases at once: no colon (-1), a colon in front, and one letter before it,
  // so "C:/x" stays a path. A slash ahead of the colon fails the loop below, so "docs/a:b" is a
  // path too.
  if (colon < 2) return false;
  if (!text.at(0).isLetter()) return false;
  for (qsizetype i = 1; i < colon; ++i) {
    const QChar c = text.at(i);
    if (!(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
          c == QLatin1Char('.')))
      return false;
  }
  return true;
}

bool OpenAddress(const QString& address) {
  if (address.isEmpty()) return false;
  // Codes above 32 count as success, as in ShellOpen. ShellRun leaves its mode parameter unnamed,
  // so smNormal changes nothing.
  return ShellRun(address, QString(), QString(), smNormal) > 32;
}

// Control characters and blanks (codes up to 32) off both ends.
QString TrimmedControls(const QString& text) {
  // `last` is one past the end; a text of blanks alone ends with both equal and gives an empty
  // one. " \tbob\n" stops at 2 and 5, which leaves "bob".
  qsizetype first = 0, last = text.size();
  while (first < last && text.at(first).unicode() <= 32) ++first;
  while (last > first && text.at(last - 1).unicode() <= 32) --last;
  return text.mid(first, last - first);
}

// "<scheme>:" and the rest: a leading "<scheme>://" (any case) gives way to it, and the
// text is trimmed of control characters.
QString CallAddress(const QString& text, const QString& scheme) {
  QString s = text;
  if (s.startsWith(scheme + QStringLiteral("://"), Qt::CaseInsensitive))
    s = s.mid(scheme.size() + 3);
  s = TrimmedControls(s);
  if (!s.startsWith(scheme + QLatin1Char(':'), Qt::CaseInsensitive))
    s.prepend(scheme + QLatin1Char(':'));
  return s;
}
}  // namespace

int ShellRun(const QString& file, const QString& parameters, const QString& folder, int) {
  if (file.isEmpty()) return kelShellFileNotFound;
  if (!HasScheme(file)) {
    const QFileInfo info(file);
    if (!info.exists()) return kelShellFileNotFound;
    // A folder may carry the execute bit too, hence isFile(); folders go to the desktop's handler
    // below.
    if (info.isFile() && info.isExecutable()) {
      // A program: started directly with its arguments, never through a shell.
      const QStringList args = QProcess::splitCommand(parameters);
      // The path is made absolute against this process's current folder, while `folder` is only
      // where the new program starts. A success means that it started; its exit code isn't seen.
      return QProcess::startDetached(info.absoluteFilePath(), args, folder) ? kelShellOk
                                                                            : kelShellNoAssociation;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))
               ? kelShellOk
               : kelShellNoAssociation;
  }
  const QUrl url(file, QUrl::TolerantMode);
  if (!url.isValid()) return kelShellNoAssociation;
  return QDesktopServices::openUrl(url) ? kelShellOk : kelShellNoAssociation;
}

// Differs from ShellRun only for an existing executable file, which ShellRun would start. Empty
// texts and addresses are passed on to it.
bool ShellOpen(const QString& file, int showMode) {
  // A document is opened as that document, even when it carries an execute bit.
  if (!file.isEmpty() && !HasScheme(file)) {
    const QFileInfo info(file);
    if (!info.exists()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
  }
  return ShellRun(file, QString(), QString(), showMode) > 32;
}

QString WithSchemePrefix(const QString& text, const QString& prefix) {
  if (text.isEmpty()) return {};
  if (text.startsWith(prefix, Qt::CaseInsensitive)) return text;
  return prefix + text;
}

QString SkypeCallAddress(const QString& text) {
  QString s = CallAddress(text, QStringLiteral("skype"));
  const qsizetype q = s.indexOf(QLatin1Char('?'));
  if (q >= 0) s.truncate(q);
  return TrimmedControls(s) + QStringLiteral("?call");
}

QString CalltoAddress(const QString& text) {
  return CallAddress(text, QStringLiteral("callto"));
}

// `prefix` must hold a scheme of two or more characters and its colon. ShellRun then takes the
// text for an address, so typed text never reaches the branch that starts programs.
bool OpenWithScheme(const QString& text, const QString& prefix) {
  return OpenAddress(WithSchemePrefix(text, prefix));
}

bool OpenWebAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("http://"));
}
bool OpenSecureWebAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("https://"));
}
bool OpenMailAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("mailto:"));
}
bool OpenFtpAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("ftp://"));
}
bool OpenNewsAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("news:"));
}
bool OpenNntpAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("nntp://"));
}
bool OpenGopherAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("gopher://"));
}
bool OpenTelnetAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("telnet://"));
}
bool OpenWaisAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("wais://"));
}
bool OpenFileAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("file://"));
}
bool OpenProsperoAddress(const QString& t) {
  return OpenWithScheme(t, QStringLiteral("prospero://"));
}

bool StartSkypeCall(const QString& text) {
  // Tested here because SkypeCallAddress turns an empty text into "skype:?call", which OpenAddress
  // would not refuse as empty.
  if (text.isEmpty()) return false;
  return OpenAddress(SkypeCallAddress(text));
}

bool StartCallto(const QString& text) {
  // The same holds here: an empty text would become "callto:".
  if (text.isEmpty()) return false;
  return OpenAddress(CalltoAddress(text));
}
