// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pasted and transferred text goes through these readers: none may crash, and the digit
// conversions either fail with their own error or keep their exact digit counts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text/KelKitConvert.h"

namespace {
size_t DigitCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (c > 32) ++n;
  return n;
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)DecTextToInt64(text);
  // Whatever the unsigned reading takes, its own decimal text gives back.
  const uint64_t unsignedValue = uint64_t(UnsignedDecTextToInt64(text));
  Check(uint64_t(UnsignedDecTextToInt64(std::to_string(unsignedValue))) == unsignedValue);
  (void)TextToIntDef(text, 7);
  (void)TextToInt32Clamped(text);
  const int64_t hex = HexTextToInt64(text);
  Check(HexTextToInt64(Int64ToHexText(hex)) == hex);

  try {
    const std::string hexText = BinToHexText(text);
    Check(hexText.size() == (DigitCount(text) + 3) / 4);
    Check(BinToHexText(HexToBinText(hexText)) == hexText);
  } catch (const EKelConvertError&) {
  }
  try {
    const std::string bin = OctToBinText(text);
    Check(bin.size() == 3 * DigitCount(text));
  } catch (const EKelConvertError&) {
  }
  try {
    (void)HexToOctText(text);
  } catch (const EKelConvertError&) {
  }
  try {
    (void)OctToHexText(text);
  } catch (const EKelConvertError&) {
  }
  (void)GroupFromRight(text, 1 + size % 9, " ");
  (void)DeleteAllOf(text, text.substr(0, size % 4));
  (void)CleanNumberText(text);
  return 0;
}
