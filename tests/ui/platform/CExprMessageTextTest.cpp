// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C expression language's messages in the window: every format of the core in the list
// the translations are made from, the format and the column translated, the parts never.
#include <gtest/gtest.h>

#include "support/MarkingTranslator.h"
#include "ui/platform/KelCExprMessages.h"

namespace {

// The window translates the core's messages by their English formats: the two lists must be
// the same, so that a new message of the language cannot stay English.
TEST(CExprMessageText, TheWindowKnowsEveryFormatOfTheLanguage) {
  const auto sources = KelCExprMessageSources();
  ASSERT_EQ(sources.size(), kKelCExprMessageCount);
  for (size_t i = 0; i < kKelCExprMessageCount; ++i)
    EXPECT_EQ(std::string_view(sources[i]), kKelCExprMessageFormats[i]) << i;
  EXPECT_EQ(std::string_view(KelCExprColumnSource()), kKelCExprColumnFormat);
}

TEST(CExprMessageText, TheFormatsAreTranslatedAndThePartsAreNot) {
  TKelCExprRequest request;
  request.Modes = {eb64Bits, false, bdDec};
  const TKelCExprResult r = KelCExprEvaluate("1 + POPCOUNT %2", request);
  ASSERT_EQ(r.Message,
            "'POPCOUNT' is no name and no decimal number (the names are in small "
            "letters: popcount)");
  // Untranslated, the window shows what the twin prints.
  EXPECT_EQ(KelCExprErrorText(r).toStdString(), r.ErrorText());
  EXPECT_EQ(KelCExprMessageText(r.Format, r.Parts).toStdString(), r.Message);
  EXPECT_EQ(KelCExprErrorText(KelCExprEvaluate("1", request)), QString());
  const TKelMarkingTranslator translator;
  EXPECT_EQ(KelCExprErrorText(r),
            "[column 5: ['POPCOUNT' is no name and no decimal number (the names are in small "
            "letters: popcount)]]");
  // A part that holds a placeholder stays as it is.
  EXPECT_EQ(KelCExprMessageText("'%1' after the number %2", {"%2", "1u"}),
            "['%2' after the number 1u]");
}

}  // namespace
