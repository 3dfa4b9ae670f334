// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression dialog and the Compute path from the recorded text to the calculator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "support/UiTestSupport.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitMsgs.h"

namespace {

// Drives the expression dialog and checks what comes back in the value display, the recorded text,
// the paper trail and the engine. Most tests go through Compute, which sets a static hook that
// gets the dialog, edits its text and clicks a button, then presses Q in the window. The modal
// test instead calls EditEqn and acts on the real dialog from a timer armed beforehand. The last
// two tests build the dialog alone, without the calculator window.
class ExpressionTest : public TKelFormTest {
 protected:
  void SetUp() override {
    TKelFormTest::SetUp();
    form->show();
  }
  void TearDown() override {
    // The hook is static, so one left set would still act in the next test.
    TEqnEditForm::RunHook = nullptr;
    TKelFormTest::TearDown();
  }

  // Opens the dialog with Q; the user replaces the text with `edited` and chooses Compute
  // (or Cancel). Returns the text the dialog showed.
  std::string Compute(const std::string& edited, bool accept = true) {
    std::string shown;
    // The hook captures locals by reference; that holds because keyClicks delivers the key before
    // returning and the hook is cleared right after.
    TEqnEditForm::RunHook = [&](TEqnEditForm& d) {
      // Read before SetText replaces it, since this is what the dialog opened with.
      shown = d.Text();
      d.SetText(edited);
      (accept ? d.ComputeBtn : d.CancelBtn)->click();
      return d.result();
    };
    QTest::keyClicks(form.get(), "q");
    TEqnEditForm::RunHook = nullptr;
    return shown;
  }
  std::string Display() const { return form->Controls().ValueDisplay->text().toStdString(); }
};

TEST_F(ExpressionTest, RecordedSumComputesAndGoesToThePaperTrailAsOneLine) {
  QTest::keyClicks(form.get(), "1+2=");
  ASSERT_EQ(form->Eqn(), "bits64  Hex 1+2=");
  const std::string shown = Compute("bits64  Hex 1+2=");
  EXPECT_EQ(shown, "bits64  Hex 1+2=");
  EXPECT_EQ(Display(), "0000000000000003");
  const QStringList lines = form->PaperLines();
  // The last match is the entry Compute added. Exactly one line may follow it, so the replay's
  // single steps must leave no lines of their own.
  const qsizetype at = lines.lastIndexOf("bits64  Hex 1+2=");
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines.mid(at + 1), QStringList{"0000000000000003"});  // InputValue's own line
  EXPECT_TRUE(messages.empty());
}

// A pasted text with line breaks is still one line of the trail, in copy all too: it must
// not read like the engine's own lines.
TEST_F(ExpressionTest, LineBreaksInTheTextBecomeBlanksInTheTrail) {
  // Each CR LF becomes one blank and the final lone LF another, which gives the trailing blank in
  // the expected line.
  Compute("1+2\r\n=\r\n3\r\n+\r\n5\n");
  const QStringList lines = form->PaperLines();
  ASSERT_TRUE(lines.contains("1+2 = 3 + 5 ")) << lines.join('|').toStdString();
  form->CopyAllBtnClick();
  const QStringList copied = QGuiApplication::clipboard()->text().split("\r\n");
  EXPECT_FALSE(copied.contains("=")) << copied.join('|').toStdString();
  // Splitting after the last CR LF yields one empty piece more than there are lines.
  EXPECT_EQ(copied.size(), lines.size() + 1);  // each line ended by CR LF
  EXPECT_TRUE(messages.empty());
}

TEST_F(ExpressionTest, RecordedShiftUsesTheBitCount) {
  // The count is written into the recorded text, so the replay shifts by 4 from the text: 1 SHL 4
  // is 10 in Hex.
  form->Controls().BitSpin->setValue(4);
  QTest::keyClicks(form.get(), "1<=");
  EXPECT_EQ(form->Eqn(), "bits64  Hex 1 SHL 4 =");
  Compute(form->Eqn());
  EXPECT_EQ(Display(), "0000000000000010");
}

TEST_F(ExpressionTest, ResultBringsItsBaseAndBitSize) {
  Compute("bin 101 + 1 bits16");  // the size word clears: 0 at 16 bits
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), bdBin);
  EXPECT_EQ(form->Controls().BitsCombo->currentIndex(), eb16Bits);
  EXPECT_EQ(Display(), "0000000000000000");
  // The selectors' handlers record their words after the edited text.
  EXPECT_EQ(form->Eqn(), "bin 101 + 1 bits16 Bits16  Bin ");

  // With no size word the replay starts at 64 bits, not at the window's 16. The sum is completed
  // without an equals sign: binary 101 + 1 is 6.
  Compute("bin 101 + 1");
  EXPECT_EQ(form->Engine().GetDisplayValue(), 6);
  EXPECT_EQ(form->Controls().BitsCombo->currentIndex(), eb64Bits);
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), bdBin);

  // Both selectors are moved off Hex and 64 bits first, so that the return to them can be seen.
  form->Controls().BaseCombo->setCurrentIndex(bdOct);
  form->Controls().BitsCombo->setCurrentIndex(eb8Bits);
  Compute("");  // nothing: 0 in the replay's own defaults
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), bdHex);
  EXPECT_EQ(form->Controls().BitsCombo->currentIndex(), eb64Bits);
  EXPECT_EQ(form->Engine().GetDisplayValue(), 0);
}

