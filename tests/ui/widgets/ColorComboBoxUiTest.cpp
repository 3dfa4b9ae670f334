// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour box: its entries, the selection rules, the custom colour through the colour
// dialog, swatches drawn in the current palette, and the names in the user's language.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QColorDialog>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "core/text/KelKitColorNames.h"
#include "support/MarkingTranslator.h"
#include "support/UiTestSupport.h"
#include "ui/widgets/KelColorNameTexts.h"
#include "ui/widgets/KelKitColorComboBox.h"

namespace {
using namespace KelColors;

constexpr TKelColor kOdd = 0x563412;  // RGB 123456: in no group

// The box as the options dialog makes it.
class ColorComboBoxTest : public ::testing::Test {
 protected:
  TKelColorComboBox box;
  int dialogs = 0;
  void SetUp() override {
    box.SetShowHTMLColors(true);
    TKelColorComboBox::DialogHook = [this](QColorDialog&) {
      ++dialogs;
      return int(QDialog::Rejected);
    };
  }
  void TearDown() override { TKelColorComboBox::DialogHook = nullptr; }

  int Last() const { return box.count() - 1; }
  // The user picks entry `index` from the list.
  void Pick(int index) {
    box.setCurrentIndex(index);
    emit box.activated(index);
  }
  // The colour dialog answers with `colour`, or cancels when it is invalid.
  void DialogAnswers(QColor colour) {
    TKelColorComboBox::DialogHook = [this, colour](QColorDialog& d) {
      ++dialogs;
      if (!colour.isValid()) return int(QDialog::Rejected);
      d.setCurrentColor(colour);
      return int(QDialog::Accepted);
    };
  }
};
}  // namespace

TEST_F(ColorComboBoxTest, NewBoxHoldsEveryGroupWithBlackSelected) {
  EXPECT_EQ(box.count(), 20 + 140 + 34 + 32 + 1);
  EXPECT_EQ(box.currentText(), "Black");
  EXPECT_EQ(box.SelectColor(), clBlack);
  EXPECT_EQ(box.itemText(20), "Alice Blue (HTML)");
  EXPECT_EQ(box.itemText(Last()), "Custom Colour ...");
  EXPECT_EQ(box.itemText(Last() - 1), "No Colour");
  EXPECT_EQ(dialogs, 0);
}

TEST_F(ColorComboBoxTest, WritingAColourSelectsItsFirstEntryElseTheCustomOne) {
  QSignalSpy changes(&box, &TKelColorComboBox::Change);
  const struct {
    TKelColor colour;
    const char* selected;
  } cases[] = {
      {clLime, "Lime"},  // before "Lime (HTML)"
      {kOdd, "Custom Colour ..."},
      {System(15), "Button Face"},
      {Rgb(255, 255, 128), "Lemon"},
      {clNone, "No Colour"},
      {clDefault, "Default"},
      {System(25), "Custom Colour ..."},  // an index no entry names
      {clBlack, "Black"},
  };
  for (const auto& c : cases) {
    box.SetSelectColor(c.colour);
    EXPECT_EQ(box.currentText(), c.selected) << std::hex << c.colour;
    EXPECT_EQ(box.SelectColor(), c.colour);
    EXPECT_EQ(box.ItemColor(Last()), c.colour) << "the custom entry carries it";
  }
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(dialogs, 0);
}

TEST_F(ColorComboBoxTest, ChangingAGroupKeepsTheColour) {
  box.SetSelectColor(clAqua);
  box.SetShowHTMLColors(false);
  EXPECT_EQ(box.count(), 20 + 34 + 32 + 1);
  EXPECT_EQ(box.currentText(), "Aqua");
  box.SetSelectColor(clBtnFace);
  box.SetShowSystemColors(false);
  // No entry names it now: the custom entry carries it.
  EXPECT_EQ(box.currentText(), "Custom Colour ...");
  EXPECT_EQ(box.ItemColor(Last()), clBtnFace);
  box.SetShowSystemColors(true);
  EXPECT_EQ(box.currentText(), "Button Face");
  // Without a custom entry an unlisted colour selects nothing and no entry changes.
  box.SetShowCustomColor(false);
  box.SetSelectColor(kOdd);
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(box.SelectColor(), kOdd);
  EXPECT_EQ(box.ItemColor(Last()), clNone);
}

TEST_F(ColorComboBoxTest, PickingAnEntryChangesTheColour) {
  QSignalSpy changes(&box, &TKelColorComboBox::Change);
  Pick(9);
  EXPECT_EQ(box.SelectColor(), clRed);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(dialogs, 0);
}

