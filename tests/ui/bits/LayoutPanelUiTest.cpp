// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A register layout in the bits panel on its own: without layouts nothing of the panel
// changes; the chooser's menu and the warning of layouts kept out; a bracket over each field
// in every row it reaches, at every word size, names elided with the whole name in the hint,
// crisp at 1, 1.5 and 2 times and readable on light and dark; the list of the fields with
// their values, greyed above the word; a value edited by a click or Enter and announced.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/layouts/KelLayoutIni.h"
#include "support/KelTestBitsPanel.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/platform/KelKitColorsQt.h"

namespace {

TKelLayout ReadLayout(const char* text) {
  TKelLayoutRead read = ReadKelLayoutsIni(text, "layouts.ini");
  EXPECT_TRUE(read.Errors.empty());
  EXPECT_EQ(read.Layouts.size(), 1u);
  return read.Layouts.empty() ? TKelLayout() : read.Layouts.front();
}

const char* const kCtrl =
    "[CTRL]\n"
    "EN=0\n"
    "MODE=3:1 OFF=0 SLOW=1 FAST=3\n"
    "DIV=11:4\n"
    "TEMP=19:12 signed COLD=-40\n";

class LayoutPanelTest : public ::testing::Test {
 protected:
  std::unique_ptr<TKelBitsPanel> panel;
  TKelLayout ctrl = ReadLayout(kCtrl);

