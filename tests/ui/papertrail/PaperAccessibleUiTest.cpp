// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail's object for screen readers: its written lines, without the fillers, each
// line's object staying on its line while fillers leave the trail before it.
#include <gtest/gtest.h>

#include <QAccessible>

#include "support/UiTestSupport.h"
#include "ui/papertrail/PaperTrail.h"

namespace {
class PaperAccessibleTest : public TKelShownFormTest {
 protected:
  TKelPaperList* LB() const { return form->Controls().PaperPanel->List(); }
  QStringList Read() const {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(LB());
    QStringList lines;
    for (int i = 0; i < list->childCount(); ++i) {
      QAccessibleInterface* line = list->child(i);
      EXPECT_EQ(line->role(), QAccessible::ListItem);
      EXPECT_EQ(list->indexOfChild(line), i);
      lines << line->text(QAccessible::Name);
    }
    return lines;
  }
};
}  // namespace

TEST_F(PaperAccessibleTest, TheWrittenLinesWithoutTheFillers) {
  ChangePrefs([](TKelCalcSettings& p) { p.PaperLines = 3; });
  form->ClearPaperBtnClick();
  LB()->Flush();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(LB());
  EXPECT_EQ(list->text(QAccessible::Name), "Paper Trail");
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->childCount(), 0);

  form->AddLB("one");
  LB()->Flush();
  QAccessibleInterface* one = list->child(0);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(Read(), QStringList{"one"});
  for (const char* line : {"two", "three", "four"}) form->AddLB(line);
  LB()->Flush();
  // The fillers have gone from the top; the object read first still reads its own line.
  EXPECT_EQ(Read(), (QStringList{"one", "two", "three", "four"}));
  EXPECT_EQ(one->text(QAccessible::Name), "one");
  EXPECT_EQ(list->child(0), one);
  EXPECT_TRUE(list->child(3)->state().selected);

  form->ClearPaperBtnClick();
  LB()->Flush();
  EXPECT_EQ(list->childCount(), 0);
}
