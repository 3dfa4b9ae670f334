// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog on the running window: opened by its button and F10, the schemes and
// Cancel through the real apply, the settings that take effect at once, and a restart.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "support/SettingsRecords.h"
#include "support/UiTestSupport.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/options/CalcPref.h"
#include "ui/papertrail/PaperComments.h"
#include "ui/settings/KelCalcData.h"
#include "ui/update/KelProxySecret.h"
#include "ui/widgets/KelKitFontComboBox.h"
#include "ui/widgets/KelKitUICtrl.h"

namespace {
using namespace KelColors;

class OptionsWindowTest : public TKelFormTest {
 protected:
  int opened = 0;
  void SetUp() override {
    TKelFormTest::SetUp();
    KelUICtrl().SetColours({});
  }
  void TearDown() override {
    TCalcPrefForm::RunHook = nullptr;
    TEqnEditForm::RunHook = nullptr;
    TPaperCommentsForm::RunHook = nullptr;
    TKelFormTest::TearDown();
    KelUICtrl().SetColours({});
  }
  // The options button with `user` at the dialog.
  void Options(std::function<int(TCalcPrefForm&)> user) {
    TCalcPrefForm::RunHook = [this, user = std::move(user)](TCalcPrefForm& f) {
      ++opened;
      return user(f);
    };
    form->ClickKey(TKelKey::Options);
  }
  static int Accept(TCalcPrefForm& f) {
    f.OKBtn->click();
    return f.result();
  }
};
}  // namespace

TEST_F(OptionsWindowTest, TheOptionsButtonAndF10OpenTheDialog) {
  TCalcPrefForm::RunHook = [this](TCalcPrefForm& f) {
    ++opened;
    EXPECT_EQ(f.PC->currentIndex(), 0);
    return int(QDialog::Rejected);
  };
  Button("OptionsBtn")->click();
  EXPECT_EQ(opened, 1);
  QTest::keyClick(form.get(), Qt::Key_F10);
  EXPECT_EQ(opened, 2);
}

TEST_F(OptionsWindowTest, FactoryThenAcceptGivesTheDefaultsButPrinterFontAndPrefix) {
  ChangePrefs([](TKelCalcSettings& p) { p = EverySettingChanged(); });
  const TKelCalcSettings before = form->CurrentPrefs();
  Options([](TCalcPrefForm& f) {
    f.DefaultsBtn->click();
    return Accept(f);
  });
  // The scheme's settings, with everything it does not touch kept as it was.
  TKelCalcSettings expected = before;
  FactoryScheme().ApplyTo(expected);
  EXPECT_EQ(Serialized(form->CurrentPrefs()), Serialized(expected));
  EXPECT_EQ(form->CurrentPrefs().ProxyPassword, before.ProxyPassword);
  EXPECT_TRUE(form->PaperVisible());
  EXPECT_TRUE(form->Engine().GetPrefixFunctions());
  EXPECT_EQ(form->Controls().ValueDisplay->font().pointSize(), 10);
  EXPECT_EQ(KelUICtrl().Colours(), TKelEditColours{});
  EXPECT_TRUE(messages.empty());
}

TEST_F(OptionsWindowTest, PlainThenCancelLeavesEverythingAsItWas) {
  const TKelCalcSettings before = form->CurrentPrefs();
  const auto look = [this] {
    const TKelDisplayLabel* d = form->Controls().ValueDisplay;
    return std::pair(d->BackColour(), d->palette().color(QPalette::WindowText));
  };
  const auto valueLook = look();
  const QSize size = form->size();
  Options([](TCalcPrefForm& f) {
    f.PlainBtn->click();
    EXPECT_FALSE(KelUICtrl().Colours().ShowFocus);
    EXPECT_EQ(KelUICtrl().Colours().HotColour, clWindow);
    f.CancelBtn->click();
    return f.result();
  });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Serialized(form->CurrentPrefs()), Serialized(before));
  EXPECT_EQ(KelUICtrl().Colours(), TKelEditColours{});
  EXPECT_EQ(look(), valueLook);
  EXPECT_EQ(form->size(), size);
}

TEST_F(OptionsWindowTest, SymbolIsRefusedAndTheRestApplied) {
  Options([](TCalcPrefForm& f) {
    TKelFontComboBox* box = f.DisplayPage->CalcFCB;
    box->SetExtraFonts({"Symbol"});  // as if it were installed
    box->setCurrentIndex(box->findText("Symbol"));
    emit box->activated(box->currentIndex());
    f.DisplayPage->CalcFontSize->setValue(14);
    f.PaperPage->PaperHeight->setValue(5);
    f.MiscPage->EscExitCB->setChecked(false);
    return Accept(f);
  });
  EXPECT_EQ(MessageTexts(), QStringList{"Cannot use Symbol for Calc Font"});
  const TKelCalcSettings now = form->CurrentPrefs();
  EXPECT_EQ(now.DispFont, "Arial");
  EXPECT_EQ(now.DispFontSize, 10);
  EXPECT_EQ(form->Controls().ValueDisplay->font().family(), "Arial");
  EXPECT_EQ(form->Controls().ValueDisplay->font().pointSize(), 10);
  EXPECT_EQ(now.PaperLines, 5);
  EXPECT_FALSE(now.EscAsExit);
}

