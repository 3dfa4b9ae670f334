// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression line as a user drives it: Ctrl+L, typing with the result under the line,
// Enter, Esc, a click on a key, Up and Down with and without typed text, an error and its
// column, a transfer back from the paper trail, undo; and its history across a restart, which
// a damaged file cannot spoil.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <memory>
#include <string>

#include "core/expression/KelEqnReplay.h"
#include "core/text/KelKitDigits.h"
#include "support/KelTestSources.h"
#include "support/UiTestSupport.h"
#include "ui/exprline/KelExprLine.h"
#include "ui/help/KelHelp.h"
#include "ui/help/KelHelpTopics.h"
#include "ui/help/KelHelpViewer.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"

namespace {

// What a user of the window sees and does, shared by the tests of a shown window.
struct TLineDriver {
  TKelCalcForm* Form = nullptr;

  const TKelCalcControls& C() const { return Form->Controls(); }
  TKelExprLine* Line() const { return C().ExprLine; }
  QLineEdit* Edit() const { return Line()->Edit(); }
  QWidget* Focus() const {
    QWidget* w = QApplication::focusWidget();
    return w && w->window() == Form ? w : Form;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) const {
    QTest::keyClick(Focus(), key, mods);
  }
  void Typed(const QString& text) const { QTest::keyClicks(Focus(), text); }
  void Open() const { Key(Qt::Key_L, Qt::ControlModifier); }
  // Ctrl+L, the text, Enter.
  void Enter(const QString& expression) const {
    Open();
    Edit()->selectAll();
    Typed(expression);
    Key(Qt::Key_Return);
  }
  QString Display() const { return C().ValueDisplay->text(); }
  QString Result() const { return Line()->ResultText(); }
  QStringList Trail() const {
    QStringList lines = Form->PaperLines();
    while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
    return lines;
  }
  // The decimal value the recorded expression replays to.
  std::string Replayed() const {
    std::string unknown;
    const std::string tokens = TokeniseStr(Form->Eqn(), unknown);
    EXPECT_EQ(unknown, "") << Form->Eqn();
    return SignedDecText(
        ComputeTokens(tokens, Form->Engine().GetPrefixFunctions(), Form->Engine().GetPrecedence())
            .Value);
  }
};

class ExprLineTest : public TKelShownFormTest, public TLineDriver {
 protected:
  void SetUp() override {
    TKelShownFormTest::SetUp();
    Form = form.get();
    form->ClearPaperBtnClick();
  }
  void TearDown() override {
    CloseHelpViewer();
    TKelShownFormTest::TearDown();
  }
};

}  // namespace

TEST_F(ExprLineTest, OpenTypeSeeTheResultAndEnterIt) {
  const int height = form->height();
  EXPECT_EQ(C().ExprLine, nullptr);  // made when first opened
  Open();
  ASSERT_NE(Line(), nullptr);
  ASSERT_TRUE(form->ExprLineOpen());
  EXPECT_EQ(QApplication::focusWidget(), Edit());
  // Docked between the paper trail and the value display; the window grows by its height.
  EXPECT_EQ(form->height(), height + Line()->ShownHeight());
  EXPECT_EQ(Line()->geometry().top(), C().PaperPanel->geometry().bottom() + 1);
  EXPECT_EQ(Line()->geometry().bottom() + 1, C().MainPanel->geometry().top());

  // Typed into the line, not clicked on the keypad: digits, operators, Backspace.
  const QStringList trail = Trail();
  const std::string eqn = form->Eqn();
  Typed("(0x7F << 4) | 1+");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Edit()->text(), "(0x7F << 4) | 1");
  EXPECT_EQ(Result(), "= 00000000000007F1");
  EXPECT_FALSE(Line()->ShowsError());
  EXPECT_EQ(Display(), "0000000000000000");
  EXPECT_EQ(form->Eqn(), eqn);
  EXPECT_EQ(Trail(), trail);

  Key(Qt::Key_Return);
  EXPECT_FALSE(form->ExprLineOpen());
  EXPECT_FALSE(Line()->isVisible());
  EXPECT_EQ(Display(), "00000000000007F1");
  // The expression as typed, then the value line, and the expression line knows its kind.
  EXPECT_EQ(Trail().mid(trail.size()), (QStringList{"(0x7F << 4) | 1", "00000000000007F1"}));
  const TKelPaperList* lb = C().PaperPanel->List();
  EXPECT_EQ(lb->Kind(lb->Count() - 2), TKelPaperKind::Expression);
  EXPECT_EQ(lb->Kind(lb->Count() - 1), TKelPaperKind::Value);
  // The value is recorded as a paste's is, and the keypad has the keys again.
  EXPECT_EQ(Replayed(), "2033");
  EXPECT_EQ(QApplication::focusWidget(), C().CalcPanel);
  EXPECT_EQ(form->height(), height);
  Typed("+1=");
  EXPECT_EQ(Display(), "00000000000007F2");

  // A new opening starts empty; the bits panel's flags show the expression's last + - * <<.
  form->BitsBtnClick();
  Enter("0x7FFFFFFFFFFFFFFF + 1");
  EXPECT_EQ(Display(), "8000000000000000");
  EXPECT_EQ(form->Engine().GetFlags(), (TKelWordFlags{false, true}));
  Open();
  EXPECT_EQ(Edit()->text(), "");
  EXPECT_EQ(Result(), "");
}

