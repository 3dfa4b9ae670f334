// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard focus goes when the control that has it can no longer keep it: never to
// the bit count box, which would take the digits typed next, but to the outer panel, as a
// press on the window would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "support/UiTestSupport.h"
#include "ui/dialogs/About.h"
#include "ui/papertrail/PaperTrail.h"

namespace {

class FocusTest : public TKelFormTest {
 protected:
  void SetUp() override {
    TKelFormTest::SetUp();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  const TKelCalcControls& C() const { return form->Controls(); }
  // Keys as the user types them: to whatever has the focus now.
  void Type(const char* text) {
    for (const char* p = text; *p; ++p) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
      QTest::keyClicks(target, QString(QChar(*p)));
    }
  }
  void CtrlD() {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(target, Qt::Key_D, Qt::ControlModifier);
  }
  // Leaves the selector as picking an item with the mouse does: focused, on the new item.
  void Pick(QComboBox* combo, int index) {
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(index);
  }
};

}  // namespace

TEST_F(FocusTest, DisablingTheFocusedSelectorLeavesTheDigitsToTheCalculator) {
  struct {
    const char* name;
    QComboBox* TKelCalcControls::*combo;
    int pick;
  } const cases[] = {
      {"bit size", &TKelCalcControls::BitsCombo, eb64Bits},
      {"spacing", &TKelCalcControls::SpacingCombo, psByte},
      {"size change", &TKelCalcControls::SizeChangeCombo, pscTruncate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    C().BaseCombo->setCurrentIndex(bdHex);
    C().BitsCombo->setCurrentIndex(eb32Bits);
    Pick(C().*c.combo, c.pick);
    ASSERT_EQ(QApplication::focusWidget(), C().*c.combo);
    CtrlD();
    ASSERT_EQ(form->Engine().GetBaseDisplay(), bdDec);
    EXPECT_EQ(QApplication::focusWidget(), C().CalcPanel);
    EXPECT_FALSE(form->InSpin());
    Type("6+1=");
    EXPECT_EQ(C().ValueDisplay->text(), "7");
    EXPECT_EQ(C().BitSpin->value(), 1);
  }
}

TEST_F(FocusTest, PickingDecWithTheMouseLeavesTheDigitsToTheCalculator) {
  Pick(C().BitsCombo, eb16Bits);
  Pick(C().BaseCombo, bdDec);
  EXPECT_NE(QApplication::focusWidget(), C().BitSpin);
  Type("6+1=");
  EXPECT_EQ(C().ValueDisplay->text(), "7");
  EXPECT_EQ(C().BitSpin->value(), 1);
}

TEST_F(FocusTest, TabbingIntoTheBitCountBoxStillTypesIntoIt) {
  C().SpacingCombo->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(C().SpacingCombo, Qt::Key_Tab);
  ASSERT_TRUE(form->InSpin());
  Type("12");
  EXPECT_EQ(C().BitSpin->value(), 12);
  EXPECT_EQ(C().ValueDisplay->text(), "0000000000000000");
}

TEST_F(FocusTest, HidingTheFocusedTrailGivesTheFocusToThePanel) {
  ASSERT_TRUE(form->PaperVisible());
  C().PaperPanel->List()->setFocus(Qt::MouseFocusReason);
  form->PaperBtnClick();
  EXPECT_EQ(QApplication::focusWidget(), C().CalcPanel);
}

TEST_F(FocusTest, ADialogClosingGivesTheFocusBackWhereItWas) {
  for (int base : {bdHex, bdDec}) {
    C().BaseCombo->setCurrentIndex(base);
    QTest::mouseClick(C().ValueDisplay, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), C().CalcPanel);
    TAboutForm about(form.get());
    QTimer::singleShot(0, &about, [&about] { QTest::keyClick(&about, Qt::Key_Escape); });
    about.exec();
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(QApplication::focusWidget(), C().CalcPanel);
  }
}

// Nothing chosen yet: the keys a selector would take (the arrows choose an item, Space opens
// the list) reach the outer panel, which takes none of them.
TEST_F(FocusTest, AtStartOnlyTheKeyMapActs) {
  ASSERT_EQ(QApplication::focusWidget(), C().CalcPanel);
  for (Qt::Key key :
       {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Space}) {
    SCOPED_TRACE(QTest::toString(key));
    form->AllClearBtnClick();
    const QStringList trail = form->PaperLines();
    Type("12");
    QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(form->Engine().GetBaseDisplay(), bdHex);
    EXPECT_EQ(C().ValueDisplay->text(), "12");
    EXPECT_EQ(form->PaperLines(), trail);
    EXPECT_EQ(QApplication::focusWidget(), C().CalcPanel);
  }
}

// Shift+Alt+B goes to the grid or nowhere: with the grid disabled by the error state, or the
// panel hidden, the focus stays where it was and the next key is the key map's.
TEST_F(FocusTest, ShiftAltBMovesTheFocusOnlyToTheGrid) {
  struct {
    const char* name;
    bool panelShown;
    Qt::Key next;
  } const cases[] = {
      {"grid disabled, Home", true, Qt::Key_Home},
      {"grid disabled, Down", true, Qt::Key_Down},
      {"panel hidden, Space", false, Qt::Key_Space},
      {"panel hidden, Up", false, Qt::Key_Up},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (form->BitsVisible() != c.panelShown) form->BitsBtnClick();
    form->AllClearBtnClick();
    Type("1/0=");
    ASSERT_EQ(C().ValueDisplay->text(), "Error!");
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target, Qt::Key_B, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), C().CalcPanel);
    QTest::keyClick(QApplication::focusWidget(), c.next);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(form->Engine().GetBaseDisplay(), bdHex);
    EXPECT_EQ(C().ValueDisplay->text(), "Error!");
  }
}

// However it came there (a click, a closed dialog), a focused selector or bit count box is
// drawn otherwise than an unfocused one.
TEST_F(FocusTest, AFocusedSelectorOrBitCountBoxShowsIt) {
  const std::pair<const char*, QWidget*> controls[] = {
      {"base", C().BaseCombo},
      {"bit size", C().BitsCombo},
      {"size change", C().SizeChangeCombo},
      {"spacing", C().SpacingCombo},
      {"bit count", C().BitSpin},
  };
  for (const auto& [name, control] : controls) {
    SCOPED_TRACE(name);
    QTest::mouseClick(C().ValueDisplay, Qt::LeftButton);
    const QImage unfocused = control->grab().toImage();
    for (Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::ActiveWindowFocusReason}) {
      control->setFocus(reason);
      ASSERT_TRUE(control->hasFocus());
      EXPECT_NE(control->grab().toImage(), unfocused) << reason;
      QTest::mouseClick(C().ValueDisplay, Qt::LeftButton);
    }
    EXPECT_EQ(control->grab().toImage(), unfocused);
  }
}
