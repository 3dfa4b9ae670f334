// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// With a dark desktop palette, everything the settings leave at a system colour follows it:
// the calculator, its paper trail and its dialogs are dark, with light text on them. Set
// KEL_SCREENSHOTS to a folder to keep the pictures (QT_SCALE_FACTOR scales them).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/help/KelHelp.h"
#include "ui/help/KelHelpViewer.h"
#include "ui/papertrail/PaperComments.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/settings/KelCalcData.h"
#include "ui/widgets/KelSpeedButton.h"

namespace {

// Puts the application under a dark palette and measures, from grabbed pictures or reported
// colours, that the calculator and its dialogs follow it. The fixture installs the palette before
// the form is made and puts the former one back afterwards, because the palette belongs to the
// whole application. Check shows a widget, grabs it and passes the picture to ShadeOf, whose
// brightness figures are compared with limits. The last test reads ink and face colours from the
// keys themselves while the mouse is over them.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x2d, 0x2d, 0x30), base(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
  // The Disabled group is left out here and gets its own greyer text below.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Base, base);
    p.setColor(group, QPalette::AlternateBase, QColor(0x38, 0x38, 0x3c));
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Button, QColor(0x3c, 0x3c, 0x40));
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Light, QColor(0x55, 0x55, 0x5a));
    p.setColor(group, QPalette::Midlight, QColor(0x48, 0x48, 0x4c));
    p.setColor(group, QPalette::Mid, QColor(0x5a, 0x5a, 0x60));
    p.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x22));
    p.setColor(group, QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    p.setColor(group, QPalette::Highlight, QColor(0x2f, 0x65, 0xca));
    p.setColor(group, QPalette::HighlightedText, Qt::white);
    p.setColor(group, QPalette::ToolTipBase, QColor(0x3c, 0x3c, 0x40));
    p.setColor(group, QPalette::ToolTipText, text);
    p.setColor(group, QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    p.setColor(group, QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
  }
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::Window, window);
  p.setColor(QPalette::Disabled, QPalette::Base, base);
  p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x3c, 0x3c, 0x40));
  return p;
}

struct TShade {
  int MeanLuma = 0;
  double LightShare = 0;  // of the pixels, how many are light (text)
};

// The picture must have at least one pixel, because both results are divided by the pixel count.
TShade ShadeOf(const QImage& image) {
  qint64 sum = 0, light = 0;
  const qint64 n = qint64(image.width()) * image.height();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // The weights add up to 1000, so the result stays within 0 to 255. The window colour above
      // gives 45 and the text colour 232.
      const int luma = (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
      sum += luma;
      // The comparison adds 1 or 0. Normal text at 232 counts as light, the disabled grey at 128
      // does not.
      light += luma > 170;
    }
  return {int(sum / n), double(light) / double(n)};
}

class DarkThemeTest : public TKelFormTest {
 protected:
  void SetUp() override {
    fBefore = QApplication::palette();
    // Palette and screen height are both set before the base set-up, so they are already in force
    // when the form is made.
    QApplication::setPalette(DarkPalette());
    SetScreenHeightHook([] { return 1000; });  // the trail shown, whatever the scale
    TKelFormTest::SetUp();
    InstallHelpKey();
  }
  // Undoes the set-up in reverse, with the palette last. It also runs after a failed assertion, so
  // a failure does not leave later tests with dark colours.
  void TearDown() override {
    CloseHelpViewer();
    TKelFormTest::TearDown();
    SetScreenHeightHook({});
    QApplication::setPalette(fBefore);
  }
  // The widget as shown, checked dark with light text, and kept when asked for.
  void Check(QWidget& w, const char* name) {
    w.show();
    // Handles the pending show and layout events before the picture is taken.
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    const TShade shade = ShadeOf(image);
    EXPECT_LT(shade.MeanLuma, 95) << name;
    // The mean alone would pass dark text on a dark face, so some light pixels are required: more
    // than 240 in a picture of 400 by 300. The upper limit catches a large area that stayed light.
    EXPECT_GT(shade.LightShare, 0.002) << name;
    EXPECT_LT(shade.LightShare, 0.3) << name;
    const QString folder = qEnvironmentVariable("KEL_SCREENSHOTS");
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      image.save(folder + QStringLiteral("/%1.png").arg(QLatin1String(name)));
    }
  }

 private:
  QPalette fBefore;
};

}  // namespace