TEST_F(ExprLineTest, TheResultIsWhatTheValueDisplayShowsOnceEntered) {
  struct TCase {
    TKelBaseDisplay Base;
    TKelBitSize Size;
    TKelProgSpacing Spacing;
    bool Unsigned;
    const char* Expression;
    const char* Shown;
  } const cases[] = {
      {bdBin, eb16Bits, psByte, false, "-1", "11111111 11111111"},
      {bdHex, eb32Bits, psWord, false, "0xDEADBEEF", "DEAD BEEF"},
      {bdOct, eb8Bits, psNone, false, "0x1FF", "377"},
      {bdDec, eb64Bits, psNone, false, "0 - 1", "-1"},
      {bdDec, eb64Bits, psNone, true, "0 - 1", "18446744073709551615"},
      {bdHex, eb8Bits, psNone, false, "FF + 1", "00"},
      {bdHex, eb128Bits, psDWord, false, "~0 >>> 4", "0FFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expression);
    C().BaseCombo->setCurrentIndex(c.Base);
    if (c.Base != bdDec) C().BitsCombo->setCurrentIndex(c.Size);
    if (c.Base != bdDec) C().SpacingCombo->setCurrentIndex(c.Spacing);
    form->Guarded([&] { form->SetUnsignedReading(c.Unsigned); });
    Open();
    Edit()->selectAll();
    Typed(c.Expression);
    const QString result = Result();
    EXPECT_EQ(result, QStringLiteral("= ") + c.Shown);
    Key(Qt::Key_Return);
    EXPECT_EQ(QStringLiteral("= ") + Display(), result);
  }
}

TEST_F(ExprLineTest, TheResultFollowsTheModesAnsAndMemoryWhileTheLineIsOpen) {
  Typed("5");
  Open();
  Typed("ans * 2 + mem");
  EXPECT_EQ(Result(), "= 000000000000000A");
  C().BaseCombo->setCurrentIndex(bdDec);  // the line stays open meanwhile
  EXPECT_EQ(Result(), "= 10");
  form->Guarded([&] { form->Engine().SetMemory(100); });
  EXPECT_EQ(Result(), "= 110");
  // A line that begins with an operator goes on from the value shown.
  Edit()->setText("<< 4");
  EXPECT_EQ(Result(), "= 80");
  // No ans while the display shows the error.
  Key(Qt::Key_Escape);
  Typed("1/0=");
  ASSERT_EQ(Display(), "Error!");
  Open();
  Edit()->setText("ans");
  EXPECT_TRUE(Line()->ShowsError());
  EXPECT_EQ(Result(), "column 1: ans has no value here (there is no last result)");
}

TEST_F(ExprLineTest, EscAndAClickOnAKeyCloseTheLineAndChangeNothing) {
  Typed("12");
  Open();
  Typed("3*3");
  const QStringList trail = Trail();
  const std::string eqn = form->Eqn();
  Key(Qt::Key_Escape);  // "Esc as Exit" is on, and still the window stays
  EXPECT_FALSE(form->ExprLineOpen());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Display(), "12");
  EXPECT_EQ(Trail(), trail);
  EXPECT_EQ(form->Eqn(), eqn);
  EXPECT_EQ(QApplication::focusWidget(), C().CalcPanel);
  // Ctrl+L brings back what it held, selected, so typing replaces it.
  Open();
  EXPECT_EQ(Edit()->text(), "3*3");
  EXPECT_EQ(Edit()->selectedText(), "3*3");
  EXPECT_EQ(Result(), "= 0000000000000009");
  // Esc with the keys elsewhere closes the line too, never the window.
  C().PaperPanel->List()->setFocus();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(form->ExprLineOpen());
  EXPECT_TRUE(form->isVisible());
  Key(Qt::Key_Escape);  // now it is the window's Esc again
  EXPECT_FALSE(form->isVisible());
}