TEST_F(OptionsWindowTest, ToolTipsOffReachEveryDialogOpenedAfterwards) {
  Options([](TCalcPrefForm& f) {
    EXPECT_FALSE(f.OKBtn->toolTip().isEmpty());
    f.ToolTipsPage->ToolTipCB->setChecked(false);
    return Accept(f);
  });
  EXPECT_EQ(form->CurrentPrefs().HintState, 0);
  const auto noHints = [](const QWidget& dialog) {
    for (const QWidget* w : dialog.findChildren<QWidget*>())
      EXPECT_EQ(w->toolTip(), "") << w->objectName().toStdString();
  };
  int seen = 0;
  TEqnEditForm::RunHook = [&](TEqnEditForm& d) {
    noHints(d);
    ++seen;
    return int(QDialog::Rejected);
  };
  form->ClickKey(TKelKey::Expression);
  TPaperCommentsForm::RunHook = [&](TPaperCommentsForm& d) {
    noHints(d);
    ++seen;
    return int(QDialog::Rejected);
  };
  form->ClickKey(TKelKey::PaperComments);
  Options([&](TCalcPrefForm& f) {
    noHints(f);
    ++seen;
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(seen, 3);
}

TEST_F(OptionsWindowTest, PaperLinesAndPaperVisibleTakeEffectAtOnce) {
  ASSERT_TRUE(form->PaperVisible());
  const int fillers = form->PaperLines().size();
  Options([](TCalcPrefForm& f) {
    EXPECT_TRUE(f.PaperPage->PaperCB->isChecked());  // the trail is shown
    f.PaperPage->PaperHeight->setValue(4);
    return Accept(f);
  });
  // 16 pixels a line at 8 points, half a line more, the panel's border, the keypad.
  EXPECT_EQ(form->height(), 16 * 4 + 8 + 1 + 242);
  EXPECT_EQ(form->PaperLines().size(), fillers);  // the fillers follow at the next clear
  Options([](TCalcPrefForm& f) {
    f.PaperPage->PaperCB->setChecked(false);
    return Accept(f);
  });
  EXPECT_FALSE(form->PaperVisible());
  EXPECT_EQ(form->height(), 242);
  Options([](TCalcPrefForm& f) {
    EXPECT_FALSE(f.PaperPage->PaperCB->isChecked());
    return int(QDialog::Rejected);
  });
}

// The edit colours belong to the dialogs: the calculator's own window looks the same
// whatever they are, its bit count box focused or not.
TEST_F(OptionsWindowTest, TheEditColoursLeaveTheMainWindowsLookAlone) {
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  form->Controls().BitSpin->setFocus();
  const QImage before = form->grab().toImage();
  KelUICtrl().SetColours({clRed, clBlue, true, true});
  EXPECT_EQ(form->grab().toImage(), before);
  KelUICtrl().SetColours({clRed, clBlue, false, false});
  EXPECT_EQ(form->grab().toImage(), before);
}

// Every setting the dialog edits, changed there, is written at exit and read at the next
// start. (The proxy password's keeping belongs to the update check.)
TEST(OptionsRestartTest, EverySettingChangedInTheDialogSurvivesARestart) {
  QTemporaryDir dir;
  TKelConfigSources src;
  src.ProgramFolder = src.AppDataFolder = dir.path();
  src.LoginName = "user1";
  TKelCalcDM dm(src);
  SetMessageHook([](const QString&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
  auto form = std::make_unique<TKelCalcForm>();
  const TKelCalcSettings changed = WithEditedSettings(form->CurrentPrefs(), EverySettingChanged());
  TCalcPrefForm::RunHook = [&](TCalcPrefForm& f) {
    f.Load(changed);  // every control set to the changed values
    f.OKBtn->click();
    return f.result();
  };
  form->ClickKey(TKelKey::Options);
  TCalcPrefForm::RunHook = nullptr;
  EXPECT_EQ(Serialized(form->CurrentPrefs()), Serialized(changed));
  form.reset();

  form = std::make_unique<TKelCalcForm>();
  TKelCalcSettings expected = changed;
  expected.Memory = 0;  // "Use Memory" is off
  EXPECT_EQ(Serialized(form->CurrentPrefs()), Serialized(expected));
  form.reset();
  SetMessageHook({});
  KelUICtrl().SetColours({});
}

// Where no secret store answers (the tests' session bus is dead), the Updates tab says that
// the store is asked while it opens, and that the proxy password is kept for this session
// only once the answer came.
TEST(OptionsSecretStoreTest, TheUpdatesTabSaysWhenNoSecretStoreKeepsThePassword) {
  QTemporaryDir dir;
  TKelConfigSources src;
  src.ProgramFolder = src.AppDataFolder = dir.path();
  src.LoginName = "user1";
  TKelCalcDM dm(src);
  auto form = std::make_unique<TKelCalcForm>();
  QString first, later;
  bool shown = false;
  TCalcPrefForm::RunHook = [&](TCalcPrefForm& f) {
    first = f.UpdatesPage->SecretStoreNote->text();
    QLabel* note = f.UpdatesPage->SecretStoreNote;
    for (const QDeadlineTimer deadline(10000);
         note->text() != TKelProxySecret::NoStoreNote && !deadline.hasExpired();)
      QTest::qWait(10);
    later = note->text();
    shown = !note->isHidden();
    return int(QDialog::Rejected);
  };
  form->ClickKey(TKelKey::Options);
  TCalcPrefForm::RunHook = nullptr;
  EXPECT_EQ(first, TKelProxySecret::AskingNote);
  EXPECT_TRUE(shown);
  EXPECT_EQ(later, TKelProxySecret::NoStoreNote);
  form.reset();
  KelUICtrl().SetColours({});
}
