// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each key of the bits panel's row is documented where a user looks for it: its caption and
// its key in the operator page's and the bits panel's tables, its key in the keyboard page's
// table and in the README's list of keys, its caption in the README's bits panel section. A
// new key that misses one of them fails here.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <fstream>
#include <string>

#include "ui/mainwindow/KelKeyTable.h"

namespace {

// The file with each run of blanks and line ends as one blank, as a reader sees it.
std::string Read(const std::string& Path) {
  std::ifstream in(std::string(KEL_SOURCE_DIR) + "/" + Path);
  std::string text;
  for (char c; in.get(c);) {
    if (c == '\n' || c == ' ') {
      if (!text.empty() && text.back() == ' ') continue;
      c = ' ';
    }
    text += c;
  }
  return text;
}

bool Has(const std::string& Text, const std::string& Part) {
  return Text.find(Part) != std::string::npos;
}

TEST(BitKeysDocs, EveryKeyOfTheRowIsInTheHelpAndTheReadme) {
  const std::string operators = Read("resources/help/operators.html"),
                    main = Read("resources/help/main.html"),
                    keyboard = Read("resources/help/keyboard.html"), readme = Read("README.md");
  ASSERT_FALSE(operators.empty() || main.empty() || keyboard.empty() || readme.empty());
  int keys = 0;
  for (const TKelKeyDef& def : KelKeyTable()) {
    if (def.Panel != TKelKeyPanel::Bits) continue;
    ++keys;
    const TKelStroke& stroke = def.Strokes[0];
    const std::string key = QKeySequence(int(stroke.Mods) | stroke.Key)
                                .toString(QKeySequence::PortableText)
                                .toStdString();
    const std::string caption = def.Caption;
    SCOPED_TRACE(caption + " " + key);
    const std::string cell = "<td><b>" + caption + "</b> <kbd>" + key + "</kbd></td>";
    EXPECT_TRUE(Has(operators, cell)) << "no row of the operator page's table";
    EXPECT_TRUE(Has(main, cell)) << "no row of the bits panel's table in main.html";
    EXPECT_TRUE(Has(keyboard, "<tr><td><kbd>" + key + "</kbd></td><td>" + caption + ":"))
        << "no row of the keyboard page's table";
    EXPECT_TRUE(Has(readme, key)) << "not in the README's list of keys";
    EXPECT_TRUE(Has(readme, caption)) << "not in the README's bits panel section";
  }
  EXPECT_GE(keys, 5);
}

}  // namespace
