// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// layouts.ini may hold anything: reading must not crash, what it reads must be sound, and
// what the program writes of it (anew, or back around the lines it could not read) must read
// back as the same layouts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/layouts/KelLayoutIni.h"
#include "core/layouts/KelLayoutTexts.h"

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TKelLayoutRead read = ReadKelLayoutsIni(text, "layouts.ini");
  for (const TKelLayoutError& e : read.Errors) Check(e.Line > 0 && !e.Text().empty());
  TKelUInt128 word = 0;
  for (size_t i = 0; i < size && i < 16; ++i) word = (word << 8) | data[i];
  for (const TKelLayout& l : read.Layouts) {
    Check(KelCheckLayout(l, "layouts.ini").empty());
    for (int bits : {8, 64, 128}) {
      (void)KelLayoutFieldsText(l, word, bits);
      (void)KelLayoutInitializerText(l, word, bits);
      Check(KelLayoutLines(l, word, bits).size() >= l.Fields.size());
    }
    for (const TKelLayoutField& f : l.Fields) {
      TKelUInt128 p = 0;
      Check(KelFieldPattern(f, KelWithField(f, word, word)) == (word & f.Mask()));
      (void)KelFieldEditText(f, word);
      (void)KelReadFieldValue(f, std::string(text.substr(0, 40)), bdHex, p);
    }
  }

  const TKelLayoutRead again = ReadKelLayoutsIni(WriteKelLayoutsIni(read.Layouts), "w.ini");
  Check(again.Errors.empty() && again.Layouts == read.Layouts);
  const TKelLayoutRead merged = ReadKelLayoutsIni(MergeKelLayoutsIni(text, read.Layouts), "m.ini");
  Check(merged.Layouts == read.Layouts && merged.Errors.size() == read.Errors.size());
  return 0;
}
