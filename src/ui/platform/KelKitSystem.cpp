// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Finds the program's, the user's and the shared folders and the login name, and puts these
// answers into texts that carry markers. Paths are built bare and get their final "/" last,
// through WithSlash, which leaves an empty path empty, so that empty goes on meaning "no such
// folder". ExpandFolderMarkers ties the getters together: it picks one by the marker, drops the
// slash again and hands the text on to ExpandUserMarker. No answer is stored here between calls.
void AddTrailingBackslash(QString& path) {
  if (!path.isEmpty() && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
}

void DropTrailingBackslash(QString& path) {
  if (path.endsWith(QLatin1Char('/'))) path.chop(1);
}

bool FolderExists(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).isDir();
}

static QString WithSlash(QString path) {
  AddTrailingBackslash(path);
  return path;
}

QString ProgramFolderPath() {
  QString dir;
  if (QCoreApplication::instance()) dir = QCoreApplication::applicationDirPath();
  if (dir.isEmpty()) {
    // Before the application object exists: ask the kernel.
    QFileInfo self(QStringLiteral("/proc/self/exe"));
    // /proc/self/exe is a link. canonicalFilePath follows it to the real program and is empty when
    // it cannot be resolved, which leaves `dir` empty.
    dir =
        self.canonicalFilePath().isEmpty() ? QString() : QFileInfo(self.canonicalFilePath()).path();
  }
  return WithSlash(dir);
}

QString SystemFolderPath() {
  return {};
}
QString WindowsFolderPath() {
  return {};
}

QString TempFolderPath() {
  return WithSlash(QDir::tempPath());
}

// The home folder is compared before the slash is added, as neither path ends with one. With the
// home /home/kel, a location of /home/kel/Documents gives "/home/kel/Documents/". Whether the
// folder exists is not checked.
static QString UserFolder(QStandardPaths::StandardLocation where) {
  const QString home = QDir::homePath();
  const QString dir = QStandardPaths::writableLocation(where);
  // Without a home or a user-dirs entry the location collapses to the home folder itself,
  // which is not the folder asked for.
  if (dir.isEmpty() || dir == home) return {};
  return WithSlash(dir);
}

QString DocumentsFolderPath() {
  return UserFolder(QStandardPaths::DocumentsLocation);
}
QString PicturesFolderPath() {
  return UserFolder(QStandardPaths::PicturesLocation);
}
QString MusicFolderPath() {
  return UserFolder(QStandardPaths::MusicLocation);
}
QString VideoFolderPath() {
  return UserFolder(QStandardPaths::MoviesLocation);
}

// There are no shared document, picture, music or video folders on this desktop.
QString CommonDocumentsFolderPath() {
  return {};
}
QString CommonPicturesFolderPath() {
  return {};
}
QString CommonMusicFolderPath() {
  return {};
}
QString CommonVideoFolderPath() {
  return {};
}

QString HomeFolderPath() {
  // The toolkit's own answer falls back to "/" when HOME is unset.
  QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty() || !QDir::isAbsolutePath(home)) {
    // The effective user's entry counts. It lives in storage that a later lookup may overwrite, so
    // the folder is copied into a QString at once.
    const passwd* pw = getpwuid(geteuid());
    home = pw && pw->pw_dir ? QFile::decodeName(pw->pw_dir) : QString();
  }
  // cleanPath takes off a trailing slash: /home/kel/ gives /home/kel, to which AppDataFolderPath
  // appends "/.config".
  return QDir::isAbsolutePath(home) ? QDir::cleanPath(home) : QString();
}

QString AppDataFolderPath() {
  // Relative values are invalid and ignored, as the base directory rules say.
  QString dir = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (dir.isEmpty() || !QDir::isAbsolutePath(dir)) {
    const QString home = HomeFolderPath();
    if (home.isEmpty()) return {};
    dir = home + QStringLiteral("/.config");
  }
  return WithSlash(QDir::cleanPath(dir));
}

QString CommonAppDataFolderPath() {
  const QStringList dirs =
      qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // The first absolute entry wins, whether or not it exists: "conf:/opt/xdg:/etc/xdg" gives
  // "/opt/xdg/".
  for (const QString& d : dirs)
    if (QDir::isAbsolutePath(d)) return WithSlash(QDir::cleanPath(d));
  return QStringLiteral("/etc/xdg/");
}

QString LoginName() {
  if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
    return QString::fromLocal8Bit(pw->pw_name);
  return qEnvironmentVariable("USER");
}

QString RegisteredOwnerName() {
  return QStringLiteral("(Unknown)");
}

QString ExpandUserMarker(const QString& text) {
  QString user = LoginName();
  if (user.isEmpty()) user = QStringLiteral("kel");
  QString result = text;
  return result.replace(QStringLiteral("%USER%"), user, Qt::CaseInsensitive);
}

QString ExpandFolderMarkers(const QString& text) {
  if (text.isEmpty()) return {};
  QString result = text;
  if (text.startsWith(QLatin1Char('%'))) {
    struct Marker {
      const char* name;
      QString (*folder)();
    };
    // The closing percent sign is part of each name, so no marker is the beginning of another and
    // the order of the table does not matter.
    static const Marker markers[] = {
        {"%APPDIR%", ProgramFolderPath},
        {"%APPDATADIR%", AppDataFolderPath},
        {"%ALLAPPDATADIR%", CommonAppDataFolderPath},
        {"%DOCDIR%", DocumentsFolderPath},
        {"%ALLDOCDIR%", CommonDocumentsFolderPath},
        {"%PICTUREDIR%", PicturesFolderPath},
        {"%ALLPICTUREDIR%", CommonPicturesFolderPath},
        {"%MUSICDIR%", MusicFolderPath},
        {"%ALLMUSICDIR%", CommonMusicFolderPath},
        {"%VideoDIR%", VideoFolderPath},
        {"%ALLVideoDIR%", CommonVideoFolderPath},
        {"%TEMPDIR%", TempFolderPath},
        {"%WINDIR%", WindowsFolderPath},
        {"%SYSDIR%", SystemFolderPath},
    };
    for (const Marker& m : markers) {
      const QString name = QLatin1String(m.name);
      if (!text.startsWith(name, Qt::CaseInsensitive)) continue;
      QString folder = m.folder();
      // The text after the marker brings its own slash: with the program in /opt/kel,
      // "%appdir%/skins" becomes "/opt/kel" + "/skins". Keeping the folder's slash would double
      // it.
      DropTrailingBackslash(folder);
      // A getter without a folder to offer, such as the one behind %WINDIR%, is replaced by the
      // program's folder; otherwise "%WINDIR%/x" would turn into "/x", a path from the root.
      if (folder.isEmpty()) {
        folder = ProgramFolderPath();
        DropTrailingBackslash(folder);
      }
      result = folder + text.mid(name.size());
      break;
    }
    // An unknown marker is left in place: the text is then a relative name, still usable.
  }
  return ExpandUserMarker(result);
}

std::string XorWithKeyText(const std::string& text, const std::string& key) {
  if (key.empty() || text.size() < 2) return text;
  std::string result = text;
  // Stops one byte short of the end. With a two-byte key, "abcde" has a and c xored with key[0], b
  // and d with key[1], and e stays.
  for (size_t i = 0; i + 1 < result.size(); ++i)
    result[i] = static_cast<char>(static_cast<unsigned char>(result[i]) ^
                                  static_cast<unsigned char>(key[i % key.size()]));
  return result;
}
