// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's key map against the buttons it clicks and what those clicks leave behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/mainwindow/KelKeyTable.h"
#include "ui/widgets/KelSpeedButton.h"

namespace {

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Each test gets a fresh window, so the record starts again at its opening "bits64  Hex " and
// nothing typed in one test reaches the next. Recorded() cuts off exactly those 12 characters, so
// it holds only while the record still begins with them.
class KeyMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TKelCalcForm>();
    form->show();
    form->activateWindow();
    // A fatal failure here makes gtest skip the test body, so no key is sent to a window that
    // never became active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override { form.reset(); }

  // Type and Key send to the window itself, whatever has the focus. A test about a focused control
  // sends its keys to that control through QTest instead.
  void Type(const char* text) { QTest::keyClicks(form.get(), text); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(form.get(), key, mods);
  }
  std::string Display() const { return form->Controls().ValueDisplay->text().toStdString(); }
  // What the recorder added since start ("bits64 " and " Hex ").
  std::string Recorded() const { return form->Eqn().substr(std::string("bits64  Hex ").size()); }

  std::unique_ptr<TKelCalcForm> form;
};

// Every key press goes to the window; the buttons' own handlers are replaced by a log, so the
// table sees exactly which button each key clicks and nothing else runs.
TEST_F(KeyMapTest, KeysClickTheirButtons) {
  // The connected lambdas hold a reference to this local, so no button may be clicked once the
  // test body has ended.
  std::vector<std::string> clicked;
  for (QToolButton* b : form->findChildren<QToolButton*>()) {
    // The log tells buttons apart by object name, so one without a name is left with its own
    // handlers.
    if (b->objectName().isEmpty()) continue;
    // With null receiver and slot this removes every connection to the signal, so it has to come
    // before the log is connected or it would remove that too.
    QObject::disconnect(b, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(b, &QToolButton::clicked,
                     [&clicked, b] { clicked.push_back(b->objectName().toStdString()); });
  }
  // Disabled keys are clicked too (Bin leaves only 0 and 1 enabled).
  form->Controls().BaseCombo->setCurrentIndex(bdBin);
  // Without a disabled button the F rows would not show that a key reaches one.
  // QAbstractButton::click() does nothing on a disabled button, so the map needs more than a plain
  // click, and the check after the loop sees that the button ends up disabled again.
  ASSERT_FALSE(FindButton(*form, "FBtn")->isEnabled());

  // A row with Text ignores Key; Mods then serves only the failure message.
  struct Row {
    const char* Text;  // typed as characters, or
    Qt::Key Key;       // pressed with Mods
    Qt::KeyboardModifiers Mods;
    const char* Button;  // nullptr: no button
  };
  // The rows without a button matter as much as the others: F2 works plain and with Ctrl+Shift,
  // but not with Shift, Ctrl, Alt or Ctrl+Alt. Ctrl+H and Ctrl+M share buttons with Backspace and
  // Return because they are the same control characters, 8 and 13.
  const Row rows[] = {
      {"0", {}, kNone, "ZeroBtn"},
      {"5", {}, kNone, "FiveBtn"},
      {"9", {}, kNone, "NineBtn"},
      {"a", {}, kNone, "ABtn"},
      {"F", {}, kNone, "FBtn"},
      {"f", {}, kNone, "FBtn"},
      {"!", {}, kNone, "XnorBtn"},
      {"#", {}, kNone, "NandBtn"},
      {"%", {}, kNone, "ModBtn"},
      {"&", {}, kNone, "AndBtn"},
      {"(", {}, kNone, "LeftBracketBtn"},
      {")", {}, kNone, "RightBracketBtn"},
      {"*", {}, kNone, "MultiplyBtn"},
      {"x", {}, kNone, "MultiplyBtn"},
      {"X", {}, kNone, "MultiplyBtn"},
      {"+", {}, kNone, "AddBtn"},
      {"-", {}, kNone, "SubtractBtn"},
      {"/", {}, kNone, "DivideBtn"},
      {"<", {}, kNone, "ShlBtn"},
      {">", {}, kNone, "ShrBtn"},
      {"=", {}, kNone, "EqualsBtn"},
      {"?", {}, kNone, "NorBtn"},
      {"q", {}, kNone, "ExpressionBtn"},
      {"y", {}, kNone, "PaperCommentsBtn"},
      {"^", {}, kNone, "XorBtn"},
      {"_", {}, kNone, "NegBtn"},
      {"{", {}, kNone, "RolBtn"},
      {"|", {}, kNone, "OrBtn"},
      {"}", {}, kNone, "RorBtn"},
      {"~", {}, kNone, "NotBtn"},
      {"g", {}, kNone, nullptr},
      {" ", {}, kNone, nullptr},
      {".", {}, kNone, nullptr},
      {nullptr, Qt::Key_Backspace, kNone, "BackSpaceBtn"},
      {nullptr, Qt::Key_Return, kNone, "EqualsBtn"},
      {nullptr, Qt::Key_Enter, kNone, "EqualsBtn"},
      {nullptr, Qt::Key_E, kCtrl, "EBtn"},
      {nullptr, Qt::Key_H, kCtrl, "BackSpaceBtn"},
      {nullptr, Qt::Key_M, kCtrl, "EqualsBtn"},
      {nullptr, Qt::Key_C, kCtrl, "CopyBtn"},  // and not the digit C as well
      {nullptr, Qt::Key_Insert, kCtrl, "CopyBtn"},
      {nullptr, Qt::Key_P, kCtrl, "PrintBtn"},
      {nullptr, Qt::Key_S, kCtrl, "SaveBtn"},
      {nullptr, Qt::Key_T, kCtrl, "TransferBtn"},
      {nullptr, Qt::Key_V, kCtrl, "PasteBtn"},
      {nullptr, Qt::Key_Insert, kShift, "PasteBtn"},
      {nullptr, Qt::Key_F1, kShift, "HelpBtn"},
      {nullptr, Qt::Key_A, kAlt, "AllClearBtn"},
      {nullptr, Qt::Key_C, kAlt, "ClearBtn"},
      {nullptr, Qt::Key_F2, kNone, "ClearPaperBtn"},
      {nullptr, Qt::Key_F2, kCtrl | kShift, "ClearPaperBtn"},
      {nullptr, Qt::Key_F3, kNone, "CopySelBtn"},
      {nullptr, Qt::Key_F4, kNone, "CopyAllBtn"},
      {nullptr, Qt::Key_F5, kNone, "CopyMemoryBtn"},
      {nullptr, Qt::Key_F6, kNone, "MemoryClearBtn"},
      {nullptr, Qt::Key_F7, kNone, "MemoryAddBtn"},
      {nullptr, Qt::Key_F8, kShift | kAlt, "MemorySubtractBtn"},
      {nullptr, Qt::Key_F9, kNone, "MemoryRecall"},
      {nullptr, Qt::Key_F10, kNone, "OptionsBtn"},
      {nullptr, Qt::Key_F2, kShift, nullptr},
      {nullptr, Qt::Key_F2, kCtrl, nullptr},
      {nullptr, Qt::Key_F2, kAlt, nullptr},
      {nullptr, Qt::Key_F2, kCtrl | kAlt, nullptr},
      {nullptr, Qt::Key_C, kCtrl | kShift, nullptr},
      {nullptr, Qt::Key_1, kCtrl, nullptr},
      {nullptr, Qt::Key_1, kAlt, nullptr},
      {nullptr, Qt::Key_E, kAlt, nullptr},
      {nullptr, Qt::Key_F4, kAlt, nullptr},
      {nullptr, Qt::Key_F1, kNone, nullptr},
      {nullptr, Qt::Key_Tab, kNone, nullptr},
  };
  for (const Row& r : rows) {
    clicked.clear();
    if (r.Text)
      QTest::keyClicks(form.get(), r.Text);
    else
      QTest::keyClick(form.get(), r.Key, r.Mods);
    // The whole log is compared, so a key that clicks its button twice, or a second button as
    // well, fails just as one that clicks none.
    const std::vector<std::string> expected =
        r.Button ? std::vector<std::string>{r.Button} : std::vector<std::string>{};
    EXPECT_EQ(clicked, expected) << (r.Text ? r.Text : QTest::toString(r.Key)) << " mods "
                                 << int(r.Mods);
  }
  EXPECT_FALSE(FindButton(*form, "FBtn")->isEnabled()) << "a key click leaves the key as it was";
}

// The same from the table's side: every row has its button, with its name, place, look and
// hint, and each of its characters and keys clicks it (so a row added later is covered too).
TEST_F(KeyMapTest, EveryRowOfTheKeyTableHasItsButtonAndEveryKeyReachesIt) {
  // This has to run before the buttons are collected below, or those of the bits panel would get
  // no log.
  form->BitsPanel();  // made when first shown, with its key row
  std::vector<std::string> clicked;
  for (QToolButton* b : form->findChildren<QToolButton*>()) {
    QObject::disconnect(b, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(b, &QToolButton::clicked,
                     [&clicked, b] { clicked.push_back(b->objectName().toStdString()); });
  }
  const TKelCalcControls& c = form->Controls();
  for (const TKelKeyDef& def : KelKeyTable()) {
    SCOPED_TRACE(def.Name);
    // The same button must be found by two ways, the window's lookup by key and the search by
    // object name.
    QToolButton* b = form->Key(def.Key);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b, FindButton(*form, def.Name));
    const QWidget* panel = def.Panel == TKelKeyPanel::Main    ? c.MainPanel
                           : def.Panel == TKelKeyPanel::Paper ? static_cast<QWidget*>(c.PaperPanel)
                                                              : c.BitsPanel->KeyRow();
    // Checked before the geometry, whose X and Y count from the parent's corner and mean nothing
    // under another parent.
    EXPECT_EQ(b->parentWidget(), panel);
    // The bits panel lays its row out from the rows' order (its own test).
    if (def.Panel == TKelKeyPanel::Bits)
      EXPECT_EQ(b->size(), QSize(def.W, def.H));
    else
      EXPECT_EQ(b->geometry(), QRect(def.X, def.Y, def.W, def.H));
    // The cast is to a reference, so a button of another class throws and fails the test instead
    // of passing unnoticed.
    EXPECT_EQ(dynamic_cast<TKelSpeedButton&>(*b).Tag(), def.Tag);
    EXPECT_EQ(b->toolTip(), QString::fromUtf8(def.Hint));
    for (char16_t ch : def.Chars) {
      // A zero marks an unused place in the row, here and in the strokes below.
      if (ch == 0) continue;
      clicked.clear();
      // Control characters are sent as the keys that produce them: 5 is Ctrl+E, E being the fifth
      // letter, 8 is Backspace and 13 is Return. The rest are typed in lower case, so a letter
      // listed as a capital must also answer to its small form.
      if (ch == 5)
        Key(Qt::Key_E, kCtrl);
      else if (ch == 8)
        Key(Qt::Key_Backspace);
      else if (ch == 13)
        Key(Qt::Key_Return);
      else
        QTest::keyClicks(form.get(), QString(QChar(ch)).toLower());
      EXPECT_EQ(clicked, std::vector<std::string>{def.Name}) << "character " << int(ch);
    }
    for (const TKelStroke& s : def.Strokes) {
      if (s.Key == 0) continue;
      clicked.clear();
      Key(Qt::Key(s.Key), s.Mods);
      EXPECT_EQ(clicked, std::vector<std::string>{def.Name}) << QTest::toString(Qt::Key(s.Key));
    }
  }
}

// A key that the map leaves alone goes on to the focused control.
TEST_F(KeyMapTest, UnmappedKeysAreNotConsumed) {
  struct Row {
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    const char* Text;
  };
  // With this setting on, Esc closes the window and would not belong among the keys left alone.
  ChangePrefs(*form, [](TKelCalcSettings& p) { p.EscAsExit = false; });
  // Each event carries the text a keyboard would give with it, such as 0x16 for Ctrl+Shift+V, V
  // being the 22nd letter, so the map must leave the key alone whether it looks at the key or at
  // the text.
  const Row rows[] = {
      {Qt::Key_F1, kNone, ""},         {Qt::Key_F4, kAlt, ""},
      {Qt::Key_F2, kShift, ""},        {Qt::Key_V, kCtrl | kShift, "\x16"},
      {Qt::Key_Left, kNone, ""},       {Qt::Key_Tab, kNone, "\t"},
      {Qt::Key_Escape, kNone, "\x1b"}, {Qt::Key_G, kNone, "g"},
      {Qt::Key_Space, kNone, " "},
  };
  for (const Row& r : rows) {
    // The filter is called directly because its return value is the point: false lets Qt deliver
    // the event to the combo box, true would swallow it.
    QKeyEvent ev(QEvent::KeyPress, r.Key, r.Mods, QString::fromLatin1(r.Text));
    EXPECT_FALSE(form->eventFilter(form->Controls().BaseCombo, &ev)) << QTest::toString(r.Key);
  }
  // Keys of other windows, such as a dialog over this one, are none of the map's business.
  QWidget other;
  auto* edit = new QLineEdit(&other);
  // Plus is mapped in the calculator's window, where it clicks AddBtn, so only the foreign window
  // can be the reason for leaving it alone.
  QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, kNone, "+");
  EXPECT_FALSE(form->eventFilter(edit, &plus));
  EXPECT_EQ(form->Eqn(), "bits64  Hex ");
}

