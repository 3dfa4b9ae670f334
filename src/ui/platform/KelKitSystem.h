// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Folders, user and system facts, and the character scrambler. Paths are QStrings with the
// native separator "/"; folder getters end with "/" or are empty when there is no such folder.
#pragma once

#include <QString>
#include <string>

// The names keep their old wording; the separator they handle is "/".
void AddTrailingBackslash(QString& path);   // adds "/" unless empty or already there
void DropTrailingBackslash(QString& path);  // removes one final "/"
bool FolderExists(const QString& path);

QString ProgramFolderPath();  // the folder of the running program, ending with "/"
QString SystemFolderPath();   // empty: no such folder here
QString WindowsFolderPath();  // empty: no such folder here
QString TempFolderPath();

QString DocumentsFolderPath();
QString CommonDocumentsFolderPath();
QString PicturesFolderPath();
QString CommonPicturesFolderPath();
QString MusicFolderPath();
QString CommonMusicFolderPath();
QString VideoFolderPath();
QString CommonVideoFolderPath();
// $HOME, else the home folder the password database names; empty when neither gives an
// absolute path (never the root folder for want of one).
QString HomeFolderPath();
QString AppDataFolderPath();        // $XDG_CONFIG_HOME, else <home>/.config; empty without a home
QString CommonAppDataFolderPath();  // the first of $XDG_CONFIG_DIRS, else /etc/xdg

// A leading folder marker ("%APPDIR%", "%DOCDIR%" ...) becomes its folder; then "%USER%".
QString ExpandFolderMarkers(const QString& text);
// Every "%USER%" (any case) becomes the login name, or "kel" when there is none.
QString ExpandUserMarker(const QString& text);

QString LoginName();            // empty when the system cannot tell
QString RegisteredOwnerName();  // "(Unknown)": there is no owner registration here

// Bytewise xor with the key, repeating; the last byte is left as it is. Its own inverse.
std::string XorWithKeyText(const std::string& text, const std::string& key);
