// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program from its first line to its last: the command line, the display, the
// translations, the signals and the session manager, the data module, then the main window
// until it closes.
#pragma once

#include <functional>

class TKelCalcForm;

// Returns the exit status. `started`, when given, runs once the window has been shown; the
// tests drive the running program from it.
int RunKelVextalPro(int argc, char** argv,
                    const std::function<void(TKelCalcForm&)>& started = nullptr);
