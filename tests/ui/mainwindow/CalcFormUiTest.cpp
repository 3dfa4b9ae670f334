// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven with the mouse: keypad enabling by base, the history list, copy and
// paste through the real clipboard, Last Error, the focus rule and the recorded expression.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "core/text/KelKitConvert.h"
#include "support/UiTestSupport.h"
#include "ui/dialogs/About.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/mainwindow/KelKeyTable.h"
#include "ui/platform/KelKitMsgs.h"

namespace {

// Drives a real calculator window with mouse clicks and combo changes, then compares what each
// surface shows: the displays, the recorded expression, the history list, the paper trail and the
// clipboard. Captions given to Press become button names, Click turns those into mouse events, and
// the window's handlers pass the work on to the engine. The checks read results back from both the
// window and its engine. The form and the collected messages come from TKelFormTest, so its SetUp
// has to run before anything here touches them.
class CalcFormTest : public TKelFormTest {
 protected:
  // The base SetUp comes first because the next statement already uses form. The emptied history
  // lets tests compare whole lists and count entries from zero.
  void SetUp() override {
    TKelFormTest::SetUp();
    form->MRU().Clear();
  }

  // A failed assertion leaves only this helper, so the calling test goes on with its next
  // statement. The click is a real mouse event, which a disabled button ignores;
  // DisabledKeyCannotBeClicked relies on that.
  void Click(const char* name) {
    QToolButton* b = Button(name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Keys by their captions, separated by blanks: "1 + 2 =".
  void Press(const QString& keys) {
    // Lookup is by exact caption: "C" is the hexadecimal digit while "Clr" is the clear key. "MR"
    // maps to a name without the Btn ending of the others. The table is static, so it is built
    // once, on the first call.
    static const QHash<QString, const char*> names = {
        {"0", "ZeroBtn"},
        {"1", "OneBtn"},
        {"2", "TwoBtn"},
        {"3", "ThreeBtn"},
        {"4", "FourBtn"},
        {"5", "FiveBtn"},
        {"6", "SixBtn"},
        {"7", "SevenBtn"},
        {"8", "EightBtn"},
        {"9", "NineBtn"},
        {"A", "ABtn"},
        {"B", "BBtn"},
        {"C", "CBtn"},
        {"D", "DBtn"},
        {"E", "EBtn"},
        {"F", "FBtn"},
        {"+", "AddBtn"},
        {"-", "SubtractBtn"},
        {"*", "MultiplyBtn"},
        {"/", "DivideBtn"},
        {"=", "EqualsBtn"},
        {"(", "LeftBracketBtn"},
        {")", "RightBracketBtn"},
        {"mod", "ModBtn"},
        {"and", "AndBtn"},
        {"or", "OrBtn"},
        {"xor", "XorBtn"},
        {"xnor", "XnorBtn"},
        {"nand", "NandBtn"},
        {"nor", "NorBtn"},
        {"not", "NotBtn"},
        {"neg", "NegBtn"},
        {"shl", "ShlBtn"},
        {"shr", "ShrBtn"},
        {"rol", "RolBtn"},
        {"ror", "RorBtn"},
        {"AC", "AllClearBtn"},
        {"Clr", "ClearBtn"},
        {"BS", "BackSpaceBtn"},
        {"MC", "MemoryClearBtn"},
        {"M+", "MemoryAddBtn"},
        {"M-", "MemorySubtractBtn"},
        {"MR", "MemoryRecall"},
    };
    // Keys go in from left to right, and runs of blanks count as one. An unknown caption stops the
    // sequence there, with the earlier keys already clicked.
    for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
      ASSERT_TRUE(names.contains(key)) << key.toStdString();
      Click(names.value(key));
    }
  }
  QString Display() const { return form->Controls().ValueDisplay->text(); }
  std::string Eqn() const { return form->Eqn(); }
  bool Enabled(const char* name) const { return Button(name)->isEnabled(); }

  // Answers the next modal question box with `answer`.
  static void AnswerNextQuestion(QMessageBox::StandardButton answer) {
    // The zero timer fires from the event loop that the modal box itself runs, so this must be
    // queued before the action that opens the box. The answer is captured by value because this
    // function has returned by then.
    QTimer::singleShot(0, [answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), "Really clear recent files list?");
      box->button(answer)->click();
    });
  }
};

