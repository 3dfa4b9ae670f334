// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the paper trail's find bar finds in a line, and where: blanks and case do not count.
#include <gtest/gtest.h>

#include "ui/papertrail/KelPaperFind.h"

namespace {
using R = QList<TKelTextRange>;
}

TEST(PaperQueryTest, FoundWhateverTheGroupingAndCase) {
  const struct {
    const char16_t* query;
    const char16_t* line;
    R ranges;
  } cases[] = {
      {u"FF FF", u"FFFF", R{{0, 4}}},
      {u"ffff", u"00 00 FF FF", R{{6, 11}}},
      {u"ff ff", u"+ 00 00 FF FF", R{{8, 13}}},
      {u"ff", u"FF FF", R{{0, 2}, {3, 5}}},  // apart, in order
      {u"fff", u"FF FF", R{{0, 4}}},         // the blank inside a place is part of it
      {u"ff f", u"FFFF", R{{0, 3}}},
      {u"  1 ", u"0001 0001", R{{3, 4}, {8, 9}}},
      {u"copy to", u"Copy to Clipboard", R{{0, 7}}},
      {u"Grüsse", u"GRÜSSE", R{{0, 6}}},
      {u"FF FF", u"FF 0F F", R{}},
      {u"12", u"1 + 2", R{}},  // the operator between them is no blank
      {u"", u"anything", R{}},
      {u"   ", u"   ", R{}},
  };
  for (const auto& c : cases) {
    const TKelPaperQuery query{QStringView(c.query)};
    const QStringView line(c.line);
    SCOPED_TRACE(QString::fromUtf16(c.query).toStdString() + " in " +
                 QString::fromUtf16(c.line).toStdString());
    EXPECT_EQ(query.Ranges(line), c.ranges);
    EXPECT_EQ(query.Matches(line), !c.ranges.isEmpty());
  }
  EXPECT_TRUE(TKelPaperQuery(u"   ").IsEmpty());
}

TEST(PaperQueryTest, TypingOnOnlyNarrows) {
  EXPECT_TRUE(TKelPaperQuery(u"ff f").Narrows(TKelPaperQuery(u"FF")));
  EXPECT_TRUE(TKelPaperQuery(u"AFF").Narrows(TKelPaperQuery(u"ff")));  // typed before it too
  EXPECT_FALSE(TKelPaperQuery(u"f").Narrows(TKelPaperQuery(u"ff")));
  EXPECT_FALSE(TKelPaperQuery(u"ab").Narrows(TKelPaperQuery(u"ac")));
  EXPECT_FALSE(TKelPaperQuery(u"ff").Narrows(TKelPaperQuery()));
}
