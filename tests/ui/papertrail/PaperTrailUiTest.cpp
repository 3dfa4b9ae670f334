// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail of the main window: filler lines, start-up lines, copy through the real
// clipboard, saving byte for byte and failing cleanly, transfer by base, sizing and hiding.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "support/UiTestSupport.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/widgets/KelSpeedButton.h"

namespace {

// These tests drive the trail mostly through the form's own handlers, then read the outcome back
// from the list, the engine, the clipboard, the saved file or the collected messages. A test first
// sets how many blank filler lines the trail holds when its row numbers matter, because added
// lines use up the fillers from the top. Tests that need real clicks or a laid-out view show the
// window and wait for it to be exposed; the others work on the form unshown.
class PaperTrailTest : public TKelFormTest {
 protected:
  TKelPaperList* LB() const { return form->Controls().PaperPanel->List(); }
  // The line count goes into the preferences first, because clearing is what lays down that many
  // blanks. The clear also resets the calculator's display, so values are entered after this call,
  // not before it.
  void ClearWith(int paperLines) {
    ChangePrefs([=](TKelCalcSettings& p) { p.PaperLines = paperLines; });
    form->ClearPaperBtnClick();
  }
  // Counts the leading run of empty lines only; a blank that follows text is not included. The
  // bound is tested before the line is read, so an empty or wholly blank list ends the loop at
  // Count().
  int Fillers() const {
    int n = 0;
    while (n < LB()->Count() && LB()->Line(n).isEmpty()) ++n;
    return n;
  }
  // The enum value serves as the combo box row, so the rows must stand in the order of
  // TKelBaseDisplay.
  void SetBase(TKelBaseDisplay base) { form->Controls().BaseCombo->setCurrentIndex(base); }
};

}  // namespace

TEST_F(PaperTrailTest, FillerLinesAreConsumedOneByOne) {
  ClearWith(12);
  EXPECT_EQ(LB()->Count(), 12);
  EXPECT_EQ(Fillers(), 12);
  // Fillers are not selectable content to start from: with nothing but blanks no line is selected.
  EXPECT_EQ(LB()->ItemIndex(), -1);

  form->AddLB("first");
  // One filler leaves at the top as the text arrives at the bottom, so the count holds at 12 and
  // the text lands in row 11.
  EXPECT_EQ(LB()->Count(), 12);
  EXPECT_EQ(Fillers(), 11);
  EXPECT_EQ(LB()->Line(11), "first");
  EXPECT_EQ(LB()->ItemIndex(), 11);

  // Eleven more lines use up the eleven fillers left. The thirteenth line finds none, so the list
  // grows and "first" stays in row 0.
  for (int i = 2; i <= 12; ++i) form->AddLB(QString::number(i));
  EXPECT_EQ(LB()->Count(), 12);
  EXPECT_EQ(Fillers(), 0);
  form->AddLB("13");
  EXPECT_EQ(LB()->Count(), 13);
  EXPECT_EQ(LB()->Line(0), "first");
  EXPECT_EQ(LB()->ItemIndex(), 12);
}

TEST_F(PaperTrailTest, WithNoFillersOnlyAnEmptyFirstLineIsDropped) {
  ClearWith(0);
  EXPECT_EQ(LB()->Count(), 0);
  form->UpdatePaper();
  // The list is its rows plus half an item: 16 * 0 + 8 here, against 16 * 12 + 8 = 200 for twelve
  // lines.
  EXPECT_EQ(LB()->height(), 8);  // half an item

  form->AddLB("");  // an empty comment title
  EXPECT_EQ(LB()->Lines(), QStringList{""});
  // An empty line at the very top counts as a filler whoever added it, so "x" takes its place. The
  // next empty line stands behind "x" and therefore stays.
  form->AddLB("x");
  EXPECT_EQ(LB()->Lines(), QStringList{"x"});
  form->AddLB("");
  form->AddLB("y");
  EXPECT_EQ(LB()->Lines(), (QStringList{"x", "", "y"}));
}

