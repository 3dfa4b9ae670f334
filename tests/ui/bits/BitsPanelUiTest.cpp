// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits panel on its own: the five lines, the grid's cells and their order, clicks, the
// keyboard, the error state, copying a line, the hints, the look, sharp drawing at 1, 1.5
// and 2 times, and what a screen reader is told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <set>

#include "support/KelTestBitsPanel.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"

namespace {

// Shows a test panel in its own window and works it from outside: words go in through ShowWord,
// and label texts, cell rectangles, hints, pixels, accessible objects and signals come back. A
// click, key or accessible action on a cell makes the panel emit BitClicked with the flipped word,
// but the shown word stays until ShowWord is called again. So in a run of several flips each
// expected value is worked out from the word last shown, not from the flip before. The fixture
// builds a new panel for each test, so no focus, fold or look carries over.
class BitsPanelTest : public ::testing::Test {
 protected:
  std::unique_ptr<TKelBitsPanel> panel;
  void SetUp() override {
    panel = KelTestBitsPanel();
    panel->show();
  }
  TKelBitsGrid* Grid() const { return panel->Grid(); }
  // The text as displayed, with its grouping spaces; Digits() on the same label gives it without
  // them. Empty in the error state.
  QString Shown(TKelBitsLine line) const { return panel->Line(line)->text(); }
  // The bit must lie inside the shown word: CellRect is null for a bit past the top, and its
  // centre would then be no cell's.
  void ClickBit(int bit) {
    QTest::mouseClick(Grid(), Qt::LeftButton, {}, Grid()->CellRect(bit).center());
  }
  // The values the grid announced, in order.
  static std::vector<int64_t> Values(const QSignalSpy& spy) {
    std::vector<int64_t> values;
    // The bits come through as they are, not sign-extended from the word size: bit 7 of an 8-bit
    // word reads as 128, not -128. Only bit 63 turns a value negative. Words of 128 bits are
    // compared through Bits() instead.
    for (const QList<QVariant>& args : spy) values.push_back(args.at(0).value<TKelWord>().Int64());
    return values;
  }
};

TEST_F(BitsPanelTest, TheLinesShowTheWordGroupedAndKeepItsDigits) {
  // Wider than the size on purpose: only the low byte 0x34 counts, which is 52, or 6 * 8 + 4 in
  // octal. Octal is padded to the three digits that 8 bits can need.
  panel->ShowWord(0x1234, eb8Bits);
  EXPECT_EQ(Shown(TKelBitsLine::Hex), "34");
  EXPECT_EQ(Shown(TKelBitsLine::Signed), "52");
  EXPECT_EQ(Shown(TKelBitsLine::Unsigned), "52");
  EXPECT_EQ(Shown(TKelBitsLine::Oct), "064");
  EXPECT_EQ(Shown(TKelBitsLine::Bin), "0011 0100");
  EXPECT_EQ(panel->Line(TKelBitsLine::Bin)->Digits(), "00110100");

  // Only the top bit is set, so the signed and unsigned readings part: -32768 against 32768. In
  // octal that is 8 to the fifth, a one and five zeros.
  panel->ShowWord(0x8000, eb16Bits);
  EXPECT_EQ(Shown(TKelBitsLine::Hex), "8000");
  EXPECT_EQ(Shown(TKelBitsLine::Signed), "-32768");
  EXPECT_EQ(Shown(TKelBitsLine::Unsigned), "32768");
  EXPECT_EQ(Shown(TKelBitsLine::Oct), "100000");
  EXPECT_EQ(Shown(TKelBitsLine::Bin), "1000 0000 0000 0000");

  panel->ShowWord(~uint64_t{0}, eb64Bits);
  EXPECT_EQ(Shown(TKelBitsLine::Hex), "FFFF FFFF FFFF FFFF");
  EXPECT_EQ(Shown(TKelBitsLine::Signed), "-1");
  EXPECT_EQ(Shown(TKelBitsLine::Unsigned), "18446744073709551615");
  EXPECT_EQ(panel->Line(TKelBitsLine::Hex)->Digits(), "FFFFFFFFFFFFFFFF");
}

TEST_F(BitsPanelTest, TheWholeBinaryLineFitsAtSixtyFourBits) {
  // All ones gives the longest binary text at this size: 64 digits and 15 spaces between the
  // groups of four.
  panel->ShowWord(~uint64_t{0}, eb64Bits);
  for (int i = 0; i < kKelBitsLineCount; ++i) {
    const QLabel* line = panel->Line(TKelBitsLine(i));
    // Measured with the label's own font, so a line that was shrunk to fit is judged at its
    // reduced size.
    EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()),
              line->contentsRect().width())
        << i;
  }
  // Only a line that needs it is made smaller.
  EXPECT_EQ(panel->Line(TKelBitsLine::Hex)->font().pointSizeF(), 10);
}

