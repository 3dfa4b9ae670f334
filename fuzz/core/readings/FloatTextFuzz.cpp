// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A float line and the expression language's f16() ... f128() read whatever is typed or
// pasted: in every format, a text is refused or read as bits whose own text reads back to
// them. The input's first bytes, taken as a word, are also written in every reading.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/readings/KelFloatExact.h"
#include "core/readings/KelFloatFormats.h"
#include "core/readings/KelFloatText.h"
#include "core/readings/KelWordBytes.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool NoControls(const std::string& Text) {
  for (unsigned char c : Text)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const TKelFloatFormatRow& f : kKelFloatFormats) {
    const TKelFloatReading r = FloatTextToBits(text, f.Format);
    if (r.Ok()) {
      Check(r.Bits <= WordMask(f.Bits));
      const std::string written = FloatBitsToText(r.Bits, f.Format);
      const TKelFloatReading back = FloatTextToBits(written, f.Format);
      Check(back.Ok() && back.Bits == r.Bits);
    } else {
      Check(!r.Error.empty() && r.ErrorAt <= size);
    }
    const size_t length = FloatTextLength(text);
    Check(length <= size);
  }

  TKelUInt128 word = 0;
  std::memcpy(&word, data, size < sizeof word ? size : sizeof word);
  for (const TKelFloatFormatRow& f : kKelFloatFormats) {
    const std::string written = FloatBitsToText(word, f.Format);
    const TKelFloatReading back = FloatTextToBits(written, f.Format);
    Check(back.Ok() && back.Bits == (word & WordMask(f.Bits)));
    // The exact writer agrees with std::to_chars where that one is used.
    const std::string exact = FloatToShortestText(word, f.Format);
    if (f.Format == ffSingle || f.Format == ffDouble) Check(exact.empty() || exact == written);
  }
  for (const TKelWordSizeRow& s : kKelWordSizes) {
    Check(NoControls(WordUtf8Text(word, s.Size)));
    Check(WordAsciiText(word, s.Size).size() == size_t(s.Bits / 8));
    Check(WordBytesText(word, s.Size, boLittle).size() == size_t(s.Bits / 8 * 3 - 1));
  }
  return 0;
}
