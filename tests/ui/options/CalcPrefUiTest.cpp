// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog on a settings record, without a window: its pages' load and store,
// the two schemes, the live preview of the edit colours and its restore on Cancel, the
// proxy fields, the keys, and the texts the user reads.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "support/MarkingTranslator.h"
#include "support/SettingsRecords.h"
#include "support/UiTestSupport.h"
#include "ui/options/CalcPref.h"
#include "ui/platform/KelKitToolButtons.h"
#include "ui/widgets/KelKitColorComboBox.h"
#include "ui/widgets/KelKitFontComboBox.h"
#include "ui/widgets/KelKitUICtrl.h"

namespace {
using namespace KelColors;

// Returns the first family on this machine with the wanted pitch, passing over those Qt marks as
// private to the system. The result is empty when there is none, so a caller has to check it.
std::string InstalledFont(bool fixedPitch) {
  for (const QString& f : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(f) && QFontDatabase::isFixedPitch(f) == fixedPitch)
      return f.toStdString();
  return {};
}

// The tests need no calculator window, but they share state that outlives a dialog: the live edit
// colours in KelUICtrl() and the two static hooks. SetUp and TearDown reset it around each test,
// so a test that stops halfway leaves nothing behind for the next.
class CalcPrefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KelUICtrl().SetColours({});
    // By default a colour dialog is answered with Rejected. A test that wants a colour picked
    // installs its own hook over this one.
    TKelColorComboBox::DialogHook = [](QColorDialog&) { return int(QDialog::Rejected); };
  }
  void TearDown() override {
    // Edit leaves its hook installed when it returns, so it is dropped here.
    TCalcPrefForm::RunHook = nullptr;
    TKelColorComboBox::DialogHook = nullptr;
    KelUICtrl().SetColours({});
  }
  // EditOptions with `user` standing in for the person at the dialog.
  bool Edit(TKelCalcSettings& prefs, std::function<int(TCalcPrefForm&)> user) {
    // What `user` returns is the dialog's result code. The tests expect EditOptions to turn
    // Accepted into true, and a dialog that was cancelled into false.
    TCalcPrefForm::RunHook = std::move(user);
    return EditOptions(prefs);
  }
};
}  // namespace

TEST_F(CalcPrefTest, EverySettingLoadsAndStoresUnchanged) {
  // One control for a setting: two would load alike and store over each other unseen.
  const TCalcPrefForm dialog;
  const std::vector<TKelSettingField> edited = dialog.EditedSettings();
  // At most one, not exactly one: the catalogue also holds settings that this dialog does not
  // edit, and their count is 0.
  for (const TKelSettingRow& r : KelSettingsCatalogue())
    EXPECT_LE(std::count(edited.begin(), edited.end(), r.Field), 1) << r.Key;

  // Fonts the box lists of its own, besides the names only the settings know.
  TKelCalcSettings installedFonts;
  // The calculator and printer fonts get a fixed pitch family, the paper trail and hint fonts a
  // proportional one, so both kinds go through the font boxes.
  installedFonts.DispFont = installedFonts.PrinterFont = InstalledFont(true);
  installedFonts.PaperFont = installedFonts.HintFont = InstalledFont(false);
  // With an empty name the third record below would not test an installed font at all, so the test
  // stops here on a machine that lacks either kind.
  ASSERT_FALSE(installedFonts.DispFont.empty() || installedFonts.PaperFont.empty());
  for (const TKelCalcSettings& prefs :
       {TKelCalcSettings{}, EverySettingChanged(), installedFonts}) {
    // A new form for each record, so no control still holds a value from the record before. Store
    // then writes over plain defaults: a setting it missed would keep its default and differ from
    // the changed record.
    TCalcPrefForm form;
    form.Load(prefs);
    TKelCalcSettings stored;
    form.Store(stored);
    // The settings the dialog edits come back; it leaves the others as they were.
    EXPECT_EQ(Serialized(stored), Serialized(WithEditedSettings(TKelCalcSettings{}, prefs)));
    // The password is compared by itself, so the check holds whatever Serialized writes for it.
    EXPECT_EQ(stored.ProxyPassword, prefs.ProxyPassword);
  }
  // Accepting without a change gives the record back.
  TKelCalcSettings prefs = EverySettingChanged();
  EXPECT_TRUE(Edit(prefs, [](TCalcPrefForm& f) {
    f.OKBtn->click();
    return f.result();
  }));
  EXPECT_EQ(Serialized(prefs), Serialized(EverySettingChanged()));
}

