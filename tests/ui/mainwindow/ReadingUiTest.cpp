// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word read as unsigned, the right shift's modes, literals of code and Copy As, through the
// real window: the information menu's item and Ctrl+U, the trail's lines and the recorded
// expression, a replay, paste, and the context menus of the value display, the bits panel's
// lines and the paper trail's lines.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <functional>
#include <string>

#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/PaperTrail.h"

namespace {

// Works the window as a user would, by keys, menus, clipboard and the expression dialog, and
// compares the display, the last lines of the trail and the recorded expression after each step.
// The helpers read the form afresh on each call, so a check sees the state after the step before
// it. The clipboard and the dialog's RunHook outlive a single test: tests put their own text on
// the clipboard before they rely on it, and the hook is set only around one dialog run. Context
// menus are found by object name, so one has to be closed before another of the same name is
// opened.
class ReadingTest : public TKelFormTest {
 protected:
  void SetUp() override {
    TKelFormTest::SetUp();
    form->show();
  }
  // A test that stops at a failed ASSERT can leave a context menu open, so any menu marked to
  // delete itself on closing is removed here, and the form's other menus stay. The hook is static
  // and would otherwise reach into the next test.
  void TearDown() override {
    for (QMenu* m : form->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
      if (m->testAttribute(Qt::WA_DeleteOnClose)) delete m;
    TEqnEditForm::RunHook = nullptr;
    TKelFormTest::TearDown();
  }

  // Gives nullptr when the menu has no such item; the first test asserts that it is there.
  QAction* UnsignedItem() const {
    return form->Controls().InfoPM->findChild<QAction*>(QStringLiteral("UnsignedItem"));
  }
  void Keys(const char* keys) { QTest::keyClicks(form.get(), keys); }
  void CtrlU() { QTest::keyClick(form.get(), Qt::Key_U, Qt::ControlModifier); }
  // The enum value serves as the index, so the items of the selector must stand in the order of
  // the enum. SetBits relies on the same for the sizes.
  void SetBase(TKelBaseDisplay base) { form->Controls().BaseCombo->setCurrentIndex(base); }
  void SetBits(TKelBitSize size) { form->Controls().BitsCombo->setCurrentIndex(size); }
  QString Display() const { return form->Controls().ValueDisplay->text(); }
  // There must be at least one line on the trail, as constLast may not be called on an empty list.
  QString LastLine() const { return form->PaperLines().constLast(); }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

  // The context menu a right click on `target` opens, or nullptr.
  QMenu* OpenMenu(QWidget* target, const char* name, QPoint at = QPoint(5, 5)) {
    // The event is sent directly and handled before sendEvent returns, so the menu has to be open,
    // not run in a blocking loop, for the lookup by name to find it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    return form->findChild<QMenu*>(QLatin1String(name));
  }
  // Chooses one form of a menu's "Copy As" submenu; false when it is disabled.
  static bool ChooseCopyAs(QMenu* menu, const char* item) {
    const QMenu* copyAs = menu->findChild<QMenu*>(QStringLiteral("CopyAsMenu"));
    QAction* a = copyAs ? copyAs->findChild<QAction*>(QLatin1String(item)) : nullptr;
    // Triggering an item does not ask whether the submenu around it is enabled, so that is checked
    // here. A missing submenu or item gives false too. The menu stays open after a choice, so a
    // test can take several forms from one menu.
    if (!a || !copyAs->isEnabled()) return false;
    a->trigger();
    return true;
  }
  // A widget marked to delete itself on closing is only queued for deletion, so the queued
  // deletions are carried out here. The pointer passed in must not be used afterwards.
  static void CloseMenu(QMenu* menu) {
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Runs an edited expression through the dialog: "q" clicks the expression button, and the hook
  // fills in the text, presses Compute and hands back the dialog's result in place of a user. It
  // returns the expression recorded afterwards. The hook refers to `edited`, so it is cleared
  // before this returns.
  std::string Compute(const std::string& edited) {
    TEqnEditForm::RunHook = [&](TEqnEditForm& d) {
      d.SetText(edited);
      d.ComputeBtn->click();
      return d.result();
    };
    Keys("q");
    TEqnEditForm::RunHook = nullptr;
    return form->Eqn();
  }
};

TEST_F(ReadingTest, TheMenuItemAndCtrlUSwitchTheReadingWithALineAndAWord) {
  ASSERT_NE(UnsignedItem(), nullptr);
  EXPECT_EQ(UnsignedItem()->text(), "U&nsigned");
  EXPECT_EQ(UnsignedItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
  EXPECT_FALSE(UnsignedItem()->isChecked());
  SetBase(bdDec);
  Keys("0-1=");
  ASSERT_EQ(Display(), "-1");
  const std::string eqn = form->Eqn();

  UnsignedItem()->trigger();
  // The same 64 bits, all ones, read without a sign: 2^64 - 1.
  EXPECT_EQ(Display(), "18446744073709551615");
  EXPECT_TRUE(UnsignedItem()->isChecked());
  EXPECT_TRUE(form->Engine().GetUnsigned());
  EXPECT_EQ(LastLine(), "Unsigned");
  EXPECT_EQ(form->Eqn(), eqn + " Unsigned ");

  // The last-ten list and the memory read the same way.
  Keys("=");
  EXPECT_EQ(MRUEntries(*form).constFirst(), "D: 18446744073709551615");
  QTest::keyClick(form.get(), Qt::Key_F7);  // M+
  EXPECT_EQ(form->Controls().MemoryDisplay->text(), "18446744073709551615");

  CtrlU();
  EXPECT_EQ(Display(), "-1");
  EXPECT_FALSE(UnsignedItem()->isChecked());
  EXPECT_EQ(form->Controls().MemoryDisplay->text(), "-1");
  EXPECT_EQ(LastLine(), "Signed");
  // Put together from " Unsigned ", "=", " MAdd " and " Signed ", in the order in which the steps
  // were taken.
  EXPECT_EQ(form->Eqn(), eqn + " Unsigned = MAdd  Signed ");
  EXPECT_TRUE(messages.empty());
}

TEST_F(ReadingTest, TypingAndAPendingOperatorGoOnAcrossASwitch) {
  SetBase(bdDec);
  QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);  // so that "-" is a sign
  Keys("-5");
  CtrlU();
  // 2^64 - 5, the bits of -5 read without a sign, while the number is still being typed.
  EXPECT_EQ(Display(), "18446744073709551611");
  Keys("+");
  // The switch back comes after the plus, so the waiting operand must turn into -5 again for -5 +
  // 6 to give 1.
  CtrlU();
  EXPECT_EQ(Display(), "-5");
  Keys("6=");
  EXPECT_EQ(Display(), "1");
  // In Hex the digits stay as they are; division reads them as the switch says.
  SetBase(bdHex);
  SetBits(eb8Bits);
  // At 8 bits FF is 255 unsigned, and 255 / 2 = 127 = 7F. Read as signed it would be -1, and -1 /
  // 2 gives 0, so the result shows which reading the division used.
  Keys("FF/2");
  CtrlU();
  EXPECT_EQ(Display(), "2");
  Keys("=");
  EXPECT_EQ(Display(), "7F");
}

TEST_F(ReadingTest, TheSettingsAndTheDialogGoThroughTheEngineAndTheHeaderSaysThem) {
  ChangePrefs([](TKelCalcSettings& p) {
    p.Unsigned = true;
    p.ShiftMode = smArithmetic;
  });
  EXPECT_TRUE(form->Engine().GetUnsigned());
  EXPECT_TRUE(UnsignedItem()->isChecked());
  EXPECT_EQ(form->Engine().GetShiftMode(), smArithmetic);
  EXPECT_EQ(form->CurrentPrefs().ShiftMode, smArithmetic);
  // Both changes are recorded, the reading before the shift mode, although they came from the
  // settings and not from a key.
  EXPECT_TRUE(form->Eqn().ends_with(" Unsigned  ShrArithmetic ")) << form->Eqn();

  // A new expression starts with them; the header says them after the bit size.
  QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(form->Eqn(), "bits64  Hex  Unsigned  ShrArithmetic ");
  form->ClearPaperBtnClick();
  form->StartupPaperLines();
  // Only the last seven lines are compared, which is the header that was just written.
  EXPECT_EQ(
      form->PaperLines().mid(form->PaperLines().size() - 7),
      (QStringList{"Precedence is ON", "Prefix Functions are OFF", "Base: Hex", "Bit Size: 64 bits",
                   "Unsigned", "Shift Mode: Arithmetic", "- - - - - - - - - - -"}));
  // Without the bit size line, without them.
  ChangePrefs([](TKelCalcSettings& p) { p.StartDisplay = 4; });
  form->ClearPaperBtnClick();
  form->StartupPaperLines();
  EXPECT_EQ(form->PaperLines().mid(form->PaperLines().size() - 2),
            (QStringList{"Base: Hex", "- - - - - - - - - - -"}));

  ChangePrefs([](TKelCalcSettings& p) {
    p.Unsigned = false;
    p.ShiftMode = smAsDesigned;
  });
  EXPECT_FALSE(UnsignedItem()->isChecked());
  EXPECT_EQ(LastLine(), "Signed");
  EXPECT_TRUE(form->Eqn().ends_with(" Signed  ShrDesigned ")) << form->Eqn();
}

TEST_F(ReadingTest, AReplayHonoursTheWordsAndHandsBackWhereItEnds) {
  // Recorded while unsigned, at 8 bits: replayed unsigned.
  SetBits(eb8Bits);
  // The recorded text then holds the words for 8 bits and unsigned itself. Without them FF / 2
  // would not come out as 7F again.
  CtrlU();
  Keys("FF/2=");
  ASSERT_EQ(Display(), "7F");
  Compute(form->Eqn());
  EXPECT_EQ(Display(), "7F");

  // An edited text that turns it off and shifts logically hands both back.
  const std::string eqn = Compute("bits8 Hex unsigned ShrLogical 80 shr 1 signed");
  EXPECT_EQ(Display(), "40");
  EXPECT_FALSE(UnsignedItem()->isChecked());
  EXPECT_EQ(form->Engine().GetShiftMode(), smLogical);
  // The text is kept as it was typed, and the words for the state it ended in follow it, so that
  // whatever is recorded next starts from the right reading and shift mode.
  EXPECT_EQ(eqn, "bits8 Hex unsigned ShrLogical 80 shr 1 signed Signed  ShrLogical ");
  const QStringList lines = form->PaperLines();
  EXPECT_EQ(lines.mid(lines.size() - 3),
            (QStringList{"bits8 Hex unsigned ShrLogical 80 shr 1 signed", "Signed", "40"}));

  // Literals of code in the dialog are typed in the base of their place.
  Compute("dec 0xFF + 0b1 + 1'000u");
  EXPECT_EQ(Display(), "1256");
  // A prefix without digits is refused with a message, and the earlier result stays on the
  // display.
  Compute("0x");
  EXPECT_EQ(MessageTexts(), QStringList{"Unable to evaluate Expression!"});
  EXPECT_EQ(Display(), "1256");
}

TEST_F(ReadingTest, PasteReadsLiteralsOfCodeAndRefusesBrokenOnesWhole) {
  struct {
    TKelBaseDisplay Base;
    const char* Text;
    const char* Display;
    const char* Recorded;
  } const cases[] = {
      {bdDec, "0xFF;", "255", "255"},
      {bdDec, " -0x8000000000000000 ", "-9223372036854775808", "-9223372036854775808"},
      {bdDec, "1'000", "1000", "1000"},
      {bdDec, "42ULL,", "42", "42"},
      {bdHex, "0B1F", "0000000000000B1F", "B1F"},
      {bdHex, "0o17", "000000000000000F", "F"},
      {bdBin, "0b1010", "0000000000000000000000000000000000000000000000000000000000001010", "1010"},
      {bdOct, "0x_1F", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    SetBase(c.Base);
    messages.clear();
    const QStringList paper = form->PaperLines();
    const std::string eqn = form->Eqn();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.Text));
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    if (!c.Display) {
      EXPECT_EQ(MessageTexts(), QStringList{"Invalid character found during Base Conversion"});
      EXPECT_EQ(form->PaperLines(), paper);
      EXPECT_EQ(form->Eqn(), eqn);
      continue;
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Display(), c.Display);
    EXPECT_EQ(form->Eqn(), eqn + c.Recorded);
  }
  // Nothing is half-entered: the edge cases each read one number or are refused.
  SetBase(bdDec);
  for (const char* text : {"0x", "0x_", "0b2", "1'''0", "0x1FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
                           "12 0x3", "abc", "1e3"}) {
    SCOPED_TRACE(text);
    messages.clear();
    const QStringList paper = form->PaperLines();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(form->PaperLines(), paper);
  }
}

TEST_F(ReadingTest, CopyAsOnTheValueDisplayAndShiftCtrlC) {
  SetBits(eb16Bits);
  Keys("FF");
  QMenu* menu = OpenMenu(form->Controls().ValueDisplay, "ValueDisplayMenu");
  ASSERT_NE(menu, nullptr);
  const QMenu* copyAs = menu->findChild<QMenu*>(QStringLiteral("CopyAsMenu"));
  ASSERT_NE(copyAs, nullptr);
  QStringList captions;
  for (const QAction* a : copyAs->actions()) captions << a->text();
  // Then the readings at the word size: the two floats of 16 bits and the byte orders.
  EXPECT_EQ(captions,
            (QStringList{"&Hexadecimal (0x)", "&C Literal", "&Signed Decimal", "&Unsigned Decimal",
                         "&Binary (0b)", "&Octal (0o)", "Octal as &C writes it (0)", "",
                         "H&alf Float", "BF&loat16", "&Little-Endian Bytes",
                         "Bi&g-Endian Bytes"}));
  EXPECT_EQ(copyAs->actions().constFirst()->shortcut(),
            QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_C));
  const std::pair<const char*, const char*> forms[] = {
      {"CopyAsHexItem", "0x00FF"},
      {"CopyAsCLiteralItem", "0x00FFu"},
      {"CopyAsSignedItem", "255"},
      {"CopyAsUnsignedItem", "255u"},
      {"CopyAsBinItem", "0b0000000011111111"},
      {"CopyAsOctItem", "0o000377"},
      {"CopyAsOctCItem", "0000377"},
      {"CopyAsLittleEndianItem", "FF 00"},
      {"CopyAsBigEndianItem", "00 FF"},
  };
  for (const auto& [item, text] : forms) {
    ASSERT_TRUE(ChooseCopyAs(menu, item)) << item;
    EXPECT_EQ(Clipboard(), text) << item;
    EXPECT_EQ(LastLine(), "Copy to Clipboard");
  }
  CloseMenu(menu);