// Ordered by digit value from 2 upwards, so the keys a base allows are the first base minus 2
// entries: 6 for octal (2 to 7), 8 for decimal, 14 for hexadecimal.
const char* const kHighKeys[] = {"TwoBtn",   "ThreeBtn", "FourBtn", "FiveBtn", "SixBtn",
                                 "SevenBtn", "EightBtn", "NineBtn", "ABtn",    "BBtn",
                                 "CBtn",     "DBtn",     "EBtn",    "FBtn"};

}  // namespace

TEST_F(CalcFormTest, StartsInHexAt64BitsWithTheProductCaption) {
  EXPECT_EQ(form->windowTitle(), "KelVextal Pro v2.2.0");
  EXPECT_EQ(form->Controls().BaseCombo->currentText(), "Hex");
  EXPECT_EQ(form->Controls().BitsCombo->currentText(), "64 bits");
  // 64 bits at 4 bits a digit give 16 hexadecimal digits, shown with leading zeros.
  EXPECT_EQ(Display(), "0000000000000000");
  // The recorded text opens with the size and the base, and the later expectations in these tests
  // build on this exact prefix, blanks included.
  EXPECT_EQ(Eqn(), "bits64  Hex ");
  EXPECT_EQ(form->width(), 587);
  for (const char* k : kHighKeys) EXPECT_TRUE(Enabled(k)) << k;
}

TEST_F(CalcFormTest, ControlsSitAtTheirPlacesInTheMainPanel) {
  // Each place is x, y, width and height relative to the widget's direct parent. The edges fit
  // together: SpinPanel ends at 275 + 45 = 320, where EqualsBtn begins.
  struct {
    const char* name;
    QRect place;
  } const cases[] = {
      {"ValueDisplay", {3, 1, 540, 28}},       {"HistoryBtn", {545, 1, 30, 28}},
      {"BaseCombo", {320, 32, 126, 24}},       {"BitsCombo", {320, 60, 126, 24}},
      {"SizeChangeCombo", {320, 88, 126, 24}}, {"SpacingCombo", {320, 116, 126, 24}},
      {"SpinPanel", {275, 145, 45, 24}},       {"EqualsBtn", {320, 144, 255, 56}},
      {"ZeroBtn", {5, 172, 135, 28}},          {"AllClearBtn", {446, 32, 37, 28}},
      {"MemoryDisplay", {3, 200, 540, 28}},    {"CopyMemoryBtn", {545, 201, 30, 28}},
  };
  for (const auto& c : cases) {
    // The search goes by object name through nested children too, so renaming a control breaks
    // this lookup even when its place is unchanged.
    auto* w = form->Controls().MainPanel->findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_EQ(w->geometry(), c.place) << c.name;
  }
}

TEST_F(CalcFormTest, BaseSelectorEnablesTheKeysOfItsBase) {
  struct {
    int base;
    int enabledHighKeys;  // of kHighKeys, from the start
    bool selectors;
  } const cases[] = {{bdBin, 0, true}, {bdOct, 6, true}, {bdDec, 8, false}, {bdHex, 14, true}};
  // The window starts in hexadecimal, so beginning with binary and ending with hexadecimal makes
  // each step a real change. Setting a combo to the index it already has would run no handler.
  for (const auto& c : cases) {
    form->Controls().BaseCombo->setCurrentIndex(c.base);
    EXPECT_EQ(form->Engine().GetBaseDisplay(), c.base);
    // In octal the limit is 6: index 5, the 7 key, is on, and index 6, the 8 key, is off.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(Enabled(kHighKeys[i]), i < c.enabledHighKeys) << i;
    EXPECT_TRUE(Enabled("ZeroBtn"));
    EXPECT_TRUE(Enabled("OneBtn"));
    EXPECT_EQ(form->Controls().BitsCombo->isEnabled(), c.selectors);
    EXPECT_EQ(form->Controls().SizeChangeCombo->isEnabled(), c.selectors);
    EXPECT_EQ(form->Controls().SpacingCombo->isEnabled(), c.selectors);
  }
}

