// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ties the number text routines to the user's locale. The core stays free of Qt; the program
// installs this once at start.
#pragma once

// CleanNumberText then removes the locale's group separator, asked afresh at every call so a
// change of the locale while running is followed.
void InstallLocaleThousandSeparator();