  Keys("*FFFF=");  // -255 at 16 bits
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "0xFF01");
  menu = OpenMenu(form->Controls().ValueDisplay, "ValueDisplayMenu");
  ASSERT_TRUE(ChooseCopyAs(menu, "CopyAsSignedItem"));
  EXPECT_EQ(Clipboard(), "-255");
  ASSERT_TRUE(ChooseCopyAs(menu, "CopyAsUnsignedItem"));
  EXPECT_EQ(Clipboard(), "65281u");
  CloseMenu(menu);

  // In the error state there is nothing to copy.
  Keys("/0=");
  ASSERT_EQ(Display(), "Error!");
  QGuiApplication::clipboard()->setText("before");
  const QStringList paper = form->PaperLines();
  QTest::keyClick(form.get(), Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier);
  menu = OpenMenu(form->Controls().ValueDisplay, "ValueDisplayMenu");
  EXPECT_FALSE(ChooseCopyAs(menu, "CopyAsHexItem"));
  EXPECT_EQ(Clipboard(), "before");
  EXPECT_EQ(form->PaperLines(), paper);
}

TEST_F(ReadingTest, CopyAsOnABitsPanelLineAndAPaperTrailLine) {
  SetBits(eb32Bits);
  // The plus ends the number, so the trail gets FFFFFFFF and "+" as two lines, which the second
  // half of the test uses.
  Keys("FFFFFFFF+");
  QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);  // the bits panel
  TKelBitsPanel* bits = form->Controls().BitsPanel;
  QMenu* menu = OpenMenu(bits->Line(TKelBitsLine::Oct), "BitsLineMenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseCopyAs(menu, "CopyAsCLiteralItem"));
  // "Copy As" works on the value, so the C literal is in hex even on the octal line. The plain
  // copy below takes the line's own text: 32 ones in groups of three bits leave two for the first
  // digit, a 3, followed by ten 7s.
  EXPECT_EQ(Clipboard(), "0xFFFFFFFFu");
  menu->findChild<QAction*>(QStringLiteral("CopyItem"))->trigger();
  EXPECT_EQ(Clipboard(), "37777777777");
  CloseMenu(menu);

  // A trail line: the value line, read as a transfer reads it, at the word size now.
  TKelPaperList* list = form->Controls().PaperPanel->List();
  const int valueRow = int(form->PaperLines().lastIndexOf("FFFFFFFF"));
  ASSERT_GE(valueRow, 0);
  // visualRect is in the coordinates of the viewport, so the event has to go to the viewport and
  // not to the list.
  const QPoint at = list->visualRect(list->model()->index(valueRow, 0)).center();
  menu = OpenMenu(list->viewport(), "PaperLineMenu", at);
  ASSERT_NE(menu, nullptr);
  // The right click also makes the line under the mouse the current one.
  EXPECT_EQ(list->ItemIndex(), valueRow);
  ASSERT_TRUE(ChooseCopyAs(menu, "CopyAsSignedItem"));
  EXPECT_EQ(Clipboard(), "-1");
  ASSERT_TRUE(ChooseCopyAs(menu, "CopyAsBinItem"));
  EXPECT_EQ(Clipboard(), "0b11111111111111111111111111111111");
  CloseMenu(menu);
  // The operator line after it holds no number.
  const QPoint plus = list->visualRect(list->model()->index(valueRow + 1, 0)).center();
  menu = OpenMenu(list->viewport(), "PaperLineMenu", plus);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(ChooseCopyAs(menu, "CopyAsHexItem"));
  menu->findChild<QAction*>(QStringLiteral("CopyItem"))->trigger();
  EXPECT_EQ(Clipboard(), "+");
  EXPECT_TRUE(messages.empty());
}