TEST_F(CalcFormTest, DisabledKeyCannotBeClicked) {
  form->Controls().BaseCombo->setCurrentIndex(bdBin);
  Press("1");
  const std::string before = Eqn();
  Press("2 9 F");
  // Blanks are removed and only the last digit is read, so neither grouping nor leading zeros
  // matter. An accepted 2, 9 or F would have taken the place of the 1.
  EXPECT_EQ(Display().remove(' ').right(1), "1");
  EXPECT_EQ(Eqn(), before);
}

TEST_F(CalcFormTest, DecimalRecordsTheForcedBitSizeFirst) {
  form->Controls().BitsCombo->setCurrentIndex(eb32Bits);
  ASSERT_EQ(Eqn(), "bits64  Hex  Bits32 ");
  form->Controls().BaseCombo->setCurrentIndex(bdDec);
  EXPECT_EQ(form->Controls().BitsCombo->currentText(), "64 bits");
  // Decimal works at 64 bits here, so the switch from 32 bits records two words, and the size
  // comes before the base.
  EXPECT_EQ(Eqn(), "bits64  Hex  Bits32  Bits64  Dec ");

  // Already at 64 bits only the base is recorded.
  form->Controls().BaseCombo->setCurrentIndex(bdHex);
  form->Controls().BaseCombo->setCurrentIndex(bdDec);
  EXPECT_EQ(Eqn(), "bits64  Hex  Bits32  Bits64  Dec  Hex  Dec ");

  // The index it already has runs no handler.
  form->Controls().BaseCombo->setCurrentIndex(bdDec);
  form->Controls().BitsCombo->setCurrentIndex(eb64Bits);
  EXPECT_EQ(Eqn(), "bits64  Hex  Bits32  Bits64  Dec  Hex  Dec ");
}

TEST_F(CalcFormTest, EqualResultMovesToTheTopAndTheEleventhPushesTheOldestOut) {
  Press("5 =");
  Press("7 =");
  Press("5 =");
  // The second 5 moves the existing entry up instead of adding a third one, which leaves 7 as the
  // older of the two.
  ASSERT_EQ(MRUEntries(*form), QStringList({"H: 0000000000000005", "H: 0000000000000007"}));

  // Nine new values on top of the two make eleven, one over the limit of ten. The 7 drops out, and
  // the 5 stays only because its repeat had moved it above the 7.
  for (const char* k : {"1", "2", "3", "4", "6", "8", "9", "A", "B"}) Press(QString(k) + " =");
  ASSERT_EQ(MRUEntries(*form).size(), 10);
  EXPECT_EQ(MRUEntries(*form).first(), "H: 000000000000000B");
  EXPECT_TRUE(MRUEntries(*form).contains("H: 0000000000000005"));
  EXPECT_FALSE(MRUEntries(*form).contains("H: 0000000000000007"));  // the oldest

  // Dec has its own prefix; the display's grouping is kept in the entry.
  form->Controls().BaseCombo->setCurrentIndex(bdDec);
  Press("AC 1 2 =");
  // Decimal entries carry no leading zeros, unlike the hexadecimal ones above.
  EXPECT_EQ(MRUEntries(*form).first(), "D: 12");
}

