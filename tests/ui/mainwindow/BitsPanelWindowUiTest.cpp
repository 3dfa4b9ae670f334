// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits panel in the main window: hidden, nothing of the window changes; shown with Alt+B
// or the information menu, the window grows by it; it follows every step; a flipped bit is
// typed over the number shown, reaches the paper trail with the number and is recorded so
// that the expression replays to the same value; its visibility survives a restart.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "core/expression/KelEqnReplay.h"
#include "support/KelTestSources.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/mainwindow/KelKeyTable.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"
#include "ui/widgets/KelSpeedButton.h"

namespace {

class BitsWindowTest : public TKelShownFormTest {
 protected:
  TKelBitsPanel* Panel() const { return form->BitsPanel(); }
  TKelBitsGrid* Grid() const { return Panel()->Grid(); }
  QAction* MenuItem() const {
    return form->Controls().InfoPM->findChild<QAction*>(QStringLiteral("BitsPanelItem"));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(form.get(), key, mods);
  }
  void Type(const char* keys) { QTest::keyClicks(form.get(), keys); }
  void ClickBit(int bit) {
    ASSERT_GE(bit, 0);
    ASSERT_LT(bit, Grid()->BitCount());
    QTest::mouseClick(Grid(), Qt::LeftButton, {}, Grid()->CellRect(bit).center());
  }
  void SetSize(TKelBitSize size) { form->Controls().BitsCombo->setCurrentIndex(size); }
  void SetBase(TKelBaseDisplay base) { form->Controls().BaseCombo->setCurrentIndex(base); }
  QString Display() const { return form->Controls().ValueDisplay->text(); }
  QString Line(TKelBitsLine line) const { return Panel()->Line(line)->text(); }
  QStringList LastTrailLines(int n) const {
    return form->PaperLines().mid(form->PaperLines().size() - n);
  }
  // The value the recorded expression replays to, as the expression dialog would compute it.
  int64_t Replayed() const {
    std::string unknown;
    const std::string tokens = TokeniseStr(form->Eqn(), unknown);
    EXPECT_EQ(unknown, "");
    return ComputeTokens(tokens, form->Engine().GetPrefixFunctions(),
                         form->Engine().GetPrecedence())
        .Value.Int64();
  }
  // Every widget the Tab key can reach.
  QList<QWidget*> TabChain() const {
    QList<QWidget*> chain;
    for (QWidget* w = form->nextInFocusChain(); w != form.get(); w = w->nextInFocusChain())
      if (w->isVisibleTo(form.get()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
        chain << w;
    return chain;
  }
};

TEST_F(BitsWindowTest, HiddenTheWindowIsAsItWas) {
  EXPECT_FALSE(form->BitsVisible());
  // Not made until first shown; once made, hidden again, the window is the same.
  EXPECT_EQ(form->Controls().BitsPanel, nullptr);
  EXPECT_EQ(form->findChild<TKelBitsPanel*>(), nullptr);
  for (bool made : {false, true}) {
    SCOPED_TRACE(made ? "shown and hidden again" : "never shown");
    if (made) {
      Key(Qt::Key_B, Qt::AltModifier);
      Key(Qt::Key_B, Qt::AltModifier);
      ASSERT_TRUE(form->Controls().BitsPanel && form->Controls().BitsPanel->isHidden());
    }
    EXPECT_EQ(form->size(), QSize(587, 443));
    form->PaperBtnClick();
    EXPECT_EQ(form->size(), QSize(587, 242));
    form->PaperBtnClick();
    for (QWidget* w : TabChain())
      EXPECT_FALSE(made && Panel()->isAncestorOf(w)) << w->objectName().toStdString();
  }
  EXPECT_EQ(MenuItem()->text(), "&Bits Panel");
  EXPECT_FALSE(MenuItem()->isChecked());
  // Shift+Alt+B does nothing while the panel is hidden.
  QWidget* before = QApplication::focusWidget();
  Key(Qt::Key_B, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), before);
  EXPECT_FALSE(form->BitsVisible());
}

TEST_F(BitsWindowTest, AltBAndTheMenuShowAndHideItBelowTheKeypad) {
  const QPoint memory = form->Controls().MemoryDisplay->mapTo(form.get(), QPoint());
  Key(Qt::Key_B, Qt::AltModifier);
  ASSERT_TRUE(form->BitsVisible());
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_TRUE(MenuItem()->isChecked());
  const int h = Panel()->PanelHeight();
  EXPECT_EQ(form->size(), QSize(587, 443 + h));
  EXPECT_EQ(Panel()->geometry(), QRect(0, 443, 587, h));
  // The keypad and the trail stay where they were.
  EXPECT_EQ(form->Controls().MemoryDisplay->mapTo(form.get(), QPoint()), memory);
  // Made when first shown, it still comes last in the focus chain, after the trail's list.
  const QList<QWidget*> chain = TabChain();
  EXPECT_TRUE(chain.contains(Grid()));
  const auto first = std::find_if(chain.begin(), chain.end(),
                                  [this](QWidget* w) { return Panel()->isAncestorOf(w); });
  EXPECT_TRUE(
      std::all_of(first, chain.end(), [this](QWidget* w) { return Panel()->isAncestorOf(w); }));
  EXPECT_LT(chain.indexOf(form->Controls().PaperPanel->List()), chain.indexOf(Grid()));

  form->PaperBtnClick();
  EXPECT_EQ(form->size(), QSize(587, 242 + h));
  EXPECT_EQ(Panel()->geometry(), QRect(0, 242, 587, h));
  form->PaperBtnClick();

  MenuItem()->trigger();
  EXPECT_FALSE(form->BitsVisible());
  EXPECT_FALSE(MenuItem()->isChecked());
  EXPECT_EQ(form->size(), QSize(587, 443));
  MenuItem()->trigger();
  EXPECT_TRUE(form->BitsVisible());
  Key(Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(form->size(), QSize(587, 443));
}

TEST_F(BitsWindowTest, TheLinesAndTheGridFollowEveryStep) {
  Key(Qt::Key_B, Qt::AltModifier);
  Type("1234");
  EXPECT_EQ(Line(TKelBitsLine::Hex), "0000 0000 0000 1234");
  EXPECT_EQ(Line(TKelBitsLine::Unsigned), "4660");
  Type("+");
  EXPECT_EQ(Line(TKelBitsLine::Hex), "0000 0000 0000 1234");
  Type("1=");
  EXPECT_EQ(Line(TKelBitsLine::Hex), "0000 0000 0000 1235");

  // A narrower word: one row, the window shrinks with it; Truncate shows the low bits.
  const int twoRows = form->height();
  const int wideHeight = Panel()->PanelHeight();
  form->Controls().SizeChangeCombo->setCurrentIndex(pscTruncate);
  SetSize(eb8Bits);
  EXPECT_EQ(Grid()->BitCount(), 8);
  EXPECT_EQ(Line(TKelBitsLine::Hex), "35");
  EXPECT_EQ(Line(TKelBitsLine::Bin), "0011 0101");
  EXPECT_EQ(form->height(), 443 + Panel()->PanelHeight());
  EXPECT_EQ(twoRows - form->height(), wideHeight - Panel()->PanelHeight());
  EXPECT_GE(twoRows - form->height(), TKelBitsGrid::HeightFor(2) - TKelBitsGrid::HeightFor(1));
  SetSize(eb16Bits);
  EXPECT_EQ(Grid()->BitCount(), 16);
  EXPECT_EQ(Line(TKelBitsLine::Hex), "1235");
  // Dec is always 64 bits.
  SetBase(bdDec);
  EXPECT_EQ(Grid()->BitCount(), 64);
  EXPECT_EQ(Line(TKelBitsLine::Signed), "4661");
  EXPECT_EQ(form->height(), twoRows);
}

TEST_F(BitsWindowTest, AClickTypesTheFlippedValue) {
  Key(Qt::Key_B, Qt::AltModifier);
  struct TCase {
    TKelBitSize Size;
    int Bit;
    const char* Typed;      // the display right after the click
    const char* ValueLine;  // its line on the paper trail, when "=" commits it
    const char* Recorded;   // the expression text after the first words
  };
  const TCase cases[] = {
      {eb8Bits, 0, "1", "01", "1="},
      {eb8Bits, 7, "80", "80", "80="},
      {eb16Bits, 0, "1", "0001", "1="},
      {eb16Bits, 7, "80", "0080", "80="},
      {eb16Bits, 15, "8000", "8000", "8000="},
      {eb32Bits, 7, "80", "00000080", "80="},
      {eb32Bits, 31, "80000000", "80000000", "80000000="},
      {eb64Bits, 0, "1", "0000000000000001", "1="},
      {eb64Bits, 7, "80", "0000000000000080", "80="},
      {eb64Bits, 63, "8000000000000000", "8000000000000000", "8000000000000000="},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(WordBits(c.Size)) + " bit " + std::to_string(c.Bit));
    SetSize(c.Size);
    Key(Qt::Key_A, Qt::AltModifier);  // all clear: the expression starts again
    const std::string start = form->Eqn();
    ClickBit(c.Bit);
    EXPECT_EQ(Display(), c.Typed);
    EXPECT_TRUE(Grid()->BitSet(c.Bit));
    Type("=");
    EXPECT_EQ(LastTrailLines(3), QStringList({c.ValueLine, "=", c.ValueLine}));
    EXPECT_EQ(form->Eqn(), start + c.Recorded);
    EXPECT_EQ(Replayed(), form->Engine().GetDisplayValue());
  }
}

TEST_F(BitsWindowTest, FlipsReplaceTheNumberShownAsTypingOverItWould) {
  Key(Qt::Key_B, Qt::AltModifier);
  const std::string start = form->Eqn();
  // A mask built bit by bit after an operator.
  Type("FF&");
  Key(Qt::Key_C, Qt::AltModifier);
  ClickBit(0);
  ClickBit(1);
  ClickBit(2);
  EXPECT_EQ(Display(), "7");
  Type("=");
  EXPECT_EQ(Display(), "0000000000000007");
  EXPECT_EQ(LastTrailLines(5),
            QStringList({"00000000000000FF", "AND", "0000000000000007", "=", "0000000000000007"}));
  EXPECT_EQ(form->Eqn(), start + "FF AND 7=");
  EXPECT_EQ(Replayed(), 7);

  // Over a number being typed, and over the operand an operator shows.
  Type("1F");
  ClickBit(1);
  Type("+");
  ClickBit(0);
  Type("=");
  EXPECT_EQ(Display(), "0000000000000039");  // 1D + 1C
  EXPECT_EQ(Replayed(), 0x39);

  // A negative decimal takes its sign along, and the next "-" is an operator again.
  SetBase(bdDec);
  Key(Qt::Key_A, Qt::AltModifier);
  const std::string dec = form->Eqn();
  Type("-5");
  ClickBit(0);
  EXPECT_EQ(Display(), "-6");
  ClickBit(1);
  EXPECT_EQ(Display(), "-8");
  Type("-1=");
  EXPECT_EQ(Display(), "-9");
  EXPECT_EQ(form->Eqn(), dec + "-8-1=");
  EXPECT_EQ(Replayed(), -9);
  // Over a result, as typing over it would.
  ClickBit(0);
  EXPECT_EQ(Display(), "-10");
  Type("*2=");
  EXPECT_EQ(Display(), "-20");
}

// An edited expression may end in a word whose last letters are digits of the base ("and"
// in Hex): a flip never takes them for the number it replaces. Its value follows the word as
// a number of its own, and the expression replays to what the window shows.
TEST_F(BitsWindowTest, AFlipNeverChangesAWordOfTheExpression) {
  Key(Qt::Key_B, Qt::AltModifier);
  TEqnEditForm::RunHook = [](TEqnEditForm& d) {
    d.SetText("bits64  Hex 5 and");
    d.ComputeBtn->click();
    return d.result();
  };
  Type("q");
  TEqnEditForm::RunHook = nullptr;
  ASSERT_EQ(form->Eqn(), "bits64  Hex 5 and");
  ClickBit(0);  // the result, 5 AND 0, becomes 1
  EXPECT_EQ(form->Eqn(), "bits64  Hex 5 and 1");
  Type("=");
  EXPECT_EQ(Display(), "0000000000000001");
  EXPECT_EQ(Replayed(), 1);

  // Digits typed right after such a word are the number a flip replaces, and nothing before
  // them.
  TEqnEditForm::RunHook = [](TEqnEditForm& d) {
    d.SetText("bits64  Hex 5 and");
    d.ComputeBtn->click();
    return d.result();
  };
  Type("q");
  TEqnEditForm::RunHook = nullptr;
  Type("1");
  ASSERT_EQ(form->Eqn(), "bits64  Hex 5 and1");
  ClickBit(1);  // 1 becomes 3
  EXPECT_EQ(Display(), "3");
  EXPECT_EQ(form->Eqn(), "bits64  Hex 5 and 3");
}

TEST_F(BitsWindowTest, TheErrorStateDisablesTheGrid) {
  Key(Qt::Key_B, Qt::AltModifier);
  Type("1/0=");
  ASSERT_EQ(Display(), "Error!");
  EXPECT_TRUE(Panel()->ErrorState());
  EXPECT_FALSE(Grid()->isEnabled());
  EXPECT_TRUE(Line(TKelBitsLine::Hex).isEmpty());
  const std::string eqn = form->Eqn();
  ClickBit(3);
  EXPECT_EQ(Display(), "Error!");
  EXPECT_EQ(form->Eqn(), eqn);
  Type("5");
  EXPECT_TRUE(Grid()->isEnabled());
  EXPECT_EQ(Line(TKelBitsLine::Hex), "0000 0000 0000 0005");
}

TEST_F(BitsWindowTest, ShiftAltBTakesTheKeyboardToTheGrid) {
  Key(Qt::Key_B, Qt::AltModifier);
  SetSize(eb8Bits);
  Key(Qt::Key_B, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_TRUE(Grid()->hasFocus());
  // Keys go where the focus is, past the key map.
  auto press = [this](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
  press(Qt::Key_Space);  // the grid starts at bit 0
  EXPECT_EQ(Display(), "1");
  press(Qt::Key_Left);
  press(Qt::Key_Left);
  press(Qt::Key_Space);
  EXPECT_EQ(Display(), "5");
  // The calculator's keys stay the calculator's.
  QTest::keyClicks(Grid(), "+3=");
  EXPECT_EQ(Display(), "08");
  EXPECT_TRUE(Grid()->hasFocus());
  // Hiding the panel takes the focus out of it.
  Key(Qt::Key_B, Qt::AltModifier);
  EXPECT_FALSE(Panel()->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(BitsWindowTest, CopyingFromALine) {
  Key(Qt::Key_B, Qt::AltModifier);
  Type("1234");
  TKelBitsLineLabel* bin = Panel()->Line(TKelBitsLine::Bin);
  QTest::mouseDClick(bin, Qt::LeftButton, {}, bin->rect().center());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(51, '0') + "1001000110100");
  // A selection of a line is copied by Ctrl+C; without one, Ctrl+C copies the value.
  TKelBitsLineLabel* hex = Panel()->Line(TKelBitsLine::Hex);
  hex->setFocus();
  hex->setSelection(int(hex->text().size()) - 4, 4);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234");
  hex->setSelection(0, 0);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234");
  EXPECT_EQ(form->PaperLines().last(), "Copy to Clipboard");
}

TEST_F(BitsWindowTest, TheLookFollowsTheSettings) {
  Key(Qt::Key_B, Qt::AltModifier);
  // Folded, the byte lines leave room for the larger font on the test's screen.
  QTest::mouseClick(Panel()->Header(TKelBitsSection::Bytes), Qt::LeftButton);
  const int before = Panel()->PanelHeight();
  ChangePrefs([](TKelCalcSettings& p) {
    p.XPButtons = false;
    p.Button1Colour = KelColors::clNavy;
    p.Button1FontColour = KelColors::clYellow;
    p.ValueDisplayColour = KelColors::clTeal;
    p.ValueDisplayFontColour = KelColors::clWhite;
    p.DispFontSize = 14;
  });
  const TKelBitsLook& look = Panel()->Look();
  EXPECT_EQ(look.CellFace, QColor(0, 0, 128));
  EXPECT_EQ(look.CellInk, QColor(255, 255, 0));
  EXPECT_EQ(look.LineBack, QColor(0, 128, 128));
  EXPECT_EQ(look.LineText, QColor(255, 255, 255));
  EXPECT_EQ(look.LineFont, form->Controls().ValueDisplay->font());
  EXPECT_GT(Panel()->PanelHeight(), before);
  EXPECT_EQ(form->height(), 443 + Panel()->PanelHeight());
  EXPECT_TRUE(form->CurrentPrefs().BitsVisible);
}

// A desktop palette change reaches the panel like the rest of the window: on the default
// system colours a dark palette gives dark lines and cells with light text on them.
TEST_F(BitsWindowTest, ItFollowsADarkPalette) {
  Key(Qt::Key_B, Qt::AltModifier);
  Type("A5");
  const QPalette before = QApplication::palette();
  QPalette dark = before;
  for (auto role :
       {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Light, QPalette::Midlight})
    dark.setColor(role, QColor(0x30, 0x30, 0x34));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(role, QColor(0xe8, 0xe8, 0xe8));
  QApplication::setPalette(dark);
  QApplication::processEvents();
  const TKelBitsLook look = Panel()->Look();
  QApplication::setPalette(before);
  QApplication::processEvents();
  EXPECT_LT(KelLuma(look.LineBack), 0.3);
  EXPECT_GT(KelLuma(look.LineText), 0.7);
  EXPECT_LT(KelLuma(look.CellFace), 0.3);
  EXPECT_GT(KelLuma(look.CellInk), 0.7);
  EXPECT_GT(KelLuma(Panel()->Look().LineBack), 0.5);
}

// "Bits Visible" is written at exit after every key of the keypad and read at the next start.
class BitsSettingTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  void SetUp() override {
    TKelConfigSources src = KelTestSources(dir);
    dm = std::make_unique<TKelCalcDM>(src);
    SetMessageHook([](const QString&, const QString&) {});
    SetScreenHeightHook([] { return 768; });
  }
  void TearDown() override {
    SetScreenHeightHook(nullptr);
    SetMessageHook(nullptr);
  }
  QString Stored() const {
    TKelIniStore s(dm->ConfigFile());
    s.Load();
    return s.ReadString("Properties", "Bits Visible", "<absent>");
  }
};

TEST_F(BitsSettingTest, TheSettingSurvivesARestart) {
  auto form = std::make_unique<TKelCalcForm>();
  EXPECT_FALSE(form->BitsVisible());
  form.reset();
  EXPECT_EQ(Stored(), "0");

  form = std::make_unique<TKelCalcForm>();
  form->BitsBtnClick();
  const QSize shown = form->size();
  form.reset();
  EXPECT_EQ(Stored(), "1");
  QFile file(dm->ConfigFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_GT(text.indexOf("\r\nBits Visible=1\r\n"), text.indexOf("\r\nShift Bits="));

  form = std::make_unique<TKelCalcForm>();
  EXPECT_TRUE(form->BitsVisible());
  EXPECT_FALSE(form->Controls().BitsPanel->isHidden());
  EXPECT_EQ(form->size(), shown);
  EXPECT_GT(shown.height(), 443);
}

// A start with the panel hidden does not make it; shown later, after keys and settings that
// came while it did not exist, it is the panel a start with it shown gives after the same.
TEST_F(BitsSettingTest, FirstShownLaterItIsThePanelShownAtStart) {
  auto later = std::make_unique<TKelCalcForm>();
  ASSERT_FALSE(later->BitsVisible());
  EXPECT_EQ(later->Controls().BitsPanel, nullptr);
  EXPECT_EQ(later->findChild<TKelBitsPanel*>(), nullptr);
  {
    TKelIniStore s(dm->ConfigFile());
    s.WriteBool("Properties", "Bits Visible", true);
    ASSERT_TRUE(s.Save());
  }
  auto atStart = std::make_unique<TKelCalcForm>();
  ASSERT_TRUE(atStart->BitsVisible());
  ASSERT_NE(atStart->Controls().BitsPanel, nullptr);

  for (TKelCalcForm* form : {later.get(), atStart.get()}) {
    ChangePrefs(*form, [](TKelCalcSettings& p) {
      p.XPButtons = false;
      p.SunkenFont = true;
      p.Button1Colour = KelColors::clNavy;
      p.Button1FontColour = KelColors::clYellow;
      p.ValueDisplayColour = KelColors::clTeal;
      p.DispFontSize = 12;
    });
    form->Controls().BitsCombo->setCurrentIndex(eb16Bits);
    QTest::keyClicks(form, "1234");
    QTest::keyClick(form, Qt::Key_S, Qt::AltModifier);  // swap bytes: 3412
    QTest::keyClicks(form, "+7FFF=");                   // signed overflow
  }
  EXPECT_EQ(later->Controls().BitsPanel, nullptr);
  later->BitsBtnClick();

  TKelBitsPanel* a = later->Controls().BitsPanel;
  TKelBitsPanel* b = atStart->Controls().BitsPanel;
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->OverflowFlag()->On());
  for (int i = 0; i < kKelBitsLineCount; ++i) {
    EXPECT_EQ(a->Line(TKelBitsLine(i))->text(), b->Line(TKelBitsLine(i))->text()) << i;
    EXPECT_EQ(a->Caption(TKelBitsLine(i))->font(), b->Caption(TKelBitsLine(i))->font()) << i;
  }
  EXPECT_EQ(a->Line(TKelBitsLine::Hex)->Digits(), "B411");
  EXPECT_EQ(a->Grid()->Word(), b->Grid()->Word());
  EXPECT_EQ(a->Grid()->Size(), b->Grid()->Size());
  EXPECT_EQ(a->CarryFlag()->On(), b->CarryFlag()->On());
  EXPECT_EQ(a->OverflowFlag()->On(), b->OverflowFlag()->On());
  EXPECT_EQ(a->Look().LineFont, b->Look().LineFont);
  EXPECT_EQ(a->Look().LineBack, b->Look().LineBack);
  EXPECT_EQ(a->Look().CellFace, QColor(0, 0, 128));
  EXPECT_EQ(a->Look().CellFace, b->Look().CellFace);
  EXPECT_EQ(a->Look().CellInk, b->Look().CellInk);
  for (const TKelKeyDef& def : KelKeyTable()) {
    if (def.Panel != TKelKeyPanel::Bits) continue;
    const char* name = def.Name;
    SCOPED_TRACE(name);
    const auto* keyA = a->findChild<TKelSpeedButton*>(QLatin1String(name));
    const auto* keyB = b->findChild<TKelSpeedButton*>(QLatin1String(name));
    ASSERT_TRUE(keyA && keyB);
    EXPECT_EQ(keyA->font(), keyB->font());
    EXPECT_EQ(keyA->FaceColour(), keyB->FaceColour());
    EXPECT_EQ(keyA->InkColour(), keyB->InkColour());
  }
  EXPECT_EQ(a->geometry(), b->geometry());
  EXPECT_EQ(later->size(), atStart->size());
  // Pixel for pixel (the panels alone: the trail's first lines may carry the time).
  EXPECT_EQ(a->grab().toImage(), b->grab().toImage());
}

}  // namespace