TEST_F(BitsPanelTest, TheGridHasACellPerBitMostSignificantFirstInRowsOf32) {
  struct TCase {
    TKelBitSize Size;
    int Bits, Rows;
  };
  for (const TCase& c : {TCase{eb8Bits, 8, 1}, TCase{eb16Bits, 16, 1}, TCase{eb32Bits, 32, 1},
                         TCase{eb64Bits, 64, 2}, TCase{eb128Bits, 128, 4}}) {
    SCOPED_TRACE(c.Bits);
    panel->ShowWord(0, c.Size);
    EXPECT_EQ(Grid()->BitCount(), c.Bits);
    EXPECT_EQ(Grid()->Rows(), c.Rows);
    EXPECT_EQ(Grid()->height(), TKelBitsGrid::HeightFor(c.Rows));
    // Bits count from 0, so the bit numbered like the count is the first one outside the word.
    EXPECT_TRUE(Grid()->CellRect(c.Bits).isNull());
    for (int bit = 0; bit < c.Bits; ++bit) {
      const QRect r = Grid()->CellRect(bit);
      EXPECT_EQ(r.width(), r.height());
      EXPECT_TRUE(Grid()->rect().contains(r));
      // BitAt must undo CellRect, or a click would flip another bit than the one drawn under the
      // mouse.
      EXPECT_EQ(Grid()->BitAt(r.center()), bit);
      // Bit k always stands in column k mod 32; higher bits to the left, or a row above.
      EXPECT_EQ(r.right(), Grid()->CellRect(bit % 32).right());
      // Bits 31, 63 and 95 end a row at the left, so the next bit is not beside them but at the
      // right end of the row above. The word's top bit has no next one at all.
      if (bit % 32 != 31 && bit + 1 < c.Bits) {
        EXPECT_LT(Grid()->CellRect(bit + 1).right(), r.left());
      }
      if (bit >= 32) {
        EXPECT_LT(r.bottom(), Grid()->CellRect(bit - 32).top());
      }
    }
  }
  // The loop ended at 128 bits, so this and the gaps below are measured on the four-row grid.
  EXPECT_LE(panel->Grid()->geometry().right(), 587);
  // Cells of a nibble stand closest, nibbles further apart, bytes further still.
  auto gap = [&](int low) {
    // QRect::right() is the last pixel inside the cell, so the result is one more than the empty
    // pixels between the two: touching cells would give 1.
    return Grid()->CellRect(low).left() - Grid()->CellRect(low + 1).right();
  };
  // gap(0) lies inside a nibble, gap(3) between bits 3 and 4, where a nibble ends, and gap(7)
  // between bits 7 and 8, where a byte ends. The two equalities below check that the spacing
  // repeats further along the row.
  EXPECT_LT(gap(0), gap(3));
  EXPECT_LT(gap(3), gap(7));
  EXPECT_EQ(gap(3), gap(11));
  EXPECT_EQ(gap(7), gap(23));
}

