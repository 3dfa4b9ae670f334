// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A header or pasted C text may hold anything: the struct and #define readers and the
// constant evaluator must not crash or hang, every layout they give must be sound, and it
// must survive being kept in layouts.ini.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/layouts/KelLayoutC.h"
#include "core/layouts/KelLayoutIni.h"
#include "core/layouts/KelLayoutRead.h"
#include "core/text/KelKitAscii.h"

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)KelEvalConstant(text);
  const TKelLayoutRead read = ReadKelCHeader(text, "regs.h");
  for (const TKelLayoutError& e : read.Errors) Check(e.Line > 0 && !e.Text().empty());
  for (const TKelLayout& l : read.Layouts) Check(KelCheckLayout(l, "regs.h").empty());
  // C tells "Ctrl" from "CTRL", layouts.ini does not: the window keeps one of such names, as
  // its editor gives a layout read from C a name of its own.
  std::vector<TKelLayout> unique;
  std::set<std::string> names;
  for (const TKelLayout& l : read.Layouts) {
    std::string folded = l.Name;
    for (char& c : folded) c = AsciiLower(c);
    if (names.insert(folded).second) unique.push_back(l);
  }
  const TKelLayoutRead kept = ReadKelLayoutsIni(WriteKelLayoutsIni(unique), "layouts.ini");
  Check(kept.Errors.empty() && kept.Layouts == unique);
  // One layout by name, as the twin asks for it: the first word of the text.
  size_t n = 0;
  while (n < text.size() && n < 32 && text[n] > ' ' && text[n] != ':') ++n;
  const TKelLayoutChoice one = ReadKelLayoutNamed(text, "regs.h", text.substr(0, n));
  Check(one.Layout.has_value() != !one.Errors.empty());
  return 0;
}