TEST_F(ExprLineTest, AClickOnAKeyClosesTheLineFirstAndTheKeyStaysUnderThePointer) {
  const int height = form->height();
  Typed("12");
  Open();
  Typed("3*3");
  QToolButton* seven = form->Key(TKelKey::Seven);
  const QPoint at = seven->mapToGlobal(seven->rect().center());
  QTest::mousePress(seven, Qt::LeftButton, {}, seven->rect().center());
  EXPECT_FALSE(form->ExprLineOpen());
  EXPECT_EQ(seven->mapToGlobal(seven->rect().center()), at);
  QTest::mouseRelease(seven, Qt::LeftButton, {}, seven->rect().center());
  EXPECT_EQ(Display(), "127");
  QApplication::processEvents();
  EXPECT_EQ(form->height(), height);
  // The line's text waits for the next Ctrl+L; the calculator never saw it.
  Open();
  EXPECT_EQ(Edit()->text(), "3*3");
  // A key that keeps the focus where it is (backspace) closes it as well.
  QTest::mouseClick(form->Key(TKelKey::BackSpace), Qt::LeftButton);
  EXPECT_FALSE(form->ExprLineOpen());
  EXPECT_EQ(Display(), "12");
}

TEST_F(ExprLineTest, UpAndDownRecallTheLastExpressionsWithAndWithoutTypedText) {
  C().BaseCombo->setCurrentIndex(bdDec);
  for (const char* e : {"popcount(0xFF)", "1 + 2", "popcount(7) * 2", "1 + 2 * 3"}) Enter(e);
  EXPECT_EQ(Line()->History().Entries(),
            (QStringList{"popcount(0xFF)", "1 + 2", "popcount(7) * 2", "1 + 2 * 3"}));
  Open();
  Key(Qt::Key_Up);
  EXPECT_EQ(Edit()->text(), "1 + 2 * 3");
  EXPECT_EQ(Edit()->cursorPosition(), Edit()->text().size());
  EXPECT_EQ(Result(), "= 7");
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(Edit()->text(), "1 + 2");
  Key(Qt::Key_Down);
  EXPECT_EQ(Edit()->text(), "popcount(7) * 2");
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);  // past the newest: what was typed, nothing
  EXPECT_EQ(Edit()->text(), "");

  // After typed text only the expressions that begin with it.
  Typed("pop");
  Key(Qt::Key_Up);
  EXPECT_EQ(Edit()->text(), "popcount(7) * 2");
  Key(Qt::Key_Up);
  EXPECT_EQ(Edit()->text(), "popcount(0xFF)");
  Key(Qt::Key_Up);  // no older one: it stays
  EXPECT_EQ(Edit()->text(), "popcount(0xFF)");
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(Edit()->text(), "pop");
  // Editing a recalled one starts a new search from what it now holds.
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(Edit()->text(), "popcount(0xFF)");
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Backspace);
  EXPECT_EQ(Edit()->text(), "popcount(");
  Key(Qt::Key_Up);  // from the newest again
  EXPECT_EQ(Edit()->text(), "popcount(7) * 2");
  Key(Qt::Key_Up);
  EXPECT_EQ(Edit()->text(), "popcount(0xFF)");
  EXPECT_EQ(Display(), "7");  // and none of it reached the calculator
  // An expression entered again moves up rather than coming twice.
  Key(Qt::Key_Escape);
  Enter("1 + 2");
  EXPECT_EQ(Line()->History().Entries(),
            (QStringList{"popcount(0xFF)", "popcount(7) * 2", "1 + 2 * 3", "1 + 2"}));
}

