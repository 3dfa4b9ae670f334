// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help page of the C language: every worked example is what the language computes, and
// every function it knows is on the page. An example is a comment of the page:
//   <!-- c: <base> <bits> [unsigned] | <expression> | <the result as shown, or the error> -->
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/clang/KelCExpr.h"
#include "core/text/KelKitDigits.h"

#ifndef KEL_SOURCE_DIR
#error "KEL_SOURCE_DIR names the source tree"
#endif

namespace {

std::string Page() {
  std::ifstream f(KEL_SOURCE_DIR "/resources/help/clanguage.html", std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The word as the calculator shows it in the base: every digit of the word, or in Dec the word
// with its sign or without one.
std::string Shown(const TKelCExprResult& R, const TKelCExprModes& Modes) {
  if (Modes.Base != bdDec) return WordDigits(TKelWord::FromBits(R.Bits), Modes.Base, Modes.Size);
  return Modes.Unsigned ? DigitsOf(R.Bits, bdDec) : SignedDecText(R.Word());
}

TEST(CExprHelp, WorkedExamplesAreWhatTheLanguageComputes) {
  const std::string page = Page();
  ASSERT_NE(page.find("<h1>C expressions</h1>"), std::string::npos);
  static const std::regex example("<!-- c: (\\w+) (\\d+)( unsigned)? \\| (.*) \\| (.*?) -->");
  int checked = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), example);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    TKelCExprRequest request;
    for (const TKelBaseRow& b : kKelBases)
      if (b.Text == m[1].str()) request.Modes.Base = b.Base;
    for (const TKelWordSizeRow& z : kKelWordSizes)
      if (z.Bits == std::stoi(m[2].str())) request.Modes.Size = z.Size;
    request.Modes.Unsigned = m[3].matched;
    const std::string text = m[4].str(), want = m[5].str();
    const TKelCExprResult r = KelCExprEvaluate(text, request);
    EXPECT_EQ(r.Ok() ? Shown(r, request.Modes) : r.ErrorText(), want) << m[0].str();
    ++checked;
  }
  EXPECT_GE(checked, 40);
}

TEST(CExprHelp, EveryFunctionIsOnThePage) {
  const std::string page = Page();
  for (const std::string& name : KelCExprFunctionNames())
    EXPECT_NE(page.find("<code>" + name + "("), std::string::npos) << name;
}

}  // namespace
