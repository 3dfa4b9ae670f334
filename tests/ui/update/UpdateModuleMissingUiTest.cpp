// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window without its update module, missing, broken or cut short (a damaged install,
// which the dynamic loader would crash on): it starts and works, "Check for Updates" says why
// it cannot check, the weekly check fails as quietly as any failed weekly
// check, and the options say why the proxy password lasts this session only.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

#include "support/UiTestSupport.h"
#include "ui/options/CalcPref.h"
#include "ui/options/CalcPrefPages.h"
#include "ui/platform/KelKitDateTimeLocale.h"
#include "ui/platform/KelKitModules.h"
#include "ui/settings/KelCalcData.h"
#include "ui/widgets/KelKitUICtrl.h"

namespace {

enum class TDamage { Missing, Broken, CutShort };

class UpdateModuleMissingTest : public ::testing::TestWithParam<TDamage> {
 protected:
  QTemporaryDir dir, modules;
  std::unique_ptr<TKelCalcDM> dm;
  std::unique_ptr<TKelCalcForm> form;
  std::vector<TMessage> messages;

  void SetUp() override {
    const QString built = KelModuleFolders().first();
    SetModuleFoldersHook([this] { return QStringList{modules.path()}; });
    QFile module(modules.filePath("libkelupdate.so"));
    if (GetParam() == TDamage::Broken) {  // something that is no library
      ASSERT_TRUE(module.open(QIODevice::WriteOnly));
      module.write(
          "\x7f"
          "ELF, but not really");
    } else if (GetParam() == TDamage::CutShort) {  // the first half, with its record
      QFile whole(built + "/libkelupdate.so");
      ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && module.open(QIODevice::WriteOnly));
      module.write(whole.read(whole.size() / 2));
      QFile::copy(built + "/" + KelModuleRecordFile, modules.filePath(KelModuleRecordFile));
    }
    module.close();
    SetMessageHook([this](const QString& t, const QString& m) { messages.push_back({t, m}); });
    TKelConfigSources src;
    src.ProgramFolder = src.AppDataFolder = dir.path();
    src.LoginName = "user1";
    dm = std::make_unique<TKelCalcDM>(src);
    QFile file(dm->ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Properties]\r\nUpdate Check=1\r\nLast Update=20000101\r\n");
    file.close();
    form = std::make_unique<TKelCalcForm>();
  }
  void TearDown() override {
    form.reset();
    dm.reset();
    TCalcPrefForm::RunHook = nullptr;
    SetMessageHook({});
    SetModuleFoldersHook({});
    KelUICtrl().SetColours({});
  }
  // What the loader says about the module.
  QString Reason() const {
    return GetParam() != TDamage::Missing
               ? "The module " + modules.filePath("libkelupdate.so") + " cannot be loaded: "
               : "The module libkelupdate.so is missing (looked for in " + modules.path() + ").";
  }
};

}  // namespace

TEST_P(UpdateModuleMissingTest, CheckForUpdatesSaysWhyAndTheWeeklyCheckSaysNothing) {
  form->StartupUpdateCheck();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(form->CurrentPrefs().LastUpdate, DateToYMDText(KelNow()));

  form->Controls().InfoPM->findChild<QAction*>(QStringLiteral("UpdatesItem"))->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Title, "Error");
  EXPECT_TRUE(messages[0].Text.startsWith("Unable to check for a newer version.\n" + Reason()))
      << messages[0].Text.toStdString();
}

TEST_P(UpdateModuleMissingTest, TheOptionsSayWhyAndThePasswordLastsTheSession) {
  QString note;
  TCalcPrefForm::RunHook = [&](TCalcPrefForm& f) {
    note = f.UpdatesPage->SecretStoreNote->text();
    f.UpdatesPage->ProxyPassword->setText("typed here");
    return int(QDialog::Accepted);
  };
  form->ClickKey(TKelKey::Options);
  EXPECT_TRUE(note.startsWith(Reason())) << note.toStdString();
  EXPECT_TRUE(note.endsWith(" The proxy password is kept for this session only."));
  EXPECT_EQ(form->CurrentPrefs().ProxyPassword, "typed here");
  EXPECT_TRUE(messages.empty());

  form.reset();  // the exit writes the settings, never the password
  TKelIniStore ini(dm->ConfigFile());
  ASSERT_TRUE(ini.Load());
  EXPECT_EQ(ini.ReadString("Properties", "Proxy Password", "<absent>"), "");
}

INSTANTIATE_TEST_SUITE_P(MissingOrBroken, UpdateModuleMissingTest,
                         ::testing::Values(TDamage::Missing, TDamage::Broken, TDamage::CutShort),
                         [](const auto& info) {
                           return info.param == TDamage::Missing  ? "Missing"
                                  : info.param == TDamage::Broken ? "Broken"
                                                                  : "CutShort";
                         });
