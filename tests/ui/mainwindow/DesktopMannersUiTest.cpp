// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Manners a desktop user expects: the wheel changes a selector or the bit count box only
// while it has the focus and never gives it the focus; the key pictures take their group's
// font colour as the captions do; every control says what it is to a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <set>

#include "support/UiTestSupport.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelKeyTable.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/widgets/KelDisplayLabel.h"

namespace {

class DesktopMannersTest : public TKelFormTest {
 protected:
  void SetUp() override {
    TKelFormTest::SetUp();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  const TKelCalcControls& C() const { return form->Controls(); }
  // One notch of the wheel, away from the user, with the pointer resting on `w`.
  static void RollUp(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
  }
  void Type(const char* text) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClicks(target, QLatin1String(text));
  }
};

// How much of a key's middle is lighter or darker than middle grey.
struct TInk {
  int Light = 0, Dark = 0;
};
TInk InkOf(QWidget* key) {
  const QImage image = key->grab().toImage();
  TInk ink;
  const QRect middle(image.width() / 2 - 7, image.height() / 2 - 7, 14, 14);
  for (int y = middle.top(); y <= middle.bottom(); ++y)
    for (int x = middle.left(); x <= middle.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int luma = (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
      ink.Light += luma > 200;
      ink.Dark += luma < 60;
    }
  return ink;
}

}  // namespace

TEST_F(DesktopMannersTest, TheWheelLeavesAnUnfocusedSelectorAsItIs) {
  Type("5+3");
  ASSERT_EQ(form->Engine().GetSizeChange(), pscClear);
  const QString shown = C().ValueDisplay->text();
  RollUp(C().BitsCombo);
  EXPECT_EQ(C().BitsCombo->currentIndex(), 3);  // still 64 bits
  EXPECT_FALSE(C().BitsCombo->hasFocus());
  EXPECT_EQ(C().ValueDisplay->text(), shown);  // the calculation in progress is kept
  Type("=");
  EXPECT_EQ(C().ValueDisplay->text(), "0000000000000008");
}

TEST_F(DesktopMannersTest, TheWheelLeavesAnUnfocusedBitCountBoxAsItIs) {
  QLineEdit* edit = C().BitSpin->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  RollUp(edit);  // the pointer rests on the box's text
  EXPECT_EQ(C().BitSpin->value(), 1);
  EXPECT_FALSE(C().BitSpin->hasFocus());
  EXPECT_FALSE(form->InSpin());
  Type("12");  // the digits go to the calculator, not into the box
  EXPECT_EQ(C().ValueDisplay->text(), "12");
  EXPECT_EQ(C().BitSpin->value(), 1);
}

TEST_F(DesktopMannersTest, AFocusedSelectorOrBoxFollowsTheWheel) {
  C().BitsCombo->setFocus(Qt::TabFocusReason);
  RollUp(C().BitsCombo);
  EXPECT_EQ(C().BitsCombo->currentIndex(), 2);
  EXPECT_EQ(form->Engine().GetBitSize(), eb32Bits);
  C().BitSpin->setFocus(Qt::TabFocusReason);
  RollUp(C().BitSpin);
  EXPECT_EQ(C().BitSpin->value(), 2);
}

TEST_F(DesktopMannersTest, PicturesTakeTheirGroupsFontColour) {
  const TKelKey pictures[] = {TKelKey::Multiply, TKelKey::BackSpace, TKelKey::Copy, TKelKey::Help,
                              TKelKey::ClearPaper};
  // Light ink on dark keys, as a dark scheme would have it.
  ChangePrefs([](TKelCalcSettings& p) {
    p.XPButtons = false;
    for (TKelColor* face : {&p.Button1Colour, &p.Button2Colour, &p.Button3Colour}) *face = 0x202020;
    for (TKelColor* ink : {&p.Button1FontColour, &p.Button2FontColour, &p.Button3FontColour})
      *ink = 0xFFFFFF;
  });
  for (TKelKey key : pictures) {
    const TInk ink = InkOf(form->Key(key));
    EXPECT_GT(ink.Light, 8) << KelKeyDef(key).Name;
  }
  // And dark ink on light keys.
  ChangePrefs([](TKelCalcSettings& p) {
    for (TKelColor* face : {&p.Button1Colour, &p.Button2Colour, &p.Button3Colour}) *face = 0xF0F0F0;
    for (TKelColor* ink : {&p.Button1FontColour, &p.Button2FontColour, &p.Button3FontColour})
      *ink = 0x000000;
  });
  for (TKelKey key : pictures) {
    const TInk ink = InkOf(form->Key(key));
    EXPECT_GT(ink.Dark, 8) << KelKeyDef(key).Name;
    EXPECT_EQ(ink.Light > 0 && ink.Dark == 0, false) << KelKeyDef(key).Name;
  }
}

TEST_F(DesktopMannersTest, EveryKeyHasAnAccessibleNameAndItsHintAsDescription) {
  form->BitsPanel();  // made when first shown, with the keys of its row
  std::set<QString> names;
  for (const TKelKeyDef& def : KelKeyTable()) {
    QToolButton* b = form->Key(def.Key);
    ASSERT_NE(b, nullptr) << def.Name;
    EXPECT_FALSE(b->accessibleName().isEmpty()) << def.Name;
    EXPECT_TRUE(names.insert(b->accessibleName()).second) << def.Name;
    EXPECT_FALSE(b->accessibleDescription().contains(QLatin1String("<b>"))) << def.Name;
    EXPECT_FALSE(b->accessibleDescription().contains(QLatin1String("<br>"))) << def.Name;
    EXPECT_EQ(b->accessibleDescription().isEmpty(), QString(def.Hint).isEmpty()) << def.Name;
    // What the accessibility layer hands on.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), b->accessibleName()) << def.Name;
  }
  EXPECT_EQ(form->Key(TKelKey::Multiply)->accessibleName(), "Multiply");
  EXPECT_EQ(form->Key(TKelKey::Shl)->accessibleName(), "Shift left");
  EXPECT_EQ(form->Key(TKelKey::Multiply)->accessibleDescription(),
            "Multiply\nShortcut: [*] or [X]");
  EXPECT_EQ(form->Key(TKelKey::Shl)->accessibleDescription(), "Bitwise Shift Left\nShortcut: [<]");
  EXPECT_EQ(C().BitsCombo->accessibleName(), "Bit size");
}

TEST_F(DesktopMannersTest, DisplaysAndPaperTrailExposeTheirText) {
  Type("1F+");
  QAccessibleInterface* value = QAccessible::queryAccessibleInterface(C().ValueDisplay);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->text(QAccessible::Name), C().ValueDisplay->text());
  EXPECT_EQ(value->text(QAccessible::Description), "Current Value");
  QAccessibleInterface* memory = QAccessible::queryAccessibleInterface(C().MemoryDisplay);
  EXPECT_EQ(memory->text(QAccessible::Name), C().MemoryDisplay->text());

