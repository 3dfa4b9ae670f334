// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program carries beside itself, and the name it has on the desktop.
#pragma once

#include <QIcon>
#include <QString>

// The reverse-domain id of the desktop entry, the icon and the software metadata.
QString ApplicationId();
// The program's icon, the same picture the desktop entry names.
QIcon ApplicationIcon();

// The folder of "Readme.txt" and "whatsnew.txt", ending in "/": the program's own folder
// when they are there (a build tree, a portable copy), else the data folder of an installed
// program (<prefix>/share/kelvextalpro for <prefix>/bin).
QString ProgramDataFolderPath();
// The same decision for a program in `programFolder`.
QString DecideProgramDataFolder(const QString& programFolder);
// The path of `name` in that folder; empty when there is no such file.
QString ProgramDataFile(const QString& name);
// The text of the program's licence: the copy beside the program in a build tree, else the
// system's common copy (Debian's /usr/share/common-licenses/GPL-3, which the package uses
// rather than carrying a second one); empty when there is neither.
QString LicenceFile();
QString DecideLicenceFile(const QString& programFolder, const QString& commonLicences);