TEST_F(BitsPanelTest, ThePanelGrowsWithTheSecondRowAndSaysSo) {
  panel->ShowWord(0, eb32Bits);
  const int one = panel->PanelHeight();
  // Set up after the first ShowWord, so that only the change from one row to two is counted.
  QSignalSpy heights(panel.get(), &TKelBitsPanel::HeightChanged);
  panel->ShowWord(0, eb64Bits);
  ASSERT_EQ(heights.size(), 1);
  EXPECT_EQ(heights.at(0).at(0).toInt(), panel->PanelHeight());
  // The whole growth must come from the grid, so everything else in the panel has to take the same
  // height at 32 and at 64 bits.
  EXPECT_EQ(panel->PanelHeight() - one, TKelBitsGrid::HeightFor(2) - TKelBitsGrid::HeightFor(1));
  // Another word of the same size leaves the height alone, and no second signal may come.
  panel->ShowWord(5, eb64Bits);
  EXPECT_EQ(heights.size(), 1);
}

TEST_F(BitsPanelTest, AClickAnnouncesTheWordWithThatBitFlipped) {
  struct TCase {
    TKelBitSize Size;
    uint64_t Word;
    int Bit;
    int64_t Expected;
  };
  // Lowest, middle and top bits at several sizes. Starting from all ones shows that a click also
  // clears: 0xFF without bit 7 is 0x7F, and 64 ones without bit 63 are INT64_MAX.
  const TCase cases[] = {
      {eb8Bits, 0, 0, 1},
      {eb8Bits, 0, 7, 0x80},
      {eb8Bits, 0xFF, 7, 0x7F},
      {eb16Bits, 0, 0, 1},
      {eb16Bits, 0, 7, 0x80},
      {eb16Bits, 0, 15, 0x8000},
      {eb32Bits, 0, 7, 0x80},
      {eb32Bits, 0, 31, int64_t{0x80000000}},
      {eb64Bits, 0, 0, 1},
      {eb64Bits, 0, 7, 0x80},
      {eb64Bits, 0, 63, INT64_MIN},
      {eb64Bits, ~uint64_t{0}, 63, INT64_MAX},
      {eb64Bits, 0, 32, int64_t{1} << 32},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(WordBits(c.Size)) + " bit " + std::to_string(c.Bit));
    panel->ShowWord(c.Word, c.Size);
    // A new spy for each case, so the comparison below also proves that one click gives exactly
    // one signal.
    QSignalSpy clicked(panel.get(), &TKelBitsPanel::BitClicked);
    ClickBit(c.Bit);
    EXPECT_EQ(Values(clicked), std::vector<int64_t>{c.Expected});
    // The panel waits to be told the new word.
    EXPECT_EQ(Grid()->Word(), c.Word);
  }
}

// At 128 bits: four rows, every bit shown, clicked and reached by the keyboard, the top half
// as the bottom one.
TEST_F(BitsPanelTest, AllBitsOfA128BitWord) {
  // Sets bits 127, 64, 63 and 0, the ends of both halves, so a mix-up of the halves or a lost
  // carry over bit 64 would show.
  const TKelUInt128 word = TKelUInt128(0x8000000000000001) << 64 | 0x8000000000000001;
  panel->ShowWord(word, eb128Bits);
  ASSERT_EQ(Grid()->Rows(), 4);
  for (int bit = 0; bit < 128; ++bit)
    EXPECT_EQ(Grid()->BitSet(bit), bit == 0 || bit == 63 || bit == 64 || bit == 127) << bit;
  QSignalSpy clicked(panel.get(), &TKelBitsPanel::BitClicked);
  ClickBit(100);
  ClickBit(127);
  ASSERT_EQ(clicked.size(), 2);
  EXPECT_TRUE(clicked.at(0).at(0).value<TKelWord>().Bits() == (word | TKelUInt128(1) << 100));
  // Worked out from the original word, without bit 100: the first click was announced but never
  // shown back to the panel.
  EXPECT_TRUE(clicked.at(1).at(0).value<TKelWord>().Bits() == (word & ~(TKelUInt128(1) << 127)));
  EXPECT_EQ(Grid()->CurrentBit(), 127);

  // Up and down by rows of 32, over all four.
  Grid()->setFocus();
  // End goes to bit 0. Four steps up pass 32, 64 and 96, and the last finds no row above and
  // stays. Left then gives 97, and down 65.
  QTest::keyClick(Grid(), Qt::Key_End);
  for (int i = 0; i < 4; ++i) QTest::keyClick(Grid(), Qt::Key_Up);
  EXPECT_EQ(Grid()->CurrentBit(), 96);
  QTest::keyClick(Grid(), Qt::Key_Left);
  QTest::keyClick(Grid(), Qt::Key_Down);
  EXPECT_EQ(Grid()->CurrentBit(), 65);
  QTest::keyClick(Grid(), Qt::Key_Space);
  ASSERT_EQ(clicked.size(), 3);
  EXPECT_TRUE(clicked.at(2).at(0).value<TKelWord>().Bits() == (word | TKelUInt128(1) << 65));

  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
  ASSERT_EQ(grid->childCount(), 128);
  // Children run from the most significant bit, so child i is bit 127 - i: child 0 is set, and
  // child 1, bit 126, is clear.
  EXPECT_EQ(grid->child(0)->text(QAccessible::Name), "bit 127");
  EXPECT_TRUE(grid->child(0)->state().checked);
  EXPECT_FALSE(grid->child(1)->state().checked);
  QTest::mouseMove(Grid(), Grid()->CellRect(127).center());
  // The hint reads the bit's value as unsigned, so the top bit is 2 to the 127th and not a
  // negative number.
  EXPECT_EQ(Grid()->toolTip(),
            "bit 127 = 0x80000000000000000000000000000000 = "
            "170141183460469231731687303715884105728");
}

