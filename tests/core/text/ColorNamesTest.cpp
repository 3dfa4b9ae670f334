// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The named colour groups: their sizes, their order, and values that agree with the colour
// identifiers of the configuration file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "core/text/KelKitColorNames.h"

namespace {
using namespace KelColors;

// Looks up named colours in the four groups and compares them with the cl identifiers, with Rgb
// values and with the order of the HTML keywords. ColorOf searches one group by exact name; a
// missing name is recorded as a failure and gives clNone, so the caller's comparison still runs.
// Keyword turns a listed HTML name into the form whose alphabetical order the group must follow.
TKelColor ColorOf(std::span<const TKelNamedColor> group, const std::string& name) {
  for (const TKelNamedColor& c : group)
    if (name == c.Name) return c.Color;
  ADD_FAILURE() << name << " is not listed";
  return clNone;
}

// "Light Slate Grey (HTML)" -> "lightslategray": the keyword the name was made from.
std::string Keyword(std::string name) {
  // The name must end in the suffix, or the subtraction could wrap below zero. The ordering test
  // asserts this before it calls Keyword.
  name.erase(name.size() - std::string(" (HTML)").size());
  std::string k;
  for (char c : name)
    if (c != ' ') k += char(std::tolower(static_cast<unsigned char>(c)));
  // The spelling changes the order: "darkgray" sorts before "darkgreen", "darkgrey" after it. The
  // loop ends because each pass removes one "grey".
  for (size_t at; (at = k.find("grey")) != std::string::npos;) k.replace(at, 4, "gray");
  // The HTML keyword has a last word that the listed name leaves out.
  if (k == "lightgoldenrod") k = "lightgoldenrodyellow";
  return k;
}
}  // namespace

TEST(ColorNamesTest, GroupSizesAndUniqueNames) {
  EXPECT_EQ(KelBaseColors().size(), 20u);
  EXPECT_EQ(KelHTMLColors().size(), 140u);
  EXPECT_EQ(KelAdditionalColors().size(), 34u);
  EXPECT_EQ(KelSystemColors().size(), 32u);
  std::set<std::string> names;
  size_t total = 0;
  for (auto group : {KelBaseColors(), KelHTMLColors(), KelAdditionalColors(), KelSystemColors()})
    for (const TKelNamedColor& c : group) {
      names.insert(c.Name);
      ++total;
    }
  // A set keeps one copy of a repeated name, so the sizes differ as soon as a name occurs twice,
  // even in two different groups.
  EXPECT_EQ(names.size(), total);
}

TEST(ColorNamesTest, BaseColoursAreTheIdentifiersColours) {
  // The identifiers are written as 00BBGGRR, the tables as RRGGBB: the two must meet.
  const struct {
    const char* name;
    TKelColor value;
  } cases[] = {{"Black", clBlack},
               {"Maroon", clMaroon},
               {"Green", clGreen},
               {"Olive", clOlive},
               {"Navy Blue", clNavy},
               {"Purple", clPurple},
               {"Teal", clTeal},
               {"Grey", clGray},
               {"Silver", clSilver},
               {"Red", clRed},
               {"Lime", clLime},
               {"Yellow", clYellow},
               {"Blue", clBlue},
               {"Fuchsia", clFuchsia},
               {"Aqua", clAqua},
               {"White", clWhite},
               {"Money Green", clMoneyGreen},
               {"Sky Blue", clSkyBlue},
               {"Cream", clCream},
               {"Medium Grey", clMedGray}};
  for (const auto& c : cases) EXPECT_EQ(ColorOf(KelBaseColors(), c.name), c.value) << c.name;
  // No identifier is used for these two, so they are compared with their red, green and blue
  // parts.
  EXPECT_EQ(ColorOf(KelAdditionalColors(), "Lemon"), Rgb(255, 255, 128));
  EXPECT_EQ(ColorOf(KelAdditionalColors(), "Steel"), Rgb(0xB5, 0xBD, 0xCC));
}

TEST(ColorNamesTest, HTMLColoursInKeywordOrder) {
  std::string previous;
  for (const TKelNamedColor& c : KelHTMLColors()) {
    const std::string name = c.Name;
    ASSERT_TRUE(name.ends_with(" (HTML)")) << name;
    // The comparison is strict, so equal keywords fail as well as swapped ones. The first name
    // passes because previous starts empty.
    EXPECT_LT(previous, Keyword(name)) << name;
    previous = Keyword(name);
  }
  EXPECT_EQ(ColorOf(KelHTMLColors(), "Lime (HTML)"), clLime);
  EXPECT_EQ(ColorOf(KelHTMLColors(), "Light Golden Rod (HTML)"), Rgb(0xFA, 0xFA, 0xD2));
}

TEST(ColorNamesTest, SystemColoursByIndex) {
  EXPECT_EQ(ColorOf(KelSystemColors(), "Button Face"), clBtnFace);
  EXPECT_EQ(ColorOf(KelSystemColors(), "ScrollBar"), System(0));
  EXPECT_EQ(ColorOf(KelSystemColors(), "HotLight"), clHotLight);
  // The last two entries are read by index, which fixes their places too. A search for the last
  // would also give clNone if its name were missing.
  EXPECT_EQ(KelSystemColors()[30].Name, std::string("Default"));
  EXPECT_EQ(KelSystemColors()[30].Color, clDefault);
  EXPECT_EQ(KelSystemColors()[31].Name, std::string("No Colour"));
  EXPECT_EQ(KelSystemColors()[31].Color, clNone);
}
