// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The look settings of the main window: colour values through the palette, hints and their
// delays, and the stay-on-top band.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/platform/KelKitColorsQt.h"
#include "ui/widgets/KelHintStyle.h"
#include "ui/widgets/KelSpeedButton.h"

// Drives the calculator form through its settings and reads the result back from Qt: palette
// entries, style hints, tooltip text, window flags and grabbed pixels. Colour conversion is tested
// by itself on a hand-built palette; the form tests mostly change a setting with ChangePrefs and
// expect the effect at once. The application palette is shared by the whole process, so a test
// that replaces it has to put it back.
TEST(KelColorToQColorTest, ReadsRgbBytesAndSystemColoursFromThePalette) {
  QPalette p;
  p.setColor(QPalette::Button, QColor(10, 20, 30));
  p.setColor(QPalette::Light, QColor(30, 40, 50));
  p.setColor(QPalette::Highlight, QColor(1, 2, 3));
  p.setColor(QPalette::ToolTipBase, QColor(4, 5, 6));
  // Set in the Disabled group alone, so clGrayText comes out right only if it is looked up there.
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(7, 8, 9));
  const QColor fallback(99, 99, 99);
  // The low byte is red: 0x0080FFFF has red FF, green FF and blue 80, hence (255, 255, 128).
  // cl3DLight lies halfway between Button and Light: (10, 20, 30) and (30, 40, 50) give (20, 30,
  // 40). clDefault and a system index without a mapping both give the fallback.
  struct {
    TKelColor colour;
    QColor expected;
  } const cases[] = {
      {KelColors::Rgb(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)},
      {0x0080FFFF, QColor(255, 255, 128)},
      {KelColors::clMaroon, QColor(128, 0, 0)},
      {KelColors::clBtnFace, QColor(10, 20, 30)},
      {KelColors::cl3DLight, QColor(20, 30, 40)},
      {KelColors::clHighlight, QColor(1, 2, 3)},
      {KelColors::clInfoBk, QColor(4, 5, 6)},
      {KelColors::clGrayText, QColor(7, 8, 9)},
      {KelColors::clDefault, fallback},
      {KelColors::System(200), fallback},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KelColorToQColor(c.colour, p, fallback), c.expected) << std::hex << c.colour;
  // No colour means fully transparent, not the opaque fallback.
  EXPECT_EQ(KelColorToQColor(KelColors::clNone, p, fallback).alpha(), 0);
}

TEST(CalcFormLookTest, HintsFollowStateDelaysAndHidePause) {
  TKelCalcForm form;
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QToolButton* add = FindButton(form, "AddBtn");
  // The help event is sent straight to the button, so the answer does not depend on the mouse
  // resting there for the wake-up delay.
  auto ask = [&] {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), add->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(add, &help);
  };

  ChangePrefs(form, [](TKelCalcSettings& p) { p.HintState = 0; });
  ask();
  EXPECT_FALSE(QToolTip::isVisible());

  ChangePrefs(form, [](TKelCalcSettings& p) {
    p.HintState = 1;
    p.HintPause = 700;
    p.HintHidePause = 3000;
  });
  // Read through the button's own style, where Qt looks the delays up; two different values also
  // show a mix-up of the two.
  EXPECT_EQ(add->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, add), 700);
  EXPECT_EQ(add->style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay, nullptr, add), 3000);
  ask();
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), HintMarkup("<b>Add</b><br>Shortcut: [+]"));
  QToolTip::hideText();
}

TEST(CalcFormLookTest, NextHintWaitsForTheShortPause) {
  TKelCalcForm form;
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ChangePrefs(form, [](TKelCalcSettings& p) { p.HintShortPause = 300; });
  auto ask = [](QWidget* w) {
    const QPoint at = w->mapToGlobal(QPoint(5, 5));
    // Keeps the real pointer at the point the event names while the second hint is waiting.
    QCursor::setPos(at);
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), at);
    QApplication::sendEvent(w, &help);
  };
  // With no tip up, the hint for Add has nothing to wait for and must show immediately; only the
  // one after it is held back.
  QToolTip::hideText();
  ask(FindButton(form, "AddBtn"));
  ASSERT_EQ(QToolTip::text(), HintMarkup("<b>Add</b><br>Shortcut: [+]"));
  ask(FindButton(form, "SubtractBtn"));
  EXPECT_EQ(QToolTip::text(), HintMarkup("<b>Add</b><br>Shortcut: [+]"));  // not yet
  // Polls with the event loop running, so the 300 ms pause can run out. It proves that the hint
  // arrives, not exactly when.
  QTRY_COMPARE(QToolTip::text(), HintMarkup("<b>Subtract</b><br>Shortcut: [-]"));
  QToolTip::hideText();
}

