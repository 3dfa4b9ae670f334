// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast as the accessibility guidelines measure it, and the hover caption of the keys:
// maroon on light faces, a red that reads at 4.5:1 on any other.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/text/KelKitContrast.h"

TEST(ContrastTest, LuminanceAndRatioOfKnownPairs) {
  struct {
    TKelRgb a, b;
    double ratio;
  } const cases[] = {
      {{0, 0, 0}, {255, 255, 255}, 21.0},
      {{255, 255, 255}, {255, 255, 255}, 1.0},
      {{119, 119, 119}, {255, 255, 255}, 4.48},  // the grey just below 4.5:1
      {{0, 0, 255}, {0, 0, 0}, 2.44},
      {{128, 0, 0}, {60, 60, 64}, 1.0},  // maroon on a dark key face: no contrast at all
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(KelContrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_DOUBLE_EQ(KelContrastRatio(c.a, c.b), KelContrastRatio(c.b, c.a));
  }
  EXPECT_DOUBLE_EQ(KelRelativeLuminance({0, 0, 0}), 0.0);
  EXPECT_DOUBLE_EQ(KelRelativeLuminance({255, 255, 255}), 1.0);
}

// The luminance takes each channel's linear value from a table: every entry is what the
// standard RGB formula gives, to the last bit.
TEST(ContrastTest, EveryChannelValueIsTheFormulas) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  for (int v = 0; v < 256; ++v) {
    SCOPED_TRACE(v);
    const uint8_t c = uint8_t(v);
    EXPECT_EQ(KelRelativeLuminance({c, 0, 0}), 0.2126 * linear(v) + 0.7152 * 0.0 + 0.0722 * 0.0);
    EXPECT_EQ(KelRelativeLuminance({0, c, 0}), 0.2126 * 0.0 + 0.7152 * linear(v) + 0.0722 * 0.0);
    EXPECT_EQ(KelRelativeLuminance({0, 0, c}), 0.2126 * 0.0 + 0.7152 * 0.0 + 0.0722 * linear(v));
  }
}

TEST(ContrastTest, MaroonStaysOnLightFaces) {
  for (TKelRgb face : {TKelRgb{255, 255, 255}, TKelRgb{239, 239, 239}, TKelRgb{255, 255, 220},
                       TKelRgb{247, 247, 247}, TKelRgb{192, 192, 192}, TKelRgb{0, 255, 255}})
    EXPECT_EQ(KelHoverInk(face), (TKelRgb{128, 0, 0}));
}

TEST(ContrastTest, OnDarkFacesALightRedThatReads) {
  for (TKelRgb face : {TKelRgb{60, 60, 64}, TKelRgb{53, 53, 53}, TKelRgb{0, 0, 0},
                       TKelRgb{128, 0, 0}, TKelRgb{0, 0, 128}, TKelRgb{47, 101, 202}}) {
    const TKelRgb ink = KelHoverInk(face);
    EXPECT_GE(KelContrastRatio(ink, face), kKelTextContrast);
    EXPECT_GT(KelRelativeLuminance(ink), KelRelativeLuminance(face));
    EXPECT_GE(ink.R, ink.G);  // still a red, or white at the end of the reds
    EXPECT_EQ(ink.G, ink.B);
  }
}

TEST(ContrastTest, EveryFaceGetsAHoverInkThatReads) {
  std::vector<TKelRgb> faces;
  for (int v = 0; v < 256; v += 3) {
    faces.push_back({uint8_t(v), uint8_t(v), uint8_t(v)});
    faces.push_back({uint8_t(v), 0, 0});
    faces.push_back({0, uint8_t(v), 0});
    faces.push_back({0, 0, uint8_t(v)});
    faces.push_back({uint8_t(v), uint8_t(v), 0});
  }
  for (TKelRgb face : faces) {
    SCOPED_TRACE(testing::Message() << int(face.R) << "," << int(face.G) << "," << int(face.B));
    EXPECT_GE(KelContrastRatio(KelHoverInk(face), face), kKelTextContrast);
  }
}
