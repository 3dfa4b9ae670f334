// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font list: one item per face name, found by its exact name.
#include <gtest/gtest.h>

#include "core/text/KelKitFontList.h"

TEST(FontListTest, AFontReportedAgainIsListedOnce) {
  TKelFontList fonts;
  EXPECT_TRUE(fonts.Add({"DejaVu Sans", efpVariable, effSwiss, eftTrueType}));
  EXPECT_TRUE(fonts.Add({"DejaVu Sans Mono", efpFixed, effModern, eftTrueType}));
  // The same face for another character set: the first report stays.
  EXPECT_FALSE(fonts.Add({"DejaVu Sans", efpFixed, effUnknown, eftRaster}));
  ASSERT_EQ(fonts.Count(), 2);
  EXPECT_EQ(fonts[0].FontName, "DejaVu Sans");
  EXPECT_EQ(fonts[0].FontPitch, efpVariable);
  EXPECT_EQ(fonts[0].FontType, eftTrueType);
}

TEST(FontListTest, FontIndexIsExactAndCaseCounts) {
  TKelFontList fonts;
  EXPECT_EQ(fonts.FontIndex("Arial"), -1);
  fonts.Add({"Arial"});
  fonts.Add({"Arial Black"});
  EXPECT_EQ(fonts.FontIndex("Arial Black"), 1);
  EXPECT_EQ(fonts.FontIndex("arial"), -1);
  EXPECT_EQ(fonts.FontIndex("Arial "), -1);
  EXPECT_TRUE(fonts.IsFontListed("Arial"));
  EXPECT_FALSE(fonts.IsFontListed("Aria"));
}