TEST_F(PaperTrailTest, StartsWithTheChosenStateLinesAndTheSeparator) {
  const QStringList lines = LB()->Lines();
  ASSERT_EQ(lines.size(), 12);
  // Four state lines and the separator took five of the twelve fillers, which leaves seven.
  EXPECT_EQ(lines.mid(0, 7), QStringList(7, QString()));
  EXPECT_EQ(lines.mid(7, 4), (QStringList{"Precedence is ON", "Prefix Functions are OFF",
                                          "Base: Hex", "Bit Size: 64 bits"}));
  EXPECT_EQ(lines.at(11), "- - - - - - - - - - -");

  ClearWith(12);
  // StartDisplay is a set of bits, one for each state line; these two choose the base and the bit
  // size. With the separator that makes three lines, in rows 9 to 11.
  ChangePrefs([](TKelCalcSettings& p) { p.StartDisplay = 4 | 8; });
  form->Engine().SetPrecedence(false);
  form->StartupPaperLines();
  EXPECT_EQ(LB()->Lines().mid(9),
            (QStringList{"Base: Hex", "Bit Size: 64 bits", "- - - - - - - - - - -"}));
}

TEST_F(PaperTrailTest, ClearingAlsoClearsTheCalculatorAndWithAcMemoryTheMemory) {
  form->Engine().InputValue(7);
  form->Engine().SetMemory(5);
  ClearWith(4);
  EXPECT_EQ(form->Engine().GetDisplayValue(), 0);
  EXPECT_EQ(form->Engine().GetMemoryValue(), 5);
  EXPECT_EQ(LB()->Lines(), QStringList(4, QString()));  // the engine's lines went with it

  ChangePrefs([](TKelCalcSettings& p) { p.ACMemory = true; });
  // The memory still holds 5 from above, so only the changed preference can account for the 0.
  ClearWith(4);
  EXPECT_EQ(form->Engine().GetMemoryValue(), 0);
}

TEST_F(PaperTrailTest, CopiesToTheClipboard) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  ClearWith(3);
  form->CopyAllBtnClick();
  EXPECT_EQ(clipboard->text(), "\r\n\r\n\r\n");

  form->AddLB("1F");
  form->AddLB("+");
  form->CopyAllBtnClick();
  // Two of the three fillers were used, so one blank line is left in front. The last line gets its
  // CR LF too.
  EXPECT_EQ(clipboard->text(), "\r\n1F\r\n+\r\n");

  LB()->SetItemIndex(1);
  form->CopySelBtnClick();
  // A single copied line carries no line end, unlike the copy of the whole trail.
  EXPECT_EQ(clipboard->text(), "1F");

  // A marker text shows whether a copy without a selection touches the clipboard, even just to
  // empty it.
  clipboard->setText("untouched");
  LB()->SetItemIndex(-1);
  form->CopySelBtnClick();
  EXPECT_EQ(clipboard->text(), "untouched");
  EXPECT_EQ(LB()->Count(), 3);  // copying adds nothing
}

TEST_F(PaperTrailTest, SavesEveryLineWithCrLfAsUtf8WithoutBom) {
  QTemporaryDir dir;
  const QString path = dir.filePath("trail.txt");
  {
    // The inner scope closes this file before the save. Its text is longer than the new trail, so
    // an overwrite that did not cut the old file short would leave a tail behind.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer file that must be replaced entirely\n");
  }
  ClearWith(3);
  form->AddLB("1F");
  form->AddLB(QString::fromUtf8("Grüße"));
  QString error;
  ASSERT_TRUE(form->Controls().PaperPanel->SaveTo(path, &error)) << error.toStdString();
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The literal is split because a hex escape takes in every hex digit that follows: "\x9Fe" would
  // be read as one escape, not as a byte and the letter e.
  EXPECT_EQ(saved.readAll(), QByteArray("\r\n1F\r\nGr\xC3\xBC\xC3\x9F"
                                        "e\r\n"));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(LB()->Count(), 3);
}

TEST_F(PaperTrailTest, AFailedSaveNamesTheFileAndLeavesNothingBehind) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath("plain-file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString targets[] = {
      dir.filePath("missing-folder/trail.txt"),  // a folder that does not exist
      dir.filePath("plain-file/trail.txt"),      // a folder that is a file
      "/proc/kelcalc-papertrail.txt",            // a folder nobody may write to, root included
  };
  for (const QString& target : targets) {
    SCOPED_TRACE(target.toStdString());
    // Emptied for each target, so the count of one below belongs to this save alone.
    messages.clear();
    QString error;
    EXPECT_FALSE(form->Controls().PaperPanel->SaveTo(target, &error));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Title, "Error");
    EXPECT_TRUE(messages[0].Text.contains(target)) << messages[0].Text.toStdString();
    // The reason follows the name on its own line.
    EXPECT_GT(messages[0].Text.section('\n', 1).trimmed().size(), 0);
    EXPECT_EQ(error, messages[0].Text);
    EXPECT_FALSE(QFile::exists(target));
  }
  // Hidden entries are listed as well, so a leftover temporary file would show up beside the
  // blocker.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"plain-file"});
}