TEST_F(ExpressionTest, ReplayKeepsToItsOwnMemoryAndSizeChangeMode) {
  form->Controls().SizeChangeCombo->setCurrentIndex(pscTruncate);
  QTest::keyClicks(form.get(), "5");
  QTest::keyClick(form.get(), Qt::Key_F7);  // M+
  ASSERT_EQ(form->Engine().GetMemoryValue(), 5);
  // The replay's memory starts at 0, so this gives 1; with the calculator's 5 it would give 6.
  Compute("mr + 1 =");
  EXPECT_EQ(form->Engine().GetDisplayValue(), 1);
  // From an empty memory, 0 + 7 - 2 leaves 5 for mr to recall; starting from the calculator's 5 it
  // would be 10.
  Compute("7 madd 2 msub mr");
  EXPECT_EQ(form->Engine().GetDisplayValue(), 5);
  EXPECT_EQ(form->Engine().GetMemoryValue(), 5);
  // Truncating would keep FF at 8 bits, so a 0 shows that the replay did not take over
  // pscTruncate.
  Compute("ff bits8");  // cleared whatever the calculator's own mode
  EXPECT_EQ(form->Engine().GetDisplayValue(), 0);
  EXPECT_EQ(form->Engine().GetSizeChange(), pscTruncate);
}

TEST_F(ExpressionTest, UnknownWordIsRefusedAndChangesNothingElse) {
  QTest::keyClicks(form.get(), "12+");
  const std::string display = Display();
  const QStringList lines = form->PaperLines();
  const std::string before = form->Eqn();
  const std::string shown = Compute("12 + foo");
  EXPECT_EQ(shown, before);
  EXPECT_EQ(MessageTexts(), QStringList{"Unable to evaluate Expression!"});
  EXPECT_EQ(Display(), display);
  EXPECT_EQ(form->PaperLines(), lines);
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), bdHex);
  // The refused text is still kept as the recorded expression, so the user can correct it.
  EXPECT_EQ(form->Eqn(), "12 + foo");
  // The next time the dialog shows the edited text; the pending sum is still there.
  EXPECT_EQ(Compute("12 + foo", false), "12 + foo");
  QTest::keyClicks(form.get(), "3=");
  // The digits are Hex: 12 + 3 is 15, filled up to the 16 digits of 64 bits.
  EXPECT_EQ(Display(), "0000000000000015");
}

// An error of the replay is the engine's message, and nothing is entered: not the 0 of the
// error display.
TEST_F(ExpressionTest, AnErrorOfTheReplayIsShownAndEntersNothing) {
  for (const char* text : {"bits32 80000000 / FFFFFFFF =", "5 / 0 ="}) {
    SCOPED_TRACE(text);
    messages.clear();
    QTest::keyClicks(form.get(), "7");
    const std::string display = Display();
    const QStringList lines = form->PaperLines();
    Compute(text);
    EXPECT_EQ(MessageTexts(),
              QStringList{QString::fromLatin1(std::string(text).front() == 'b' ? "Integer overflow"
                                                                                 : "Division by Zero")});
    EXPECT_EQ(Display(), display);
    EXPECT_EQ(form->PaperLines(), lines);
    EXPECT_EQ(form->Eqn(), text);
  }
  // An error that later keys left behind is no answer: the replay's end is.
  messages.clear();
  Compute("5 / 0 = 1 + 1 =");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Display(), "0000000000000002");
}

TEST_F(ExpressionTest, CancelChangesNothing) {
  QTest::keyClicks(form.get(), "7");
  const std::string before = form->Eqn();
  Compute("1+1", false);
  EXPECT_EQ(form->Eqn(), before);
  EXPECT_EQ(Display(), "7");
}

// Runs `user` on the dialog once it is shown modally.
void WhenShown(std::function<void(TEqnEditForm&)> user) {
  // EditEqn blocks until the dialog closes, so the user's actions must be armed before it and run
  // from the dialog's own event loop. The shared pointer keeps the function alive after WhenShown
  // has returned.
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [user, poll] {
    // The cast gives null while no modal widget or another one is active; then it tries again 5 ms
    // later.
    if (auto* d = qobject_cast<TEqnEditForm*>(QApplication::activeModalWidget()))
      user(*d);
    else
      QTimer::singleShot(5, *poll);
  };
  QTimer::singleShot(0, *poll);
}