  void SetUp() override {
    panel = KelTestBitsPanel();
    // As the window does: the panel as high as it says.
    QObject::connect(panel.get(), &TKelBitsPanel::HeightChanged, panel.get(),
                     [this](int h) { panel->resize(587, h); });
    panel->show();
  }
  void Show(const TKelLayout& layout, TKelUInt128 word, TKelBitSize size) {
    panel->SetLayoutChoice({QString::fromStdString(layout.Name)},
                           QString::fromStdString(layout.Name), {});
    panel->ShowLayout(&layout);
    panel->ShowWord(word, size);
  }
  TKelBitsGrid* Grid() const { return panel->Grid(); }
  TKelLayoutFieldList* List() const { return panel->FieldList(); }
  TKelFieldValueEdit* Value(int field) const { return List()->ValueEdit(field); }
  // The pieces of the brackets as (field, high bit, low bit).
  std::set<std::tuple<int, int, int>> Pieces() const {
    std::set<std::tuple<int, int, int>> pieces;
    for (const TKelBitsGrid::TBracket& b : Grid()->Brackets())
      pieces.insert({b.Field, b.High, b.Low});
    return pieces;
  }
};

TEST_F(LayoutPanelTest, WithoutLayoutsThePanelIsAsItWas) {
  panel->ShowWord(0x1234, eb32Bits);
  const int height = panel->PanelHeight();
  const QImage before = panel->grab().toImage();
  EXPECT_FALSE(panel->LayoutOffered());
  EXPECT_FALSE(panel->LayoutChooser()->isVisible());
  EXPECT_FALSE(panel->Header(TKelBitsSection::Layout)->isVisible());
  EXPECT_FALSE(panel->SectionShown(TKelBitsSection::Layout));

  // Layouts to choose from: only the section's header, with the chooser; the grid is the same.
  panel->SetLayoutChoice({"CTRL"}, {}, {});
  const int header = panel->Header(TKelBitsSection::Layout)->height();
  EXPECT_EQ(panel->PanelHeight(), height + header);
  EXPECT_TRUE(panel->LayoutChooser()->isVisible());
  EXPECT_EQ(panel->LayoutChooser()->text(), "No Layout");
  EXPECT_FALSE(panel->LayoutProblems()->isVisible());
  EXPECT_EQ(Grid()->height(), TKelBitsGrid::HeightFor(1));

  // One chosen: room over the grid's row for the brackets, the fields listed.
  panel->SetLayoutChoice({"CTRL"}, "CTRL", {});
  panel->ShowLayout(&ctrl);
  EXPECT_EQ(panel->LayoutChooser()->text(), "CTRL");
  EXPECT_GT(TKelBitsGrid::HeightFor(1, true), TKelBitsGrid::HeightFor(1));
  EXPECT_EQ(Grid()->height(), TKelBitsGrid::HeightFor(1, true));
  EXPECT_EQ(List()->FieldCount(), 4);
  EXPECT_TRUE(List()->isVisible());

  // And gone again, every pixel is as it was.
  panel->ShowLayout(nullptr);
  panel->SetLayoutChoice({}, {}, {});
  EXPECT_EQ(panel->PanelHeight(), height);
  EXPECT_TRUE(Grid()->Brackets().empty());
  EXPECT_EQ(panel->grab().toImage(), before);
}

TEST_F(LayoutPanelTest, TheChooserOffersEveryLayoutAndTheEditor) {
  Show(ctrl, 0, eb32Bits);
  panel->SetLayoutChoice({"CTRL", "UART & co"}, "CTRL",
                         {"layouts.ini:7: fields A (3:0) and B (2) overlap"});
  QSignalSpy picked(panel.get(), &TKelBitsPanel::LayoutPicked);
  QSignalSpy edit(panel.get(), &TKelBitsPanel::LayoutEditRequested);
  QStringList items;
  QAction* checked = nullptr;
  for (QAction* a : panel->LayoutMenu()->actions()) {
    if (a->isSeparator()) continue;
    items << a->text();
    if (a->isChecked()) checked = a;
  }
  EXPECT_EQ(items, (QStringList{"No Layout", "CTRL", "UART && co", "&Edit Layouts..."}));
  ASSERT_NE(checked, nullptr);
  EXPECT_EQ(checked->text(), "CTRL");
  // The one shown picks nothing; another, or none, is announced; the last item asks for
  // the editor.
  checked->trigger();
  EXPECT_EQ(picked.size(), 0);
  for (QAction* a : panel->LayoutMenu()->actions()) a->trigger();
  ASSERT_EQ(picked.size(), 2);
  EXPECT_EQ(picked.at(0).at(0).toString(), "");
  EXPECT_EQ(picked.at(1).at(0).toString(), "UART & co");
  EXPECT_EQ(edit.size(), 1);

  // The layouts kept out: a warning beside the chooser, their messages in its hint; a click
  // on it opens the editor.
  QToolButton* problems = panel->LayoutProblems();
  EXPECT_TRUE(problems->isVisible());
  EXPECT_TRUE(problems->toolTip().contains("layouts.ini:7: fields A (3:0) and B (2) overlap"));
  EXPECT_EQ(problems->accessibleName(), "Layouts kept out");
  EXPECT_EQ(problems->accessibleDescription(), "layouts.ini:7: fields A (3:0) and B (2) overlap");
  QTest::mouseClick(problems, Qt::LeftButton);
  EXPECT_EQ(edit.size(), 2);
  EXPECT_EQ(panel->LayoutChooser()->accessibleName(), "Register layout");
  // Only problems, no layout: the section is there to say so.
  panel->ShowLayout(nullptr);
  panel->SetLayoutChoice({}, {}, {"layouts.ini: is not a regular file and is not read"});
  EXPECT_TRUE(panel->LayoutChooser()->isVisible());
  EXPECT_TRUE(problems->isVisible());
}

// A bracket per field and row it reaches, over its own cells; fields above the word are left
// out.
TEST_F(LayoutPanelTest, BracketsOverEachFieldInEveryRowAtEveryWordSize) {
  const TKelLayout wide = ReadLayout(
      "[WIDE]\n"
      "A=3:0\n"
      "B=4\n"
      "C=40:20\n"
      "D=127:60\n");
  using P = std::tuple<int, int, int>;
  struct TCase {
    TKelBitSize Size;
    std::set<P> Pieces;
  };
  for (const TCase& c :
       {TCase{eb8Bits, {P{0, 3, 0}, P{1, 4, 4}}}, TCase{eb32Bits, {P{0, 3, 0}, P{1, 4, 4}}},
        TCase{eb64Bits, {P{0, 3, 0}, P{1, 4, 4}, P{2, 40, 32}, P{2, 31, 20}}},
        TCase{eb128Bits,
              {P{0, 3, 0}, P{1, 4, 4}, P{2, 40, 32}, P{2, 31, 20}, P{3, 127, 96}, P{3, 95, 64},
               P{3, 63, 60}}}}) {
    SCOPED_TRACE(WordBits(c.Size));
    Show(wide, 0, c.Size);
    EXPECT_EQ(Pieces(), c.Pieces);
    for (const TKelBitsGrid::TBracket& b : Grid()->Brackets()) {
      const QRect high = Grid()->CellRect(b.High), low = Grid()->CellRect(b.Low);
      EXPECT_EQ(high.top(), low.top());
      EXPECT_LT(b.Rect.bottom(), high.top());
      EXPECT_LE(b.Rect.left(), high.left());
      EXPECT_GE(b.Rect.right(), low.right());
      EXPECT_EQ(Grid()->LayoutFieldAt(b.Rect.center()), b.Field);
    }
    // The list greys what the grid leaves out.
    for (int field = 0; field < 4; ++field)
      EXPECT_EQ(List()->ValueEdit(field)->isEnabled(),
                KelFieldInWord(wide.Fields[size_t(field)], WordBits(c.Size)))
          << field;
  }
}

TEST_F(LayoutPanelTest, ALongNameIsElidedWithTheWholeNameInTheHint) {
  const TKelLayout layout = ReadLayout(
      "[IRQ]\n"
      "EN=0\n"
      "INTERRUPT_ENABLE=8\n"
      "STATUS=15:12\n");
  Show(layout, 0x100, eb16Bits);
  std::map<int, QString> shown;
  for (const TKelBitsGrid::TBracket& b : Grid()->Brackets()) shown[b.Field] = b.Shown;
  EXPECT_EQ(shown[0], "EN");
  EXPECT_EQ(shown[2], "STATUS");
  EXPECT_NE(shown[1], "INTERRUPT_ENABLE");
  EXPECT_TRUE(shown[1].endsWith(QChar(0x2026))) << shown[1].toStdString();

  const auto bracket = [&](int field) {
    for (const TKelBitsGrid::TBracket& b : Grid()->Brackets())
      if (b.Field == field) return b.Rect.center();
    return QPoint();
  };
  QTest::mouseMove(Grid(), bracket(1));
  EXPECT_EQ(Grid()->toolTip(), "INTERRUPT_ENABLE = 1, bit 8");
  QTest::mouseMove(Grid(), bracket(2));
  EXPECT_EQ(Grid()->toolTip(), "STATUS = 0, bits 15:12");
  // The hint follows the word under the mouse.
  panel->ShowWord(0xA000, eb16Bits);
  EXPECT_EQ(Grid()->toolTip(), "STATUS = 10, bits 15:12");
  // A click on a bracket edits its field's value.
  QApplication::setActiveWindow(panel.get());
  QTest::mouseClick(Grid(), Qt::LeftButton, {}, bracket(1));
  EXPECT_TRUE(Value(1)->Editing());
  EXPECT_TRUE(Value(1)->hasFocus());
  // The cell tells a screen reader the field it belongs to.
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
  EXPECT_EQ(grid->child(15 - 8)->text(QAccessible::Description),
            "bit 8 = 0x100 = 256, fraction of Half, INTERRUPT_ENABLE");
}

TEST_F(LayoutPanelTest, TheListShowsEachFieldsValueFromTheTopFieldDown) {
  Show(ctrl, 0x1D8047, eb32Bits);
  EXPECT_EQ(List()->RowOrder(), (std::vector<int>{3, 2, 1, 0}));
  struct TRow {
    int Field;
    const char *Name, *Bits, *Value;
  };
  for (const TRow& r :
       {TRow{0, "EN", "0", "0x1, 1"}, TRow{1, "MODE", "3:1", "0x3, 3, FAST"},
        TRow{2, "DIV", "11:4", "0x04, 4"}, TRow{3, "TEMP", "19:12", "0xD8, -40, COLD"}}) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(List()->NameLabel(r.Field)->text(), r.Name);
    EXPECT_EQ(List()->BitsLabel(r.Field)->text(), r.Bits);
    EXPECT_EQ(Value(r.Field)->text(), r.Value);
    EXPECT_EQ(Value(r.Field)->accessibleName(), QString(r.Name) + " value");
    EXPECT_TRUE(Value(r.Field)->isEnabled());
  }
  EXPECT_EQ(Value(1)->accessibleDescription(), "Bits 3:1; value names OFF, SLOW, FAST");
  // At 16 bits TEMP lies above the word; in the error state nothing has a value.
  panel->ShowWord(0x8047, eb16Bits);
  EXPECT_FALSE(Value(3)->isEnabled());
  EXPECT_FALSE(List()->NameLabel(3)->isEnabled());
  EXPECT_EQ(Value(3)->text(), "-");
  EXPECT_EQ(Value(2)->text(), "0x04, 4");
  panel->ShowError(eb16Bits);
  EXPECT_EQ(Value(1)->text(), "");
  EXPECT_FALSE(Value(1)->isEnabled());
  panel->ShowWord(0x6, eb16Bits);
  EXPECT_EQ(Value(1)->text(), "0x3, 3, FAST");
  EXPECT_TRUE(Value(1)->isEnabled());
}