TEST_F(PaperTrailTest, TransferReadsTheSelectedLineInTheCurrentBase) {
  struct Case {
    TKelBaseDisplay Base;
    const char* Line;
    int64_t Value;
  };
  // Blanks from digit grouping are skipped, and a minus sign is accepted in hex too. The last
  // value is 2^64 - 1, all 64 bits set, which reads as -1 in the signed display value.
  const Case cases[] = {
      {bdHex, "1F", 31},      {bdBin, "1010", 10}, {bdBin, "0000 1010", 10},
      {bdOct, "17", 15},      {bdDec, "-5", -5},   {bdHex, "-1", -1},
      {bdDec, "18446744073709551615", -1},  // written in the unsigned reading
  };
  ClearWith(0);  // no filler lines, so rows keep their numbers
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    SetBase(c.Base);
    // 99 is none of the expected values, so a transfer that did nothing cannot pass.
    form->Engine().InputValue(99);
    form->ClearEqn();
    const std::string eqn = form->Eqn();
    form->AddLB(c.Line);
    // AddLB selects the line it adds, so the transfer needs no selection of its own.
    const int source = LB()->ItemIndex();
    form->TransferBtnClick();
    EXPECT_EQ(form->Engine().GetDisplayValue(), c.Value);
    // The transfer line comes before the line the engine writes for the entered value.
    EXPECT_EQ(LB()->Line(source + 1), "Transfer from Paper Trail");
    // Rows 0 to source make source + 1 lines; the transfer line and the engine's line bring it to
    // source + 3.
    EXPECT_EQ(LB()->Count(), source + 3);
    EXPECT_GT(form->Eqn().size(), eqn.size());
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(PaperTrailTest, AFailedTransferShowsTheErrorAndChangesNothing) {
  // A line that is no number is refused as a pasted text is, never read as 0.
  const std::pair<TKelBaseDisplay, const char*> cases[] = {
      {bdBin, "10a1"}, {bdOct, "178"}, {bdHex, "+"}, {bdHex, "- - - - - - - - - - -"},
      {bdDec, "12abc"}};
  for (const auto& [base, line] : cases) {
    SCOPED_TRACE(line);
    SetBase(base);
    form->Engine().InputValue(1);
    form->ClearEqn();
    const std::string eqn = form->Eqn();
    form->AddLB(line);
    messages.clear();
    // Taken before the transfer, so even the "Transfer from Paper Trail" line must not appear when
    // the conversion fails.
    const QStringList before = LB()->Lines();
    form->TransferBtnClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Title, "Error");
    EXPECT_EQ(messages[0].Text, "Invalid character found during Base Conversion");
    EXPECT_EQ(LB()->Lines(), before);
    EXPECT_EQ(form->Engine().GetDisplayValue(), 1);
    EXPECT_EQ(form->Eqn(), eqn);
  }
  // No selection: nothing at all.
  LB()->SetItemIndex(-1);
  const QStringList before = LB()->Lines();
  form->TransferBtnClick();
  EXPECT_EQ(LB()->Lines(), before);
}

