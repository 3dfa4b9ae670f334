// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail list on its own: a burst of appends reaches the view as one update (rows,
// selection, scroll bar, a single repaint), and whatever the user or a caller does in between
// sees the lines as they are now.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QScrollBar>
#include <QTest>

#include "ui/papertrail/PaperTrail.h"

namespace {

class TPaintCounter : public QObject {
 public:
  int Paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

class PaperListTest : public ::testing::Test {
 protected:
  QWidget window;
  TKelPaperList* list = new TKelPaperList(&window);

  void SetUp() override {
    list->SetItemHeight(16);
    list->setGeometry(0, 0, 300, 16 * 12 + 8);
    window.resize(320, 220);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // What the view shows, row by row, must be the lines themselves.
  void ExpectViewMatchesLines() {
    const QAbstractItemModel* model = list->model();
    ASSERT_EQ(model->rowCount(), list->Count());
    for (int row = 0; row < list->Count(); ++row)
      ASSERT_EQ(model->index(row, 0).data().toString(), list->Line(row)) << "row " << row;
  }
};

}  // namespace

TEST_F(PaperListTest, ABurstOfAppendsIsOneUpdateOfTheView) {
  list->AddFillers(12);
  QApplication::processEvents();
  TPaintCounter counter;
  list->viewport()->installEventFilter(&counter);

  for (int i = 0; i < 1000; ++i) list->AddLine(QString::number(i));
  EXPECT_EQ(list->Count(), 1000);  // the twelve fillers went one by one
  EXPECT_EQ(list->Line(0), "0");
  EXPECT_EQ(list->ItemIndex(), 999);
  EXPECT_EQ(list->TopIndex(), 1000 - 12);
  QApplication::processEvents();

  EXPECT_EQ(counter.Paints, 1);
  ExpectViewMatchesLines();
  EXPECT_EQ(list->currentIndex().row(), 999);
  EXPECT_TRUE(list->selectionModel()->isSelected(list->currentIndex()));
  EXPECT_EQ(list->verticalScrollBar()->maximum(), 1000 - 12);
  EXPECT_EQ(list->verticalScrollBar()->value(), 1000 - 12);
}

TEST_F(PaperListTest, TheScrollBarRepaintsOnlyWhenItsSliderMoves) {
  for (int i = 0; i < 10000; ++i) list->AddLine(QString::number(i));
  QApplication::processEvents();
  TPaintCounter counter;
  QScrollBar* bar = list->verticalScrollBar();
  bar->installEventFilter(&counter);
  // At ten thousand lines the slider moves a pixel every few dozen lines.
  for (int i = 0; i < 20; ++i) {
    list->AddLine(QStringLiteral("x"));
    QApplication::processEvents();
  }
  EXPECT_LE(counter.Paints, 2);
  EXPECT_EQ(bar->maximum(), list->Count() - 12);
  EXPECT_EQ(bar->value(), bar->maximum());

  // From the top to the end the slider crosses the whole groove: painted.
  counter.Paints = 0;
  bar->setValue(0);
  QApplication::processEvents();
  EXPECT_EQ(counter.Paints, 1);
  EXPECT_EQ(list->TopIndex(), 0);
}

TEST_F(PaperListTest, WhileTheTrailIsShortTheScrollBarCatchesUpOnceForARunOfKeys) {
  list->AddFillers(12);
  for (int i = 0; i < 12; ++i) list->AddLine(QString::number(i));
  QApplication::processEvents();
  TPaintCounter bar, lines;
  auto* scrollBar = static_cast<TKelPaperScrollBar*>(list->verticalScrollBar());
  scrollBar->installEventFilter(&bar);
  list->viewport()->installEventFilter(&lines);
  // However slowly this runs (under the sanitizers), the bar must not catch up before the end.
  scrollBar->SetCatchUpMs(60000);
  // Every one of these lines changes the slider's length.
  for (int i = 0; i < 10; ++i) {
    list->AddLine(QStringLiteral("x"));
    QApplication::processEvents();
  }
  EXPECT_GT(lines.Paints, 0);  // the lines show at once
  EXPECT_EQ(bar.Paints, 0);
  EXPECT_EQ(scrollBar->maximum(), 10);  // and the bar knows where it is
  EXPECT_EQ(scrollBar->value(), 10);
  scrollBar->SetCatchUpMs(TKelPaperScrollBar::CatchUpMs);  // restarts the waiting repaint
  QTest::qWait(TKelPaperScrollBar::CatchUpMs * 4);
  EXPECT_EQ(bar.Paints, 1);
}

TEST_F(PaperListTest, LinesDroppedBeforeTheViewHeardOfThemLeaveNoTrace) {
  struct Case {
    const char* Name;
    int Fillers;
    bool FlushFillers;
    QStringList Appended;
    QStringList Expected;
  };
  const Case cases[] = {
      {"blank appended, then dropped", 0, false, {"", "a"}, {"a"}},
      {"fillers seen, then used up", 3, true, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
      {"fillers unseen, partly used", 3, false, {"a"}, {"", "", "a"}},
      {"fillers seen, partly used", 3, true, {"a", "", "b"}, {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    list->Clear();
    list->AddFillers(c.Fillers);
    if (c.FlushFillers) QApplication::processEvents();
    const int seen = list->model()->rowCount();
    for (const QString& line : c.Appended) list->AddLine(line);
    EXPECT_EQ(list->Lines(), c.Expected);
    // Until the flush the view keeps its old picture whole: the fillers it knew, no mix.
    ASSERT_EQ(list->model()->rowCount(), seen);
    for (int row = 0; row < seen; ++row)
      EXPECT_EQ(list->model()->index(row, 0).data().toString(), "") << "row " << row;
    QApplication::processEvents();
    ExpectViewMatchesLines();
    EXPECT_EQ(list->ItemIndex(), int(c.Expected.size()) - 1);
  }
}

TEST_F(PaperListTest, InputRightAfterABurstActsOnTheNewLines) {
  list->AddFillers(12);
  QApplication::processEvents();
  list->setFocus();
  for (int i = 0; i < 50; ++i) list->AddLine(QString::number(i));
  // No turn of the event loop in between: the key must still see fifty lines.
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(list->ItemIndex(), 48);

  for (int i = 50; i < 60; ++i) list->AddLine(QString::number(i));
  const QPoint thirdRow(20, 2 * 16 + 4);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, thirdRow);
  EXPECT_EQ(list->ItemIndex(), 60 - 12 + 2);

  list->SetItemIndex(5);
  EXPECT_EQ(list->ItemIndex(), 5);
  EXPECT_EQ(list->TopIndex(), 5);
  ExpectViewMatchesLines();
}

TEST_F(PaperListTest, TextAndWrittenTextHoldEveryLineWithCrLf) {
  const QString longLine(TKelPaperLines::BlockChars + 10, QLatin1Char('7'));
  list->AddFillers(2);
  list->AddLine(QStringLiteral("1F"));
  list->AddLine(longLine);
  list->AddLine(QString::fromUtf8("Grüße"));
  list->AddLine(QString());
  const QString expected =
      QStringLiteral("1F\r\n") + longLine + QString::fromUtf8("\r\nGrüße\r\n\r\n");
  EXPECT_EQ(list->Text(), expected);

  QBuffer buffer;
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  EXPECT_TRUE(list->WriteText(buffer));
  EXPECT_EQ(buffer.data(), expected.toUtf8());

  list->Clear();
  EXPECT_EQ(list->Text(), QString());

  QBuffer readOnly;
  ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
  list->AddLine(QStringLiteral("x"));
  EXPECT_FALSE(list->WriteText(readOnly));
}

TEST_F(PaperListTest, AVeryLongLineShowsItsEnd) {
  // Right-aligned, so only the end of a line of a million characters can show; it is painted
  // from its last characters alone, which must look the same as that end on its own.
  const QString end = QStringLiteral("1F + 2A = 49");
  list->AddLine(QString(1000000, QLatin1Char('7')) + end);
  QApplication::processEvents();
  const QImage huge = list->viewport()->grab().toImage();

  list->Clear();
  list->AddLine(QString(TKelPaperDelegate::PaintedChars - end.size(), QLatin1Char('7')) + end);
  QApplication::processEvents();
  EXPECT_EQ(list->viewport()->grab().toImage(), huge);

  list->Clear();
  list->AddLine(QString(TKelPaperDelegate::PaintedChars, QLatin1Char('7')));
  QApplication::processEvents();
  EXPECT_NE(list->viewport()->grab().toImage(), huge);  // the end is there to be seen
}

// The window shows fewer lines of the trail where it would not fit its screen (with the bits
// panel or the expression line open): the newest line stays in view, as it does while lines
// come; a trail scrolled back by the user stays where it was.
TEST_F(PaperListTest, AListThatShowedItsNewestLineKeepsItInViewWhenItsHeightChanges) {
  list->AddFillers(12);
  for (int i = 0; i < 30; ++i) list->AddLine(QString::number(i));
  QApplication::processEvents();
  ASSERT_EQ(list->TopIndex(), 30 - 12);
  for (int rows : {1, 5, 12, 20}) {
    list->resize(300, 16 * rows + 8);
    QApplication::processEvents();
    EXPECT_EQ(list->TopIndex(), std::max(0, 30 - rows)) << rows;
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->model()->index(29, 0))))
        << rows;
  }
  list->resize(300, 16 * 12 + 8);
  list->verticalScrollBar()->setValue(3);
  QApplication::processEvents();
  list->resize(300, 16 * 5 + 8);
  QApplication::processEvents();
  EXPECT_EQ(list->TopIndex(), 3);
}
