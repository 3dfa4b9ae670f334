// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator font at any size: the displays grow with it and the window with them, up to
// the screen, where the font shrinks instead; no display and no line of the bits panel cuts
// off any of its text, and at the usual sizes the window is laid out as it always was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"

namespace {

// All of a label's text, at its font, inside the label's room for it.
void ExpectWholeText(const QLabel* label, const char* what) {
  const QFontMetrics fm(label->font());
  const QRect room = label->contentsRect();
  EXPECT_LE(fm.height(), room.height()) << what << " " << label->text().toStdString();
  EXPECT_LE(fm.horizontalAdvance(label->text()) + std::max(0, label->indent()), room.width())
      << what << " " << label->text().toStdString();
}

class DisplayFontTest : public TKelFormTest {
 protected:
  void SetUp() override {
    TKelFormTest::SetUp();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  const TKelCalcControls& C() const { return form->Controls(); }
  void SetSize(int points) {
    ChangePrefs([points](TKelCalcSettings& p) {
      p.DispFontSize = points;
      p.Memory = -1;  // every digit of the word in the memory display too
    });
  }
  // The widest number there is: every bit set, in Bin at 64 bits.
  void ShowWidest() {
    C().BaseCombo->setCurrentIndex(bdBin);
    QTest::keyClicks(form.get(), "1_=");
  }
  int Bottom(TKelKey key) const {
    const QToolButton* b = form->Key(key);
    return b->y() + b->height();
  }
};

}  // namespace

TEST_F(DisplayFontTest, AtTheUsualSizesTheWindowIsAsDesigned) {
  const QSize size = form->size();
  for (int points : {8, 10, 14}) {
    SCOPED_TRACE(points);
    SetSize(points);
    EXPECT_EQ(C().ValueDisplay->geometry(), QRect(3, 1, 540, 28));
    EXPECT_EQ(C().MemoryDisplay->geometry(), QRect(3, 200, 540, 28));
    EXPECT_EQ(form->Key(TKelKey::D)->geometry(), QRect(5, 32, 45, 28));
    EXPECT_EQ(form->Key(TKelKey::CopyMemory)->geometry(), QRect(545, 201, 30, 28));
    EXPECT_EQ(C().MainPanel->height(), 242);
    EXPECT_EQ(form->size(), size);
  }
}

TEST_F(DisplayFontTest, TheDisplaysGrowWithTheirFontAndShowAllOfIt) {
  ShowWidest();
  int before = C().ValueDisplay->height();
  for (int points : {20, 24, 28}) {
    SCOPED_TRACE(points);
    SetSize(points);
    EXPECT_GT(C().ValueDisplay->height(), before);
    before = C().ValueDisplay->height();
    EXPECT_EQ(C().ValueDisplay->DisplayFont().pointSize(), points);
    EXPECT_EQ(C().MemoryDisplay->height(), C().ValueDisplay->height());
    ExpectWholeText(C().ValueDisplay, "value display");
    ExpectWholeText(C().MemoryDisplay, "memory display");
    // The keypad moves down by what the value display grew, the memory display with it.
    EXPECT_EQ(form->Key(TKelKey::D)->y(), C().ValueDisplay->height() + 4);
    EXPECT_GE(C().MemoryDisplay->y(), Bottom(TKelKey::Zero));
    EXPECT_EQ(form->Key(TKelKey::History)->height(), C().ValueDisplay->height());
    EXPECT_LE(C().MemoryDisplay->y() + C().MemoryDisplay->height(), C().MainPanel->height());
    EXPECT_EQ(C().MainPanel->y() + C().MainPanel->height(), form->height());
  }
}

TEST_F(DisplayFontTest, UpToTheScreenThenTheFontShrinks) {
  const QRect screen = form->screen()->availableGeometry();
  ShowWidest();
  for (bool bits : {false, true}) {
    if (form->BitsVisible() != bits) form->BitsBtnClick();
    for (int points : {30, 60, 100}) {
      SCOPED_TRACE(testing::Message() << points << (bits ? " with the bits panel" : ""));
      SetSize(points);
      EXPECT_LE(form->frameGeometry().height(), screen.height());
      EXPECT_LE(C().ValueDisplay->DisplayFont().pointSize(), points);
      if (bits && points == 100) {
        EXPECT_LT(C().ValueDisplay->DisplayFont().pointSize(), 100);
      }
      ExpectWholeText(C().ValueDisplay, "value display");
      ExpectWholeText(C().MemoryDisplay, "memory display");
      EXPECT_GE(C().MemoryDisplay->y(), Bottom(TKelKey::Zero));
      if (!bits) continue;
      for (int i = 0; i < kKelBitsLineCount; ++i) {
        ExpectWholeText(C().BitsPanel->Caption(TKelBitsLine(i)), "caption");
        ExpectWholeText(C().BitsPanel->Line(TKelBitsLine(i)), "line");
      }
    }
  }
  // Back at the usual size, everything is where it was.
  SetSize(10);
  if (form->BitsVisible()) form->BitsBtnClick();
  EXPECT_EQ(C().ValueDisplay->geometry(), QRect(3, 1, 540, 28));
  EXPECT_EQ(C().MainPanel->height(), 242);
}