TEST_F(ExprLineTest, AnErrorKeepsTheLineOpenMarksItsColumnAndChangesNothing) {
  Typed("5+");
  const QString display = Display();
  const QStringList trail = Trail();
  const std::string eqn = form->Eqn();
  const bool couldUndo = form->Controls().InfoPM->findChild<QAction*>("UndoItem")->isEnabled();
  struct TCase {
    const char* Expression;
    const char* Message;
    const char* Marked;  // the character selected
    int Cursor;
  } const cases[] = {
      {"1 +", "column 3: a number is missing after '+'", "+", 2},
      {"7 / (3 - 3)", "column 3: Division by Zero", "/", 2},
      {"(1 + 2", "column 1: this '(' is never closed", "(", 0},
      {"1 + \xC3\xBC", "column 5: '\xC3\xBC' is not part of the language", "\xC3\xBC", 4},
      {"1 + \xF0\x9F\x98\x80", "column 5: '\xF0\x9F\x98\x80' is not part of the language",
       "\xF0\x9F\x98\x80", 4},
      {"   ", "column 1: the expression is empty", " ", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expression);
    Open();
    Edit()->setText(QString::fromUtf8(c.Expression));  // the keyboard has no such keys
    EXPECT_TRUE(Line()->ShowsError() || QString::fromUtf8(c.Expression).trimmed().isEmpty());
    Key(Qt::Key_Return);
    ASSERT_TRUE(form->ExprLineOpen());
    EXPECT_EQ(QApplication::focusWidget(), Edit());
    EXPECT_TRUE(Line()->ShowsError());
    EXPECT_EQ(Result().toStdString(), c.Message);
    EXPECT_EQ(Edit()->selectedText(), QString::fromUtf8(c.Marked));
    EXPECT_EQ(Edit()->cursorPosition(), c.Cursor);
    EXPECT_EQ(Edit()->text(), QString::fromUtf8(c.Expression));  // nothing of it is lost
    EXPECT_EQ(Display(), display);
    EXPECT_EQ(Trail(), trail);
    EXPECT_EQ(form->Eqn(), eqn);
  }
  EXPECT_EQ(form->Controls().InfoPM->findChild<QAction*>("UndoItem")->isEnabled(), couldUndo);
  EXPECT_TRUE(Line()->History().Entries().isEmpty());  // only what was entered is recalled
  // Mended, it enters as any other.
  Edit()->setText("1 + 1");
  Key(Qt::Key_Return);
  EXPECT_EQ(Display(), "0000000000000002");
}

// The language's messages, their column included, in the window's language; the parts are
// the expression's own texts.
TEST_F(ExprLineTest, AnErrorIsShownInTheWindowsLanguage) {
  const struct {
    const char* Language;
    const char* Expression;
    const char* Message;
  } cases[] = {
      {"de", "1 +", "Spalte 3: Nach '+' fehlt eine Zahl"},
      {"de", "POPCOUNT(1)",
       "Spalte 1: Unbekannte Funktion 'POPCOUNT' (die Namen werden kleingeschrieben: popcount)"},
      {"de", "7 / (3 - 3)", "Spalte 3: Division durch null"},
      {"fr", "xyz", "colonne 1\u00A0: 'xyz' n\u2019est ni un nom ni un nombre d\u00E9cimal"},
      {"fr", "(char)1",
       "colonne 2\u00A0: un char simple est sign\u00E9 sur x86-64 et non sign\u00E9 sur "
       "AArch64\u00A0: \u00E9crivez signed char ou unsigned char"},
  };
  C().BaseCombo->setCurrentIndex(bdDec);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expression);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/kelvextalpro_%1.qm").arg(c.Language)));
    QCoreApplication::installTranslator(&translator);
    Open();
    Edit()->selectAll();
    Typed(c.Expression);
    EXPECT_TRUE(Line()->ShowsError());
    EXPECT_EQ(Result(), QString::fromUtf8(c.Message));
    // What the line shows fits it: the message whole, or its start and the whole in the tip.
    const QLabel* label = Line()->ResultLabel();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    if (label->text() != Result()) {
      EXPECT_TRUE(Result().startsWith(label->text().chopped(1))) << label->text().toStdString();
      EXPECT_EQ(label->toolTip(), Result());
    }
    Key(Qt::Key_Return);  // kept open, the message marked again
    EXPECT_TRUE(form->ExprLineOpen());
    EXPECT_EQ(Result(), QString::fromUtf8(c.Message));
    QCoreApplication::removeTranslator(&translator);
  }
  // Without the translation, the English of the core.
  Edit()->setText("1 +");
  EXPECT_EQ(Result(), "column 3: a number is missing after '+'");
}

