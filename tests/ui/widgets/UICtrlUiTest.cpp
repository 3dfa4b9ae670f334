// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' focus and hot colours: one style sheet for every dialog, none for the main
// window, switched by the two flags and applied at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "support/UiTestSupport.h"
#include "ui/widgets/KelKitUICtrl.h"

namespace {
using namespace KelColors;

class UICtrlTest : public ::testing::Test {
 protected:
  void SetUp() override { KelUICtrl().SetColours({}); }
  void TearDown() override { KelUICtrl().SetColours({}); }
};
}  // namespace

TEST_F(UICtrlTest, TheSheetFollowsTheFlags) {
  TKelUICtrl& ctrl = KelUICtrl();
  const QString both = ctrl.StyleSheet();
  EXPECT_TRUE(
      both.contains("QLineEdit:focus, QSpinBox:focus, QAbstractSpinBox:focus, "
                    "QComboBox:focus { background-color: #ffff80; color: #000000; }"))
      << both.toStdString();
  // Under the mouse a focused field keeps its focus colour.
  EXPECT_TRUE(both.contains("QComboBox:hover:!focus { background-color: #00ffff;"));
  ctrl.SetShowFocus(false);
  EXPECT_FALSE(ctrl.StyleSheet().contains(":focus"));
  EXPECT_TRUE(ctrl.StyleSheet().contains("QLineEdit:hover, "));
  ctrl.SetHotTracking(false);
  EXPECT_EQ(ctrl.StyleSheet(), "");
  ctrl.SetColours({Rgb(0, 0, 128), clAqua, true, false});
  EXPECT_TRUE(ctrl.StyleSheet().contains("background-color: #000080; color: #ffffff;"));
  EXPECT_FALSE(ctrl.StyleSheet().contains(":hover"));
}

TEST_F(UICtrlTest, EveryDialogGetsItAndTheMainWindowNot) {
  TKelUICtrl& ctrl = KelUICtrl();
  QWidget window;  // the calculator's window is a plain widget
  QDialog dialog, own;
  own.setStyleSheet("QLabel { color: red; }");
  for (QWidget* w : std::initializer_list<QWidget*>{&window, &dialog, &own}) w->show();
  EXPECT_EQ(window.styleSheet(), "");
  EXPECT_EQ(dialog.styleSheet(), ctrl.StyleSheet());
  EXPECT_EQ(own.styleSheet(), "QLabel { color: red; }");  // its own sheet is kept

  // Changes reach an open dialog at once, and one opened later.
  ctrl.SetFocusColour(clLime);
  EXPECT_TRUE(dialog.styleSheet().contains("#00ff00"));
  ctrl.SetShowFocus(false);
  ctrl.SetHotTracking(false);
  EXPECT_EQ(dialog.styleSheet(), "");
  QDialog later;
  later.show();
  EXPECT_EQ(later.styleSheet(), "");
  ctrl.SetHotTracking(true);
  EXPECT_EQ(later.styleSheet(), ctrl.StyleSheet());
  EXPECT_EQ(window.styleSheet(), "");
}

TEST_F(UICtrlTest, AFocusedFieldShowsTheFocusColour) {
  QDialog dialog;
  auto* edit = new QLineEdit(&dialog);
  auto* other = new QLineEdit(&dialog);
  other->move(0, 40);
  dialog.resize(200, 80);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  const QPoint inside(edit->width() - 6, edit->height() / 2);
  EXPECT_EQ(edit->grab().toImage().pixelColor(inside), QColor(255, 255, 128));
  EXPECT_NE(other->grab().toImage().pixelColor(inside), QColor(255, 255, 128));
  KelUICtrl().SetShowFocus(false);
  EXPECT_NE(edit->grab().toImage().pixelColor(inside), QColor(255, 255, 128));
}