// The expected record is made by applying the scheme straight to a copy of the changed one. The
// way through the button, the controls and Store has to end at the same values, with everything
// outside the scheme still changed.
TEST_F(CalcPrefTest, FactoryThenAcceptGivesTheSchemeAndKeepsTheRest) {
  const TKelCalcSettings changed = EverySettingChanged();
  TKelCalcSettings prefs = changed;
  EXPECT_TRUE(Edit(prefs, [](TCalcPrefForm& f) {
    f.DefaultsBtn->click();
    // The key goes to a spin box and not to the Accept button, which shows that Enter works from
    // inside an input field.
    QTest::keyClick(f.PaperPage->PaperHeight, Qt::Key_Return);  // Enter accepts
    return f.result();
  }));
  TKelCalcSettings expected = changed;
  FactoryScheme().ApplyTo(expected);
  EXPECT_EQ(Serialized(prefs), Serialized(expected));
  EXPECT_EQ(prefs.ProxyPassword, changed.ProxyPassword);
  EXPECT_EQ(KelUICtrl().Colours(), TKelEditColours{});
}

// What the two schemes give, against the catalogue's defaults and the dialog's controls.
TEST_F(CalcPrefTest, TheSchemesSetWhatTheyShouldAndLeaveTheRest) {
  // Factory is the defaults, but for the printer font and NOT as a prefix function.
  TKelCalcSettings factory;
  // Applied to a record of defaults, the scheme shows only where it departs from them: exactly the
  // two fields set in `expected`.
  FactoryScheme().ApplyTo(factory);
  TKelCalcSettings expected;
  expected.PrinterFont = "Arial";
  expected.PrefixFunctions = true;
  EXPECT_EQ(Serialized(factory), Serialized(expected));
  // Neither touches the update check, the proxy or the start-up lines; Plain leaves the
  // browser setting too.
  const auto row = [](const char* key) {
    // Finds a catalogue row by its key. An unknown key is reported as a failure before an empty
    // row is returned, so a misspelt or renamed key cannot slip through the checks below.
    for (const TKelSettingRow& r : KelSettingsCatalogue())
      if (std::string(r.Key) == key) return r;
    ADD_FAILURE() << key;
    return TKelSettingRow{};
  };
  for (const char* key : {"Update Check", "UseProxy", "Proxy Name", "Proxy User", "Proxy Password",
                          "Proxy Port", "Start Display"}) {
    EXPECT_FALSE(FactoryScheme().Sets(row(key).Field)) << key;
    EXPECT_FALSE(PlainScheme().Sets(row(key).Field)) << key;
  }
  EXPECT_FALSE(PlainScheme().Sets(row("Browser Default").Field));
  // The word's reading and the shift mode are rules of reckoning, as precedence is: both
  // schemes give their defaults.
  for (const char* key : {"Unsigned", "Shift Mode"}) {
    EXPECT_TRUE(FactoryScheme().Sets(row(key).Field)) << key;
    EXPECT_TRUE(PlainScheme().Sets(row(key).Field)) << key;
  }
  TKelCalcSettings plain;
  // Both fields start away from their defaults, so the scheme has to write them. Had they started
  // at the defaults, the checks would pass even if ApplyTo skipped them.
  plain.Unsigned = true;
  plain.ShiftMode = smLogical;
  PlainScheme().ApplyTo(plain);
  EXPECT_FALSE(plain.Unsigned);
  EXPECT_EQ(plain.ShiftMode, smAsDesigned);
  // A scheme fills in the dialog: it sets nothing the dialog does not show.
  const TCalcPrefForm form;
  // A scheme that set a field without a control would change it unseen, so a field added to either
  // scheme needs a control in the dialog too.
  for (const TKelSettingRow& r : KelSettingsCatalogue()) {
    if (FactoryScheme().Sets(r.Field) || PlainScheme().Sets(r.Field)) {
      EXPECT_TRUE(form.Edits(r.Field)) << r.Key;
    }
  }
}