// A focused selector still takes its own keys (the arrows), but a letter that the map leaves
// alone and that is typed with Alt or Ctrl does not pick one of its items.
TEST_F(KeyMapTest, AFocusedSelectorPicksNoItemForALetterWithAltOrCtrl) {
  QComboBox* base = form->Controls().BaseCombo;
  base->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(base->currentIndex(), bdHex);
  // D, O and B are the initials of the other bases, which a combo box's own search by letter would
  // jump to. D and B are hex digits as well, so the empty record below also shows that none was
  // entered as a digit.
  QTest::keyClick(base, Qt::Key_D, kAlt);
  QTest::keyClick(base, Qt::Key_O, kAlt | kShift);
  QTest::keyClick(base, Qt::Key_B, kCtrl | kShift);
  EXPECT_EQ(base->currentIndex(), bdHex);
  EXPECT_EQ(Recorded(), "");
  // Shows that the selector had the focus and was working all along, so the unchanged index above
  // is not due to a dead control.
  QTest::keyClick(base, Qt::Key_Down);
  EXPECT_EQ(base->currentIndex(), bdOct);
}

TEST_F(KeyMapTest, DigitsOfOtherBasesAreRecordedButIgnored) {
  Type("ff");
  EXPECT_EQ(Display(), "FF");
  EXPECT_EQ(Recorded(), "FF");

  Key(Qt::Key_Delete);
  Key(Qt::Key_D, kCtrl);
  ASSERT_EQ(form->Controls().BaseCombo->currentIndex(), bdDec);
  ASSERT_FALSE(FindButton(*form, "FBtn")->isEnabled());
  Type("ff");
  EXPECT_EQ(Display(), "0");
  // Delete cleared the display but not the record, so the first FF stays. The base change adds "
  // Dec ", and the two F presses are recorded although the display stays at 0 in decimal.
  EXPECT_EQ(Recorded(), "FF Dec FF");
  EXPECT_FALSE(FindButton(*form, "FBtn")->isEnabled());
}