TEST_F(ExpressionTest, DialogShownModallyTakesEnterEscAndAltL) {
  std::string eqn = "bits64  Hex 1+2=";
  int caret = -1;
  bool hints = false;
  WhenShown([&](TEqnEditForm& d) {
    caret = d.Eqn->cursorPosition();
    hints = !d.ComputeBtn->toolTip().isEmpty();
    QTest::keyClicks(d.Eqn, "+1");
    QTest::keyClick(d.Eqn, Qt::Key_Return);
  });
  ASSERT_TRUE(form->EditEqn(eqn));
  // The caret stands after all 16 characters, so typing appends to the text.
  EXPECT_EQ(caret, 16);
  EXPECT_TRUE(hints);
  EXPECT_EQ(eqn, "bits64  Hex 1+2=+1");

  std::string kept;
  WhenShown([&](TEqnEditForm& d) {
    // Only Alt alone with L clears.
    for (auto mods : {Qt::AltModifier | Qt::ControlModifier, Qt::AltModifier | Qt::MetaModifier})
      QTest::keyClick(d.Eqn, Qt::Key_L, mods);
    // Taken before the plain Alt+L below empties the field.
    kept = d.Text();
    QTest::keyClick(d.Eqn, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(d.Eqn, Qt::Key_F1);  // no help yet: nothing happens
    QTest::keyClicks(d.Eqn, "5");
    QTest::keyClick(d.Eqn, Qt::Key_Enter);
  });
  ASSERT_TRUE(form->EditEqn(eqn));
  EXPECT_TRUE(kept.starts_with("bits64  Hex 1+2=+1")) << kept;  // not cleared
  EXPECT_EQ(eqn, "5");

  WhenShown([](TEqnEditForm& d) {
    QTest::keyClicks(d.Eqn, "99");
    QTest::keyClick(d.Eqn, Qt::Key_Escape);
  });
  // Escape makes EditEqn return false and leave eqn alone, although 99 was typed.
  EXPECT_FALSE(form->EditEqn(eqn));
  EXPECT_EQ(eqn, "5");
}

TEST(EqnEditFormTest, LayoutTextsAndHints) {
  TEqnEditForm d(nullptr, true);
  EXPECT_EQ(d.windowTitle(), "Expression Editing");
  EXPECT_EQ(d.NoteLabel->text(),
            "Do not put spaces in the numbers, eg use 4F3C rather than 4F 3C.");
  EXPECT_TRUE(d.NoteLabel->font().italic());
  EXPECT_EQ(d.Eqn->geometry().topLeft(), QPoint(8, 76));
  EXPECT_EQ(d.Eqn->width(), 471);
  EXPECT_EQ(d.NoteLabel->pos(), QPoint(8, 103));
  EXPECT_EQ(d.width(), 8 + 471 + 20);
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the height down to
  // there.
  EXPECT_EQ(d.height(), d.NoteLabel->geometry().bottom() + 1 + 20);
  EXPECT_EQ(d.ToolBar->height(), 61);
  EXPECT_EQ(d.ComputeBtn->size(), QSize(70, 55));
  EXPECT_EQ(d.ClearBtn->size(), QSize(55, 55));
  EXPECT_EQ(d.ClearBtn->toolTip(), "<b>Clears</b> all the fields.<br>ShortCut: [Alt-L]");
  EXPECT_EQ(d.HelpBtn->toolTip(), "<b>Help</b><br>Shortcut: [F1]");
  EXPECT_EQ(d.ComputeBtn->toolTip(),
            "<b>Compute</b> expression<br>and transfer value.<br>ShortCut: [Enter]");
  EXPECT_EQ(d.CancelBtn->toolTip(),
            "<b>Cancel</b> - no changes<br>applied - and exit.<br>ShortCut: [Esc]");
  for (QToolButton* b : {d.ClearBtn, d.HelpBtn, d.ComputeBtn, d.CancelBtn}) {
    EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
  }
  // The second argument switches the hints; without them the tooltips stay empty.
  TEqnEditForm quiet(nullptr, false);
  EXPECT_TRUE(quiet.ComputeBtn->toolTip().isEmpty());
}

TEST(EqnEditFormTest, TakesAndReturnsMegabytesWhole) {
  // The 11-character piece is repeated until the text reaches 3,000,008 characters, far beyond the
  // 32767 a QLineEdit takes by default.
  std::string text;
  while (text.size() < 3'000'000) text += "1F SHL 4 + ";
  TEqnEditForm d;
  d.SetText(text);
  d.show();
  QTest::keyClicks(d.Eqn, "=");  // typed at the end, after the whole text
  // Paints at once, so drawing the huge text is exercised too.
  d.repaint();
  EXPECT_EQ(d.Text(), text + "=");
}

}  // namespace