TEST(CalcFormLookTest, StayOnTopChangesBandWhileShown) {
  TKelCalcForm form;
  ChangePrefs(form, [](TKelCalcSettings& p) { p.StayOnTop = true; });  // hidden: nothing yet
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  form.show();  // applied when shown
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ChangePrefs(form, [](TKelCalcSettings& p) { p.StayOnTop = false; });
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Qt hides a widget when setWindowFlags changes its flags, so a change of band must leave the
  // form shown.
  EXPECT_TRUE(form.isVisible());
}

// Text drawn in chosen colours that would not read on what is really behind it (a
// see-through display shows the back panel, a see-through back panel the window) is drawn in
// the palette's text colour; colours that read stay as chosen.
class ReadableColoursTest : public TKelFormTest {
 protected:
  // The colour the window really shows at a point of `w` where it draws no text.
  QColor ShownBehind(const QWidget* w, QPoint at) const {
    // The grab includes whatever shows through transparent children, which a widget's own palette
    // cannot tell. Widget coordinates serve as pixel coordinates, which holds at a device pixel
    // ratio of 1.
    return form->grab().toImage().pixelColor(w->mapTo(form.get(), at));
  }
};

TEST_F(ReadableColoursTest, TextThatWouldNotReadTakesThePalettesTextColour) {
  using namespace KelColors;
  form->show();
  // The bits panel is not made until first shown; without this its pointer would be null when its
  // hex line is sampled below.
  form->BitsBtnClick();
  const QColor paletteText = QApplication::palette().color(QPalette::WindowText);
  // keepsText tells whether the chosen text reads on what ends up behind it. White text with a
  // see-through display stays white over a black panel, but gives way when the panel is
  // see-through too and the light window shows.
  struct {
    const char* name;
    TKelColor display, panel, text;
    bool keepsText;
  } const cases[] = {
      {"no colour on no colour, default text", clNone, clNone, clDefault, false},
      {"no colour on no colour, white text", clNone, clNone, clWhite, false},
      {"no colour on black, white text", clNone, clBlack, clWhite, true},
      {"white on no colour, white text", clWhite, clNone, clWhite, false},
      {"the original", cl3DLight, clGrayText, clHighlight, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The form is reused, so each pass sets all seven colours and nothing carries over from the
    // case before. The bits line takes its colours from the value display.
    ChangePrefs([&](TKelCalcSettings& p) {
      p.ValueDisplayColour = p.MemoryDisplayColour = p.PaperColour = c.display;
      p.BackPanelColour = c.panel;
      p.ValueDisplayFontColour = p.MemoryDisplayFontColour = p.PaperFontColour = c.text;
    });
    const TKelCalcControls& k = form->Controls();
    const QLabel* bitsLine = k.BitsPanel->Line(TKelBitsLine::Hex);
    // The trail's list paints in its viewport, so the background is sampled there, while its ink
    // is the Text role of the list itself.
    const std::pair<const QWidget*, QColor> texts[] = {
        {k.ValueDisplay, k.ValueDisplay->palette().color(QPalette::WindowText)},
        {k.MemoryDisplay, k.MemoryDisplay->palette().color(QPalette::WindowText)},
        {bitsLine, bitsLine->palette().color(QPalette::WindowText)},
        {k.PaperPanel->List()->viewport(), k.PaperPanel->List()->palette().color(QPalette::Text)},
    };
    int n = 0;
    for (const auto& [w, ink] : texts) {
      SCOPED_TRACE(n++);
      // Near the left edge at half height, to miss the text: on a glyph, the ink would be compared
      // with itself.
      const QColor behind = ShownBehind(w, QPoint(3, w->height() / 2));
      EXPECT_GE(KelContrast(ink, behind), 3.0)
          << ink.name().toStdString() << " on " << behind.name().toStdString();
      // The palette's text colour is demanded only where it reaches the contrast of 3 itself;
      // otherwise just the check above applies. Names are compared as #rrggbb, which leaves alpha
      // out.
      if (c.keepsText) {
        EXPECT_EQ(ink.name(), KelColorToQColor(c.text, QColor()).name());
      } else if (KelContrast(paletteText, behind) >= 3.0) {
        EXPECT_EQ(ink.name(), paletteText.name());
      }
    }
  }
}

TEST_F(ReadableColoursTest, LightKeysKeepTheirMaroonUnderTheMouse) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  for (TKelKey key : {TKelKey::Seven, TKelKey::Equals, TKelKey::MemoryClear}) {
    auto* b = static_cast<TKelSpeedButton*>(form->Key(key));
    QTest::mouseMove(b, b->rect().center());
    // Without the hover confirmed, the colour check would pass on a key in its normal state.
    ASSERT_TRUE(b->underMouse());
    EXPECT_EQ(b->InkColour(), QColor(128, 0, 0)) << b->objectName().toStdString();
  }
}

