// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog and a real secret store (gnome-keyring-daemon in a private session): the
// dialog opens before the store has answered, on the password known so far, and shows the
// stored password and drops its line on the store once the answer is there.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/UiTestSupport.h"
#include "ui/options/CalcPref.h"
#include "ui/options/CalcPrefPages.h"
#include "ui/settings/KelCalcData.h"
#include "ui/update/KelProxySecret.h"
#include "ui/update/SecretServiceSession.h"
#include "ui/widgets/KelKitUICtrl.h"

namespace {
auto* const kSession = static_cast<SecretTest::TSession*>(
    ::testing::AddGlobalTestEnvironment(new SecretTest::TSession(true)));
}  // namespace

TEST(SecretStoreWindowTest, TheOptionsShowTheStoredPasswordOnceTheStoreAnswers) {
  ASSERT_NO_FATAL_FAILURE(kSession->Require());
  {
    TKelProxySecret earlier;  // an earlier run's
    earlier.SetPassword(QStringLiteral("Secret-42"));
    ASSERT_TRUE(earlier.WaitForWrites(10000));
    ASSERT_TRUE(earlier.StoreAnswered());
  }
  QTemporaryDir dir;
  TKelConfigSources src;
  src.ProgramFolder = src.AppDataFolder = dir.path();
  src.LoginName = "user1";
  TKelCalcDM dm(src);
  auto form = std::make_unique<TKelCalcForm>();
  QString firstNote, firstPassword, password;
  bool noteHidden = false;
  TCalcPrefForm::RunHook = [&](TCalcPrefForm& f) {
    const QLineEdit* field = f.UpdatesPage->ProxyPassword;
    firstNote = f.UpdatesPage->SecretStoreNote->text();
    firstPassword = field->text();
    for (const QDeadlineTimer deadline(10000); field->text().isEmpty() && !deadline.hasExpired();)
      QTest::qWait(10);
    password = field->text();
    noteHidden = f.UpdatesPage->SecretStoreNote->isHidden();
    return int(QDialog::Rejected);
  };
  form->ClickKey(TKelKey::Options);
  TCalcPrefForm::RunHook = nullptr;
  EXPECT_EQ(firstNote, TKelProxySecret::AskingNote);
  EXPECT_EQ(firstPassword, "");
  EXPECT_EQ(password, "Secret-42");
  EXPECT_TRUE(noteHidden);
  EXPECT_EQ(form->CurrentPrefs().ProxyPassword, "Secret-42");
  form.reset();
  KelUICtrl().SetColours({});
}
