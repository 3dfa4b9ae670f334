// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways the terminal twin runs: one expression from the arguments, standard input
// line by line, and the prompt on a terminal. Each returns the exit status.
#pragma once

#include <string>
#include <vector>

#include "cli/KelCliCalc.h"

// The words joined by blanks, as one expression.
int RunCliWords(TKelCliCalc& Calc, const std::vector<std::string>& Words);
// One expression a line from standard input, one result a line; a blank line gives nothing, a
// failing line an empty line (and its message, with its line number, on standard error).
// With --all each result's lines are followed by an empty line. The status is the worst of
// the lines'.
int RunCliStream(TKelCliCalc& Calc, bool All);
// The prompt, with line editing and history, until end of input or "quit".
int RunCliPrompt(TKelCliCalc& Calc, bool All);