// Every line at 128 bits, whole: the binary line in two rows of 64 bits, each fitting.
TEST_F(BitsPanelTest, TheLinesOfA128BitWord) {
  panel->ShowWord(~TKelUInt128(0), eb128Bits);
  EXPECT_EQ(Shown(TKelBitsLine::Hex), "FFFF FFFF FFFF FFFF FFFF FFFF FFFF FFFF");
  EXPECT_EQ(Shown(TKelBitsLine::Signed), "-1");
  EXPECT_EQ(Shown(TKelBitsLine::Unsigned), "340282366920938463463374607431768211455");
  // 128 bits are 42 groups of three and two bits left over at the top, which make the leading 3.
  EXPECT_EQ(Shown(TKelBitsLine::Oct), "3" + QString(42, '7'));
  const QString row = QStringList(16, QStringLiteral("1111")).join(' ');
  EXPECT_EQ(Shown(TKelBitsLine::Bin), row + '\n' + row);
  EXPECT_EQ(panel->Line(TKelBitsLine::Bin)->Digits(), QString(128, '1'));
  EXPECT_EQ(panel->Line(TKelBitsLine::Bin)->Rows(), 2);
  for (int i = 0; i < kKelBitsLineCount; ++i) {
    const QLabel* line = panel->Line(TKelBitsLine(i));
    // Each row is measured alone, since horizontalAdvance does not break a text at its newlines.
    for (const QString& part : line->text().split('\n'))
      EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(part), line->contentsRect().width())
          << i;
    EXPECT_GE(line->height(), QFontMetrics(line->font()).height() * line->text().count('\n'));
  }
  // The top bit alone is the most negative signed value, minus 2 to the 127th.
  panel->ShowWord(TKelUInt128(1) << 127, eb128Bits);
  EXPECT_EQ(Shown(TKelBitsLine::Signed), "-170141183460469231731687303715884105728");
  // Back at 64 bits the binary line is one row again.
  panel->ShowWord(0, eb64Bits);
  EXPECT_EQ(panel->Line(TKelBitsLine::Bin)->Rows(), 1);
  EXPECT_FALSE(Shown(TKelBitsLine::Bin).contains('\n'));
}

