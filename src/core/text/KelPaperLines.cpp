// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelPaperLines.h"

#include <array>

namespace {
// A line of the window's own is read by its shape, as every line once was: a comment may be
// written as a joined line ("+ 5") or as a bare value.
constexpr std::array<std::string_view, 12> kOperators{"+",  "-",   "*",    "/",   "MOD",  "AND",
                                                      "OR", "XOR", "XNOR", "NOR", "NAND", "="};

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool LooksLikeOperator(std::string_view line) {
  for (std::string_view op : kOperators)
    if (line == op) return true;
  return false;
}

bool LooksLikeValue(std::string_view line) {
  // "Dec", the base change's line, is spelt in hexadecimal digits but is no value.
  if (line == "Dec") return false;
  if (!line.empty() && line.front() == '-') line.remove_prefix(1);
  bool digit = false;
  for (char c : line) {
    if (IsHexDigit(c))
      digit = true;
    else if (c != ' ')
      return false;
  }
  return digit && line.front() != ' ';
}

// The value after the operator word, when the line has the shape of a joined line.
std::string_view ValueAfterOperator(std::string_view line) {
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {};
  const std::string_view value = line.substr(blank + 1);
  if (LooksLikeOperator(line.substr(0, blank)) && LooksLikeValue(value)) return value;
  return {};
}
}  // namespace

std::string JoinPaperLines(std::string_view operatorLine, std::string_view valueLine) {
  std::string joined(operatorLine);
  joined += ' ';
  joined += valueLine;
  return joined;
}

std::string_view PaperLineValue(std::string_view line, TKelPaperKind kind) {
  switch (kind) {
    case TKelPaperKind::Joined: {
      // The operator's word holds no blank, so the value starts after the first.
      const size_t blank = line.find(' ');
      return blank == std::string_view::npos ? line : line.substr(blank + 1);
    }
    case TKelPaperKind::Unknown: {
      const std::string_view value = ValueAfterOperator(line);
      return value.empty() ? line : value;
    }
    default:
      return line;
  }
}

bool IsPaperValueLine(std::string_view line, TKelPaperKind kind) {
  switch (kind) {
    case TKelPaperKind::Value:
    case TKelPaperKind::Joined:
      return true;
    case TKelPaperKind::Unknown:
      return LooksLikeValue(line) || !ValueAfterOperator(line).empty();
    default:
      return false;
  }
}
