// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password in a real Secret Service (gnome-keyring-daemon in a private session
// this test starts): kept there under "KelVextal Pro" / "Proxy Password", read back by a
// later run, removed when emptied, and moved there from a file of an older version, which
// never holds it afterwards.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "support/KelTestSources.h"
#include "ui/platform/KelKitSystem.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/update/KelProxySecret.h"
#include "ui/update/SecretServiceSession.h"

namespace {
auto* const kSession = static_cast<SecretTest::TSession*>(
    ::testing::AddGlobalTestEnvironment(new SecretTest::TSession(true)));

// What a later run finds in the store.
QString StoredPassword(bool* answered = nullptr) {
  TKelProxySecret later;
  EXPECT_TRUE(later.WaitForAnswer(10000));
  if (answered) *answered = later.StoreAnswered();
  return later.Password();
}

// The store's items of this program, as the Secret Service lists them.
QByteArray ItemsFound() {
  return kSession->Call("org.freedesktop.secrets", "/org/freedesktop/secrets",
                        "org.freedesktop.Secret.Service.SearchItems",
                        {"dict:string:string:user,Proxy Password,server,KelVextal Pro"});
}
class SecretStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(kSession->Require()); }
};
}  // namespace

TEST_F(SecretStoreTest, ThePasswordIsKeptForTheNextRun) {
  TKelProxySecret secret;
  ASSERT_TRUE(secret.WaitForAnswer(10000));
  EXPECT_TRUE(secret.StoreAnswered());
  EXPECT_EQ(secret.StoreNote(), QString());
  EXPECT_EQ(secret.Password(), QString());  // nothing stored yet
  EXPECT_FALSE(ItemsFound().contains("/collection/login/"));

  secret.SetPassword(QStringLiteral("pa:ss wörd"));
  ASSERT_TRUE(secret.WaitForWrites(10000));
  EXPECT_TRUE(secret.StoreAnswered());
  bool answered = false;
  EXPECT_EQ(StoredPassword(&answered).toStdString(), "pa:ss wörd");
  EXPECT_TRUE(answered);
  EXPECT_TRUE(ItemsFound().contains("/collection/login/"));

  secret.SetPassword(QStringLiteral("another"));
  ASSERT_TRUE(secret.WaitForWrites(10000));
  EXPECT_EQ(StoredPassword().toStdString(), "another");

  // Emptied: removed from the store.
  secret.SetPassword(QString());
  ASSERT_TRUE(secret.WaitForWrites(10000));
  EXPECT_TRUE(secret.StoreAnswered());
  EXPECT_EQ(StoredPassword().toStdString(), "");
  EXPECT_FALSE(ItemsFound().contains("/collection/login/"));
}

TEST_F(SecretStoreTest, AScrambledPasswordMovesFromTheFileIntoTheStore) {
  QTemporaryDir dir;
  TKelConfigSources src = KelTestSources(dir);
  const QByteArray scrambled =
      QByteArray::fromStdString(XorWithKeyText("Secret-42", ProxyScrambleKey()));
  {
    TKelCalcDM dm(src);
    QFile file(dm.ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Properties]\r\nProxy User=me\r\nProxy Password=" + scrambled + "\r\n");
    file.close();

    // A start: the file is read and the password handed to the store, as applying the
    // settings does; an exit: the password taken from its keeper, the file written back.
    TKelCalcSettings prefs;
    ASSERT_TRUE(dm.RegCtrl().Load());
    ReadKelSettings(dm.RegCtrl(), prefs);
    ASSERT_EQ(prefs.ProxyPassword, "Secret-42");
    dm.SetProxyPassword(QString::fromStdString(prefs.ProxyPassword));
    EXPECT_EQ(dm.ProxyPassword().toStdString(), "Secret-42");
    // Once the store holds it, the file's copy goes.
    ASSERT_TRUE(dm.ProxySecret().WaitForWrites(10000));
    TakeProxyPassword(prefs, dm.ProxySecret());
    EXPECT_EQ(prefs.FileProxyPassword, "");
    WriteKelSettings(dm.RegCtrl(), prefs);
    ASSERT_TRUE(dm.RegCtrl().Save());
    // The data module waits for the store on its way out.
  }
  QFile file(dir.path() + "/KelVextalPro/user1.cfg");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.contains("\r\nProxy Password=\r\n"));
  EXPECT_FALSE(bytes.contains(scrambled));
  EXPECT_FALSE(bytes.contains("Secret-42"));

  // The next run finds it in the store, and the Updates tab has nothing to say.
  TKelCalcDM next(src);
  EXPECT_EQ(next.ProxyPassword().toStdString(), "Secret-42");
  EXPECT_TRUE(next.SecretStoreAnswered());
  EXPECT_EQ(next.SecretStoreNote(), QString());
}
