// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail's find bar as a user drives it with the keys: Ctrl+F, typing, Enter and
// Shift+Enter, Esc, and the found line transferred; the keys typed into the bar never work
// the calculator, and the bar follows the trail while it grows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

#include "support/UiTestSupport.h"
#include "ui/help/KelHelp.h"
#include "ui/help/KelHelpTopics.h"
#include "ui/papertrail/KelPaperFind.h"
#include "ui/papertrail/PaperTrail.h"

namespace {
class PaperFindTest : public TKelShownFormTest {
 protected:
  TKelPaperPanel* Panel() const { return form->Controls().PaperPanel; }
  TKelPaperList* LB() const { return Panel()->List(); }
  TKelPaperFindBar* Bar() const { return Panel()->FindBar(); }
  QWidget* Focus() const {
    QWidget* w = QApplication::focusWidget();
    return w && w->window() == form.get() ? w : form.get();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(Focus(), key, mods); }
  void Typed(const QString& text) { QTest::keyClicks(Focus(), text); }
  QString Selected() const { return LB()->Line(LB()->ItemIndex()); }
  // A trail in Hex, byte grouping: "00 00 FF FF" and the like.
  void Trail(const QStringList& numbers) {
    form->Controls().SpacingCombo->setCurrentIndex(psByte);
    form->ClearPaperBtnClick();
    for (const QString& n : numbers) {
      for (QChar c : n) Typed(QString(c));
      Key(Qt::Key_Plus);
    }
  }
};
}  // namespace

TEST_F(PaperFindTest, TypingFindsEveryLineWhateverItsCaseAndGrouping) {
  Trail({"FFFF", "12", "AFFFFB", "FF"});
  const std::string display = form->Engine().GetDisplayStr();
  const std::string eqn = form->Eqn();
  const int height = form->height();
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_NE(Bar(), nullptr);
  EXPECT_TRUE(Bar()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Bar()->Edit());
  EXPECT_GT(form->height(), height);  // the bar comes under the trail, which keeps its lines

  // Typed into the bar, not the calculator: digits, operators and Backspace alike.
  Typed("ff f");
  EXPECT_EQ(Bar()->Edit()->text(), "ff f");
  EXPECT_EQ(Bar()->CountText(), "2 of 2");
  Typed("+-");
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  Typed("f");
  EXPECT_EQ(form->Engine().GetDisplayStr(), display);
  EXPECT_EQ(form->Eqn(), eqn);
  const QStringList found{"00 00 00 00 00 00 FF FF", "00 00 00 00 00 AF FF FB"};
  QStringList lines;
  for (int row : Bar()->Matches()) lines << LB()->Line(row);
  EXPECT_EQ(lines, found);
  // The newest is selected, in view, and every one of them is marked.
  EXPECT_EQ(Selected(), found[1]);
  EXPECT_EQ(Bar()->CountText(), "2 of 2");
  ASSERT_NE(LB()->Marks(), nullptr);
  EXPECT_TRUE(LB()->Marks()->Matches(u"FF FF"));

  Typed("x");  // no line has it
  EXPECT_EQ(Bar()->CountText(), "Not found");
  EXPECT_EQ(Selected(), found[1]);  // the selection stays where it was
  Key(Qt::Key_Backspace);
  Bar()->Edit()->clear();
  EXPECT_EQ(Bar()->CountText(), "");
  EXPECT_EQ(LB()->Marks(), nullptr);
}

TEST_F(PaperFindTest, EnterGoesToOlderMatchesAndShiftEnterBackRoundTheEnds) {
  Trail({"1", "2", "1", "3", "1"});
  Key(Qt::Key_F, Qt::ControlModifier);
  Typed("1");
  const std::vector<int> rows = Bar()->Matches();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(LB()->ItemIndex(), rows[2]);
  EXPECT_EQ(Bar()->CountText(), "3 of 3");
  Key(Qt::Key_Return);
  EXPECT_EQ(LB()->ItemIndex(), rows[1]);
  EXPECT_EQ(Bar()->CountText(), "2 of 3");
  Key(Qt::Key_Enter);  // the keypad's
  EXPECT_EQ(LB()->ItemIndex(), rows[0]);
  Key(Qt::Key_Return);  // past the oldest, round to the newest
  EXPECT_EQ(LB()->ItemIndex(), rows[2]);
  Key(Qt::Key_Return, Qt::ShiftModifier);  // past the newest, round to the oldest
  EXPECT_EQ(LB()->ItemIndex(), rows[0]);
  Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(LB()->ItemIndex(), rows[1]);
  EXPECT_LE(LB()->TopIndex(), rows[1]);

  // From a line that is no match, to the nearest one above it and below it.
  LB()->SetItemIndex(rows[1] + 1);
  EXPECT_EQ(Bar()->CountText(), "Matches: 3");
  Key(Qt::Key_Return);
  EXPECT_EQ(LB()->ItemIndex(), rows[1]);
  LB()->SetItemIndex(rows[1] + 1);
  Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(LB()->ItemIndex(), rows[2]);
  // F3 keeps its own meaning: no next match in the bar, a copy outside it.
  Key(Qt::Key_F3);
  EXPECT_EQ(LB()->ItemIndex(), rows[2]);
  EXPECT_TRUE(messages.empty());
}