TEST_F(BitsPanelTest, APressThatEndsOnAnotherCellOrBetweenCellsFlipsNothing) {
  panel->ShowWord(0, eb8Bits);
  QSignalSpy clicked(panel.get(), &TKelBitsPanel::BitClicked);
  // Both ends of a click must fall on the same cell, so sliding off before the release takes a
  // press back.
  QTest::mousePress(Grid(), Qt::LeftButton, {}, Grid()->CellRect(1).center());
  QTest::mouseRelease(Grid(), Qt::LeftButton, {}, Grid()->CellRect(2).center());
  const QRect r0 = Grid()->CellRect(0), r1 = Grid()->CellRect(1);
  // Halfway between the facing edges of bits 1 and 0, in the narrowest kind of gap.
  QTest::mouseClick(Grid(), Qt::LeftButton, {},
                    QPoint((r1.right() + r0.left()) / 2, r0.center().y()));
  QTest::mouseClick(Grid(), Qt::RightButton, {}, r0.center());
  EXPECT_EQ(clicked.size(), 0);
}

TEST_F(BitsPanelTest, ArrowKeysMoveAndSpaceFlips) {
  panel->ShowWord(0, eb64Bits);
  Grid()->setFocus();
  QSignalSpy clicked(panel.get(), &TKelBitsPanel::BitClicked);
  // The keys go to bit 0, then 3, then 35, then 63, with a Space at each. The word stays 0
  // throughout, so each announced value is that one bit alone: 1, 8, 1 << 35 and INT64_MIN.
  QTest::keyClick(Grid(), Qt::Key_End);
  QTest::keyClick(Grid(), Qt::Key_Space);
  QTest::keyClick(Grid(), Qt::Key_Left);
  QTest::keyClick(Grid(), Qt::Key_Left);
  QTest::keyClick(Grid(), Qt::Key_Left);
  QTest::keyClick(Grid(), Qt::Key_Space);
  QTest::keyClick(Grid(), Qt::Key_Up);
  QTest::keyClick(Grid(), Qt::Key_Space);
  QTest::keyClick(Grid(), Qt::Key_Up);  // no row above: stays on bit 35
  EXPECT_EQ(Grid()->CurrentBit(), 35);
  QTest::keyClick(Grid(), Qt::Key_Down);
  QTest::keyClick(Grid(), Qt::Key_Right);
  EXPECT_EQ(Grid()->CurrentBit(), 2);
  QTest::keyClick(Grid(), Qt::Key_Home);
  QTest::keyClick(Grid(), Qt::Key_Left);  // stays on the top bit
  QTest::keyClick(Grid(), Qt::Key_Space);
  EXPECT_EQ(Values(clicked), (std::vector<int64_t>{1, 8, int64_t{1} << 35, INT64_MIN}));

  // A narrower word keeps the keyboard's place inside it; a click takes the keyboard there.
  panel->ShowWord(0, eb8Bits);
  // The keyboard stood on bit 63, which 8 bits do not have, so it moves to the highest bit there
  // is.
  EXPECT_EQ(Grid()->CurrentBit(), 7);
  ClickBit(2);
  EXPECT_EQ(Grid()->CurrentBit(), 2);
}

TEST_F(BitsPanelTest, TheErrorStateEmptiesTheLinesAndDisablesTheGrid) {
  // A word with set bits first, so that there are texts for the error state to empty.
  panel->ShowWord(0xFF, eb16Bits);
  panel->ShowError(eb16Bits);
  EXPECT_TRUE(panel->ErrorState());
  for (int i = 0; i < kKelBitsLineCount; ++i) EXPECT_TRUE(Shown(TKelBitsLine(i)).isEmpty());
  EXPECT_FALSE(Grid()->isEnabled());
  QSignalSpy clicked(panel.get(), &TKelBitsPanel::BitClicked);
  ClickBit(0);
  // Called directly, past the mouse handling, so FlipBit itself has to refuse while the error
  // shows and not rely on the disabled widget alone.
  Grid()->FlipBit(1);
  EXPECT_EQ(clicked.size(), 0);

  // A new word is what ends the error state. Clicking bit 0 of 3 then announces 2, so clicks work
  // again as well.
  panel->ShowWord(3, eb16Bits);
  EXPECT_FALSE(panel->ErrorState());
  EXPECT_TRUE(Grid()->isEnabled());
  EXPECT_EQ(Shown(TKelBitsLine::Hex), "0003");
  ClickBit(0);
  EXPECT_EQ(Values(clicked), std::vector<int64_t>{2});
}

