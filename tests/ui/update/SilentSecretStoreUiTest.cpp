// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A secret store that never answers (it owns the store's name on a private session bus and
// reads nothing): the options dialog opens at once, says that the store is being asked and
// learns the store's state when an answer comes (here the bus's, once the store goes); a
// password typed meanwhile is kept; and the end of the program waits at most two seconds for
// a password on its way to the store, which keeps an older file's password where it was.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/UiTestSupport.h"
#include "ui/options/CalcPref.h"
#include "ui/options/CalcPrefPages.h"
#include "ui/platform/KelKitSystem.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/settings/KelIniStore.h"
#include "ui/update/KelProxySecret.h"
#include "ui/update/SecretServiceSession.h"
#include "ui/widgets/KelKitUICtrl.h"

namespace {
auto* const kSession = static_cast<SecretTest::TSession*>(
    ::testing::AddGlobalTestEnvironment(new SecretTest::TSession(SecretTest::TStore::Silent)));

constexpr qint64 kMostAWaitMayTakeMs = 2000;

class SilentSecretStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  std::unique_ptr<TKelCalcForm> form;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(kSession->Require());
    TKelConfigSources src;
    src.ProgramFolder = src.AppDataFolder = dir.path();
    src.LoginName = "user1";
    dm = std::make_unique<TKelCalcDM>(src);
  }
  void TearDown() override {
    TCalcPrefForm::RunHook = nullptr;
    form.reset();
    dm.reset();
    KelUICtrl().SetColours({});
  }
  // A start on a file with these "Properties" lines, the proxy's fields in use.
  void Start(const QByteArray& properties) {
    QFile file(dm->ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Properties]\r\nBrowser Default=0\r\nUseProxy=1\r\nProxy User=me\r\n" + properties);
    file.close();
    form = std::make_unique<TKelCalcForm>();
  }
  static QByteArray FileValue(const QString& file, const char* key) {
    TKelIniStore ini(file);
    ini.Load();
    return ini.RawValue("Properties", key).value_or("<absent>");
  }
};

// Waits (events running) until the line shows `text`, ten seconds at most.
bool NoteBecomes(const QLabel* note, const QString& text) {
  for (const QDeadlineTimer deadline(10000); note->text() != text && !deadline.hasExpired();)
    QTest::qWait(10);
  return note->text() == text;
}

// What a loaded machine may add to a bound of the program's own; the faults these tests catch
// took 15 seconds.
constexpr qint64 kLoadMarginMs = 2500;

}  // namespace

TEST_F(SilentSecretStoreTest, TheOptionsOpenAtOnceAndLearnTheStoresStateWhenItAnswers) {
  Start("");
  form->show();
  QElapsedTimer clock;
  qint64 openedAfter = -1;
  bool answeredAtOpening = true, learned = false;
  QString note, password;
  TCalcPrefForm::RunHook = [&](TCalcPrefForm& f) {
    openedAfter = clock.elapsed();
    answeredAtOpening = dm->ProxySecret().ReadDone();
    note = f.UpdatesPage->SecretStoreNote->text();
    QTest::keyClicks(f.UpdatesPage->ProxyPassword, "typed-1");  // before any answer
    kSession->EndSilentStore();
    learned = NoteBecomes(f.UpdatesPage->SecretStoreNote, TKelProxySecret::NoStoreNote);
    password = f.UpdatesPage->ProxyPassword->text();
    return int(QDialog::Accepted);
  };
  clock.start();
  form->ClickKey(TKelKey::Options);
  EXPECT_LT(openedAfter, kMostAWaitMayTakeMs + kLoadMarginMs) << "the dialog waited for the store";
  EXPECT_FALSE(answeredAtOpening);
  EXPECT_EQ(note, TKelProxySecret::AskingNote);
  EXPECT_TRUE(learned) << "the Updates tab did not learn that no store answers";
  EXPECT_EQ(password, "typed-1") << "the answer took what the user typed";
  EXPECT_EQ(form->CurrentPrefs().ProxyPassword, "typed-1");

  // The window takes keys at once, and the end waits for nothing of the store's.
  QTest::keyClicks(form.get(), "12+");
  EXPECT_EQ(form->Engine().GetDisplayValue(), 0x12);
  clock.restart();
  form.reset();
  dm.reset();
  EXPECT_LT(clock.elapsed(), kMostAWaitMayTakeMs + kLoadMarginMs);
}

// An older version's scrambled password: handed to the store at start, which never takes it.
// The end waits two seconds at most, and the password stays in the file for the next run.
TEST_F(SilentSecretStoreTest, TheEndWaitsAtMostTwoSecondsForAPasswordOnItsWay) {
  const QByteArray scrambled =
      QByteArray::fromStdString(XorWithKeyText("old-42", ProxyScrambleKey()));
  Start("Proxy Password=" + scrambled + "\r\n");
  EXPECT_EQ(form->CurrentPrefs().ProxyPassword, "old-42");
  const QString file = dm->ConfigFile();
  QElapsedTimer clock;
  clock.start();
  form.reset();
  dm.reset();
  EXPECT_LT(clock.elapsed(), kMostAWaitMayTakeMs + kLoadMarginMs) << "the end waited for the store";
  EXPECT_EQ(FileValue(file, "Proxy Password"), scrambled);
}