TEST_F(PaperTrailTest, DoubleClickOnALineTransfersIt) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  ClearWith(2);  // two lines high, both used below
  form->AddLB("1F");
  form->AddLB("2A");
  // The view takes in added lines only when events are processed; before that the model would not
  // yet have the rows asked for below.
  QApplication::processEvents();
  // The line above the newest, "1F": the newest is already selected, so a click on it would prove
  // nothing.
  const int row = LB()->Count() - 2;
  const QPoint at = LB()->visualRect(LB()->model()->index(row, 0)).center();
  QTest::mouseClick(LB()->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(LB()->ItemIndex(), row);
  QTest::mouseDClick(LB()->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(form->Engine().GetDisplayValue(), 0x1F);
  // "2A" stands in row + 1, so the transfer line comes right after it. The two fillers are used up
  // by then and no row shifts.
  EXPECT_EQ(LB()->Line(row + 2), "Transfer from Paper Trail");
}

TEST_F(PaperTrailTest, TheNewestLineStaysInViewAndTheKeysScroll) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  // Whole rows only: the division drops the half item at the bottom.
  const int rows = LB()->viewport()->height() / LB()->ItemHeight();
  ASSERT_EQ(rows, 12);
  for (int i = 0; i < 5000; ++i) form->AddLB(QString::number(i));
  // TopIndex() is right at once, while the scroll bar is read only after the events have run.
  EXPECT_EQ(LB()->TopIndex(), LB()->Count() - rows);
  QApplication::processEvents();
  EXPECT_EQ(LB()->verticalScrollBar()->value(), LB()->Count() - rows);

  LB()->setFocus();
  QTest::keyClick(LB(), Qt::Key_Home);
  EXPECT_EQ(LB()->ItemIndex(), 0);
  EXPECT_EQ(LB()->TopIndex(), 0);
  QTest::keyClick(LB(), Qt::Key_PageDown);
  EXPECT_EQ(LB()->ItemIndex(), rows);
  // The view scrolls just far enough to show row 12 as its last row: 12 - 12 + 1 = 1.
  EXPECT_EQ(LB()->TopIndex(), 1);
}

TEST_F(PaperTrailTest, SizesTheWindowFromTheFontAndHidesAndShowsTheTrail) {
  ChangePrefs([](TKelCalcSettings& p) { p.PaperVisible = true; });
  EXPECT_EQ(LB()->ItemHeight(), 16);
  EXPECT_EQ(LB()->height(), 200);
  EXPECT_EQ(form->Controls().PaperPanel->height(), 201);
  // The panel is one pixel higher than its list, and the rest of the window takes 242: 201 + 242 =
  // 443. Hiding the trail leaves the 242.
  EXPECT_EQ(form->size(), QSize(587, 443));

  form->PaperBtnClick();
  EXPECT_FALSE(form->PaperVisible());
  EXPECT_EQ(form->size(), QSize(587, 242));
  form->AddLB("while hidden");
  form->PaperBtnClick();
  EXPECT_EQ(form->size(), QSize(587, 443));
  EXPECT_FALSE(form->Controls().PaperPanel->isHidden());
  EXPECT_EQ(LB()->Line(LB()->Count() - 1), "while hidden");

  // 10 points: h = 13, item 19, list 19 * 5 + 9.
  ChangePrefs([](TKelCalcSettings& p) {
    p.PaperFontSize = 10;
    p.PaperLines = 5;
  });
  EXPECT_EQ(LB()->height(), 104);
  EXPECT_EQ(form->height(), 104 + 1 + 242);
}

TEST_F(PaperTrailTest, TheSixButtonsStandInAColumnAndAct) {
  // The tops are 28 apart, the height of a button, so the column has no gaps.
  const std::pair<const char*, int> buttons[] = {{"ClearPaperBtn", 1}, {"CopySelBtn", 29},
                                                 {"CopyAllBtn", 57},   {"TransferBtn", 85},
                                                 {"SaveBtn", 113},     {"PaperCommentsBtn", 141}};
  for (const auto& [name, y] : buttons) {
    QToolButton* b = FindButton(*form, name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->parentWidget(), form->Controls().PaperPanel) << name;
    EXPECT_EQ(b->geometry(), QRect(545, y, 30, 28)) << name;
    EXPECT_FALSE(b->icon().pixmap(16, 16).isNull()) << name;
    // A cast to a reference throws if the button is of another class, which fails the test rather
    // than reading a wrong object.
    EXPECT_EQ(dynamic_cast<TKelSpeedButton&>(*b).Tag(), 3) << name;
  }
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->AddLB("x");
  QTest::mouseClick(FindButton(*form, "CopyAllBtn"), Qt::LeftButton);
  // Only the end is compared, because the start-up lines come before "x".
  EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith("x\r\n"));
  QTest::mouseClick(FindButton(*form, "ClearPaperBtn"), Qt::LeftButton);
  EXPECT_EQ(LB()->Lines(), QStringList(12, QString()));
}