TEST_F(BitsPanelTest, ADoubleClickSelectsTheWholeLineAndCopiesItsDigits) {
  panel->ShowWord(0x1234, eb16Bits);
  QSignalSpy copied(panel.get(), &TKelBitsPanel::LineCopied);
  // Emptied first, so that text left over from before cannot pass for the copy.
  QGuiApplication::clipboard()->clear();
  TKelBitsLineLabel* bin = panel->Line(TKelBitsLine::Bin);
  // On a group in the middle: still the whole line.
  QTest::mouseDClick(bin, Qt::LeftButton, {}, bin->rect().center());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0001001000110100");
  // The selection keeps the grouping spaces the reader sees, while the clipboard gets bare digits
  // that can be pasted as a number.
  EXPECT_EQ(bin->selectedText(), "0001 0010 0011 0100");
  TKelBitsLineLabel* hex = panel->Line(TKelBitsLine::Hex);
  QTest::mouseDClick(hex, Qt::LeftButton, {}, hex->rect().center());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234");
  ASSERT_EQ(copied.size(), 2);
  EXPECT_EQ(copied.at(0).at(0).toString(), "0001001000110100");
  for (int i = 0; i < kKelBitsLineCount; ++i)
    EXPECT_TRUE(panel->Line(TKelBitsLine(i))->textInteractionFlags() & Qt::TextSelectableByMouse);

  // Nothing to copy in the error state.
  panel->ShowError(eb16Bits);
  // The clipboard still holds the hex digits from before: a double click on an empty line must not
  // overwrite them.
  QTest::mouseDClick(hex, Qt::LeftButton, {}, hex->rect().center());
  EXPECT_EQ(copied.size(), 2);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234");
}

TEST_F(BitsPanelTest, TheHintNamesTheCellUnderTheMouse) {
  panel->ShowWord(0, eb64Bits);
  QTest::mouseMove(Grid(), Grid()->CellRect(12).center());
  EXPECT_EQ(Grid()->toolTip(), "bit 12 = 0x1000 = 4096");
  QTest::mouseMove(Grid(), Grid()->CellRect(63).center());
  EXPECT_EQ(Grid()->toolTip(), "bit 63 = 0x8000000000000000 = 9223372036854775808");
  const QRect r3 = Grid()->CellRect(3), r4 = Grid()->CellRect(4);
  // Over the gap between bits 4 and 3. The hint of bit 63 was still set, so moving off the cells
  // has to clear it.
  QTest::mouseMove(Grid(), QPoint((r4.right() + r3.left()) / 2, r3.center().y()));
  EXPECT_TRUE(Grid()->toolTip().isEmpty());
}

// The colours of a cell's face, well inside it, away from its digit and frame.
QColor FaceOf(const QImage& image, const QRect& cell, qreal dpr) {
  // The rectangle is in logical pixels and the image in device pixels, hence the scaling by dpr
  // after the inset of 3.
  return image.pixelColor(int((cell.left() + 3) * dpr), int((cell.top() + 3) * dpr));
}

TEST_F(BitsPanelTest, SetAndClearBitsDifferClearlyWhateverTheColours) {
  // Bit 0 is set and bit 1 clear, so the two neighbours give one face of each kind.
  panel->ShowWord(1, eb8Bits);
  struct TCase {
    QColor Face, Ink;
  };
  // In the last two pairs the ink is almost the face colour, with lightness only about 0.03 apart.
  // A set cell simply filled with the ink would miss the 0.3 asked for below.
  for (const TCase& c : {TCase{QColor(0xef, 0xef, 0xef), Qt::black},
                         TCase{QColor(0x20, 0x40, 0x80), QColor(0x28, 0x48, 0x88)},
                         TCase{Qt::white, QColor(0xf8, 0xf8, 0xf8)}}) {
    TKelBitsLook look = panel->Look();
    look.CellFace = c.Face;
    look.CellInk = c.Ink;
    panel->SetLook(look);
    // grab() paints at the widget's own scale, so the 1 passed to FaceOf holds for a screen that
    // is not scaled.
    const QImage image = Grid()->grab().toImage();
    const QColor one = FaceOf(image, Grid()->CellRect(0), 1);
    const QColor zero = FaceOf(image, Grid()->CellRect(1), 1);
    EXPECT_EQ(zero, c.Face);
    EXPECT_GE(std::abs(one.lightnessF() - zero.lightnessF()), 0.3) << c.Ink.name().toStdString();
  }
}

