// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bit operations' keys on the bits panel and the carry and overflow flags beside the
// grid, through the real window: a click or the key acts on the number shown, also with the
// panel hidden, reaches the paper trail and the recorded expression; the flags follow each
// step and say on hover what they mean.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <string>
#include <utility>
#include <vector>

#include "core/expression/KelEqnReplay.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/mainwindow/KelKeyTable.h"

namespace {

class BitOperationsTest : public TKelShownFormTest {
 protected:
  TKelBitsPanel* Panel() const { return form->BitsPanel(); }
  void ShowPanel() {
    if (!form->BitsVisible()) QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
    ASSERT_TRUE(Panel()->isVisible());
  }
  void Type(const char* keys) { QTest::keyClicks(form.get(), keys); }
  void SetSize(TKelBitSize size) { form->Controls().BitsCombo->setCurrentIndex(size); }
  QString Display() const { return form->Controls().ValueDisplay->text(); }
  QString Flags() const {
    return QString(Panel()->CarryFlag()->On() ? "C" : "-") +
           (Panel()->OverflowFlag()->On() ? "V" : "-");
  }
  int64_t Replayed() const {
    std::string unknown;
    const std::string tokens = TokeniseStr(form->Eqn(), unknown);
    EXPECT_EQ(unknown, "");
    return ComputeTokens(tokens, form->Engine().GetPrefixFunctions(),
                         form->Engine().GetPrecedence())
        .Value.Int64();
  }
};

TEST_F(BitOperationsTest, TheKeysStandInARowBelowTheGridWithTheFlagsAtItsEnd) {
  ShowPanel();
  const QRect grid = Panel()->Grid()->geometry();
  QWidget* row = Panel()->KeyRow();
  EXPECT_GT(row->geometry().top(), grid.bottom());
  EXPECT_LE(row->geometry().bottom(), Panel()->height());
  int right = 0;
  for (const TKelKeyDef& def : KelKeyTable()) {  // the row's keys, in the table's order
    if (def.Panel != TKelKeyPanel::Bits) continue;
    const char* name = def.Name;
    QToolButton* b = Button(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->parentWidget(), row) << name;
    EXPECT_TRUE(b->isVisible()) << name;
    EXPECT_GE(b->x(), right) << name;  // left to right, none over another
    right = b->geometry().right();
    // The caption fits.
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 4) << name;
  }
  const QRect carry = Panel()->CarryFlag()->geometry(),
              overflow = Panel()->OverflowFlag()->geometry();
  EXPECT_GT(carry.left(), right);
  EXPECT_GT(overflow.left(), carry.right());
  EXPECT_LE(overflow.right(), grid.right());
  // At 64 bits the grid has two rows and the row moves down with it.
  SetSize(eb8Bits);
  const int at8 = row->y();
  SetSize(eb64Bits);
  EXPECT_GT(row->y(), at8);
  EXPECT_GT(row->y(), Panel()->Grid()->geometry().bottom());
  EXPECT_EQ(form->height(), 443 + Panel()->PanelHeight());
}

TEST_F(BitOperationsTest, AClickActsOnTheNumberShownAndIsRecordedAndWritten) {
  ShowPanel();
  SetSize(eb16Bits);
  Type("1234");
  QTest::mouseClick(Button("SwapBytesBtn"), Qt::LeftButton);
  EXPECT_EQ(Display(), "3412");
  EXPECT_EQ(form->PaperLines().mid(form->PaperLines().size() - 2), (QStringList{"1234", "BSWAP"}));
  EXPECT_TRUE(QString::fromStdString(form->Eqn()).endsWith("1234 BSWAP ")) << form->Eqn();
  EXPECT_EQ(Replayed(), 0x3412);
  // After an operator the result is its second number.
  Type("+");
  QTest::mouseClick(Button("CountBtn"), Qt::LeftButton);  // of 3412: five one bits
  Type("=");
  EXPECT_EQ(Display(), "3417");
  EXPECT_EQ(Replayed(), 0x3417);
}