TEST_F(CalcPrefTest, PlainThenCancelRestoresTheColoursAndChangesNothing) {
  // All four values differ from what Plain gives (clWindow, clWindow, false, false), so the
  // comparison after Cancel can only pass if each of them was put back.
  const TKelEditColours before{clLime, clFuchsia, true, true};
  KelUICtrl().SetColours(before);
  TKelCalcSettings prefs = EverySettingChanged();
  // The record gets the same edit colours as the live ones, so any difference seen while the
  // dialog is open comes from the Plain button.
  prefs.FocusColour = before.FocusColour;
  prefs.HotColour = before.HotColour;
  prefs.ShowFocus = prefs.HotTracking = true;
  // Taken before the dialog runs, because Edit works on `prefs` by reference.
  const std::string original = Serialized(prefs);
  // The start-up lines are copied into the lambda, to compare them with what the page shows after
  // Plain.
  EXPECT_FALSE(Edit(prefs, [startup = prefs.StartDisplay](TCalcPrefForm& f) {
    f.show();
    // The edit colours reach the dialog through its style sheet: there is one while focus and hot
    // colours are on, and it is empty once Plain has switched both off.
    EXPECT_FALSE(f.styleSheet().isEmpty());
    f.PlainBtn->click();
    // While open, the dialog's own edit fields are plain.
    EXPECT_EQ(KelUICtrl().Colours(), (TKelEditColours{clWindow, clWindow, false, false}));
    EXPECT_EQ(f.styleSheet(), "");
    EXPECT_FALSE(f.ColoursPage->FocusCB->isChecked());
    EXPECT_EQ(f.ColoursPage->FocusCCB->SelectColor(), clWindow);
    EXPECT_EQ(f.ColoursPage->ValueDisplayCCB->SelectColor(), clBtnFace);
    EXPECT_EQ(f.PaperPage->PaperHeight->value(), 10);
    EXPECT_EQ(f.ToolTipsPage->HintFCB->SelectedFont(), "Arial");
    EXPECT_EQ(f.ToolTipsPage->HintFontCCB->SelectColor(), clCaptionText);
    // Neither the browser setting nor the proxy nor the start-up lines.
    EXPECT_FALSE(f.UpdatesPage->UseBrowserCB->isChecked());
    EXPECT_EQ(f.PaperPage->StartupBits(), startup);
    QTest::keyClick(f.PaperPage->MarginTop, Qt::Key_L, Qt::AltModifier);  // no Clear here
    EXPECT_EQ(f.result(), 0);
    // Escape is sent to a spin box, so Cancel by key is tested from inside an input field as well.
    QTest::keyClick(f.PaperPage->MarginTop, Qt::Key_Escape);
    return f.result();
  }));
  EXPECT_EQ(Serialized(prefs), original);
  EXPECT_EQ(KelUICtrl().Colours(), before);
}

// Nothing is accepted before the colours are read: each click or choice has to show in KelUICtrl()
// straight away, and Cancel at the end has to take them all back.
TEST_F(CalcPrefTest, TheEditColoursPreviewAtOnce) {
  TKelCalcSettings prefs;
  EXPECT_FALSE(Edit(prefs, [](TCalcPrefForm& f) {
    TCalcPrefColoursPage& c = *f.ColoursPage;
    c.FocusCB->click();
    EXPECT_FALSE(KelUICtrl().Colours().ShowFocus);
    c.HotCB->click();
    EXPECT_FALSE(KelUICtrl().Colours().HotTracking);
    EXPECT_FALSE(f.PC->tabBar()->testAttribute(Qt::WA_Hover));  // the tabs follow
    c.FocusCCB->setCurrentIndex(c.FocusCCB->findText("Red"));
    // Qt emits activated only when the user chooses an entry, not for setCurrentIndex, so the test
    // emits it by hand to act as the user.
    emit c.FocusCCB->activated(c.FocusCCB->currentIndex());
    EXPECT_EQ(KelUICtrl().Colours().FocusColour, clRed);
    // The pick button beside the hot colour box.
    TKelColorComboBox::DialogHook = [](QColorDialog& d) {
      d.setCurrentColor(QColor(1, 2, 3));
      return int(QDialog::Accepted);
    };
    f.findChild<QToolButton*>("HotCCBPick")->click();
    // Three different channel values, so a mix-up of red, green and blue on the way from QColor
    // would show.
    EXPECT_EQ(KelUICtrl().Colours().HotColour, Rgb(1, 2, 3));
    f.CancelBtn->click();
    return f.result();
  }));
  // Red and the picked colour are gone: the live colours are again the defaults that SetUp put in
  // before the dialog opened.
  EXPECT_EQ(KelUICtrl().Colours(), TKelEditColours{});
}