TEST_F(DarkThemeTest, TheCalculatorItsTrailAndItsDialogsAreDark) {
  // Puts digits on the display and lines on the trail, so there is text to measure.
  QTest::keyClicks(form.get(), QStringLiteral("12+5="));
  Check(*form, "dark-calculator");
  // The dialogs have the form as parent but live on the stack, so they are gone before the
  // fixture's TearDown runs.
  TAboutForm about(form.get());
  Check(about, "dark-about");
  TEqnEditForm eqn(form.get());
  eqn.SetText(form->Eqn());
  Check(eqn, "dark-expression");
  TPaperCommentsForm comments(form.get());
  Check(comments, "dark-comments");
  // Has to come before HelpViewer() is dereferenced on the next line.
  ShowHelpTopic(100235);
  Check(*HelpViewer(), "dark-help-keyboard");
}

// The bits panel with its readings: dark, its float line as dark as the other lines, and the
// bands of the float's fields standing out from what is behind them.
TEST_F(DarkThemeTest, TheBitsPanelsReadingsAndBandsAreDark) {
  form->Controls().BitsCombo->setCurrentIndex(eb32Bits);
  QTest::keyClicks(form.get(), QStringLiteral("3FC00000"));
  form->BitsBtnClick();
  Check(*form, "dark-bits-panel");
  TKelBitsPanel* panel = form->BitsPanel();
  const QColor back = panel->Grid()->BackColour();
  for (const TKelBitsField& field : panel->Grid()->Fields())
    EXPECT_GE(KelContrast(panel->Grid()->FieldColour(field), back), 3.0)
        << field.Name.toStdString();
  const QImage line = panel->FloatLine(ffSingle)->grab().toImage();
  EXPECT_LT(ShadeOf(line).MeanLuma, 95);
  EXPECT_GT(ShadeOf(line).LightShare, 0.001);
}

// A register layout: the window with it is dark; at 128 bits its brackets stand out from the
// dark back in every row, and its list of fields is as dark as the other lines.
TEST_F(DarkThemeTest, TheLayoutsBracketsAndFieldsAreDark) {
  QTemporaryDir dir;
  TKelConfigSources src;
  src.ProgramFolder = src.AppDataFolder = dir.path();
  src.LoginName = "user1";
  TKelCalcDM dm(src);
  {
    QFile layouts(dm.ConfigFolder() + QStringLiteral("layouts.ini"));
    ASSERT_TRUE(layouts.open(QIODevice::WriteOnly));
    layouts.write("[WIDE]\nEN=0\nMODE=3:1 FAST=3\nACROSS=40:24\nTOP=127:100\n");
  }
  form->Controls().BitsCombo->setCurrentIndex(eb32Bits);
  QTest::keyClicks(form.get(), QStringLiteral("7"));
  ChangePrefs([](TKelCalcSettings& p) { p.BitsLayout = "WIDE"; });
  form->BitsBtnClick();
  TKelBitsPanel* panel = form->BitsPanel();
  ASSERT_NE(panel->ShownLayout(), nullptr);
  Check(*form, "dark-bits-layout");
  form->Controls().SizeChangeCombo->setCurrentIndex(pscTruncate);
  form->Controls().BitsCombo->setCurrentIndex(eb128Bits);
  const QImage grid = panel->Grid()->grab().toImage();
  const qreal dpr = grid.devicePixelRatio();
  const QColor back = panel->Grid()->BackColour();
  ASSERT_EQ(panel->Grid()->Brackets().size(), 5u);  // ACROSS in two rows
  for (const TKelBitsGrid::TBracket& b : panel->Grid()->Brackets()) {
    const QColor ink = grid.pixelColor(int(b.Line.center().x() * dpr), int(b.Line.top() * dpr));
    EXPECT_GE(KelContrast(ink, back), 3.0) << b.Field;
  }
  const QImage list = panel->FieldList()->grab().toImage();
  EXPECT_LT(ShadeOf(list).MeanLuma, 95);
  EXPECT_GT(ShadeOf(list).LightShare, 0.001);
}

// The keys' maroon under the mouse would vanish on a dark face: a light red reads there.
TEST_F(DarkThemeTest, AKeyUnderTheMouseReadsOnItsDarkFace) {
  form->show();
  // The pointer can be moved onto a key only once the window is on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  for (TKelKey key : {TKelKey::Seven, TKelKey::And, TKelKey::Equals, TKelKey::MemoryClear}) {
    auto* b = static_cast<TKelSpeedButton*>(form->Key(key));
    SCOPED_TRACE(b->objectName().toStdString());
    QTest::mouseMove(b, b->rect().center());
    ASSERT_TRUE(b->underMouse());
    // Both colours are read while the pointer rests on the key, so this compares the ink and face
    // of the hovered state.
    EXPECT_GE(KelContrast(b->InkColour(), b->FaceColour()), 4.5)
        << b->InkColour().name().toStdString() << " on " << b->FaceColour().name().toStdString();
  }
}
