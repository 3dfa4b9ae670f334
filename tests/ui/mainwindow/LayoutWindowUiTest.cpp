// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A register layout in the main window's bits panel: chosen in the panel and kept in the
// configuration file; a field's value typed in, by number or by value name, enters the word
// as a paste does (the trail's two lines, the recorded word, one step to undo), a text that is
// no value changes nothing and says why; fields above the word size are disabled; Copy As
// Fields and C Initializer while a layout is chosen; the keyboard's way to all of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>

#include "core/expression/KelEqnReplay.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/bits/KelLayoutBook.h"
#include "ui/help/KelHelp.h"
#include "ui/help/KelHelpTopics.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"

namespace {

const char kLayouts[] =
    "[CTRL]\n"
    "EN=0\n"
    "MODE=3:1 OFF=0 SLOW=1 FAST=3\n"
    "DIV=11:4\n"
    "TEMP=19:12 signed COLD=-40\n"
    "[UART]\n"
    "UE=0\n"
    "[BROKEN]\n"
    "A=3:0\n"
    "B=2\n";

class LayoutWindowTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  std::unique_ptr<TKelCalcForm> form;
  QStringList messages;

  void SetUp() override {
    TKelConfigSources src;
    src.ProgramFolder = dir.path();
    src.AppDataFolder = dir.path();
    src.LoginName = "user1";
    dm = std::make_unique<TKelCalcDM>(src);
    QFile file(dm->ConfigFolder() + "layouts.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kLayouts);
    file.close();
    SetMessageHook([this](const QString&, const QString& text) { messages << text; });
    SetScreenHeightHook([] { return 1200; });
    Start();
    QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
  }
  void TearDown() override {
    form.reset();
    dm.reset();
    SetScreenHeightHook(nullptr);
    SetMessageHook(nullptr);
  }
  void Start() {
    form = std::make_unique<TKelCalcForm>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  TKelBitsPanel* Panel() const { return form->BitsPanel(); }
  // Picked in the chooser's menu as a user picks it.
  void Choose(const QString& caption) {
    for (QAction* a : Panel()->LayoutMenu()->actions())
      if (a->text() == caption) {
        a->trigger();
        return;
      }
    ADD_FAILURE() << "no item " << caption.toStdString();
  }
  int FieldIndex(const char* name) const {
    const TKelLayout* layout = Panel()->ShownLayout();
    for (size_t i = 0; layout && i < layout->Fields.size(); ++i)
      if (layout->Fields[i].Name == name) return int(i);
    ADD_FAILURE() << "no field " << name;
    return -1;
  }
  TKelFieldValueEdit* Value(const char* name) const {
    return Panel()->FieldList()->ValueEdit(FieldIndex(name));
  }
  // Typed into a field's value as a user does: a click into it, the text typed over.
  void TypeValue(const char* name, const QString& text) {
    TKelFieldValueEdit* edit = Value(name);
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(edit->Editing());
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void SetSize(TKelBitSize size) { form->Controls().BitsCombo->setCurrentIndex(size); }
  void SetBase(TKelBaseDisplay base) { form->Controls().BaseCombo->setCurrentIndex(base); }
  QString Display() const { return form->Controls().ValueDisplay->text(); }
  QStringList LastTrailLines(int n) const {
    return form->PaperLines().mid(form->PaperLines().size() - n);
  }
  TKelWord Replayed() const {
    std::string unknown;
    const std::string tokens = TokeniseStr(form->Eqn(), unknown);
    EXPECT_EQ(unknown, "");
    return ComputeTokens(tokens, form->Engine().GetPrefixFunctions(),
                         form->Engine().GetPrecedence())
        .Value;
  }
  QString StoredLayout() const {
    TKelIniStore s(dm->ConfigFile());
    s.Load();
    return s.ReadString("Properties", "Bits Layout", "<absent>");
  }
  QMenu* OpenMenu(QWidget* target, const char* name, QPoint at = QPoint(5, 5)) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    return form->findChild<QMenu*>(QLatin1String(name));
  }
  static QAction* CopyAsItem(QMenu* menu, const char* item) {
    const QMenu* copyAs = menu->findChild<QMenu*>(QStringLiteral("CopyAsMenu"));
    return copyAs ? copyAs->findChild<QAction*>(QLatin1String(item)) : nullptr;
  }
  static void CloseMenu(QMenu* menu) {
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(LayoutWindowTest, TheLayoutChosenIsKeptInTheConfigurationFile) {
  // The file's layouts are offered, the one kept out said; none is chosen at first.
  EXPECT_TRUE(Panel()->LayoutChooser()->isVisible());
  EXPECT_EQ(Panel()->LayoutChooser()->text(), "No Layout");
  EXPECT_EQ(Panel()->ShownLayout(), nullptr);
  EXPECT_TRUE(Panel()->LayoutProblems()->isVisible());
  EXPECT_TRUE(Panel()->LayoutProblems()->toolTip().contains(
      dm->ConfigFolder() + "layouts.ini:10: fields A (3:0) and B (2) overlap"));
  const int height = Panel()->height();

  Choose("CTRL");
  ASSERT_NE(Panel()->ShownLayout(), nullptr);
  EXPECT_EQ(Panel()->ShownLayout()->Name, "CTRL");
  EXPECT_EQ(Panel()->LayoutChooser()->text(), "CTRL");
  EXPECT_EQ(Panel()->FieldList()->FieldCount(), 4);
  EXPECT_GT(Panel()->height(), height);  // the brackets' room and the list
  EXPECT_EQ(form->CurrentPrefs().BitsLayout, "CTRL");
  const int chosenHeight = Panel()->height();
  form.reset();
  EXPECT_EQ(StoredLayout(), "CTRL");

  Start();
  ASSERT_TRUE(form->BitsVisible());
  ASSERT_NE(Panel()->ShownLayout(), nullptr);
  EXPECT_EQ(Panel()->ShownLayout()->Name, "CTRL");
  EXPECT_EQ(Panel()->height(), chosenHeight);
  Choose("No Layout");
  EXPECT_EQ(Panel()->ShownLayout(), nullptr);
  EXPECT_EQ(Panel()->height(), height);
  form.reset();
  EXPECT_EQ(StoredLayout(), "");

  // A layout that is no longer in the file is no longer chosen.
  {
    TKelIniStore s(dm->ConfigFile());
    s.WriteString("Properties", "Bits Layout", "GONE");
    ASSERT_TRUE(s.Save());
  }
  Start();
  EXPECT_EQ(Panel()->ShownLayout(), nullptr);
  EXPECT_EQ(form->CurrentPrefs().BitsLayout, "");
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(LayoutWindowTest, AFieldTypedInIsEnteredAsAPasteIs) {
  Choose("CTRL");
  struct TCase {
    TKelBaseDisplay Base;
    TKelBitSize Size;
    const char* Before;  // typed first
    const char* Field;
    const char* Typed;
    const char* Display;
    const char* Trail;  // the edit's line; the value line is the display's
  };
  const TCase cases[] = {
      {bdHex, eb32Bits, "", "MODE", "fast", "00000006", "MODE = FAST (3)"},
      {bdHex, eb32Bits, "FFFFFFFF", "MODE", "SLOW", "FFFFFFF3", "MODE = SLOW (1)"},
      {bdHex, eb32Bits, "1", "DIV", "A", "000000A1", "DIV = 10"},
      {bdDec, eb64Bits, "1", "DIV", "0xA", "161", "DIV = 10"},
      {bdDec, eb64Bits, "", "TEMP", "-40", "884736", "TEMP = COLD (-40)"},
      {bdDec, eb64Bits, "", "TEMP", "-1", "1044480", "TEMP = -1"},
      {bdBin, eb8Bits, "1", "MODE", "101", "00001011", "MODE = 5"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Field) + "=" + c.Typed);
    SetBase(c.Base);
    SetSize(c.Size);
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
    QTest::keyClicks(form.get(), c.Before);
    const std::string start = form->Eqn();
    const QString before = Display();
    TypeValue(c.Field, c.Typed);
    EXPECT_EQ(Display(), c.Display);
    EXPECT_EQ(LastTrailLines(2), QStringList({c.Trail, c.Display}));
    // The expression replays to the word entered.
    TKelUInt128 word = 0;
    ASSERT_TRUE(form->Engine().GetDisplayWord(word));
    EXPECT_TRUE(WordPattern(Replayed(), c.Size) == word) << form->Eqn();
    EXPECT_FALSE(Value(c.Field)->Editing());
    // One step: Ctrl+Z from the window gives the number back.
    form->Controls().CalcPanel->setFocus();
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Display(), before);
    EXPECT_EQ(form->Eqn(), start);
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(LayoutWindowTest, ATextThatIsNoValueChangesNothing) {
  Choose("CTRL");
  SetSize(eb32Bits);
  QTest::keyClicks(form.get(), "7");
  const QStringList trail = form->PaperLines();
  const std::string eqn = form->Eqn();
  struct TCase {
    const char *Field, *Typed, *Message;
  };
  for (const TCase& c : {TCase{"MODE", "FASTER", "MODE: 'FASTER' is not a number or a value name"},
                         TCase{"MODE", "8", "MODE: 8 does not fit its 3 bits"},
                         TCase{"DIV", "x1", "DIV: 'x1' is not a number"},
                         TCase{"TEMP", "-81", "TEMP: -81 does not fit its 8 bits"},
                         TCase{"DIV", " ", "DIV: no value typed"}}) {
    SCOPED_TRACE(c.Typed);
    messages.clear();
    TKelFieldValueEdit* edit = Value(c.Field);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, c.Typed);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{c.Message});
    EXPECT_EQ(Display(), "7");
    EXPECT_EQ(form->PaperLines(), trail);
    EXPECT_EQ(form->Eqn(), eqn);
    // The text stays to be put right; Esc puts the value back.
    EXPECT_TRUE(edit->Editing());
    EXPECT_EQ(edit->text(), c.Typed);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(edit->Editing());
    EXPECT_TRUE(form->isVisible());
  }
  EXPECT_EQ(Value("MODE")->text(), "0x3, 3, FAST");
}

TEST_F(LayoutWindowTest, FieldsAboveTheWordSizeAreDisabled) {
  Choose("CTRL");
  SetBase(bdHex);
  struct TCase {
    TKelBitSize Size;
    bool Div, Temp;  // enabled
  };
  for (const TCase& c : {TCase{eb8Bits, false, false}, TCase{eb16Bits, true, false},
                         TCase{eb32Bits, true, true}, TCase{eb128Bits, true, true}}) {
    SCOPED_TRACE(WordBits(c.Size));
    SetSize(c.Size);
    EXPECT_TRUE(Value("MODE")->isEnabled());
    EXPECT_EQ(Value("DIV")->isEnabled(), c.Div);
    EXPECT_EQ(Value("TEMP")->isEnabled(), c.Temp);
    EXPECT_EQ(Value("TEMP")->text() == "-", !c.Temp);
    int bracketed = 0;
    for (const TKelBitsGrid::TBracket& b : Panel()->Grid()->Brackets()) bracketed |= 1 << b.Field;
    EXPECT_EQ(bracketed, 0b0011 | (c.Div ? 0b0100 : 0) | (c.Temp ? 0b1000 : 0));
  }
  // A disabled one takes nothing, from the mouse or from its bracket.
  SetSize(eb16Bits);
  QTest::mouseClick(Value("TEMP"), Qt::LeftButton);
  EXPECT_FALSE(Value("TEMP")->Editing());
}

TEST_F(LayoutWindowTest, CopyAsFieldsAndTheInitializer) {
  SetSize(eb32Bits);
  QTest::keyClicks(form.get(), "D8047");
  // Without a layout there are no such items.
  QMenu* menu = OpenMenu(form->Controls().ValueDisplay, "ValueDisplayMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(CopyAsItem(menu, "CopyAsFieldsItem"), nullptr);
  CloseMenu(menu);

  Choose("CTRL");
  menu = OpenMenu(form->Controls().ValueDisplay, "ValueDisplayMenu");
  ASSERT_NE(menu, nullptr);
  QAction* fields = CopyAsItem(menu, "CopyAsFieldsItem");
  QAction* init = CopyAsItem(menu, "CopyAsInitializerItem");
  ASSERT_TRUE(fields && init);
  EXPECT_EQ(fields->text(), "Fi&elds");
  EXPECT_EQ(init->text(), "C &Initializer");
  fields->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "EN=1 MODE=FAST DIV=4 TEMP=COLD");
  init->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "{ .EN = 1, .MODE = 3, .DIV = 4, .TEMP = -40 }");
  EXPECT_EQ(LastTrailLines(3), QStringList({"32 bits", "Copy to Clipboard", "Copy to Clipboard"}));
  CloseMenu(menu);

  // At 16 bits TEMP lies above the word: left out.
  form->Controls().SizeChangeCombo->setCurrentIndex(pscTruncate);
  SetSize(eb16Bits);
  menu = OpenMenu(Panel()->Line(TKelBitsLine::Hex), "BitsLineMenu");
  ASSERT_NE(menu, nullptr);
  CopyAsItem(menu, "CopyAsInitializerItem")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "{ .EN = 1, .MODE = 3, .DIV = 4 }");
  CloseMenu(menu);

  // A trail line's number, at the word size now.
  TKelPaperList* list = form->Controls().PaperPanel->List();
  QTest::keyClicks(form.get(), "+");
  const int row = int(form->PaperLines().lastIndexOf("8047"));
  ASSERT_GE(row, 0);
  menu = OpenMenu(list->viewport(), "PaperLineMenu",
                  list->visualRect(list->model()->index(row, 0)).center());
  ASSERT_NE(menu, nullptr);
  const QStringList before = form->PaperLines();
  CopyAsItem(menu, "CopyAsFieldsItem")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "EN=1 MODE=FAST DIV=4");
  EXPECT_EQ(form->PaperLines(), before);
  CloseMenu(menu);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Tab reaches the chooser and each value; Enter on a value edits it rather than working the
// calculator; F1 there opens the layouts' help at the panel's part.
TEST_F(LayoutWindowTest, TheKeyboardReachesTheChooserAndEveryValue) {
  Choose("CTRL");
  SetSize(eb32Bits);
  QList<QWidget*> chain;
  for (QWidget* w = form->nextInFocusChain(); w != form.get(); w = w->nextInFocusChain())
    if (w->isVisibleTo(form.get()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
      chain << w;
  const qsizetype chooser = chain.indexOf(Panel()->LayoutChooser());
  ASSERT_GE(chooser, 0);
  EXPECT_EQ(chain.mid(chooser, 6),
            (QList<QWidget*>{Panel()->LayoutChooser(), Panel()->LayoutProblems(), Value("TEMP"),
                             Value("DIV"), Value("MODE"), Value("EN")}));

  QTest::keyClicks(form.get(), "5+");
  TKelFieldValueEdit* mode = Value("MODE");
  mode->setFocus(Qt::TabFocusReason);
  QTest::keyClick(mode, Qt::Key_Return);
  ASSERT_TRUE(mode->Editing());
  EXPECT_EQ(Display(), "00000005");
  // Typed into, the keys are the value's, the calculator's own too.
  QTest::keyClicks(mode, "+");
  EXPECT_EQ(mode->text(), "+");
  mode->selectAll();
  QTest::keyClicks(mode, "3");
  QTest::keyClick(mode, Qt::Key_Return);
  EXPECT_EQ(Display(), "00000007");
  EXPECT_EQ(LastTrailLines(2), QStringList({"MODE = FAST (3)", "00000007"}));
  // Shown again, the calculator's keys work from it: Ctrl+Z takes the entry back.
  ASSERT_TRUE(mode->hasFocus());
  QTest::keyClick(mode, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Display(), "00000005");
  QTest::keyClicks(mode, "3=");
  EXPECT_EQ(Display(), "00000008");

  for (QWidget* w : {static_cast<QWidget*>(Panel()->LayoutChooser()), static_cast<QWidget*>(mode)})
    EXPECT_EQ(HelpTopicUrl(HelpTopicOf(w)).toString(), "qrc:/help/layouts.html#panel");
}

}  // namespace
