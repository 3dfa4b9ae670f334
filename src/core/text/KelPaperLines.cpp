// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelPaperLines.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 12> kOperators{"+",  "-",   "*",    "/",   "MOD",  "AND",
                                                      "OR", "XOR", "XNOR", "NOR", "NAND", "="};

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
}  // namespace

bool IsPaperOperatorLine(std::string_view line) {
  for (std::string_view op : kOperators)
    if (line == op) return true;
  return false;
}

bool IsPaperValueLine(std::string_view line) {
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

std::string JoinPaperLines(std::string_view operatorLine, std::string_view valueLine) {
  std::string joined(operatorLine);
  joined += ' ';
  joined += valueLine;
  return joined;
}

std::string_view PaperLineValue(std::string_view line) {
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return line;
  const std::string_view value = line.substr(blank + 1);
  if (IsPaperOperatorLine(line.substr(0, blank)) && IsPaperValueLine(value)) return value;
  return line;
}
