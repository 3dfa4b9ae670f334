// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The version file comes from a web server: its first line and the comparison of what it
// names must never crash, and the comparison must be an order (same with itself, turned
// round when the sides swap, blind to a leading "v" and to trailing ".0" parts of a line
// that is one version).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/update/KelKitVersion.h"

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool IsOneWord(const std::string& s) {
  for (const char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+')
      return false;
  return true;
}

TKelVersionOrder Reversed(TKelVersionOrder o) {
  switch (o) {
    case TKelVersionOrder::Older:
      return TKelVersionOrder::Newer;
    case TKelVersionOrder::Newer:
      return TKelVersionOrder::Older;
    default:
      return o;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string line = VersionFileFirstLine(bytes);
  Check(line.find_first_of("\r\n") == std::string::npos);
  if (line.rfind("\xEF\xBB\xBF", 0) != 0) Check(VersionFileFirstLine(line) == line);

  const bool readable = ParseVersionText(line).has_value();
  const TKelVersionOrder self = CompareVersionTexts(line, line);
  Check(self == (readable ? TKelVersionOrder::Same : TKelVersionOrder::Unknown));
  // A line that is one version and nothing else: ".0" after it and "v" before it change
  // nothing (after a pre-release tag ".0" would be a part of the tag).
  if (readable && IsOneWord(line)) {
    if (line.find('-') == std::string::npos)
      Check(CompareVersionTexts(line + ".0", line) == TKelVersionOrder::Same);
    if (line[0] != 'v' && line[0] != 'V')
      Check(CompareVersionTexts("v" + line, line) == TKelVersionOrder::Same);
  }

  // Two versions from one input: the second line against the first, both ways.
  const size_t cut = bytes.find('\n');
  const std::string second =
      cut == std::string::npos ? "v2.2.0" : VersionFileFirstLine(bytes.substr(cut + 1));
  const TKelVersionOrder ab = CompareVersionTexts(line, second);
  Check(CompareVersionTexts(second, line) == Reversed(ab));
  Check((ab == TKelVersionOrder::Unknown) == (!readable || !ParseVersionText(second)));
  (void)IsUpdateCheckDue(line, 45356.0);
  return 0;
}