TEST_F(KeyMapTest, ControlCharacters) {
  Key(Qt::Key_E, kCtrl);
  EXPECT_EQ(Display(), "E");
  Key(Qt::Key_H, kCtrl);  // backspace
  Type("1");
  Key(Qt::Key_M, kCtrl);  // equals
  // A number being typed shows as it is, "E"; after equals it is padded to the word size, 64 bits
  // being 16 hex digits.
  EXPECT_EQ(Display(), "0000000000000001");
  EXPECT_EQ(Recorded(), "E1=");
}

TEST_F(KeyMapTest, DeleteClearsTheDisplayOnlyAltCAlsoTrims) {
  Type("12");
  Key(Qt::Key_Delete);
  EXPECT_EQ(Display(), "0000000000000000");
  EXPECT_EQ(Recorded(), "12");
  Type("3");
  // Delete acts the same with Shift and Ctrl held: the display is cleared and the record goes on
  // growing, from 12 to 123.
  Key(Qt::Key_Delete, kShift | kCtrl);
  EXPECT_EQ(Display(), "0000000000000000");
  EXPECT_EQ(Recorded(), "123");
  Type("4");
  Key(Qt::Key_C, kAlt);
  EXPECT_EQ(Display(), "0000000000000000");
  // Alt+C takes off the whole run of digits, 1234, including those typed before the two Deletes.
  EXPECT_EQ(Recorded(), "");
}

