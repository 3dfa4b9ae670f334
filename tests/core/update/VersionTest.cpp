// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/update/KelKitVersion.h"

namespace {
using O = TKelVersionOrder;
const char* Name(O o) {
  switch (o) {
    case O::Older:
      return "Older";
    case O::Same:
      return "Same";
    case O::Newer:
      return "Newer";
    case O::Unknown:
      return "Unknown";
  }
  return "?";
}
}  // namespace

TEST(VersionTest, PartsCompareAsNumbers) {
  struct {
    const char *base, *other;
    O order;
  } cases[] = {
      {"v2.9.1", "v2.10.0", O::Newer},
      {"v2.10.0", "v2.9.1", O::Older},
      {"v2.2.0", "v2.2.0", O::Same},
      {"v2.2.0", "2.2.0", O::Same},
      {"v2.2.0", "V2.2.0", O::Same},
      {"v2.2.0", "v2.2", O::Same},  // a missing part counts as 0
      {"v2.2", "v2.2.0.0", O::Same},
      {"v2.2.0", "v2.2.0.1", O::Newer},
      {"v2.2.0", "v3", O::Newer},
      {"v2.2.0", "v02.002.000", O::Same},  // leading zeros do not make a part bigger
      {"v2.2.0", "  v2.3.0\t", O::Newer},
      {"v2.2.0", "v2.3.0 (June 2024)", O::Newer},  // a remark after a blank
      {"v2.2.0", "v1.99.99", O::Older},
      // Parts longer than any machine number still compare by their value.
      {"v2.2.0", "v2.99999999999999999999999", O::Newer},
      {"v2.99999999999999999999999", "v2.100000000000000000000000", O::Newer},
      {"v2.2.0", "", O::Unknown},
      {"v2.2.0", "v", O::Unknown},
      {"v2.2.0", "vv2.3", O::Unknown},
      {"v2.2.0", "2.", O::Unknown},
      {"v2.2.0", ".2", O::Unknown},
      {"v2.2.0", "2..3", O::Unknown},
      {"v2.2.0", "-2.3", O::Unknown},
      {"v2.2.0", "+2.3", O::Unknown},
      {"v2.2.0", "2.3beta", O::Unknown},  // a tag only after "-"
      {"v2.2.0", "2,3", O::Unknown},
      {"v2.2.0", "<html><body>Not Found</body></html>", O::Unknown},
      {"garbage", "v2.3.0", O::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " vs " + c.other);
    EXPECT_STREQ(Name(CompareVersionTexts(c.base, c.other)), Name(c.order));
  }
}

// The version file's first line may carry words around the version; the first word that
// is a version counts, and a pre-release comes before its release.
TEST(VersionTest, TheFirstVersionOfALineWithItsPreRelease) {
  struct {
    const char *base, *other;
    O order;
  } cases[] = {
      {"v2.2.0", "KelVextal Pro v2.3.0", O::Newer},
      {"v2.3.0", "KelVextal Pro v2.3.0", O::Same},
      {"v2.2.0", "Version: 2.3", O::Newer},
      {"v2.2.0", "(v2.1.9) is the newest", O::Older},
      {"v2.2.0", "Released 2024, v2.3.0", O::Newer},  // a number without a dot is no version
      {"v2.2.0", "build 7", O::Unknown},
      {"v2.2.0", "v2.3.0 and v1.0", O::Newer},  // the first one
      {"v2.2.0", "v2.3.0-beta", O::Newer},
      {"v2.3.0", "v2.3.0-beta", O::Older},
      {"v2.3.0", "KelVextal Pro v2.3.0-rc.1 (test)", O::Older},
      {"v2.3.0-beta", "v2.3.0-beta", O::Same},
      {"v2.3.0-alpha", "v2.3.0-beta", O::Newer},
      {"v2.3.0-beta", "v2.3.0-beta.2", O::Newer},
      {"v2.3.0-beta.2", "v2.3.0-beta.10", O::Newer},  // numbers as numbers
      {"v2.3.0-beta.2", "v2.3.0-beta.x", O::Newer},   // numbers before words
      {"v2.3.0-rc.1", "v2.3.0", O::Newer},
      {"v2.3.0", "v2.3.0+build.5", O::Same},  // a build tag counts for nothing
      {"v2.3.0", "v2.3-BETA", O::Older},
      {"v2.2.0", "v2.3.0-", O::Unknown},
      {"v2.2.0", "v2.3.0-beta..1", O::Unknown},
      {"v2.2.0", "v2.3.0+", O::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " vs " + c.other);
    EXPECT_STREQ(Name(CompareVersionTexts(c.base, c.other)), Name(c.order));
    EXPECT_STREQ(Name(CompareVersionTexts(c.other, c.base)), Name(c.order == O::Newer   ? O::Older
                                                                  : c.order == O::Older ? O::Newer
                                                                                        : c.order));
  }
  const auto beta = FindVersionText("KelVextal Pro v2.3.0-beta.1+g1234");
  ASSERT_TRUE(beta.has_value());
  EXPECT_EQ(beta->Parts, (std::vector<std::string>{"2", "3", "0"}));
  EXPECT_EQ(beta->PreRelease, "beta.1");
}

TEST(VersionTest, ParsedParts) {
  EXPECT_EQ(ParseVersionText("v2.10.0"), (std::vector<std::string>{"2", "10", "0"}));
  EXPECT_EQ(ParseVersionText(" 007 "), (std::vector<std::string>{"7"}));
  EXPECT_EQ(ParseVersionText("v0.00"), (std::vector<std::string>{"0", "0"}));
  EXPECT_FALSE(ParseVersionText(" \t\r\n").has_value());
}

TEST(VersionTest, FirstLineOfTheVersionFile) {
  struct {
    std::string bytes, line;
  } cases[] = {
      {"", ""},
      {"\r\n", ""},
      {"\nv2.3.0\n", ""},  // the first line is empty
      {"v2.3.0", "v2.3.0"},
      {"  v2.3.0  \r\nsecond line\r\n", "v2.3.0"},
      {"\tv2.3.0\x7F\x01\n", "v2.3.0"},
      {"v2.3.0\rv9", "v2.3.0"},
      {"\xEF\xBB\xBFv2.3.0\n", "v2.3.0"},
      {"  inner  blanks  stay \n", "inner  blanks  stay"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(VersionFileFirstLine(c.bytes), c.line);
  }
}

TEST(VersionTest, ACheckIsDueAfterSevenDays) {
  const TKelDateTime today = EncodeKelDate(2024, 3, 12) + 0.75;  // in the evening
  struct {
    const char* lastUpdate;
    bool due;
  } cases[] = {
      {"20240312", false}, {"20240306", false}, {"20240305", true},
      {"20240229", true},  {"18991230", true},  // never checked
      {"20240313", true},                       // after today: the clock was wrong
      {"2024", true},      {"garbage!", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lastUpdate);
    EXPECT_EQ(IsUpdateCheckDue(c.lastUpdate, today), c.due);
  }
}