TEST_F(ExprLineTest, ATransferOfItsTrailLinePutsTheExpressionBack) {
  Enter("0x10 + 1");
  Typed("+");
  TKelPaperList* lb = C().PaperPanel->List();
  // Each new line takes a filler from the top, so the row of a line moves up.
  auto rowOf = [&](const QString& line) {
    for (int r = lb->Count() - 1; r >= 0; --r)
      if (lb->Line(r) == line) return r;
    return -1;
  };
  int row = rowOf("0x10 + 1");
  ASSERT_GE(row, 0);
  EXPECT_EQ(C().PaperPanel->LineNumber(row), std::nullopt);  // no number of its own
  const QStringList trail = Trail();
  const QString display = Display();
  lb->SetItemIndex(row);
  Key(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(form->ExprLineOpen());
  EXPECT_EQ(Edit()->text(), "0x10 + 1");
  EXPECT_EQ(Edit()->selectedText(), "");
  EXPECT_EQ(Edit()->cursorPosition(), 8);
  EXPECT_EQ(QApplication::focusWidget(), Edit());
  EXPECT_EQ(Result(), "= 0000000000000011");
  EXPECT_EQ(Trail(), trail);  // nothing entered, nothing written
  EXPECT_EQ(Display(), display);
  Typed(" * 2");
  Key(Qt::Key_Return);
  EXPECT_EQ(Display(), "0000000000000012");
  EXPECT_EQ(Trail().mid(trail.size()), (QStringList{"0x10 + 1 * 2", "0000000000000012"}));

  // A double click does the same, also while the line is open with other text.
  Open();
  Typed("77");
  QApplication::processEvents();
  row = rowOf("0x10 + 1");
  const QPoint at = lb->visualRect(lb->model()->index(row, 0)).center();
  QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(lb->ItemIndex(), row);
  QTest::mouseDClick(lb->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(Edit()->text(), "0x10 + 1");
  EXPECT_EQ(QApplication::focusWidget(), Edit());
  // The value line after it transfers its value as before.
  Key(Qt::Key_Escape);
  ASSERT_EQ(lb->Line(row + 1), "0000000000000011");
  lb->SetItemIndex(row + 1);
  form->Guarded([&] { form->TransferBtnClick(); });
  EXPECT_EQ(Display(), "0000000000000011");
  EXPECT_EQ(Trail().mid(Trail().size() - 2),
            (QStringList{"Transfer from Paper Trail", "0000000000000011"}));
}

TEST_F(ExprLineTest, UndoTakesTheEnteredValueBackInOneStep) {
  Typed("5");
  const std::string eqn = form->Eqn();
  Enter("ans * 2");
  EXPECT_EQ(Display(), "000000000000000A");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Display(), "5");
  EXPECT_EQ(form->Eqn(), eqn);
  EXPECT_EQ(Trail().last(), "Undo");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Display(), "000000000000000A");
}

