// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A row of the operation catalogue is documented where a user looks for it: its line in the
// help's operator pages (a word function's in a checked example), its words in the table of
// the expression dialog's help page and in the manual page, a word function's C name in the C
// language's help page and the manual page. (The key table's texts are in the translations,
// whose test runs the translation tool; its bits row's keys have BitKeysDocsTest.)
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

// The lines of Text that begin with Start ("<tr>", "<!-- check:"), one string each.
std::string LinesStarting(const std::string& Text, std::string_view Start) {
  std::string lines;
  std::istringstream in(Text);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(Start)) lines += line + "\n";
  return lines;
}

TEST(CatalogueDocs, EveryRowIsInTheHelpAndTheManualPage) {
  const std::string operators =
                        Read("resources/help/operators.html") + Read("resources/help/memory.html"),
                    expression = Read("resources/help/expression.html"),
                    clanguage = Read("resources/help/clanguage.html"),
                    manual = Read("resources/man/kelvextal.1.scd");
  ASSERT_FALSE(operators.empty() || expression.empty() || clanguage.empty() || manual.empty());
  // A word function is shown at work by an example the help test runs, and the dialog's words
  // stand in the help's table of words, not just anywhere on the page.
  const std::string examples = LinesStarting(operators, "<!-- check:"),
                    wordRows = LinesStarting(expression, "<tr>");
  for (const TKelOpDef& op : kKelOps) {
    SCOPED_TRACE(std::string(op.Name));
    if (!op.History.empty()) {
      EXPECT_TRUE(HasWord(operators, op.History) || operators.find(op.History) != std::string::npos)
          << "the line \"" << op.History << "\" is not on the help's operator pages";
    }
    if (op.Call.Kind == TKelOpCall::kWord) {
      EXPECT_TRUE(HasWord(examples, op.History))
          << "no <!-- check: ... --> example of " << op.History << " on the operator page";
    }
    for (const std::string_view word : op.Words) {
      if (word.empty()) continue;
      EXPECT_TRUE(HasWord(wordRows, word))
          << "the word \"" << word << "\" is not in the expression help page's table of words";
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
