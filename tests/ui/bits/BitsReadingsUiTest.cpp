// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bits panel's readings on their own: the float and byte lines at each word size, the
// float fields over the grid and their colours, the sections that fold, a float line taking
// a number, and the key row laid out in its keys' order.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <optional>

#include "support/KelTestBitsPanel.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/platform/KelKitColorsQt.h"

namespace {

class BitsReadingsTest : public ::testing::Test {
 protected:
  std::unique_ptr<TKelBitsPanel> panel;
  void SetUp() override {
    panel = KelTestBitsPanel();
    panel->show();
  }
  QString Byte(TKelBitsByteLine line) const { return panel->ByteLine(line)->Digits(); }
  bool Shows(const QWidget* w) const { return w->isVisibleTo(panel.get()); }
  int SectionHeight(TKelBitsSection s) {
    const int open = panel->PanelHeight();
    panel->SetFolded(s, true);
    const int folded = panel->PanelHeight();
    panel->SetFolded(s, false);
    return open - folded;
  }
};

// 1.5 in every format, with its bytes and characters; each format only at its own size.
TEST_F(BitsReadingsTest, TheReadingsAtEachWordSize) {
  struct TCase {
    TKelBitSize Size;
    TKelUInt128 Word;
    std::vector<std::pair<TKelFloatFormat, const char*>> Floats;
    const char* Little;
    const char* Big;
    const char* Ascii;
    const char* Utf8;
  };
  const TCase cases[] = {
      {eb8Bits, 0x41, {}, nullptr, nullptr, "A", "A"},
      {eb16Bits,
       0x3E00,
       {{ffHalf, "1.5"}, {ffBFloat16, "0.125"}},
       "00 3E",
       "3E 00",
       ">.",
       "> U+0000"},
      {eb32Bits,
       0x3FC00000,
       {{ffSingle, "1.5"}},
       "00 00 C0 3F",
       "3F C0 00 00",
       "?...",
       "?\xEF\xBF\xBD U+0000 U+0000"},
      {eb64Bits,
       TKelUInt128(0x3FF8000000000000),
       {{ffDouble, "1.5"}},
       "00 00 00 00 00 00 F8 3F",
       "3F F8 00 00 00 00 00 00",
       "?.......",
       "?\xEF\xBF\xBD U+0000 U+0000 U+0000 U+0000 U+0000 U+0000"},
      {eb128Bits,
       TKelUInt128(0x3FFF800000000000) << 64,
       {{ffQuad, "1.5"}},
       "00 00 00 00 00 00 00 00 00 00 00 00 00 80 FF 3F",
       "3F FF 80 00 00 00 00 00 00 00 00 00 00 00 00 00",
       "?...............",
       nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(WordBits(c.Size));
    panel->ShowWord(c.Word, c.Size);
    for (const TKelFloatFormatRow& row : kKelFloatFormats) {
      const auto it = std::find_if(c.Floats.begin(), c.Floats.end(),
                                   [&](const auto& f) { return f.first == row.Format; });
      EXPECT_EQ(Shows(panel->FloatLine(row.Format)), it != c.Floats.end()) << row.Caption;
      if (it != c.Floats.end()) {
        EXPECT_EQ(panel->FloatLine(row.Format)->text(), it->second);
      }
    }
    EXPECT_EQ(Shows(panel->Header(TKelBitsSection::Float)), !c.Floats.empty());
    // A byte has no order.
    EXPECT_EQ(Shows(panel->ByteLine(TKelBitsByteLine::Little)), c.Size != eb8Bits);
    if (c.Size != eb8Bits) {
      EXPECT_EQ(Byte(TKelBitsByteLine::Little), c.Little);
      EXPECT_EQ(Byte(TKelBitsByteLine::Big), c.Big);
    }
    EXPECT_EQ(Byte(TKelBitsByteLine::Ascii), c.Ascii);
    if (c.Utf8) {
      EXPECT_EQ(Byte(TKelBitsByteLine::Utf8), QString::fromUtf8(c.Utf8));
    }
  }
  // The characters stand in the order of the bytes whatever their direction: the line is one
  // left-to-right override, which the word cannot end (its own marks are written as U+...).
  panel->ShowWord(0xD790E280AE41, eb64Bits);  // Hebrew alef, U+202E, "A"
  const QString shown = panel->ByteLine(TKelBitsByteLine::Utf8)->text();
  EXPECT_EQ(shown, QString(QChar(0x202D)) + "U+0000 U+0000 " + QChar(0x05D0) + " U+202E A" +
                       QChar(0x202C));
  EXPECT_EQ(Byte(TKelBitsByteLine::Utf8), "U+0000 U+0000 " + QString(QChar(0x05D0)) + " U+202E A");

  // At 128 bits the UTF-8 line has room for two rows. What does not fit in one takes both:
  // the characters that begin in the top eight bytes, then the others, a character across
  // the middle whole in the first.
  const QString lro(QChar(0x202D)), pdf(QChar(0x202C));
  const TKelUInt128 hello = TKelUInt128(0x48656C6C6F2C20C3) << 64 | 0xA9000A4142434445;
  panel->ShowWord(hello, eb128Bits);
  EXPECT_EQ(Byte(TKelBitsByteLine::Utf8), "Hello, \u00e9 U+0000 U+000A ABCDE");
  EXPECT_EQ(panel->ByteLine(TKelBitsByteLine::Utf8)->text(),
            lro + "Hello, \u00e9 U+0000 U+000A ABCDE" + pdf);
  const int height = panel->PanelHeight();
  // Bytes 7 and 8 (from the top) are an e with an accent, byte 15 a lead byte that ends.
  panel->ShowWord(TKelUInt128(0xC3) << 64 | TKelUInt128(0xA9) << 56 | 0xC3, eb128Bits);
  const QString seven = QStringList(7, QStringLiteral("U+0000")).join(' ');
  EXPECT_EQ(panel->ByteLine(TKelBitsByteLine::Utf8)->text(),
            lro + seven + " \u00e9" + pdf + '\n' + lro +
                "U+0000 U+0000 U+0000 U+0000 U+0000 U+0000 \ufffd" + pdf);
  EXPECT_EQ(panel->PanelHeight(), height);

  // In the error state nothing is read and nothing can be typed.
  panel->ShowError(eb32Bits);
  EXPECT_TRUE(panel->FloatLine(ffSingle)->text().isEmpty());
  EXPECT_FALSE(panel->FloatLine(ffSingle)->isEnabled());
  EXPECT_TRUE(Byte(TKelBitsByteLine::Big).isEmpty());
  panel->ShowWord(0, eb32Bits);
  EXPECT_TRUE(panel->FloatLine(ffSingle)->isEnabled());
  EXPECT_EQ(panel->FloatLine(ffSingle)->text(), "0");
}

// The grid marks sign, exponent and fraction of the word's format; at 16 bits the one picked.
TEST_F(BitsReadingsTest, TheFieldsOfAFloatOverTheGrid) {
  struct TCase {
    TKelBitSize Size;
    int Sign, ExponentLow, ExponentBits;
  };
  for (const TCase& c : {TCase{eb16Bits, 15, 10, 5}, TCase{eb32Bits, 31, 23, 8},
                         TCase{eb64Bits, 63, 52, 11}, TCase{eb128Bits, 127, 112, 15}}) {
    SCOPED_TRACE(WordBits(c.Size));
    panel->ShowWord(0, c.Size);
    const std::vector<TKelBitsField>& f = panel->Grid()->Fields();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(panel->Grid()->FieldOf(c.Sign), &f[0]);
    EXPECT_EQ(f[1].Low, c.ExponentLow);
    EXPECT_EQ(f[1].Width, c.ExponentBits);
    EXPECT_EQ(panel->Grid()->FieldOf(c.ExponentLow - 1), &f[2]);
    EXPECT_EQ(panel->Grid()->FieldOf(0), &f[2]);
    EXPECT_TRUE(Shows(panel->FieldsLegend()));
    EXPECT_EQ(Shows(panel->FieldsButton(ffHalf)), c.Size == eb16Bits);
  }
  // The pick at 16 bits.
  panel->ShowWord(0, eb16Bits);
  EXPECT_EQ(panel->FieldsLegend()->accessibleName(), "Fields of Half: sign, exponent, fraction");
  QSignalSpy picked(panel.get(), &TKelBitsPanel::FieldsFormatChanged);
  QTest::mouseClick(panel->FieldsButton(ffBFloat16), Qt::LeftButton);
  ASSERT_EQ(picked.size(), 1);
  EXPECT_EQ(panel->FieldsFormat16(), ffBFloat16);
  EXPECT_EQ(panel->Grid()->Fields()[1].Low, 7);
  EXPECT_EQ(panel->Grid()->Fields()[1].Width, 8);
  EXPECT_EQ(panel->Grid()->Fields()[1].Name, "exponent of BFloat16");
  // The band's hint names the field.
  QTest::mouseMove(panel->Grid(), panel->Grid()->BandRect(10).center());
  EXPECT_EQ(panel->Grid()->toolTip(), "exponent of BFloat16: bits 7 to 14");
  QTest::mouseMove(panel->Grid(), panel->Grid()->BandRect(15).center());
  EXPECT_EQ(panel->Grid()->toolTip(), "sign of BFloat16: bit 15");
  // And a screen reader hears it with the bit.
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(panel->Grid());
  EXPECT_EQ(grid->child(0)->text(QAccessible::Description),
            "bit 15 = 0x8000 = 32768, sign of BFloat16");
  // None at 8 bits.
  panel->ShowWord(0, eb8Bits);
  EXPECT_TRUE(panel->Grid()->Fields().empty());
  EXPECT_FALSE(Shows(panel->FieldsLegend()));
}

// The bands stand out from what is behind them in a light and a dark panel, and from one
// another, and the pixels over a cell are the band's colour.
TEST_F(BitsReadingsTest, TheBandsReadOnLightAndDark) {
  panel->ShowWord(0, eb32Bits);
  for (const QColor& back : {QColor(0xf0, 0xf0, 0xf0), QColor(0x30, 0x30, 0x34)}) {
    SCOPED_TRACE(back.name().toStdString());
    TKelBitsLook look = panel->Look();
    look.PanelBack = back;
    panel->SetLook(look);
    const std::vector<TKelBitsField>& f = panel->Grid()->Fields();
    for (const TKelBitsField& field : f) {
      const QColor c = panel->Grid()->FieldColour(field);
      EXPECT_GE(KelContrast(c, back), 3.0) << field.Name.toStdString();
    }
    const QColor sign = panel->Grid()->FieldColour(f[0]);
    const QColor exponent = panel->Grid()->FieldColour(f[1]);
    const QColor fraction = panel->Grid()->FieldColour(f[2]);
    EXPECT_NE(sign, exponent);
    EXPECT_NE(exponent, fraction);
    for (qreal dpr : {1.0, 2.0}) {
      QImage image(panel->Grid()->size() * dpr, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(dpr);
      image.fill(back);
      panel->Grid()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
      const QColor seen = image.pixelColor(panel->Grid()->BandRect(30).center() * dpr);
      EXPECT_NEAR(seen.red(), exponent.red(), 1) << dpr;
      EXPECT_NEAR(seen.green(), exponent.green(), 1) << dpr;
      EXPECT_NEAR(seen.blue(), exponent.blue(), 1) << dpr;
    }
  }
}

TEST_F(BitsReadingsTest, SectionsFoldUnderTheirHeaders) {
  panel->ShowWord(0x3FC00000, eb32Bits);
  QSignalSpy changed(panel.get(), &TKelBitsPanel::FoldingChanged);
  QSignalSpy heights(panel.get(), &TKelBitsPanel::HeightChanged);
  const int open = panel->PanelHeight();
  const int floats = SectionHeight(TKelBitsSection::Float);
  EXPECT_GT(floats, 0);
  heights.clear();

  QTest::mouseClick(panel->Header(TKelBitsSection::Float), Qt::LeftButton);
  EXPECT_TRUE(panel->Folded(TKelBitsSection::Float));
  EXPECT_FALSE(panel->Header(TKelBitsSection::Float)->isChecked());
  EXPECT_FALSE(Shows(panel->FloatLine(ffSingle)));
  EXPECT_EQ(panel->FoldedSet(), 1 << int(TKelBitsSection::Float));
  EXPECT_EQ(panel->PanelHeight(), open - floats);
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed.at(0).at(0).value<TKelBitsSection>(), TKelBitsSection::Float);
  EXPECT_TRUE(changed.at(0).at(1).toBool());
  ASSERT_EQ(heights.size(), 1);
  EXPECT_EQ(heights.at(0).at(0).toInt(), open - floats);
  // Space on a header opens it again; a folded grid leaves the keys and flags.
  panel->Header(TKelBitsSection::Float)->setFocus();
  QTest::keyClick(panel->Header(TKelBitsSection::Float), Qt::Key_Space);
  EXPECT_FALSE(panel->Folded(TKelBitsSection::Float));
  EXPECT_EQ(panel->PanelHeight(), open);
  QTest::mouseClick(panel->Header(TKelBitsSection::Grid), Qt::LeftButton);
  EXPECT_FALSE(Shows(panel->Grid()));
  EXPECT_FALSE(Shows(panel->FieldsLegend()));
  EXPECT_TRUE(Shows(panel->KeyRow()));
  EXPECT_TRUE(Shows(panel->CarryFlag()));

  // Set from outside: all folded is the headers and the key row; no signal. (The layout's
  // section shows only where there are layouts.)
  changed.clear();
  panel->SetFoldedSet(kKelBitsAllFolded);
  for (int s = 0; s < kKelBitsSectionCount; ++s) {
    EXPECT_EQ(Shows(panel->Header(TKelBitsSection(s))), s != int(TKelBitsSection::Layout));
    EXPECT_FALSE(panel->Header(TKelBitsSection(s))->isChecked());
  }
  EXPECT_FALSE(Shows(panel->Line(TKelBitsLine::Hex)));
  EXPECT_FALSE(Shows(panel->ByteLine(TKelBitsByteLine::Ascii)));
  EXPECT_EQ(changed.size(), 0);
  panel->SetFoldedSet(0);

  // Folding to fit: the bytes first, the grid last, never the section opened last.
  QTest::mouseClick(panel->Header(TKelBitsSection::Integer), Qt::LeftButton);
  QTest::mouseClick(panel->Header(TKelBitsSection::Integer), Qt::LeftButton);
  std::vector<int> order;
  while (panel->FoldAnother()) order.push_back(panel->FoldedSet());
  EXPECT_EQ(order, (std::vector<int>{4, 6, 14}));
  EXPECT_FALSE(panel->Folded(TKelBitsSection::Integer));
}

// A float line shows the word's reading until it is typed into; Enter announces the text,
// leaving the line puts the reading back, a refused text stays with the cursor at the fault.
TEST_F(BitsReadingsTest, AFloatLineTakesANumber) {
  QApplication::setActiveWindow(panel.get());
  panel->ShowWord(0x3FC00000, eb32Bits);
  TKelBitsFloatEdit* line = panel->FloatLine(ffSingle);
  QSignalSpy entered(panel.get(), &TKelBitsPanel::FloatEntered);
  line->setFocus();
  line->selectAll();
  QTest::keyClicks(line, "-2e-3");
  // A new word meanwhile does not take the text away.
  panel->ShowWord(0x40000000, eb32Bits);
  EXPECT_EQ(line->text(), "-2e-3");
  QTest::keyClick(line, Qt::Key_Return);
  ASSERT_EQ(entered.size(), 1);
  EXPECT_EQ(entered.at(0).at(0).value<TKelFloatFormat>(), ffSingle);
  EXPECT_EQ(entered.at(0).at(1).toString(), "-2e-3");
  // The owner shows the new word; the line follows it.
  panel->ShowWord(0xBB03126F, eb32Bits);
  EXPECT_EQ(line->text(), "-0.002");

  QTest::keyClicks(line, "x");
  EXPECT_EQ(line->text(), "-0.002x");
  panel->RefuseFloat(ffSingle, 6);
  EXPECT_EQ(line->text(), "-0.002x");
  EXPECT_EQ(line->selectedText(), "x");
  EXPECT_TRUE(line->hasFocus());
  panel->ShowWord(0xBB03126F, eb32Bits);
  EXPECT_EQ(line->text(), "-0.002x");
  // Esc takes the typing back; so does leaving the line.
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_EQ(line->text(), "-0.002");
  QTest::keyClicks(line, "5");
  panel->Header(TKelBitsSection::Integer)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(line->text(), "-0.002");
  EXPECT_EQ(entered.size(), 1);
}

// The keys stand in the order they were put in, from the left, as wide as the room before
// the flags allows: a sixth or seventh key never reaches the C flag.
TEST_F(BitsReadingsTest, TheKeyRowFollowsItsKeysOrder) {
  std::vector<QToolButton*> keys;
  for (int count = 1; count <= 9; ++count) {
    SCOPED_TRACE(count);
    keys.push_back(new QToolButton(panel->KeyRow()));
    panel->ArrangeKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
      const QRect r = keys[i]->geometry();
      EXPECT_LT(r.right(), panel->CarryFlag()->x());
      EXPECT_EQ(r.width(), keys.size() <= 6 ? 80 : keys[0]->width());
      if (i > 0) {
        EXPECT_EQ(r.left(), keys[i - 1]->geometry().right() + 1);
      }
    }
    EXPECT_EQ(keys[0]->x(), 5);
  }
  EXPECT_GE(keys[0]->width(), 50);
  EXPECT_GT(panel->OverflowFlag()->x(), panel->CarryFlag()->x());
}

}  // namespace
