// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits panel's readings in the main window: a float typed into its line is entered as a
// paste is (the trail's two lines, the recorded value, one step to undo), a text that is no
// number is refused with the reader's message and changes nothing, the keys typed into the
// line are the line's; the 128-bit grid types what it flips; the folded sections and the
// 16-bit fields survive a restart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "core/expression/KelEqnReplay.h"
#include "core/text/KelKitDigits.h"
#include "support/KelTestSources.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"

namespace {

class BitsReadingsWindowTest : public TKelShownFormTest {
 protected:
  void SetUp() override {
    TKelShownFormTest::SetUp();
    QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
  }
  TKelBitsPanel* Panel() const { return form->BitsPanel(); }
  void SetSize(TKelBitSize size) { form->Controls().BitsCombo->setCurrentIndex(size); }
  QString Display() const { return form->Controls().ValueDisplay->text(); }
  QStringList LastTrailLines(int n) const {
    return form->PaperLines().mid(form->PaperLines().size() - n);
  }
  // Typed into a float line as a user does: a click into it, the old text selected away.
  void TypeFloat(TKelFloatFormat format, const QString& text, bool enter = true) {
    TKelBitsFloatEdit* line = Panel()->FloatLine(format);
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(line->hasFocus());
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Delete);
    // The test library types ASCII only; the rest as an input method would put it.
    for (QChar ch : text) {
      if (ch.unicode() < 128)
        QTest::keyClicks(line, QString(ch));
      else
        line->insert(QString(ch));
    }
    if (enter) QTest::keyClick(line, Qt::Key_Return);
  }
  TKelWord Replayed() const {
    std::string unknown;
    const std::string tokens = TokeniseStr(form->Eqn(), unknown);
    EXPECT_EQ(unknown, "");
    return ComputeTokens(tokens, form->Engine().GetPrefixFunctions(),
                         form->Engine().GetPrecedence())
        .Value;
  }
};