TEST_F(PaperFindTest, EscClosesTheBarNeverTheWindowAndCtrlTTransfersTheLineFound) {
  ChangePrefs([](TKelCalcSettings& p) { p.EscAsExit = true; });
  Trail({"2A", "7", "3"});
  const int height = form->height();
  Key(Qt::Key_F, Qt::ControlModifier);
  Typed("2a");
  const int found = LB()->ItemIndex();
  ASSERT_EQ(Selected(), "00 00 00 00 00 00 00 2A");
  Key(Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(Panel()->FindOpen());
  EXPECT_FALSE(Bar()->isVisible());
  EXPECT_EQ(LB()->Marks(), nullptr);
  EXPECT_EQ(form->height(), height);
  EXPECT_EQ(LB()->ItemIndex(), found);
  EXPECT_EQ(QApplication::focusWidget(), form->Controls().CalcPanel);  // the keys are the map's

  Key(Qt::Key_F3);  // its own meaning: the line found, copied
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "00 00 00 00 00 00 00 2A");
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(form->Engine().GetDisplayStr(), "00 00 00 00 00 00 00 2A");
  EXPECT_TRUE(LB()->Lines().contains("Transfer from Paper Trail"));

  // Open again: the text is kept, all of it selected, and found again.
  Key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(Bar()->Edit()->selectedText(), "2a");
  EXPECT_EQ(Bar()->CountText(), QString("%1 of %1").arg(Bar()->Matches().size()));
  // With the keys elsewhere (a key of the keypad clicked), Esc still closes only the bar.
  QTest::mouseClick(form->Key(TKelKey::Seven), Qt::LeftButton);
  EXPECT_NE(QApplication::focusWidget(), Bar()->Edit());
  EXPECT_TRUE(Panel()->FindOpen());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Panel()->FindOpen());
  EXPECT_TRUE(form->isVisible());
  Key(Qt::Key_Escape);  // and then it is the window's again
  EXPECT_FALSE(form->isVisible());
}

TEST_F(PaperFindTest, TheBarKeepsItsKeysButHelpAndClose) {
  Trail({"5"});
  const int lines = LB()->Count();
  Key(Qt::Key_F, Qt::ControlModifier);
  // Keys the edit box has no use for go no further: F2 would clear the trail, Ctrl+T
  // transfer, Delete clear the display.
  Key(Qt::Key_F2);
  Key(Qt::Key_T, Qt::ControlModifier);
  Key(Qt::Key_Delete);
  EXPECT_EQ(LB()->Count(), lines);
  EXPECT_EQ(form->Engine().GetDisplayStr(), "00 00 00 00 00 00 00 05");
  // The edit box's own keys are its own: Ctrl+V pastes into it.
  QGuiApplication::clipboard()->setText("0 5");
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Bar()->Edit()->text(), "0 5");
  EXPECT_EQ(Bar()->CountText(), "1 of 1");
  EXPECT_FALSE(LB()->Lines().contains("Paste from Clipboard"));
  // Ctrl+X is still the window's close key.
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(PaperFindTest, CtrlFShowsAHiddenTrailAndHidingItClosesTheBar) {
  Trail({"9"});
  form->PaperBtnClick();
  ASSERT_FALSE(form->PaperVisible());
  Key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(form->PaperVisible());
  EXPECT_TRUE(Panel()->FindOpen());
  const int height = form->height();
  QTest::mouseClick(form->Key(TKelKey::Seven), Qt::LeftButton);  // the keys to the calculator
  Key(Qt::Key_P, Qt::AltModifier);
  EXPECT_FALSE(form->PaperVisible());
  EXPECT_FALSE(Panel()->FindOpen());
  Key(Qt::Key_P, Qt::AltModifier);
  EXPECT_LT(form->height(), height);  // the trail alone
}

TEST_F(PaperFindTest, TheMatchesFollowTheTrailWhileTheBarIsOpen) {
  ChangePrefs([](TKelCalcSettings& p) {
    p.OperatorsSameLine = true;
    p.PaperLines = 4;
  });
  Trail({"3"});
  Key(Qt::Key_F, Qt::ControlModifier);
  Typed("+ 0");
  EXPECT_EQ(Bar()->CountText(), "Not found");
  // New lines, each taking a filler's place, and an operator joined with its value.
  QTest::mouseClick(form->Key(TKelKey::Three), Qt::LeftButton);
  QTest::mouseClick(form->Key(TKelKey::Add), Qt::LeftButton);
  QTest::mouseClick(form->Key(TKelKey::Three), Qt::LeftButton);
  QTest::mouseClick(form->Key(TKelKey::Equals), Qt::LeftButton);
  QApplication::processEvents();
  QStringList lines;
  for (int row : Bar()->Matches()) lines << LB()->Line(row);
  EXPECT_EQ(lines, (QStringList{"+ 00 00 00 00 00 00 00 03", "+ 00 00 00 00 00 00 00 03"}));
  EXPECT_EQ(Bar()->CountText(), "Matches: 2");  // the newest line, the result, is selected
  Panel()->List()->SetItemIndex(Bar()->Matches().back());
  EXPECT_EQ(Bar()->CountText(), "2 of 2");
  form->ClearPaperBtnClick();
  QApplication::processEvents();
  EXPECT_TRUE(Bar()->Matches().empty());
  EXPECT_EQ(Bar()->CountText(), "Not found");
}

TEST_F(PaperFindTest, F1InTheBarOpensItsSection) {
  Key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(HelpTopicOf(Bar()->Edit()), kHelpPaperFindTopic);
  EXPECT_EQ(HelpTopicUrl(kHelpPaperFindTopic).toString(), "qrc:/help/papertrail.html#find");
}
