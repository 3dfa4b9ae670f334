// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version print and end the program without a display;
// anything else the toolkit did not take for itself is refused with a message.
#pragma once

#include <QStringList>
#include <optional>

// Before the application object: when `argv` asks for help or the version, prints it on
// stdout and returns the exit status. Nothing, to go on.
std::optional<int> AnswerInfoOptions(int argc, char** argv);

// After it, with the toolkit's own options taken out (QCoreApplication::arguments()): an
// option or argument this program does not know is named on stderr and gives status 1.
std::optional<int> RefuseUnknownArguments(const QStringList& arguments);

// The program's version as --version prints it: "KelVextal Pro 2.2.0".
QString VersionLine();