// The readings of the bits panel are Copy As forms too, at the word size: the float of each
// size and the bytes in either order; from a byte line's menu Copy takes its text.
TEST_F(ReadingTest, CopyAsTheFloatAndTheByteOrders) {
  QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
  TKelBitsPanel* bits = form->Controls().BitsPanel;
  struct TCase {
    TKelBitSize Size;
    const char* Keys;
    const char* FloatItem;
    const char* Float;
    const char* Little;
    const char* Big;
  };
  for (const TCase& c :
       {TCase{eb16Bits, "3E00", "CopyAsBFloat16Item", "0.125", "00 3E", "3E 00"},
        TCase{eb32Bits, "3FC00000", "CopyAsFloatItem", "1.5", "00 00 C0 3F", "3F C0 00 00"},
        TCase{eb64Bits, "C000000000000000", "CopyAsDoubleItem", "-2", "00 00 00 00 00 00 00 C0",
              "C0 00 00 00 00 00 00 00"},
        TCase{eb128Bits, "7FFF0000000000000000000000000000", "CopyAsQuadItem", "inf",
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 7F",
              "7F FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}}) {
    SCOPED_TRACE(c.Keys);
    SetBits(c.Size);
    Keys(c.Keys);
    QMenu* menu = OpenMenu(bits->Line(TKelBitsLine::Hex), "BitsLineMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(ChooseCopyAs(menu, c.FloatItem));
    EXPECT_EQ(Clipboard(), c.Float);
    ASSERT_TRUE(ChooseCopyAs(menu, "CopyAsLittleEndianItem"));
    EXPECT_EQ(Clipboard(), c.Little);
    ASSERT_TRUE(ChooseCopyAs(menu, "CopyAsBigEndianItem"));
    EXPECT_EQ(Clipboard(), c.Big);
    CloseMenu(menu);
    // The value display's menu has them too, with the trail's line.
    menu = OpenMenu(form->Controls().ValueDisplay, "ValueDisplayMenu");
    ASSERT_TRUE(ChooseCopyAs(menu, "CopyAsLittleEndianItem"));
    EXPECT_EQ(Clipboard(), c.Little);
    EXPECT_EQ(LastLine(), "Copy to Clipboard");
    CloseMenu(menu);
    menu = OpenMenu(bits->ByteLine(TKelBitsByteLine::Big), "BitsLineMenu");
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>(QStringLiteral("CopyItem"))->trigger();
    EXPECT_EQ(Clipboard(), c.Big);
    CloseMenu(menu);
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
  }
  // At 8 bits a byte has no order and no float reads it.
  SetBits(eb8Bits);
  QMenu* menu = OpenMenu(form->Controls().ValueDisplay, "ValueDisplayMenu");
  const QMenu* copyAs = menu->findChild<QMenu*>(QStringLiteral("CopyAsMenu"));
  EXPECT_EQ(copyAs->actions().size(), kKelCopyAsCount);
  CloseMenu(menu);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
