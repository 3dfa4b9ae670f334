// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font box: the installed fonts, each once and sorted, the selection rules, the filters,
// and the font list built only when a box first needs it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QStyleOptionViewItem>

#include "support/UiTestSupport.h"
#include "ui/widgets/KelKitFontComboBox.h"
#include "ui/widgets/KelKitFontListQt.h"

namespace {
QStringList Entries(const QComboBox& box) {
  QStringList names;
  for (int i = 0; i < box.count(); ++i) names << box.itemText(i);
  return names;
}

QString AnInstalledFont(bool fixedPitch) {
  for (const QString& f : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(f) && QFontDatabase::isFixedPitch(f) == fixedPitch)
      return f;
  return {};
}
}  // namespace

// First in this program, so that no other box has asked before.
TEST(FontComboBoxTest, TheListIsBuiltWhenTheFirstBoxNeedsIt) {
  EXPECT_FALSE(KelFontListsBuilt());
  TKelFontComboBox box;
  EXPECT_TRUE(KelFontListsBuilt());
  EXPECT_GT(box.count(), 0);
}

TEST(FontComboBoxTest, EveryInstalledFontOnceAndSorted) {
  TKelFontComboBox box;
  const QStringList names = Entries(box);
  // Screen and printer report the same fonts: each is listed once.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
  EXPECT_EQ(names.size(), KelScreenFonts().Count());
  for (const QString& f : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(f)) continue;
    EXPECT_TRUE(names.contains(f)) << f.toStdString();
  }
  for (int i = 1; i < names.size(); ++i)
    EXPECT_LE(names[i - 1].compare(names[i], Qt::CaseInsensitive), 0);
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(box.SelectedFont(), "");
}

TEST(FontComboBoxTest, AnUnknownFontLeavesTheSelection) {
  TKelFontComboBox box;
  QSignalSpy changes(&box, &TKelFontComboBox::Change);
  const QString font = AnInstalledFont(false);
  ASSERT_FALSE(font.isEmpty());
  box.SetSelectedFont(font);
  EXPECT_EQ(box.currentText(), font);
  for (const QString& unknown : {QStringLiteral("No Such Font"), font.toLower(), QString()}) {
    box.SetSelectedFont(unknown);
    EXPECT_EQ(box.SelectedFont(), font);
    EXPECT_EQ(box.currentText(), font);
  }
  EXPECT_EQ(changes.count(), 0);
  // A name the settings hold but this system lacks can be listed and chosen.
  box.SetExtraFonts({QStringLiteral("No Such Font")});
  EXPECT_EQ(box.currentText(), font);
  box.SetSelectedFont(QStringLiteral("No Such Font"));
  EXPECT_EQ(box.SelectedFont(), "No Such Font");
}

TEST(FontComboBoxTest, PickingAFontChangesIt) {
  TKelFontComboBox box;
  QSignalSpy changes(&box, &TKelFontComboBox::Change);
  box.setCurrentIndex(1);
  emit box.activated(1);
  EXPECT_EQ(box.SelectedFont(), box.itemText(1));
  EXPECT_EQ(changes.count(), 1);
}

TEST(FontComboBoxTest, PitchFilterDropsAChosenFontItNoLongerHolds) {
  const QString fixed = AnInstalledFont(true), variable = AnInstalledFont(false);
  ASSERT_FALSE(fixed.isEmpty());
  TKelFontComboBox box;
  box.SetSelectedFont(fixed);
  box.SetFontPitches({efpFixed});
  for (const QString& f : Entries(box))
    EXPECT_TRUE(QFontDatabase::isFixedPitch(f)) << f.toStdString();
  EXPECT_EQ(box.SelectedFont(), fixed);
  box.SetSelectedFont(variable);  // not in the list now
  EXPECT_EQ(box.SelectedFont(), fixed);
  box.SetFontPitches({efpVariable});
  EXPECT_FALSE(Entries(box).contains(fixed));
  EXPECT_EQ(box.SelectedFont(), "");
  EXPECT_EQ(box.currentIndex(), -1);
  box.SetDevices({});
  EXPECT_EQ(box.count(), 0);
}

TEST(FontComboBoxTest, EachEntryDrawsItsSample) {
  TKelFontComboBox box;
  QImage image(200, 17, QImage::Format_RGB32);
  QPainter p(&image);
  QStyleOptionViewItem option;
  option.rect = image.rect();
  option.palette = box.palette();
  option.state = QStyle::State_Enabled;
  option.font = box.font();
  const QColor ground = option.palette.color(QPalette::Base);
  image.fill(ground);
  box.view()->itemDelegate()->paint(&p, option, box.model()->index(0, 0));
  p.end();
  int inked = 0;
  // Inside the box's outline at the left.
  for (int x = 6; x < 39; ++x)
    for (int y = 4; y < 13; ++y) inked += image.pixelColor(x, y) != ground;
  EXPECT_GT(inked, 10);  // "AaBb"
  EXPECT_EQ(box.FontSample(), "AaBb");
}