// A click on a value or Enter on it edits it, starting from the value as shown; Enter
// announces the text; Esc, leaving it or a refusal keep the word as it was.
TEST_F(LayoutPanelTest, AValueIsEditedAndAnnounced) {
  Show(ctrl, 0x1D8047, eb32Bits);
  QApplication::setActiveWindow(panel.get());
  QSignalSpy entered(panel.get(), &TKelBitsPanel::FieldEntered);
  TKelFieldValueEdit* mode = Value(1);
  QTest::mouseClick(mode, Qt::LeftButton);
  ASSERT_TRUE(mode->Editing());
  EXPECT_EQ(mode->text(), "FAST");
  EXPECT_EQ(mode->selectedText(), "FAST");
  // The value names are offered as they are typed, and all of them on Down.
  QTest::keyClicks(mode, "s");
  ASSERT_NE(mode->completer(), nullptr);
  EXPECT_EQ(mode->completer()->currentCompletion(), "SLOW");
  QTest::keyClick(mode, Qt::Key_Escape);  // the names' list goes first
  QTest::keyClick(mode, Qt::Key_Escape);
  EXPECT_FALSE(mode->Editing());
  EXPECT_EQ(mode->text(), "0x3, 3, FAST");
  EXPECT_EQ(entered.size(), 0);

  // From the keyboard: Enter edits; a field without names starts from its hex.
  TKelFieldValueEdit* div = Value(2);
  div->setFocus();
  QTest::keyClick(div, Qt::Key_Return);
  ASSERT_TRUE(div->Editing());
  EXPECT_EQ(div->text(), "0x04");
  EXPECT_EQ(div->completer(), nullptr);
  QTest::keyClicks(div, "12");
  QTest::keyClick(div, Qt::Key_Return);
  ASSERT_EQ(entered.size(), 1);
  EXPECT_EQ(entered.at(0).at(0).toInt(), 2);
  EXPECT_EQ(entered.at(0).at(1).toString(), "12");
  EXPECT_FALSE(div->Editing());

  // Refused, the text stays to be put right.
  QTest::keyClick(div, Qt::Key_Return);
  QTest::keyClicks(div, "zz");
  QObject::connect(panel.get(), &TKelBitsPanel::FieldEntered, panel.get(),
                   [this](int field, const QString&) { panel->RefuseField(field); });
  QTest::keyClick(div, Qt::Key_Return);
  EXPECT_TRUE(div->Editing());
  EXPECT_EQ(div->text(), "zz");
  EXPECT_EQ(div->selectedText(), "zz");
  // Leaving it puts the value back; so does a new layout.
  Value(1)->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(div->Editing());
  EXPECT_EQ(div->text(), "0x04, 4");
  // A field above the word takes nothing.
  panel->ShowWord(0, eb16Bits);
  QTest::mouseClick(Value(3), Qt::LeftButton);
  EXPECT_FALSE(Value(3)->Editing());
}

