// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password where no secret store runs (a private session bus with no Secret
// Service on it): kept for the running session only, said so in one line, never written to
// the configuration file, and the store is not asked at all until the password is needed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "support/KelTestSources.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/update/KelProxySecret.h"
#include "ui/update/SecretServiceSession.h"

namespace {
auto* const kSession = static_cast<SecretTest::TSession*>(
    ::testing::AddGlobalTestEnvironment(new SecretTest::TSession(false)));
class SecretStoreFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(kSession->Require()); }
};
}  // namespace

TEST_F(SecretStoreFallbackTest, WithoutAStoreThePasswordLastsThisSession) {
  QTemporaryDir dir;
  TKelConfigSources src = KelTestSources(dir);
  {
    TKelCalcDM dm(src);
    TKelCalcSettings prefs;
    dm.RegCtrl().Load();
    ReadKelSettings(dm.RegCtrl(), prefs);
    EXPECT_FALSE(dm.ProxySecret().Asked());  // nothing of the store at start

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(dm.SecretStoreAnswered());
    EXPECT_LT(clock.elapsed(), dm.SecretWaitMs);  // an absent store answers at once
    EXPECT_EQ(dm.SecretStoreNote().toStdString(),
              "No secret store answers: the proxy password is kept for this session only.");

    dm.SetProxyPassword(QStringLiteral("Secret-42"));
    EXPECT_TRUE(dm.ProxySecret().WaitForWrites(10000));
    EXPECT_FALSE(dm.SecretStoreAnswered());
    EXPECT_EQ(dm.ProxyPassword().toStdString(), "Secret-42");

    prefs.ProxyPassword = "Secret-42";
    WriteKelSettings(dm.RegCtrl(), prefs);
    ASSERT_TRUE(dm.RegCtrl().Save());
  }
  QFile file(dir.path() + "/KelVextalPro/user1.cfg");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.contains("\r\nProxy Password=\r\n"));
  EXPECT_FALSE(bytes.contains("Secret-42"));

  // The next run has no password.
  TKelCalcDM next(src);
  EXPECT_EQ(next.ProxyPassword().toStdString(), "");
}