TEST_F(BitsReadingsWindowTest, AFloatTypedInIsEnteredAsAPasteIs) {
  struct TCase {
    TKelBitSize Size;
    TKelFloatFormat Format;
    const char* Typed;
    const char* Display;  // the value entered, as its trail line shows it too
    const char* Trail;
    const char* Reading;  // the line afterwards
  };
  const TCase cases[] = {
      {eb32Bits, ffSingle, "1.5", "3FC00000", "F32 1.5", "1.5"},
      // Rounded from the digits themselves: through a double first it would be 0x3C00.
      {eb16Bits, ffHalf, "1.00048828125000000001", "3C01", "F16 1.00048828125000000001", "1.001"},
      {eb16Bits, ffBFloat16, "-2", "C000", "BF16 -2", "-2"},
      {eb64Bits, ffDouble, "0x1.8p1", "4008000000000000", "F64 0x1.8p1", "3"},
      {eb64Bits, ffDouble, "-2e-3", "BF60624DD2F1A9FC", "F64 -2e-3", "-0.002"},
      {eb128Bits, ffQuad, "-inf", "FFFF0000000000000000000000000000", "F128 -inf", "-inf"},
      // The blanks around it are no part of it.
      {eb32Bits, ffSingle, "  nan ", "7FC00000", "F32 nan", "nan"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    SetSize(c.Size);
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
    const std::string start = form->Eqn();
    TypeFloat(c.Format, QString::fromLatin1(c.Typed));
    EXPECT_EQ(Display(), c.Display);
    EXPECT_EQ(LastTrailLines(2), QStringList({c.Trail, c.Display}));
    EXPECT_EQ(Panel()->FloatLine(c.Format)->text(), c.Reading);
    EXPECT_EQ(form->Eqn(), start + c.Display);
    EXPECT_TRUE(WordPattern(Replayed(), c.Size) ==
                WordPattern(TKelWord::FromBits(HexDigitsBits(c.Display)), c.Size));
    // It is the next number of a calculation, as a pasted one is.
    form->Controls().CalcPanel->setFocus();
    QTest::keyClicks(form.get(), "+0=");
    EXPECT_EQ(form->Controls().ValueDisplay->text().right(4), QString(c.Display).right(4));
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(BitsReadingsWindowTest, OneStepToUndo) {
  SetSize(eb32Bits);
  QTest::keyClicks(form.get(), "5+");
  const QStringList before = form->PaperLines();
  const std::string eqn = form->Eqn();
  TypeFloat(ffSingle, "1.5");
  ASSERT_EQ(Display(), "3FC00000");
  // Ctrl+Z in the line is the line's own; from the window it takes the entry back.
  form->Controls().CalcPanel->setFocus();
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Display(), "00000005");
  EXPECT_EQ(form->Eqn(), eqn);
  EXPECT_EQ(Panel()->FloatLine(ffSingle)->text(), "7e-45");
  QTest::keyClicks(form.get(), "1=");
  EXPECT_EQ(Display(), "00000006");
}

TEST_F(BitsReadingsWindowTest, ATextThatIsNoNumberChangesNothing) {
  SetSize(eb32Bits);
  QTest::keyClicks(form.get(), "7");
  const QStringList trail = form->PaperLines();
  const std::string eqn = form->Eqn();
  struct TCase {
    const char* Typed;
    const char* Message;
    int At;  // where the cursor is put
  };
  for (const TCase& c :
       {TCase{"1,5", "Unexpected text after the number", 1}, TCase{"", "No number", 0},
        TCase{"1e", "No digits in the exponent", 2}, TCase{"\xC3\xA9t\xC3\xA9", "Not a number", 0},
        TCase{"snan(0x0)", "A signalling NaN needs a payload above 0", 7}}) {
    SCOPED_TRACE(c.Typed);
    messages.clear();
    TypeFloat(ffSingle, QString::fromUtf8(c.Typed));
    EXPECT_EQ(MessageTexts(), QStringList{c.Message});
    EXPECT_EQ(Display(), "7");
    EXPECT_EQ(form->PaperLines(), trail);
    EXPECT_EQ(form->Eqn(), eqn);
    TKelBitsFloatEdit* line = Panel()->FloatLine(ffSingle);
    EXPECT_EQ(line->text(), QString::fromUtf8(c.Typed));
    EXPECT_TRUE(line->hasFocus());
    EXPECT_EQ(line->selectionStart() < 0 ? line->cursorPosition() : line->selectionStart(), c.At);
  }
  // Put right, it is taken.
  TKelBitsFloatEdit* line = Panel()->FloatLine(ffSingle);
  line->selectAll();
  QTest::keyClicks(line, "2");
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_EQ(Display(), "40000000");
}

// The keys typed into a float line are the line's, the calculator's own included; only the
// key that closes the window is still the window's. Esc takes the typing back and gives the
// keys back to the calculator, as in the window's other text fields, and closes nothing.
TEST_F(BitsReadingsWindowTest, TheKeysOfAFloatLineAreItsOwn) {
  SetSize(eb64Bits);
  QTest::keyClicks(form.get(), "9");
  const QStringList trail = form->PaperLines();
  TypeFloat(ffDouble, "-1+2*3", false);
  TKelBitsFloatEdit* line = Panel()->FloatLine(ffDouble);
  QTest::keyClick(line, Qt::Key_Backspace);
  QTest::keyClick(line, Qt::Key_Delete);
  QTest::keyClick(line, Qt::Key_Home);
  QTest::keyClick(line, Qt::Key_Delete);
  EXPECT_EQ(line->text(), "1+2*");
  EXPECT_EQ(Display(), "9");
  EXPECT_EQ(form->PaperLines(), trail);
  ASSERT_TRUE(line->hasFocus());
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(line->hasFocus());
  EXPECT_EQ(line->text(), line->Reading());
  QTest::keyClicks(form.get(), "1");
  EXPECT_EQ(Display(), "91");
  TypeFloat(ffDouble, "7", false);
  QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(BitsReadingsWindowTest, TheGridOfA128BitWord) {
  SetSize(eb128Bits);
  TKelBitsGrid* grid = Panel()->Grid();
  ASSERT_EQ(grid->BitCount(), 128);
  QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(100).center());
  EXPECT_EQ(Display(), "10000000000000000000000000");
  QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(0).center());
  EXPECT_EQ(Panel()->Line(TKelBitsLine::Hex)->Digits(), "00000010000000000000000000000001");
  QTest::keyClick(form.get(), Qt::Key_B, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_TRUE(grid->hasFocus());
  QTest::keyClick(grid, Qt::Key_Home);
  QTest::keyClick(grid, Qt::Key_Space);
  QTest::keyClicks(grid, "=");
  EXPECT_EQ(Display(), "80000010000000000000000000000001");
  EXPECT_EQ(form->PaperLines().last(), "80000010000000000000000000000001");
  EXPECT_TRUE(Replayed().Bits() == (TKelUInt128(0x80000010) << 96 | 1));
}

// "Bits Folded" and "Bits Float16 Fields" are written at exit and read at the next start.
TEST(BitsReadingsSettingTest, FoldedSectionsAndTheFieldsSurviveARestart) {
  QTemporaryDir dir;
  TKelConfigSources src = KelTestSources(dir);
  TKelCalcDM dm(src);
  SetMessageHook([](const QString&, const QString&) {});
  SetScreenHeightHook([] { return 1200; });
  auto form = std::make_unique<TKelCalcForm>();
  form->BitsBtnClick();
  form->Controls().BitsCombo->setCurrentIndex(eb16Bits);
  TKelBitsPanel* panel = form->BitsPanel();
  QTest::mouseClick(panel->Header(TKelBitsSection::Bytes), Qt::LeftButton);
  QTest::mouseClick(panel->Header(TKelBitsSection::Integer), Qt::LeftButton);
  QTest::mouseClick(panel->FieldsButton(ffBFloat16), Qt::LeftButton);
  EXPECT_EQ(form->CurrentPrefs().BitsFolded, 5);
  EXPECT_EQ(form->CurrentPrefs().BitsFloat16, 1);
  const int height = form->height();
  form.reset();
  {
    TKelIniStore s(dm.ConfigFile());
    s.Load();
    EXPECT_EQ(s.ReadString("Properties", "Bits Folded", "<absent>"), "5");
    EXPECT_EQ(s.ReadString("Properties", "Bits Float16 Fields", "<absent>"), "1");
  }
  form = std::make_unique<TKelCalcForm>();
  panel = form->Controls().BitsPanel;
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->FoldedSet(), 5);
  EXPECT_EQ(panel->FieldsFormat16(), ffBFloat16);
  EXPECT_TRUE(panel->FieldsButton(ffBFloat16)->isChecked());
  EXPECT_EQ(form->height(), height);
  form.reset();
  SetScreenHeightHook(nullptr);
  SetMessageHook(nullptr);
}

}  // namespace