  TKelPaperList* list = C().PaperPanel->List();
  QAccessibleInterface* trail = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->text(QAccessible::Name), "Paper Trail");
  // Its items are the lines written, the empty fillers above them left out.
  const int last = list->Count() - 1;
  ASSERT_EQ(trail->childCount(), list->Count() - list->LeadingFillers());
  QAccessibleInterface* line = trail->child(trail->childCount() - 1);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(QAccessible::Name), list->Line(last));
  EXPECT_EQ(list->Line(last), "+");
}

// A window of fixed size stays as it is when asked to maximise, as the title bar that the
// toolkit draws on Wayland asks (the window manager refuses it on X11).
TEST_F(DesktopMannersTest, AFixedSizeWindowIsNeverMaximised) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  TEqnEditForm dialog(form.get());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(&dialog)}) {
    SCOPED_TRACE(window->metaObject()->className());
    const QSize size = window->size();
    window->windowHandle()->setWindowStates(window->windowHandle()->windowStates() ^
                                            Qt::WindowMaximized);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_FALSE(window->windowHandle()->windowStates() & Qt::WindowMaximized);
    EXPECT_EQ(window->size(), size);
  }
  // A window that may change its size may be maximised.
  QWidget free;
  free.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&free));
  free.windowHandle()->setWindowStates(Qt::WindowMaximized);
  QApplication::processEvents();
  EXPECT_TRUE(free.isMaximized());
}