TEST_F(ColorComboBoxTest, CancellingTheCustomDialogTakesTheCustomEntrysColour) {
  box.SetSelectColor(clLime);  // the custom entry carries lime now
  Pick(9);                     // red, picked from the list: the custom entry keeps lime
  QSignalSpy changes(&box, &TKelColorComboBox::Change);
  Pick(Last());
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(box.SelectColor(), clLime);
  EXPECT_EQ(box.SelectColor(), box.ItemColor(Last()));
  EXPECT_EQ(box.currentIndex(), Last());
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(ColorComboBoxTest, ACustomColourIsCarriedAndTheCustomColoursShared) {
  DialogAnswers(QColor(0x12, 0x34, 0x56));
  TKelColorComboBox::DialogHook = [this, hook = TKelColorComboBox::DialogHook](QColorDialog& d) {
    QColorDialog::setCustomColor(3, QColor(0xAB, 0xCD, 0xEF));  // the user adds one
    return hook(d);
  };
  QSignalSpy changes(&box, &TKelColorComboBox::Change);
  Pick(Last());
  EXPECT_EQ(box.SelectColor(), kOdd);
  EXPECT_EQ(box.currentIndex(), Last());
  EXPECT_EQ(box.ItemColor(Last()), kOdd);
  EXPECT_EQ(changes.count(), 1);

  // Another box's dialog opens on the shared custom colours and on its own colour.
  TKelColorComboBox other;
  other.SetSelectColor(clRed);
  QColor seenCustom, seenCurrent;
  TKelColorComboBox::DialogHook = [&](QColorDialog& d) {
    seenCustom = QColorDialog::customColor(3);
    seenCurrent = d.currentColor();
    QColorDialog::setCustomColor(3, Qt::black);  // dropped: the dialog is cancelled
    return int(QDialog::Rejected);
  };
  EXPECT_FALSE(other.ExecuteDialog());
  EXPECT_EQ(seenCustom, QColor(0xAB, 0xCD, 0xEF));
  EXPECT_EQ(seenCurrent, QColor(Qt::red));
  EXPECT_EQ(other.SelectColor(), clRed);
  EXPECT_EQ(KelCustomColors()[3], QColor(0xAB, 0xCD, 0xEF));
}

// The toolkit saves its dialog's custom colours for all its programs; ours stay this run's.
TEST_F(ColorComboBoxTest, TheToolkitsOwnCustomColoursAreLeftAsTheyWere) {
  QColorDialog::setCustomColor(5, Qt::darkRed);  // another program's, read from the toolkit
  QColor seen;
  TKelColorComboBox::DialogHook = [&](QColorDialog& d) {
    seen = QColorDialog::customColor(5);
    QColorDialog::setCustomColor(5, Qt::green);
    d.setCurrentColor(Qt::green);
    return int(QDialog::Accepted);
  };
  EXPECT_TRUE(box.ExecuteDialog());
  EXPECT_EQ(seen, QColor(Qt::white));
  EXPECT_EQ(KelCustomColors()[5], QColor(Qt::green));
  EXPECT_EQ(QColorDialog::customColor(5), QColor(Qt::darkRed));
}

TEST_F(ColorComboBoxTest, ThePickButtonsDialogSignalsOnlyARealChange) {
  QSignalSpy changes(&box, &TKelColorComboBox::Change);
  box.SetSelectColor(clRed);
  DialogAnswers(Qt::red);
  EXPECT_TRUE(box.ExecuteDialog());
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(box.currentIndex(), Last());
  DialogAnswers(Qt::blue);
  EXPECT_TRUE(box.ExecuteDialog());
  EXPECT_EQ(box.SelectColor(), clBlue);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(ColorComboBoxTest, SystemSwatchesFollowThePalette) {
  QPalette dark;
  dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x34));
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
  const int buttonFace = box.findText("Button Face");
  const int red = box.findText("Red");
  for (const auto& [index, expected] :
       {std::pair{buttonFace, dark.color(QPalette::Button)}, {red, QColor(Qt::red)}}) {
    QImage image(200, 17, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette = dark;
    option.state = QStyle::State_Enabled;
    option.font = box.font();
    box.view()->itemDelegate()->paint(&p, option, box.model()->index(index, 0));
    p.end();
    EXPECT_EQ(image.pixelColor(20, 8), expected) << index;            // inside the swatch
    EXPECT_EQ(image.pixelColor(198, 1), dark.color(QPalette::Base));  // the entry's ground
  }
}

TEST(ColorNameTexts, EveryNameOfTheCoreIsListedForTranslation) {
  // The translation tools read only the windows' sources: a colour added to the core's
  // tables and not to the list would stay English.
  const std::span<const char* const> listed = TranslatedColourNames();
  for (auto group : {KelBaseColors(), KelHTMLColors(), KelAdditionalColors(), KelSystemColors()})
    for (const TKelNamedColor& c : group) {
      QString stem = QString::fromLatin1(c.Name);
      stem.remove(QStringLiteral(" (HTML)"));
      EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const char* name) {
        return stem == QLatin1String(name);
      })) << c.Name;
    }
}

TEST_F(ColorComboBoxTest, TranslatedNamesKeepTheirColoursAndTheCustomEntry) {
  const TKelMarkingTranslator translation;
  TKelColorComboBox shown;
  shown.SetShowHTMLColors(true);
  ASSERT_EQ(shown.count(), box.count());
  EXPECT_EQ(shown.itemText(0), "[Black]");
  EXPECT_EQ(shown.itemText(20), "[Alice Blue] (HTML)");
  EXPECT_EQ(shown.itemText(Last()), "[Custom Colour ...]");
  for (int i = 0; i < shown.count(); ++i) EXPECT_EQ(shown.itemData(i), box.itemData(i)) << i;
  // The custom entry is still found under its translated name.
  shown.SetSelectColor(kOdd);
  EXPECT_EQ(shown.currentIndex(), Last());
  EXPECT_EQ(shown.SelectColor(), kOdd);
}
