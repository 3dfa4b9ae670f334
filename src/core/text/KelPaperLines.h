// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Operator lines joined with the value after them on the paper trail ("+ 0000000000000005"),
// which fits more onto the trail. Only the engine's binary operators and "=" join; every
// other line stays as the engine wrote it.
#pragma once

#include <string>
#include <string_view>

// "+", "-", "*", "/", "MOD", "AND", "OR", "XOR", "XNOR", "NOR", "NAND" or "=".
bool IsPaperOperatorLine(std::string_view line);
// A value as the engine writes it: digits of the base, grouping blanks, in Dec a sign.
bool IsPaperValueLine(std::string_view line);
std::string JoinPaperLines(std::string_view operatorLine, std::string_view valueLine);
// The value of a joined line; any other line as it is.
std::string_view PaperLineValue(std::string_view line);