TEST_F(ExprLineTest, F1OnTheLineOpensThePageOfCExpressions) {
  InstallHelpKey();
  Open();
  Typed("F");
  Key(Qt::Key_F1);
  ASSERT_NE(HelpViewer(), nullptr);
  ASSERT_NE(HelpViewer()->CurrentPage(), nullptr);
  EXPECT_STREQ(HelpViewer()->CurrentPage()->File, "clanguage.html");
  EXPECT_EQ(HelpPageForTopic(kHelpCLanguageTopic), HelpViewer()->CurrentPage());
  QApplication::setActiveWindow(form.get());
  Edit()->setFocus();
  EXPECT_EQ(Edit()->text(), "F");  // typed there, not on the keypad
  EXPECT_EQ(Display(), "0000000000000000");
}

// The history across a restart, with a data module of its own in a folder of the test's.
class ExprLineHistoryTest : public ::testing::Test, public TLineDriver {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  std::unique_ptr<TKelCalcForm> form;

  void SetUp() override {
    TKelConfigSources src = KelTestSources(dir);
    dm = std::make_unique<TKelCalcDM>(src);
    SetMessageHook([](const QString&, const QString&) {});
    SetScreenHeightHook([] { return 768; });
  }
  void TearDown() override {
    form.reset();
    dm.reset();
    SetScreenHeightHook(nullptr);
    SetMessageHook(nullptr);
  }
  void Start() {
    form = std::make_unique<TKelCalcForm>();
    Form = form.get();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void Restart() {
    form.reset();
    Start();
  }
  QString File() const { return dm->ExpressionHistoryFile(); }
};

TEST_F(ExprLineHistoryTest, TheExpressionsSurviveARestartInAFileOfTheirOwn) {
  EXPECT_EQ(File(), dir.path() + "/KelVextalPro/user1-expressions.txt");
  Start();
  Enter("1 + 1");
  Enter("popcount(0xFF)");
  // Written when entered, not only at exit: a crash loses none of them.
  QFile f(File());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "1 + 1\npopcount(0xFF)\n");
  f.close();
  C().BaseCombo->setCurrentIndex(bdOct);
  Restart();
  // The configuration file keeps its own keys, and nothing of the history.
  TKelIniStore ini(dm->ConfigFile());
  ini.Load();
  EXPECT_EQ(ini.ReadString("Properties", "BaseDisplay", "?"), "3");
  EXPECT_FALSE(ini.ToBytes().contains("popcount"));
  Open();
  Key(Qt::Key_Up);
  EXPECT_EQ(Edit()->text(), "popcount(0xFF)");
  Key(Qt::Key_Up);
  EXPECT_EQ(Edit()->text(), "1 + 1");
}

TEST_F(ExprLineHistoryTest, ADamagedOrHugeFileLosesNothingElseAndNeverStopsTheStart) {
  Start();
  C().BaseCombo->setCurrentIndex(bdBin);
  Enter("0b101");
  form.reset();  // the settings are written
  for (const QByteArray& damage :
       {QByteArray("\xFF\xFE\0\0garbage\n", 12) + "0b11\n", QByteArray(1 << 20, '\0')}) {
    {
      QFile h(File());
      ASSERT_TRUE(h.open(QIODevice::WriteOnly | QIODevice::Truncate));
      h.write(damage);
    }
    Start();
    EXPECT_EQ(C().BaseCombo->currentIndex(), bdBin);  // the settings are all there
    Open();
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    // Only what could be read, if anything: the readable line of the first file.
    EXPECT_EQ(Edit()->text(), damage.startsWith("\xFF") ? "0b11" : "");
    Key(Qt::Key_Escape);
    Enter("0b1 + 0b1");
    EXPECT_EQ(Display(), "0000000000000000000000000000000000000000000000000000000000000010");
    form.reset();
  }
  // A huge file is no file of ours: the next entry writes a sound one in its place.
  {
    QFile h(File());
    ASSERT_TRUE(h.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(h.resize(TKelExprHistory::MaxFileSize + 1));
  }
  Start();
  Enter("0b1");
  form.reset();
  QFile h(File());
  ASSERT_TRUE(h.open(QIODevice::ReadOnly));
  EXPECT_EQ(h.readAll(), "0b1\n");
  TKelIniStore ini(dm->ConfigFile());
  ini.Load();
  EXPECT_EQ(ini.ReadString("Properties", "BaseDisplay", "?"), "0");
}
