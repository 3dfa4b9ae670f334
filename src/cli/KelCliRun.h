// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways the terminal twin runs: one expression from the arguments, standard input
// line by line, and the prompt on a terminal. Each returns the exit status.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/KelCliCalc.h"

// A line longer than this (its end not counted) is refused as it is read: its bytes are
// skipped to its end, never kept, so that endless input cannot take the memory.
constexpr size_t kCliLineLimit = size_t(16) << 20;
// What is said about such a line.
constexpr const char* kCliLineTooLong = "the line is longer than 16 MiB and was skipped";

// All of Text to the descriptor; false (errno set) when that fails.
bool CliWriteAll(int Fd, std::string_view Text);
// Says that the results could not be written, and why (errno), and gives the status.
int CliWriteFailed();

// The words joined by blanks, as one expression.
int RunCliWords(TKelCliCalc& Calc, const std::vector<std::string>& Words);
// One expression a line from standard input, one result a line; a blank line gives nothing, a
// failing line an empty line (and its message, with its line number, on standard error), as
// does a line over the limit.
// With --all each result's lines are followed by an empty line. The status is the worst of
// the lines'.
int RunCliStream(TKelCliCalc& Calc, bool All);
// The prompt, with line editing and history, until end of input or "quit". A line over the
// limit is refused with its message; a write error ends it as in the other modes.
int RunCliPrompt(TKelCliCalc& Calc, bool All);