TEST_F(CalcPrefTest, EveryColourBoxHasItsPickButton) {
  TCalcPrefForm form;
  const auto boxes = form.findChildren<TKelColorComboBox*>();
  // The counts are exact. Whoever adds a colour box to the dialog, or a colour to the list, has to
  // change the number here.
  EXPECT_EQ(boxes.size(), 17);
  for (TKelColorComboBox* box : boxes) {
    EXPECT_EQ(box->count(), 227) << box->objectName().toStdString();
    // Box and button belong together by name alone: the button is called like its box with "Pick"
    // added, as "HotCCB" and "HotCCBPick". Renaming one means renaming the other.
    auto* pick = form.findChild<QToolButton*>(box->objectName() + "Pick");
    ASSERT_TRUE(pick) << box->objectName().toStdString();
    EXPECT_EQ(pick->toolTip(), "Choose Colour from<br>System <b>Colour Dialog</b>.");
    TKelColorComboBox::DialogHook = [](QColorDialog& d) {
      d.setCurrentColor(QColor(9, 8, 7));
      return int(QDialog::Accepted);
    };
    pick->click();
    EXPECT_EQ(box->SelectColor(), Rgb(9, 8, 7)) << box->objectName().toStdString();
  }
}

TEST_F(CalcPrefTest, ProxyFieldsNeedTheirOwnSettingsAndUseProxy) {
  TCalcPrefForm form;
  TCalcPrefUpdatesPage& u = *form.UpdatesPage;
  // All four combinations of the two check boxes. The proxy box is enabled when the browser is not
  // used; the fields need that and the proxy box ticked. In the second row the proxy box is ticked
  // but disabled, and the fields stay disabled with it.
  const struct {
    bool browser, proxy, proxyEnabled, fieldsEnabled;
  } cases[] = {
      {true, false, false, false},
      {true, true, false, false},
      {false, false, true, false},
      {false, true, true, true},
  };
  for (const auto& c : cases) {
    u.UseBrowserCB->setChecked(c.browser);
    // setChecked also works on a disabled box, which a click would not; the second row depends on
    // that.
    u.UseProxyCB->setChecked(c.proxy);
    EXPECT_EQ(u.UseProxyCB->isEnabled(), c.proxyEnabled) << c.browser << c.proxy;
    for (QWidget* w :
         std::initializer_list<QWidget*>{u.ProxyName, u.ProxyPort, u.ProxyUser, u.ProxyPassword,
                                         u.ProxyLabels[0], u.ProxyLabels[3]})
      EXPECT_EQ(w->isEnabled(), c.fieldsEnabled) << w->objectName().toStdString();
  }
}

TEST_F(CalcPrefTest, ThePasswordShowsStarsAndTheSecretStoreNoteWaitsItsTurn) {
  TCalcPrefForm form;
  TKelCalcSettings prefs;
  prefs.ProxyPassword = "abc";
  form.Load(prefs);
  QLineEdit* password = form.UpdatesPage->ProxyPassword;
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  // One star for each character: "abc" gives "***".
  EXPECT_EQ(password->displayText(), "***");
  // isHidden is asked because the form is never shown: isVisible would be false for every child,
  // whether or not it was hidden on purpose.
  EXPECT_TRUE(form.UpdatesPage->SecretStoreNote->isHidden());
  form.SetSecretStoreNote("No secret store answers: the password is kept for this session only.");
  EXPECT_FALSE(form.UpdatesPage->SecretStoreNote->isHidden());
  EXPECT_EQ(form.UpdatesPage->SecretStoreNote->text(),
            "No secret store answers: the password is kept for this session only.");
  // An empty text hides the note again, so the same call both shows and removes it.
  form.SetSecretStoreNote("");
  EXPECT_TRUE(form.UpdatesPage->SecretStoreNote->isHidden());
}