TEST_F(BitsPanelTest, CellEdgesFallOnWholeDevicePixelsAtEveryScale) {
  panel->ShowWord(0xA5A5A5A5A5A5A5A5, eb64Bits);
  for (qreal dpr : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(dpr);
    // Sized in device pixels, then told its ratio, so that render() can go on painting in logical
    // coordinates.
    QImage image(Grid()->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the gaps as transparent as the fill; a
    // painted background would make every pixel opaque and the test blind.
    Grid()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Along the cells' rows every pixel is either a cell's (opaque) or the gap's (clear):
    // a half-covered pixel would be a blurred edge.
    std::set<int> alphas;
    // One bit from each of the two rows is enough, because the scan below runs over the full width
    // of the image.
    for (int bit : {0, 32}) {
      const QRect cell = Grid()->CellRect(bit);
      for (int y = int(cell.top() * dpr); y < int((cell.bottom() + 1) * dpr); ++y)
        for (int x = 0; x < image.width(); ++x) alphas.insert(qAlpha(image.pixel(x, y)));
    }
    EXPECT_EQ(alphas, (std::set<int>{0, 255}));
    // And the cells scale with the rest: as wide as the scale says, to a device pixel.
    const QRect cell = Grid()->CellRect(0);
    const int y = int((cell.top() + 1) * dpr);
    int run = 0;  // bit 0 is the rightmost cell
    for (int x = int(cell.left() * dpr); x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) ++run;
    // One device pixel of play, because a scaled width need not be whole: 15 logical pixels at 1.5
    // would be 22.5.
    EXPECT_NEAR(run, cell.width() * dpr, 1.0);
  }
}

TEST_F(BitsPanelTest, AScreenReaderFindsEveryBitAsACheckBox) {
  panel->ShowWord(0x81, eb8Bits);
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->text(QAccessible::Name), "Bits");
  EXPECT_EQ(grid->childCount(), 8);
  QAccessibleInterface* top = grid->child(0);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->text(QAccessible::Name), "bit 7");
  EXPECT_EQ(top->text(QAccessible::Description), "bit 7 = 0x80 = 128");
  EXPECT_EQ(top->role(), QAccessible::CheckBox);
  EXPECT_TRUE(top->state().checked);
  EXPECT_FALSE(grid->child(1)->state().checked);
  // Asking for a child and then for its index must lead back to the same place.
  EXPECT_EQ(grid->indexOfChild(grid->child(6)), 6);
  EXPECT_EQ(top->parent(), grid);

  QSignalSpy clicked(panel.get(), &TKelBitsPanel::BitClicked);
  // The accessible toggle ends in the same signal as a click: 0x81 without bit 7 is 1.
  top->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(Values(clicked), std::vector<int64_t>{1});

  panel->ShowWord(0, eb64Bits);
  // The interface fetched at 8 bits is used again on purpose: its children must follow the size of
  // the word now shown.
  EXPECT_EQ(grid->childCount(), 64);
  EXPECT_EQ(grid->child(0)->text(QAccessible::Name), "bit 63");

  // In the order of the TKelBitsLine values, since the loop uses one index for both; a line added
  // there needs its name here at the same place.
  const char* const names[] = {"Hexadecimal", "Signed decimal", "Unsigned decimal", "Octal",
                               "Binary"};
  for (int i = 0; i < kKelBitsLineCount; ++i)
    EXPECT_EQ(panel->Line(TKelBitsLine(i))->accessibleName(), names[i]);
}

}  // namespace