TEST_F(CalcFormTest, HistoryMenuListsEntriesNumberedAndClearsOnlyOnYes) {
  SetMRUEntries(*form, {"H: 00000000000000FF", "D: 12"});
  form->HistoryDropDown();
  QList<QAction*> actions = form->Controls().HistoryPM->actions();
  ASSERT_EQ(actions.size(), 4);  // two entries, a separator, Clear List...
  EXPECT_EQ(actions[0]->text(), "&1 H: 00000000000000FF");
  EXPECT_EQ(actions[1]->text(), "&2 D: 12");
  EXPECT_EQ(actions[3]->text(), "Clear List...");
  EXPECT_EQ(actions[3]->toolTip(), "Clear recent files list");

  // The answer is queued before the trigger, since the trigger returns only once the question has
  // been answered. After No the list is untouched, and the same action can be triggered again.
  AnswerNextQuestion(QMessageBox::No);
  actions[3]->trigger();
  EXPECT_EQ(form->MRU().Count(), 2);
  AnswerNextQuestion(QMessageBox::Yes);
  actions[3]->trigger();
  EXPECT_EQ(form->MRU().Count(), 0);
  form->Controls().HistoryPM->hide();
}

// What a file may hold shows as text in the menu: no tab opens a shortcut column, no
// control code shows, a 2040-digit entry loses its middle instead of widening the menu past
// the screen. The entries themselves stay as they were.
TEST_F(CalcFormTest, HistoryMenuShowsOddEntriesAsPlainLinesOfSensibleWidth) {
  const QString digits = "D: " + QString(2040, '7');
  // The second literal is split after \x01 because a hexadecimal escape takes in every hexadecimal
  // digit that follows; written together, the 2 would become part of the escape.
  const QStringList entries = {"H: 12\tCtrl+Q",
                               QStringLiteral("D: 1\x01"
                                              "2\u20283\x7f"),
                               digits};
  SetMRUEntries(*form, entries);
  form->HistoryDropDown();
  QMenu* menu = form->Controls().HistoryPM;
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 5);
  EXPECT_EQ(actions[0]->text(), "&1 H: 12 Ctrl+Q");
  // The control code, the line separator U+2028 and the delete code each turn into one blank, so
  // the text ends with a blank.
  EXPECT_EQ(actions[1]->text(), "&2 D: 1 2 3 ");
  const QString shown = actions[2]->text();
  EXPECT_TRUE(shown.startsWith("&3 D: 777")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("777")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();  // the ellipsis
  EXPECT_LT(shown.size(), 200);
  EXPECT_LE(menu->sizeHint().width(), menu->screen()->availableGeometry().width());
  menu->hide();
  EXPECT_EQ(MRUEntries(*form), entries);
  // The whole entry is what a choice reads: 2040 digits are no number of 128 bits.
  EXPECT_THROW(form->MRUClick(2), EKelConvertError);
  // The failed choice leaves the order alone, whereas a successful one moves its entry to the top.
  EXPECT_EQ(MRUEntries(*form), entries);
}

TEST_F(CalcFormTest, ChoosingAHistoryEntryEntersItsValue) {
  // The entries cover three known bases, one unknown letter and one entry with no value. Indexes
  // count from 0 and shift as chosen entries move to the top.
  SetMRUEntries(*form, {"D: 12", "B: 0000 1010", "O: 17", "X: 99", "H:"});
  form->HistoryDropDown();
  form->Controls().HistoryPM->actions()[1]->trigger();  // B: 0000 1010, read in binary
  form->Controls().HistoryPM->hide();
  // The entry's own prefix decides how it is read: binary 1010 is 10. The window stays in
  // hexadecimal, so the expression records it as A.
  EXPECT_EQ(form->Engine().GetDisplayValue(), 10);
  EXPECT_TRUE(Eqn().ends_with("bits64  Hex A")) << Eqn();
  EXPECT_EQ(MRUEntries(*form).first(), "B: 0000 1010");

  form->MRUClick(1);  // D: 12, now second
  EXPECT_EQ(form->Engine().GetDisplayValue(), 12);
  // Choosing D: 12 only swapped the first two entries, so O: 17 is still at index 2. Octal 17 is 1
  // * 8 + 7 = 15.
  form->MRUClick(2);  // O: 17
  EXPECT_EQ(form->Engine().GetDisplayValue(), 15);

  // An unknown base letter or an entry of three characters or less does nothing.
  const std::string before = Eqn();
  // Looked up by text because the choices above have reordered the list.
  form->MRUClick(MRUEntries(*form).indexOf("X: 99"));
  form->MRUClick(MRUEntries(*form).indexOf("H:"));
  EXPECT_EQ(Eqn(), before);
  EXPECT_EQ(form->Engine().GetDisplayValue(), 15);
}

