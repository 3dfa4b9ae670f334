// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Operator lines joined with the value after them on the paper trail ("+ 0000000000000005"),
// which fits more onto the trail, and the value a line gives back. A line of the engine is
// known by the kind it was written as; only a line the window wrote itself (a comment, a
// note such as "Copy to Clipboard") is read by its text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a trail line is. Unknown: written by the window, not the engine (and the empty
// fillers). Operator: a binary operator or "=", which joins the value after it. Joined: an
// operator line and that value as one line. Other: any other line of the engine. Expression:
// a C expression as it was typed into the expression line, which a transfer puts back there.
enum class TKelPaperKind : uint8_t { Unknown, Value, Operator, Joined, Other, Expression };

// Whether a line of kind `next` joins the line of kind `last` before it.
constexpr bool PaperLinesJoin(TKelPaperKind last, TKelPaperKind next) {
  return last == TKelPaperKind::Operator && next == TKelPaperKind::Value;
}
std::string JoinPaperLines(std::string_view operatorLine, std::string_view valueLine);
// The part of a line that holds its value: of a joined line the value after the operator,
// of any other line the line itself.
std::string_view PaperLineValue(std::string_view line, TKelPaperKind kind);
// Whether the line holds a value as the engine writes it (a value line, or a joined one).
bool IsPaperValueLine(std::string_view line, TKelPaperKind kind);
