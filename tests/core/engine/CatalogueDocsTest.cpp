// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A row of the operation catalogue is documented where a user looks for it: its line in the
// help's operator pages, its words in the expression dialog's help page and the manual page,
// a word function's C name in the C language's help page and the manual page. (The key
// table's texts are in the translations: the catalogues' own test runs the translation tool.)
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/engine/KelKitOperations.h"

namespace {

std::string Read(const std::string& Path) {
  std::ifstream in(std::string(KEL_SOURCE_DIR) + "/" + Path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool IsWordChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The word stands alone in the text somewhere: no letter or digit joined to it.
bool HasWord(const std::string& Text, std::string_view Word) {
  for (size_t at = Text.find(Word); at != std::string::npos; at = Text.find(Word, at + 1)) {
    const bool before = at == 0 || !IsWordChar(Text[at - 1]);
    const size_t end = at + Word.size();
    if (before && (end >= Text.size() || !IsWordChar(Text[end]))) return true;
  }
  return false;
}

TEST(CatalogueDocs, EveryRowIsInTheHelpAndTheManualPage) {
  const std::string operators =
                        Read("resources/help/operators.html") + Read("resources/help/memory.html"),
                    expression = Read("resources/help/expression.html"),
                    clanguage = Read("resources/help/clanguage.html"),
                    manual = Read("resources/man/kelvextal.1.scd");
  ASSERT_FALSE(operators.empty() || expression.empty() || clanguage.empty() || manual.empty());
  for (const TKelOpDef& op : kKelOps) {
    SCOPED_TRACE(std::string(op.Name));
    if (!op.History.empty()) {
      EXPECT_TRUE(HasWord(operators, op.History) || operators.find(op.History) != std::string::npos)
          << "the line \"" << op.History << "\" is not on the help's operator pages";
    }
    for (const std::string_view word : op.Words) {
      if (word.empty()) continue;
      EXPECT_TRUE(HasWord(expression, word))
          << "the word \"" << word << "\" is not on the expression dialog's help page";
      EXPECT_TRUE(HasWord(manual, word)) << "the word \"" << word << "\" is not in the manual";
    }
    if (op.Call.Kind == TKelOpCall::kWord) {
      EXPECT_TRUE(HasWord(clanguage, op.Call.CName))
          << "the function " << op.Call.CName << "() is not on the C language's help page";
      EXPECT_TRUE(HasWord(manual, op.Call.CName))
          << "the function " << op.Call.CName << "() is not in the manual";
    }
  }
  for (const TKelModeWordDef& m : kKelModeWords) {
    EXPECT_TRUE(HasWord(expression, m.Word)) << m.Word << " is not on the expression help page";
    EXPECT_TRUE(HasWord(manual, m.Word)) << m.Word << " is not in the manual";
  }
}

}  // namespace
