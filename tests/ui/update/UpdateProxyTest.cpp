// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update check through a real HTTP proxy on 127.0.0.1 that demands credentials: which
// settings send the request through it, and with what. Without a display the check runs
// without its progress dialog.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "support/KelTestSources.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/update/KelProxySecret.h"
#include "ui/update/UpdateTestServers.h"

using namespace UpdateTest;

namespace {
// The machine's own proxy settings must not decide these tests.
void ClearProxyEnvironment() {
  for (const char* name : {"http_proxy", "https_proxy", "no_proxy", "all_proxy", "HTTP_PROXY",
                           "HTTPS_PROXY", "NO_PROXY", "ALL_PROXY"})
    qunsetenv(name);
}

class UpdateProxyTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  TKelCalcSettings prefs;
  TServer origin{Serve("v2.7.0\r\n")};
  TProxy proxy{"proxy user", "pa:ss word"};

  void SetUp() override {
    ClearProxyEnvironment();
    TKelConfigSources src = KelTestSources(dir);
    dm = std::make_unique<TKelCalcDM>(src);
    dm->UpdateTimeLimitMs = 5000;
    prefs.UpdateURL = origin.Url().toStdString();
    prefs.ProxyName = "127.0.0.1";
    prefs.ProxyPort = proxy.Port();
    prefs.ProxyUser = "proxy user";
    // No secret store runs in the tests: the password is kept for this session.
    dm->SetProxyPassword(QStringLiteral("pa:ss word"));
  }
  void TearDown() override { ClearProxyEnvironment(); }
};
}  // namespace

TEST_F(UpdateProxyTest, UseProxyPassesThroughItWithUserAndPassword) {
  prefs.BrowserDefault = false;
  prefs.UseProxy = true;
  const TKelUpdateOutcome outcome = dm->CheckForUpdates(prefs);
  EXPECT_STREQ(ResultName(outcome.Result), "Fetched");
  EXPECT_EQ(outcome.WebSiteVersion.toStdString(), "v2.7.0");
  EXPECT_EQ(proxy.Passed, 1);
  ASSERT_EQ(origin.Requests.size(), 1);
  ASSERT_FALSE(proxy.Requests.isEmpty());
  EXPECT_EQ(proxy.Requests.last().Target, origin.Url().toLatin1());  // asked as a proxy is
  EXPECT_EQ(proxy.Requests.last().Headers.value("referer"), "KelCalc Pro Update");
  EXPECT_EQ(prefs.LastUpdate, TodayYMD());
}

TEST_F(UpdateProxyTest, AWrongPasswordFails) {
  prefs.BrowserDefault = false;
  prefs.UseProxy = true;
  dm->SetProxyPassword("wrong");
  const TKelUpdateOutcome outcome = dm->CheckForUpdates(prefs);
  EXPECT_FALSE(outcome.Fetched());
  EXPECT_EQ(outcome.WebSiteVersion.toStdString(), "");
  EXPECT_GE(proxy.Refused, 1);
  EXPECT_EQ(proxy.Passed, 0);
  EXPECT_EQ(origin.Connections, 0);
  EXPECT_EQ(prefs.LastUpdate, TodayYMD());
}

TEST_F(UpdateProxyTest, WhichSettingsUseTheProxy) {
  // The system's proxy settings never apply to this machine's own addresses: the address
  // fetched through it is a name only the proxy knows.
  proxy.RoutePort = origin.Port();
  // Were the explicit proxy used, the check would fail on a port nothing listens on.
  prefs.ProxyPort = ClosedPort();
  const QString elsewhere =
      QStringLiteral("http://updates.kelvextal.invalid:%1/kelvextalprover.txt").arg(origin.Port());
  const char* systemProxy = "http://proxy%20user:pa%3Ass%20word@127.0.0.1:%1";
  struct {
    const char* what;
    bool browserDefault, useProxy;
    const char* httpProxy;  // the system's proxy setting
    bool elsewhere;         // fetch from the name only the proxy knows
    bool throughProxy;
  } cases[] = {
      // The system's settings apply; the explicit proxy is not used.
      {"Browser Default and UseProxy", true, true, nullptr, false, false},
      {"Browser Default only", true, false, nullptr, false, false},
      // The system's proxy, with the credentials it names.
      {"Browser Default, with a system proxy", true, false, systemProxy, true, true},
      {"Browser Default and UseProxy, with a system proxy", true, true, systemProxy, true, true},
      // A direct connection, whatever the system says: the name is not found.
      {"neither, with a system proxy", false, false, systemProxy, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearProxyEnvironment();
    if (c.httpProxy)
      qputenv("http_proxy", QString::fromLatin1(c.httpProxy).arg(proxy.Port()).toLatin1());
    prefs.BrowserDefault = c.browserDefault;
    prefs.UseProxy = c.useProxy;
    prefs.UpdateURL = (c.elsewhere ? elsewhere : origin.Url()).toStdString();
    const int passedBefore = proxy.Passed, seenBefore = int(proxy.Requests.size());
    const int originBefore = int(origin.Requests.size());
    const TKelUpdateOutcome outcome = dm->CheckForUpdates(prefs);
    const bool reachable = !c.elsewhere || c.throughProxy;
    EXPECT_EQ(outcome.Fetched(), reachable);
    EXPECT_EQ(outcome.WebSiteVersion.toStdString(), reachable ? "v2.7.0" : "");
    EXPECT_EQ(int(origin.Requests.size()), originBefore + (reachable ? 1 : 0));
    if (c.throughProxy)
      EXPECT_EQ(proxy.Passed, passedBefore + 1);
    else
      EXPECT_EQ(int(proxy.Requests.size()), seenBefore);
    QFile::remove(dm->VersionFilePath());
  }
}

TEST_F(UpdateProxyTest, AProxyWithoutANameOrPortIsNotSkipped) {
  prefs.BrowserDefault = false;
  prefs.UseProxy = true;
  for (auto [name, port] :
       {std::pair{"", 8080}, std::pair{"127.0.0.1", 0}, std::pair{"127.0.0.1", 70000}}) {
    prefs.ProxyName = name;
    prefs.ProxyPort = port;
    EXPECT_STREQ(ResultName(dm->CheckForUpdates(prefs).Result), "Failed");
  }
  EXPECT_EQ(origin.Connections, 0);  // not reached around the proxy the user asked for
}

TEST_F(UpdateProxyTest, NoStoreKeepsThePasswordForTheSessionOnly) {
  EXPECT_EQ(dm->ProxyPassword().toStdString(), "pa:ss word");
  EXPECT_FALSE(dm->SecretStoreAnswered());
  EXPECT_EQ(dm->SecretStoreNote().toStdString(),
            "No secret store answers: the proxy password is kept for this session only.");
}
