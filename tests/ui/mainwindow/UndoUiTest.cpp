// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the real window: the keys and the information menu's items, what a
// step taken back brings back (displays, selectors, keys enabled, the recorded expression),
// the lines "Undo" and "Redo" on the paper trail, which keeps its lines, and each kind of step
// (a key, a selector, a paste, a transfer, a bit click, an expression replay).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <string>

#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/PaperTrail.h"

namespace {

class UndoTest : public TKelShownFormTest {
 protected:
  void TearDown() override {
    TEqnEditForm::RunHook = nullptr;
    TKelFormTest::TearDown();
  }
  QAction* Item(const char* name) const {
    return form->Controls().InfoPM->findChild<QAction*>(QLatin1String(name));
  }
  void Type(const char* keys) { QTest::keyClicks(form.get(), keys); }
  void Undo() { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier); }
  QString Display() const { return form->Controls().ValueDisplay->text(); }
  QString Memory() const { return form->Controls().MemoryDisplay->text(); }
  QString LastLine() const { return form->PaperLines().last(); }
  int Count(const QString& line) const { return int(form->PaperLines().count(line)); }
};

TEST_F(UndoTest, RightAfterStartThereIsNothingToDo) {
  ASSERT_NE(Item("UndoItem"), nullptr);
  ASSERT_NE(Item("RedoItem"), nullptr);
  EXPECT_EQ(Item("UndoItem")->text(), "&Undo");
  EXPECT_FALSE(Item("UndoItem")->isEnabled());
  EXPECT_FALSE(Item("RedoItem")->isEnabled());
  const QStringList lines = form->PaperLines();
  const std::string eqn = form->Eqn();
  Undo();
  Redo();
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form->PaperLines(), lines);
  EXPECT_EQ(form->Eqn(), eqn);
  EXPECT_EQ(Display(), "0000000000000000");
}

TEST_F(UndoTest, TheKeysTakeBackAndRedoWithALineEachOnThePaperTrail) {
  Type("12+3");
  const std::string eqn = form->Eqn();
  EXPECT_TRUE(Item("UndoItem")->isEnabled());
  Undo();
  EXPECT_EQ(Display(), "0000000000000012");
  EXPECT_EQ(LastLine(), "Undo");
  EXPECT_TRUE(QString::fromStdString(form->Eqn()).endsWith("12+")) << form->Eqn();
  EXPECT_TRUE(Item("RedoItem")->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Display(), "3");
  EXPECT_EQ(LastLine(), "Redo");
  EXPECT_EQ(form->Eqn(), eqn);
  EXPECT_FALSE(Item("RedoItem")->isEnabled());
  Undo();
  Redo();  // Ctrl+Y as well
  EXPECT_EQ(Display(), "3");
  Type("=");
  EXPECT_EQ(Display(), "0000000000000015");
}

TEST_F(UndoTest, TheMenuItemsDoWhatTheKeysDo) {
  Type("7");
  Item("UndoItem")->trigger();
  EXPECT_EQ(Display(), "0000000000000000");
  EXPECT_FALSE(Item("UndoItem")->isEnabled());
  Item("RedoItem")->trigger();
  EXPECT_EQ(Display(), "7");
  EXPECT_EQ(Count("Undo"), 1);
  EXPECT_EQ(Count("Redo"), 1);
}

TEST_F(UndoTest, ANewStepAfterAnUndoLeavesNothingToRedo) {
  Type("5+");
  Undo();
  Type("6");
  EXPECT_FALSE(Item("RedoItem")->isEnabled());
  Redo();
  EXPECT_EQ(Display(), "56");
  EXPECT_EQ(Count("Redo"), 0);
}

// AC clears the calculator and the recorded expression; the paper trail keeps its lines and
// its separator.
TEST_F(UndoTest, AllClearIsTakenBackWithWhatWasPending) {
  Type("5+3");
  QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
  QStringList afterClear = form->PaperLines();
  Undo();
  QStringList lines = form->PaperLines();
  afterClear.removeAll(QString());  // the new line takes the place of a filler
  lines.removeAll(QString());
  EXPECT_EQ(lines, afterClear + QStringList{"Undo"});
  EXPECT_EQ(Display(), "3");
  Type("=");
  EXPECT_EQ(Display(), "0000000000000008");
  EXPECT_NE(form->Eqn().find("5+3="), std::string::npos) << form->Eqn();
}

TEST_F(UndoTest, ABaseChangeWhileTypingComesBackWithItsSelectorAndKeys) {
  Type("1F");
  QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
  ASSERT_EQ(form->Controls().BaseCombo->currentIndex(), bdBin);
  Undo();
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), bdHex);
  EXPECT_EQ(Display(), "1F");
  EXPECT_TRUE(Button("FBtn")->isEnabled());
  Type("2");
  EXPECT_EQ(Display(), "1F2");
  // Dec locks the size selectors; undone, they are free again.
  QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
  ASSERT_FALSE(form->Controls().BitsCombo->isEnabled());
  Undo();
  EXPECT_TRUE(form->Controls().BitsCombo->isEnabled());
  EXPECT_EQ(form->Controls().BitsCombo->currentIndex(), eb64Bits);
}