// Each key with the panel hidden, on a fresh calculator at 8 bits in Hex: before the panel
// was ever made, and the same again once it has been shown and hidden.
TEST_F(BitOperationsTest, EveryKeyWorksWithThePanelHidden) {
  struct TCase {
    const char* Typed;
    Qt::Key Key;
    const char* Display;
  };
  const TCase cases[] = {
      {"F0", Qt::Key_N, "04"}, {"", Qt::Key_L, "08"},   {"10", Qt::Key_L, "03"},
      {"", Qt::Key_T, "08"},   {"10", Qt::Key_T, "04"}, {"01", Qt::Key_R, "80"},
      {"F0", Qt::Key_S, "F0"},
  };
  ASSERT_FALSE(form->BitsVisible());
  SetSize(eb8Bits);
  std::vector<std::pair<QStringList, std::string>> written;  // the trail and the expression
  for (bool made : {false, true}) {
    SCOPED_TRACE(made ? "shown and hidden again" : "never shown");
    if (made) {
      ShowPanel();
      QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
    }
    ASSERT_EQ(form->Controls().BitsPanel != nullptr, made);
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.Typed) + " " + QTest::toString(c.Key));
      QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
      Type(c.Typed);
      QTest::keyClick(form.get(), c.Key, Qt::AltModifier);
      EXPECT_EQ(Display(), c.Display);
    }
    written.emplace_back(form->PaperLines(), form->Eqn());
  }
  // The second round wrote what the first did.
  const qsizetype round = written[1].first.size() - written[0].first.size();
  ASSERT_GT(round, 10);
  EXPECT_EQ(written[1].first.mid(written[1].first.size() - round),
            written[0].first.mid(written[0].first.size() - round));
  EXPECT_EQ(written[1].second, written[0].second);
  EXPECT_TRUE(Panel()->isHidden());
}

TEST_F(BitOperationsTest, TheFlagsFollowEachStep) {
  ShowPanel();
  SetSize(eb8Bits);
  struct TCase {
    const char* Typed;
    const char* Flags;
  };
  const TCase steps[] = {
      {"7F+1=", "-V"},  {"5", "--"},    {"+FB=", "C-"}, {"0-1=", "C-"}, {"=", "--"},
      {"80*FF=", "CV"}, {"1/0=", "--"}, {"40<", "-V"},  {"~", "--"},
  };
  for (const TCase& s : steps) {
    Type(s.Typed);
    EXPECT_EQ(Flags(), s.Flags) << s.Typed << " shows " << Display().toStdString();
  }
  Type("7F+1=");
  QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(Flags(), "--") << "AC";
  Type("7F+1=");
  QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(Flags(), "--") << "C";
  // What they mean, on hover and to a screen reader.
  EXPECT_TRUE(Panel()->CarryFlag()->toolTip().contains("<b>Carry</b>"));
  EXPECT_TRUE(Panel()->CarryFlag()->toolTip().contains("unsigned"));
  EXPECT_TRUE(Panel()->OverflowFlag()->toolTip().contains("<b>Overflow</b>"));
  EXPECT_TRUE(Panel()->OverflowFlag()->toolTip().contains("signed"));
  Type("7F+1=");
  EXPECT_EQ(Panel()->OverflowFlag()->accessibleName(), "Overflow set");
  EXPECT_EQ(Panel()->CarryFlag()->accessibleName(), "Carry clear");
}

TEST_F(BitOperationsTest, AHiddenPanelShowsTheFlagsOfTheLastStepWhenShown) {
  SetSize(eb8Bits);
  Type("FF+1=");
  ShowPanel();
  EXPECT_EQ(Flags(), "C-");
  QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);  // hidden again
  Type("7F+1=");
  ShowPanel();
  EXPECT_EQ(Flags(), "-V");
}

}  // namespace