TEST_F(KeyMapTest, BaseKeysRecordOnlyRealChanges) {
  form->Controls().BitsCombo->setCurrentIndex(eb8Bits);
  ASSERT_EQ(Recorded(), " Bits8 ");
  Key(Qt::Key_D, kCtrl);
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), bdDec);
  // Going to Dec from 8 bits also sets the word to 64 bits, and that change is recorded first, so
  // one key leaves two entries.
  EXPECT_EQ(Recorded(), " Bits8  Bits64  Dec ");
  Key(Qt::Key_D, kCtrl);  // already Dec: nothing
  EXPECT_EQ(Recorded(), " Bits8  Bits64  Dec ");
  Key(Qt::Key_B, kCtrl);
  Key(Qt::Key_O, kCtrl);
  // Hex needs Alt as well, since Ctrl+H alone is the backspace. The word is already 64 bits by
  // now, so these three keys add one entry each.
  Key(Qt::Key_H, kCtrl | kAlt);
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), bdHex);
  EXPECT_EQ(Recorded(), " Bits8  Bits64  Dec  Bin  Oct  Hex ");
}

TEST_F(KeyMapTest, BitCountBoxKeepsItsDigitsOnly) {
  Type("5");
  form->Controls().BitSpin->setFocus();
  ASSERT_TRUE(form->InSpin());
  // The digits typed next must replace the box's number; otherwise they would be added to what it
  // already holds.
  form->Controls().BitSpin->findChild<QLineEdit*>()->selectAll();
  QTest::keyClicks(form->Controls().BitSpin, "12");
  EXPECT_EQ(form->Controls().BitSpin->value(), 12);
  EXPECT_EQ(Display(), "5");
  QTest::keyClick(form->Controls().BitSpin, Qt::Key_Backspace);  // the calculator's, not the box's
  EXPECT_EQ(form->Controls().BitSpin->value(), 12);
  EXPECT_EQ(Display(), "0000000000000000");
  form->Controls().BitSpin->findChild<QLineEdit*>()->selectAll();
  // The 7 stays in the box while < goes to the calculator, which takes the box's number as the
  // shift count and records " SHL 7 ".
  QTest::keyClicks(form->Controls().BitSpin, "7<");
  EXPECT_EQ(Recorded(), " SHL 7 ");
}