TEST_F(CalcFormTest, CopyPutsTheGroupedDisplayOnTheClipboard) {
  form->Controls().BitsCombo->setCurrentIndex(eb16Bits);
  form->Controls().BaseCombo->setCurrentIndex(bdBin);
  form->Controls().SpacingCombo->setCurrentIndex(psByte);
  Press("1 0 1 =");
  ASSERT_EQ(Display(), "00000000 00000101");
  const std::string before = Eqn();
  Click("CopyBtn");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "00000000 00000101");
  // Guards the call to last(), which needs a list that is not empty.
  ASSERT_FALSE(form->PaperLines().isEmpty());
  EXPECT_EQ(form->PaperLines().last(), "Copy to Clipboard");

  // After the equals key a digit begins a new number, so memory receives 1 and not 1011.
  Press("1 M+");
  Click("CopyMemoryBtn");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "00000000 00000001");
  EXPECT_EQ(form->Controls().MemoryDisplay->text(), "00000000 00000001");
  EXPECT_EQ(Eqn(), before + "1 MAdd ");  // copying records nothing
}

// A step may change the display several times inside the engine (a value line, an operator
// line, the new value); the window writes each display once, when the step ends.
TEST_F(CalcFormTest, EachKeyWritesEachDisplayOnce) {
  const TKelCalcControls& c = form->Controls();
  // Each step's counters are read just before its key. The limit is at most one write, not exactly
  // one, because a key may leave a display alone.
  for (const char* keys : {"1", "+", "2", "=", "M+", "(", "3", "shl", ")", "*", "MR", "=", "AC"}) {
    const int value = c.ValueDisplay->Writes();
    const int memory = c.MemoryDisplay->Writes();
    Press(keys);
    EXPECT_LE(c.ValueDisplay->Writes() - value, 1) << keys;
    EXPECT_LE(c.MemoryDisplay->Writes() - memory, 1) << keys;
    // Counting writes is not enough: the single write must also carry the engine's final text, not
    // one from the middle of the step.
    EXPECT_EQ(Display().toStdString(), form->Engine().GetDisplayStr()) << keys;
    EXPECT_EQ(c.MemoryDisplay->text().toStdString(), form->Engine().GetMemoryContents()) << keys;
  }
  const int value = c.ValueDisplay->Writes();
  c.BaseCombo->setCurrentIndex(bdDec);  // with the bit size change it causes
  EXPECT_LE(c.ValueDisplay->Writes() - value, 1);
}

TEST_F(CalcFormTest, PasteWithoutTextChangesNothing) {
  Press("7");
  // The paper and the expression are saved after the 7 has been entered, so a paste that added so
  // much as a note would show up as a difference.
  const QStringList paper = form->PaperLines();
  const std::string eqn = Eqn();

  QGuiApplication::clipboard()->clear();
  Click("PasteBtn");
  // A clipboard holding only a picture is a different case from an empty one: there is data, but
  // no text.
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QGuiApplication::clipboard()->setImage(picture);
  Click("PasteBtn");

  EXPECT_EQ(Display(), "7");
  EXPECT_EQ(Eqn(), eqn);
  EXPECT_EQ(form->PaperLines(), paper);
}