TEST_F(UndoTest, ASizeChangeThatCutTheNumberGivesTheDigitsBack) {
  form->Controls().SizeChangeCombo->setCurrentIndex(pscTruncate);
  form->Controls().BitsCombo->setCurrentIndex(eb16Bits);
  Type("1234");
  form->Controls().BitsCombo->setCurrentIndex(eb8Bits);
  ASSERT_EQ(Display(), "34");
  Undo();
  EXPECT_EQ(form->Controls().BitsCombo->currentIndex(), eb16Bits);
  EXPECT_EQ(Display(), "1234");
  Undo();  // the digits, one by one
  EXPECT_EQ(Display(), "123");
  Undo();
  Undo();
  Undo();
  Undo();  // the size
  EXPECT_EQ(form->Controls().BitsCombo->currentIndex(), eb64Bits);
  Undo();  // the size-change mode
  EXPECT_EQ(form->Controls().SizeChangeCombo->currentIndex(), pscClear);
  EXPECT_FALSE(Item("UndoItem")->isEnabled());
}

TEST_F(UndoTest, TheErrorStateAndTheMemoryAreTakenBack) {
  Type("8/0");
  QTest::keyClick(form.get(), Qt::Key_F7);  // M+ evaluates: the error
  ASSERT_EQ(Display(), "Error!");
  Undo();
  EXPECT_EQ(Display(), "0");
  QTest::keyClick(form.get(), Qt::Key_Backspace);
  Type("2");
  QTest::keyClick(form.get(), Qt::Key_F7);
  EXPECT_EQ(Memory(), "0000000000000004");
  Undo();
  EXPECT_EQ(Memory(), "0000000000000000");
  Redo();
  EXPECT_EQ(Memory(), "0000000000000004");
}

// Each of these is one step, taken back whole.
TEST_F(UndoTest, APasteATransferABitClickAndAReplayAreOneStepEach) {
  Type("5");
  QGuiApplication::clipboard()->setText(QStringLiteral("FF"));
  QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(Display(), "00000000000000FF");
  Undo();
  EXPECT_EQ(Display(), "5");

  form->Controls().PaperPanel->List()->SetItemIndex(int(form->PaperLines().size()) - 2);
  ASSERT_EQ(form->PaperLines().at(form->PaperLines().size() - 2), "00000000000000FF");
  QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_EQ(Display(), "00000000000000FF");
  Undo();
  EXPECT_EQ(Display(), "5");

  QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
  TKelBitsGrid* grid = form->Controls().BitsPanel->Grid();
  QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(4).center());
  ASSERT_EQ(Display(), "15");
  Undo();
  EXPECT_EQ(Display(), "5");

  TEqnEditForm::RunHook = [](TEqnEditForm& d) {
    d.SetText("bits16 hex 1234 bswap =");
    d.ComputeBtn->click();
    return d.result();
  };
  const std::string eqn = form->Eqn();
  Type("q");
  ASSERT_EQ(Display(), "3412");
  ASSERT_EQ(form->Controls().BitsCombo->currentIndex(), eb16Bits);
  Undo();
  EXPECT_EQ(Display(), "5");
  EXPECT_EQ(form->Controls().BitsCombo->currentIndex(), eb64Bits);
  EXPECT_EQ(form->Eqn(), eqn);
  EXPECT_EQ(Count("Undo"), 4);
}

// What changes nothing is no step: Ctrl+Z after a copy takes back the step before it.
TEST_F(UndoTest, ACopyIsNoStep) {
  Type("9");
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
  Undo();
  EXPECT_EQ(Display(), "0000000000000000");
}

}  // namespace

// The reading is part of the calculator's state: taking back Ctrl+U reads the word signed
// again, with the menu item's tick, the display and the recorded word following.
TEST_F(UndoTest, TheUnsignedReadingIsTakenBackWithItsTick) {
  QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
  Type("0-1=");
  ASSERT_EQ(Display(), "-1");
  const std::string eqn = form->Eqn();
  QTest::keyClick(form.get(), Qt::Key_U, Qt::ControlModifier);
  ASSERT_EQ(Display(), "18446744073709551615");
  ASSERT_TRUE(Item("UnsignedItem")->isChecked());
  Undo();
  EXPECT_FALSE(form->Engine().GetUnsigned());
  EXPECT_FALSE(Item("UnsignedItem")->isChecked());
  EXPECT_EQ(Display(), "-1");
  EXPECT_EQ(form->Eqn(), eqn);
  Redo();
  EXPECT_TRUE(Item("UnsignedItem")->isChecked());
  EXPECT_EQ(Display(), "18446744073709551615");
}