// The chooser, the warning and every value are stops of Tab, in that order.
TEST_F(LayoutPanelTest, TabReachesTheChooserAndEveryValue) {
  Show(ctrl, 0, eb32Bits);
  panel->SetLayoutChoice({"CTRL"}, "CTRL", {"layouts.ini:9: no layout found"});
  QList<QWidget*> chain;
  QWidget* x = panel->LayoutChooser();
  for (int i = 0; i < 500 && chain.size() < 6; ++i, x = x->nextInFocusChain())
    if ((x->focusPolicy() & Qt::TabFocus) && x->isVisibleTo(panel.get()) && x->isEnabled())
      chain << x;
  EXPECT_EQ(chain, (QList<QWidget*>{panel->LayoutChooser(), panel->LayoutProblems(), Value(3),
                                    Value(2), Value(1), Value(0)}));
}

// The brackets' edges fall on whole device pixels at every scale, and stand out from what
// is behind them on light and dark.
TEST_F(LayoutPanelTest, BracketsAreCrispAndReadableAtEveryScale) {
  Show(ctrl, 0, eb32Bits);
  for (const QColor back : {QColor(0xf0, 0xf0, 0xf0), QColor(0x2d, 0x2d, 0x30)}) {
    TKelBitsLook look = panel->Look();
    look.PanelBack = back;
    panel->SetLook(look);
    for (qreal dpr : {1.0, 1.5, 2.0}) {
      SCOPED_TRACE(dpr);
      QImage image(Grid()->size() * dpr, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(dpr);
      image.fill(back);
      Grid()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
      for (const TKelBitsGrid::TBracket& b : Grid()->Brackets()) {
        // Every pixel of the line's rows is the line's colour or the back's: none blurred.
        const QColor ink =
            image.pixelColor(int(b.Line.center().x() * dpr), int((b.Line.top() + 0.5) * dpr));
        EXPECT_GE(KelContrast(ink, back), 3.0) << ink.name().toStdString();
        std::set<QRgb> colours;
        for (int y = int(std::lround(b.Line.top() * dpr));
             y < int(std::lround((b.Line.bottom() + 1) * dpr)); ++y)
          for (int x = int(std::lround(b.Line.left() * dpr));
               x < int(std::lround((b.Line.right() + 1) * dpr)); ++x)
            colours.insert(image.pixel(x, y));
        EXPECT_EQ(colours, std::set<QRgb>{ink.rgb()});
      }
    }
  }
}

}  // namespace
