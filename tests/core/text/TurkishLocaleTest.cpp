// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's readers under a Turkish locale, where the C library's case mapping of 'I' and
// 'i' is not ASCII's: the program's own words still match in any ASCII case.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/expression/KelEqnReplay.h"
#include "core/text/KelKitColors.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDateTime.h"

namespace {
class TurkishLocaleTest : public ::testing::Test {
 protected:
  std::string fOld;
  void SetUp() override {
    fOld = std::setlocale(LC_ALL, nullptr);
    // Debian's locales-all has it (scripts/install-deps.sh).
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr) << "tr_TR.UTF-8 is not installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, fOld.c_str()); }
};
}  // namespace

TEST_F(TurkishLocaleTest, ColourNamesInAnyCase) {
  using namespace KelColors;
  const std::pair<const char*, TKelColor> cases[] = {
      {"CLWHITE", clWhite},
      {"clinactivecaption", clInactiveCaption},
      {"CLINACTIVECAPTIONTEXT", clInactiveCaptionText},
      {"clInfoBk", clInfoBk},
      {"CLLIME", clLime},
      {"clhighlight", clHighlight},
  };
  for (const auto& [text, colour] : cases) {
    const auto read = TextToColor(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, colour) << text;
  }
}

TEST_F(TurkishLocaleTest, ExpressionWordsInAnyCase) {
  // Every word with an "i" in it, and the base and size words.
  const char* lower = "bits16 bin 1 nxor 1 madd 1 mc 5 bits8 hex ff dec clear";
  const char* upper = "BITS16 BIN 1 NXOR 1 MADD 1 MC 5 BITS8 HEX FF DEC CLEAR";
  std::string unknownLower, unknownUpper;
  const std::string tokens = TokeniseStr(lower, unknownLower);
  EXPECT_TRUE(unknownLower.empty()) << unknownLower;
  EXPECT_EQ(TokeniseStr(upper, unknownUpper), tokens);
  EXPECT_TRUE(unknownUpper.empty()) << unknownUpper;
}

TEST_F(TurkishLocaleTest, HexDigitsAndDatePicturesInAnyCase) {
  EXPECT_EQ(TextToValue("ABCDEF", bdHex), TextToValue("abcdef", bdHex));
  const TKelDateTime day = EncodeKelDate(2024, 3, 5);
  EXPECT_EQ(DateTimeToPictureText("yyyymmdd", day), "20240305");
  EXPECT_EQ(DateTimeToPictureText("YYYYMMDD", day), "20240305");
  EXPECT_EQ(YMDTextToDate("20240305"), day);
}