TEST_F(CalcPrefTest, CaptionsTopicsAndTheHintsThatDifferFromTheRest) {
  TCalcPrefForm form;
  EXPECT_EQ(form.windowTitle(), "KelVextal Pro Options");
  EXPECT_EQ(form.property("helpContext").toInt(), 100130);
  // The two arrays run in step with the tabs: entry i holds the caption and the help topic of page
  // i. A page that is added or moved needs both changed.
  const char* tabs[] = {"Display", "Colours", "Paper Trail", "Tool Tips", "Updates", "Misc"};
  const int topics[] = {100135, 100140, 100145, 100150, 100155, 100230};
  // Stops the test if the count is off, as widget(i) gives null for a page that does not exist.
  ASSERT_EQ(form.PC->count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(form.PC->tabText(i), tabs[i]);
    EXPECT_EQ(form.PC->widget(i)->property("helpContext").toInt(), topics[i]) << tabs[i];
  }
  QStringList bar;
  // The captions are joined in the order of this list, so the check covers the texts and not the
  // places of the buttons on the bar.
  for (QToolButton* b : {form.DefaultsBtn, form.PlainBtn, form.HelpBtn, form.OKBtn, form.CancelBtn})
    bar << b->text();
  EXPECT_EQ(bar.join(','), "Factory,Plain,Help,Accept,Cancel");

  // Captions with quotes, blanks and brackets of their own.
  EXPECT_EQ(form.MiscPage->ACMemCB->text(), "\"All Clear\" (AC) to clear Memory as well?");
  EXPECT_EQ(form.MiscPage->PrefixFnCB->text(), "Should \"NOT\" be a prefix function?");
  EXPECT_EQ(form.MiscPage->EscExitCB->text(), "Use <Esc> to close calculator?");
  EXPECT_EQ(form.findChild<QLabel*>("PaperFontCCBLabel")->text(), "Paper Trail Font  Colour");
  EXPECT_EQ(form.PaperPage->StartupCG->title(), " Display on Startup");
  EXPECT_EQ(form.MiscPage->PrecedenceCB->toolTip(),
            "If checked, then 5  + 2 * 3 = 11.<br>If Unchecked then 5 + 2 * 3 = 21.");
  EXPECT_EQ(form.PaperPage->PrinterFCB->toolTip(),
            "Choose <b>Font<b> to use when<br>printing the <b>Paper Trail</b>.");
  EXPECT_EQ(form.ToolTipsPage->HintFontCCB->toolTip(),
            "<b>Font Colour</b> for Tool Tips<br> or Hints.");
  // What stays hidden.
  EXPECT_TRUE(form.DisplayPage->LastPosCB->isHidden());
  EXPECT_FALSE(form.DisplayPage->LastPosCB->isEnabled());
  EXPECT_TRUE(form.ToolTipsPage->HintFontSize->isHidden());
  EXPECT_TRUE(form.MiscPage->ShowCalcRG->isHidden());
}

TEST_F(CalcPrefTest, EveryShownTextIsTranslatedAndNoSettingIs) {
  // Has to exist before the form, whose texts are expected to be marked as soon as it is built.
  const TKelMarkingTranslator translation;
  TCalcPrefForm form;
  QStringList english;
  // Collects each text without the translator's mark, along with its object's name, instead of
  // failing at the first. The comparison with an empty list then names all of them at once; empty
  // texts do not count.
  const auto check = [&english](const QString& text, const QObject* w) {
    if (!text.isEmpty() && !TKelMarkingTranslator::IsMarked(text))
      english << w->objectName() + ": " + text;
  };
  check(form.windowTitle(), &form);
  for (int i = 0; i < form.PC->count(); ++i) check(form.PC->tabText(i), form.PC->widget(i));
  for (const QAbstractButton* b : form.findChildren<QAbstractButton*>())
    if (!qobject_cast<const QRadioButton*>(b)) check(b->text(), b);  // the hidden keys' names
  for (const QLabel* l : form.findChildren<QLabel*>()) check(l->text(), l);
  for (const QGroupBox* g : form.findChildren<QGroupBox*>()) check(g->title(), g);
  for (const QWidget* w : form.findChildren<QWidget*>()) check(w->toolTip(), w);
  const QComboBox* modes = form.DisplayPage->ShiftModeCombo;
  for (int i = 0; i < modes->count(); ++i) check(modes->itemText(i), modes);
  EXPECT_EQ(english, QStringList());

  const TKelCalcSettings prefs = EverySettingChanged();
  // The round trip runs with the translator still active: if a translated caption were stored in
  // place of a setting's value, the records would differ.
  form.Load(prefs);
  TKelCalcSettings stored;
  form.Store(stored);
  EXPECT_EQ(Serialized(stored), Serialized(WithEditedSettings(TKelCalcSettings{}, prefs)));
}