TEST_F(CalcFormTest, PasteReadsTheTextInTheCurrentBase) {
  // The same text depends on the base: 255 in hexadecimal is 2 * 256 + 5 * 16 + 5 = 597. The
  // recorded form is tidied, with letters in upper case and the blanks between binary digits
  // dropped.
  struct {
    int base;
    QString text;
    int64_t value;
    std::string recorded;
  } const cases[] = {
      {bdHex, "255", 0x255, "255"},
      {bdHex, "ff", 255, "FF"},
      {bdDec, "255", 255, "255"},
      {bdBin, "1111 1111", 255, "11111111"},
      {bdOct, "377", 255, "377"},
      {bdDec, "-5", -5, "-5"},
  };
  for (const auto& c : cases) {
    form->Controls().BaseCombo->setCurrentIndex(c.base);
    // Taken after the base change, so the base's own word is not counted as part of the paste.
    const std::string before = Eqn();
    QGuiApplication::clipboard()->setText(c.text);
    Click("PasteBtn");
    EXPECT_EQ(form->Engine().GetDisplayValue(), c.value) << c.text.toStdString();
    EXPECT_EQ(Eqn(), before + c.recorded) << c.text.toStdString();
    const QStringList paper = form->PaperLines();
    ASSERT_GE(paper.size(), 2);
    // The note is the last line but one, because the paste adds another line after it. The size
    // check above keeps the index valid.
    EXPECT_EQ(paper[paper.size() - 2], "Paste from Clipboard");
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(CalcFormTest, PasteOfInvalidBinaryShowsTheErrorAndEntersNothing) {
  form->Controls().BaseCombo->setCurrentIndex(bdBin);
  Press("1");
  const QStringList paper = form->PaperLines();
  const std::string eqn = Eqn();
  // Both texts begin with the valid digits 10. Had that part been entered before the error, the
  // display would end in 0 instead of 1.
  for (const char* text : {"10a1", "102"}) {
    QGuiApplication::clipboard()->setText(text);
    Click("PasteBtn");
  }
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Title, "Error");
  EXPECT_EQ(messages[0].Text, "Invalid character found during Base Conversion");
  EXPECT_EQ(Display().remove(' ').right(1), "1");
  EXPECT_EQ(Eqn(), eqn);
  EXPECT_EQ(form->PaperLines(), paper);
}

TEST_F(CalcFormTest, LastErrorTellsWhetherThereWasOne) {
  // The action is found by its object name and triggered directly, so the menu need not be open.
  QAction* lastError = form->Controls().InfoPM->findChild<QAction*>("LastError1");
  ASSERT_NE(lastError, nullptr);
  EXPECT_EQ(lastError->text(), "Last &Error");
  lastError->trigger();
  Press("8 / 0 =");
  EXPECT_EQ(Display(), "Error!");
  lastError->trigger();
  // Two messages for two triggers: the division by zero shows Error! in the display but brings up
  // no message of its own.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Title, "Information");
  EXPECT_EQ(messages[0].Text, "No Error currently");
  EXPECT_EQ(messages[1].Text, "Last Error: Division by Zero");
}

TEST_F(CalcFormTest, RecordsTheTextOfEveryKey) {
  // Words carry their own blanks on both sides, so two in a row leave two blanks: " NOT " and "
  // Neg " give " NOT  Neg ". Digits typed one after another join, as in 12.
  struct {
    const char* keys;
    const char* recorded;  // after "bits64  Hex "
  } const cases[] = {
      {"1 + 2 =", "1+2="},
      {"1 2 xnor 3 =", "12 XNOR 3="},
      {"( 1 - 2 ) * 3 / 4 mod 5", " (1-2) *3/4 MOD 5"},
      {"1 and 2 or 3 xor 4 nand 5 nor 6 not neg", "1 AND 2 OR 3 XOR 4 NAND 5 NOR 6 NOT  Neg "},
      {"MC 5 M+ M- MR", " MC  5 MAdd  MSub  MR "},
      {"1 F Clr", "1F"},   // C leaves hexadecimal letters
      {"F 1 2 Clr", "F"},  // and removes the digits after them
      {"A BS", "A"},       // backspace never removes a letter
      {"1 2 BS", "1"},
      {"7 AC", ""},  // the text starts again
  };
  // AC takes the recorded text back to its opening words, so no case depends on the one before it.
  for (const auto& c : cases) {
    Press("AC");
    Press(c.keys);
    EXPECT_EQ(Eqn(), std::string("bits64  Hex ") + c.recorded) << c.keys;
  }
}

// Every key of an operation, clicked between two numbers, does what the operation does on an
// engine of its own and records the operation's word.
TEST_F(CalcFormTest, EveryOperationKeyRunsItsOperationAndRecordsItsWord) {
  form->BitsPanel();  // made when first shown, with the keys of its row
  form->Controls().BitSpin->setValue(3);
  for (const TKelKeyDef& def : KelKeyTable()) {
    // Table entries without an operation, and so without a word to record, are passed over.
    if (!def.Op) continue;
    SCOPED_TRACE(def.Name);
    Press("AC");
    // Set again for each key, as a memory key in an earlier round may have changed it. A value
    // other than 0 also makes a recall differ from an empty memory.
    form->Engine().SetMemory(7);
    TKelVextalEngine direct;
    direct.AllClear();
    // Both engines must treat functions the same way, or the same keys could give different
    // results.
    direct.SetPrefixFunctions(form->Engine().GetPrefixFunctions());
    direct.SetMemory(7);
    Press("5");
    direct.InputDigit(u'5');
    QTest::mouseClick(form->Key(def.Key), Qt::LeftButton);
    // The 3 has to match the bit count box set above, since the clicked key takes its count from
    // there.
    RunEqnOp(direct, *def.Op, 3);
    Press("C =");
    direct.InputDigit(u'C');
    direct.DoEquals();
    EXPECT_EQ(Display().toStdString(), direct.GetDisplayStr());
    std::string recorded(EqnText(*def.Op));
    if (EqnTakesCount(*def.Op)) recorded += "3 ";
    // A shift reads, for example, "5 SHL 3 C=": the word, then the count with its blank, then the
    // second number.
    EXPECT_EQ(Eqn(), "bits64  Hex 5" + recorded + "C=");
  }
}

TEST_F(CalcFormTest, ShiftsRecordTheBitCount) {
  form->Controls().BitSpin->setValue(4);
  EXPECT_EQ(form->CurrentPrefs().ShiftBits, 4);
  Press("1 shl =");
  // 1 shifted left by 4 bits is 16, which is 10 in hexadecimal.
  EXPECT_EQ(Display(), "0000000000000010");
  form->Controls().BitSpin->setValue(12);
  Press("shr rol ror");
  // The count is recorded when the key is pressed, so the earlier SHL keeps its 4 after the box
  // changes to 12.
  EXPECT_EQ(Eqn(), "bits64  Hex 1 SHL 4 = SHR 12  ROL 12  ROR 12 ");
}

TEST_F(CalcFormTest, APressElsewhereTakesTheFocusFromTheBitCountBox) {
  form->show();
  QApplication::setActiveWindow(form.get());
  // Keyboard focus takes effect only in the active window, so the focus checks wait for
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->Controls().BitSpin->setFocus();
  EXPECT_TRUE(form->InSpin());
  Click("BackSpaceBtn");  // keeps the focus
  EXPECT_TRUE(form->InSpin());
  Click("AddBtn");
  EXPECT_FALSE(form->InSpin());
  // The focus goes to the panel, not to the button that was clicked.
  EXPECT_EQ(QApplication::focusWidget(), form->Controls().CalcPanel);
}

// Each key gets a fresh dialog, and no calculator window is needed, so this test uses no fixture.
TEST(AboutFormTest, ShowsReleaseAndConfigurationAndClosesOnEnterOrEsc) {
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    TAboutForm about;
    EXPECT_EQ(about.windowTitle(), "Info About KelVextal Pro v2.2.0");
    EXPECT_TRUE(about.ReleaseLabel->text().startsWith("v2.2.0 - released on "));
    EXPECT_TRUE(about.ConfigFolderLabel->text().endsWith("/KelVextalPro/"));
    // Queued before exec(), which blocks until the dialog closes; a key that did not close it
    // would leave the test waiting there. Passing the dialog as context drops the timer if the
    // dialog goes first.
    QTimer::singleShot(0, &about, [&about, key] { QTest::keyClick(&about, Qt::Key(key)); });
    about.exec();
    EXPECT_EQ(about.Tabs->tabText(about.Tabs->currentIndex()), "About");
    EXPECT_FALSE(about.isVisible());
  }
}
