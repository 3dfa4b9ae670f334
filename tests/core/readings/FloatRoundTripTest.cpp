// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text written reads back to the bits it was written from: all patterns at 16 bits,
// many random ones at 32, 64 and 128 (NaNs with their sign and payload, so the bits are
// compared whole).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/readings/KelFloatText.h"

namespace {

// The first few patterns that fail, so that one fault does not print a million lines.
class TRoundTrip {
 public:
  explicit TRoundTrip(TKelFloatFormat Format) : fFormat(Format) {}
  void Check(TKelUInt128 Bits) {
    const std::string text = FloatBitsToText(Bits, fFormat);
    const TKelFloatReading back = FloatTextToBits(text, fFormat);
    if (back.Ok() && back.Bits == Bits) return;
    if (++fFailures <= 5)
      ADD_FAILURE() << FloatFormat(fFormat).Caption << " " << std::hex << uint64_t(Bits >> 64)
                    << ":" << uint64_t(Bits) << " -> \"" << text << "\" -> " << back.Error << " "
                    << uint64_t(back.Bits >> 64) << ":" << uint64_t(back.Bits);
  }

 private:
  TKelFloatFormat fFormat;
  int fFailures = 0;
};

TEST(FloatRoundTripTest, EveryPatternAt16Bits) {
  for (TKelFloatFormat format : {ffHalf, ffBFloat16}) {
    TRoundTrip trip(format);
    for (unsigned bits = 0; bits < 0x10000; ++bits) trip.Check(bits);
  }
}

TEST(FloatRoundTripTest, AMillionRandomPatternsAt32And64Bits) {
  std::mt19937_64 random(0x5EED34);
  TRoundTrip single(ffSingle), dbl(ffDouble);
  for (int i = 0; i < 1000000; ++i) {
    const uint64_t bits = random();
    single.Check(uint32_t(bits));
    dbl.Check(bits);
  }
}

TEST(FloatRoundTripTest, RandomPatternsAt128Bits) {
  std::mt19937_64 random(0x5EED128);
  TRoundTrip quad(ffQuad);
  for (int i = 0; i < 2000; ++i) {
    const TKelUInt128 bits = (TKelUInt128(random()) << 64) | random();
    quad.Check(bits);
    // Numbers near 1, the calculator's everyday ones, and the subnormals.
    quad.Check((bits & ~(TKelUInt128(0x7FFF) << 112)) | (TKelUInt128(0x3FF0 + i % 32) << 112));
    quad.Check(bits & ~(TKelUInt128(0x7FFF) << 112));
  }
}

}  // namespace