TEST_F(KeyMapTest, SelectorKeepsArrowsButNotLetters) {
  form->Controls().BaseCombo->setFocus();
  // The letter b is both a hex digit and the initial of Bin. The map gets it before the selector
  // does, so it is entered as a digit and the base stays Hex.
  QTest::keyClicks(form->Controls().BaseCombo, "b");
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), bdHex);
  EXPECT_EQ(Display(), "B");
  QTest::keyClick(form->Controls().BaseCombo, Qt::Key_Down);
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), bdOct);
  EXPECT_EQ(Recorded(), "B Oct ");
}

TEST_F(KeyMapTest, FunctionKeysAcceptOnlyTheirModifierSets) {
  const QStringList before = form->PaperLines();
  // The marker line shows whether the trail was cleared: it must outlast F2 with Shift or Ctrl
  // alone and go with both together.
  form->AddLB("marker");
  Key(Qt::Key_F2, kShift);
  Key(Qt::Key_F2, kCtrl);
  EXPECT_TRUE(form->PaperLines().contains("marker"));
  Key(Qt::Key_F2, kCtrl | kShift);
  EXPECT_FALSE(form->PaperLines().contains("marker"));
}

TEST_F(KeyMapTest, EscClosesOnlyWhenSoSet) {
  ChangePrefs(*form, [](TKelCalcSettings& p) { p.EscAsExit = false; });
  Key(Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  ChangePrefs(*form, [](TKelCalcSettings& p) { p.EscAsExit = true; });
  Key(Qt::Key_BracketLeft, kCtrl);  // Ctrl+[ is Esc
  EXPECT_FALSE(form->isVisible());
  // Closing only hid the window, which the fixture still owns. It has to be shown again, or the
  // check after Ctrl+X would pass on a window that was already hidden.
  form->show();
  Key(Qt::Key_X, kCtrl);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(KeyMapTest, AltKeysOpenTheListsAndToggleThePaperTrail) {
  // Only the change is tested, so the test holds whether the trail starts shown or hidden.
  const bool paper = form->PaperVisible();
  Key(Qt::Key_P, kAlt);
  EXPECT_NE(form->PaperVisible(), paper);
  Key(Qt::Key_H, kAlt);
  // This is reached with the menu still open, so opening it must not block until it closes. It is
  // then closed so that the next key meets no open popup.
  EXPECT_TRUE(form->Controls().HistoryPM->isVisible());
  form->Controls().HistoryPM->close();
  Key(Qt::Key_I, kAlt);
  EXPECT_TRUE(form->Controls().InfoPM->isVisible());
  form->Controls().InfoPM->close();
}

}  // namespace