// The back panel takes its colour before its controls exist and again only when it changes;
// it still follows its setting both ways and a theme switch, in every colour group.
TEST_F(ReadableColoursTest, TheBackPanelFollowsItsSettingAndTheTheme) {
  using namespace KelColors;
  const QWidget* panel = form->Controls().CalcPanel;
  auto expectBack = [&](const QColor& colour) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      EXPECT_EQ(panel->palette().color(group, QPalette::Window), colour) << int(group);
  };
  // A function, not a stored colour, because the application palette changes during the test.
  auto themed = [] { return KelColorToQColor(clGrayText, QApplication::palette()); };
  expectBack(themed());
  ChangePrefs([](TKelCalcSettings& p) { p.BackPanelColour = clNavy; });
  expectBack(QColor(0, 0, 128));
  ChangePrefs([](TKelCalcSettings& p) { p.BackPanelColour = clGrayText; });
  expectBack(themed());

  const QPalette before = QApplication::palette();
  QPalette other = before;
  // clGrayText resolves to this one entry, so changing it alone must recolour the panel.
  other.setColor(QPalette::Disabled, QPalette::Text, QColor(0x12, 0x34, 0x56));
  QApplication::setPalette(other);
  QApplication::processEvents();
  expectBack(QColor(0x12, 0x34, 0x56));
  // Reached even after a mismatch above, since EXPECT does not leave the test.
  QApplication::setPalette(before);
  QApplication::processEvents();
  expectBack(themed());
}

// The keypad's captions are bold 10 points in the calculator font, set once at start for the
// default font; the trail's keys keep the toolkit's.
class CalcFontTest : public TKelFormTest {};

TEST_F(CalcFontTest, TheKeypadFollowsTheCalculatorFont) {
  auto expectKeys = [&](const QString& family) {
    for (TKelKey key : {TKelKey::Seven, TKelKey::And, TKelKey::Equals, TKelKey::MemoryClear}) {
      // family() gives the name asked for, not the font substituted for it, so the check holds
      // where Arial is not installed.
      const QFont f = form->Key(key)->font();
      EXPECT_EQ(f.family(), family) << form->Key(key)->objectName().toStdString();
      EXPECT_EQ(f.pointSize(), 10);
      EXPECT_TRUE(f.bold());
    }
    // Counter-check: a key outside the keypad must not pick up the calculator font.
    EXPECT_NE(FindButton(*form, "CopyAllBtn")->font().family(), family);
  };
  expectKeys(QStringLiteral("Arial"));
  ChangePrefs([](TKelCalcSettings& p) { p.DispFont = "DejaVu Sans"; });
  expectKeys(QStringLiteral("DejaVu Sans"));
  ChangePrefs([](TKelCalcSettings& p) { p.DispFont = "Arial"; });
  expectKeys(QStringLiteral("Arial"));
}