TEST_F(CalcPrefTest, ToolbarButtonsKeepTheirWidthUnlessTheCaptionNeedsMore) {
  TCalcPrefForm form;
  for (QToolButton* b : {form.DefaultsBtn, form.PlainBtn, form.HelpBtn, form.OKBtn, form.CancelBtn})
    EXPECT_EQ(b->width(), 55) << b->text().toStdString();
  // A longer caption, as a translation may have, is shown whole, even in bold.
  const QString caption = QStringLiteral("Übernehmen und schließen");
  // 55 is the width asked for, as for the buttons above; this caption needs more, so the button
  // has to grow beyond it.
  const QToolButton* wide =
      MakeToolButton(form.ToolBar, "WideBtn", caption, "options-accept.svg", 55, {}, false);
  QFont bold = wide->font();
  bold.setBold(true);
  EXPECT_GT(wide->width(), QFontMetrics(bold).horizontalAdvance(caption));
}

TEST_F(CalcPrefTest, WithHintsOffNoControlHasOne) {
  // The second argument switches the hints on or off; the two forms are otherwise built alike.
  TCalcPrefForm shown(nullptr, true), silent(nullptr, false);
  int hinted = 0;
  for (QWidget* w : shown.findChildren<QWidget*>()) hinted += !w->toolTip().isEmpty();
  // Makes sure there are hints to leave out. Without this lower limit, the loop over the silent
  // form would also pass if no control ever had one.
  EXPECT_GT(hinted, 60);
  for (QWidget* w : silent.findChildren<QWidget*>())
    EXPECT_EQ(w->toolTip(), "") << w->objectName().toStdString();
}

TEST_F(CalcPrefTest, SymbolIsRefusedForTheCalculatorFont) {
  TKelCalcSettings current;
  TKelCalcSettings prefs = current;
  EXPECT_TRUE(Edit(prefs, [](TCalcPrefForm& f) {
    TCalcPrefDisplayPage& d = *f.DisplayPage;
    // Without this the list might not hold the name, and findText would return -1 and select
    // nothing.
    d.CalcFCB->SetExtraFonts({"Symbol"});  // as if it were installed
    d.CalcFCB->setCurrentIndex(d.CalcFCB->findText("Symbol"));
    emit d.CalcFCB->activated(d.CalcFCB->currentIndex());
    // A size other than the default 10, so the check further down can tell that the refusal resets
    // the size together with the font.
    d.CalcFontSize->setValue(14);
    f.MiscPage->ACMemCB->setChecked(true);
    f.OKBtn->click();
    return f.result();
  }));
  EXPECT_EQ(prefs.DispFont, "Symbol");
  // The dialog itself lets Symbol through; this separate step after Accept refuses it. It returns
  // true and changes the record: Symbol at 14 becomes Arial at 10, the values `current` holds.
  EXPECT_TRUE(RefuseSymbolCalcFont(prefs, current));
  EXPECT_EQ(prefs.DispFont, "Arial");
  EXPECT_EQ(prefs.DispFontSize, 10);
  EXPECT_TRUE(prefs.ACMemory);  // the rest of the same Accept stands
  // Any other font passes, "symbol" too: the rule names one font.
  for (const char* font : {"DejaVu Sans", "symbol"}) {
    TKelCalcSettings other = current;
    other.DispFont = font;
    other.DispFontSize = 14;
    // The comparison is exact, so "symbol" in small letters is a different name. False means the
    // record was left alone, with its font and its size of 14.
    EXPECT_FALSE(RefuseSymbolCalcFont(other, current));
    EXPECT_EQ(other.DispFont, font);
    EXPECT_EQ(other.DispFontSize, 14);
  }
}
