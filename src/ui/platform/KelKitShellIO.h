// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting programs and opening documents or addresses with the desktop's default handler.
// Nothing here goes through a shell command line.
#pragma once

#include <QString>

enum TKelShowMode { smHide = 0, smNormal = 1, smMinimized = 2, smMaximized = 3 };

// Result codes above 32 mean success, as the callers expect.
constexpr int kelShellOk = 42;
constexpr int kelShellFileNotFound = 2;
constexpr int kelShellNoAssociation = 31;

// An executable file is started with `parameters` (split into arguments, no shell) in
// `folder`; any other file is opened as exactly that file; a text with a scheme as that
// address. The show mode is a wish the desktop may ignore.
int ShellRun(const QString& file, const QString& parameters, const QString& folder,
             int showMode = smNormal);
// Opens a document with its associated program (never runs it) or an address.
bool ShellOpen(const QString& file, int showMode = smNormal);

// The address a opener would open: `prefix` put in front unless the text already begins
// with it (any case); empty for an empty text.
QString WithSchemePrefix(const QString& text, const QString& prefix);
QString SkypeCallAddress(const QString& text);
QString CalltoAddress(const QString& text);

bool OpenWebAddress(const QString& text);        // "http://"
bool OpenSecureWebAddress(const QString& text);  // "https://"
bool OpenMailAddress(const QString& text);       // "mailto:"
bool OpenFtpAddress(const QString& text);        // "ftp://"
bool OpenNewsAddress(const QString& text);       // "news:"
bool OpenNntpAddress(const QString& text);       // "nntp://"
bool OpenGopherAddress(const QString& text);     // "gopher://"
bool OpenTelnetAddress(const QString& text);     // "telnet://"
bool OpenWaisAddress(const QString& text);       // "wais://"
bool OpenFileAddress(const QString& text);       // "file://"
bool OpenProsperoAddress(const QString& text);   // "prospero://"
bool OpenWithScheme(const QString& text, const QString& prefix);
bool StartSkypeCall(const QString& text);
bool StartCallto(const QString& text);
