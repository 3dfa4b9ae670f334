// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update check from the main window: the information menu's item, the weekly check after
// the window is shown, nothing of the network at start, and the proxy password an older
// version left in the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/KelTestSources.h"
#include "support/UiTestSupport.h"
#include "ui/platform/KelKitSystem.h"
#include "ui/settings/KelCalcData.h"
#include "ui/update/KelProxySecret.h"
#include "ui/update/UpdateTestServers.h"
#include "ui/update/VersionCheck.h"

using namespace UpdateTest;

namespace {
struct TNotice {
  QString Website, Label;
};

class UpdateWindowTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  std::unique_ptr<TKelCalcForm> form;
  TServer server{Serve("v9.1.0\r\n")};
  std::vector<TNotice> notices;
  std::vector<TMessage> messages;

  void SetUp() override {
    NewDataModule();
    SetMessageHook([this](const QString& t, const QString& m) { messages.push_back({t, m}); });
    TVersionCheckForm::RunHook = [this](TVersionCheckForm& f) {
      notices.push_back({f.WebSiteVersion->text(), f.VersionCheckLbl->text()});
      return int(QDialog::Rejected);
    };
  }
  // As at the start of a run.
  void NewDataModule() {
    TKelConfigSources src = KelTestSources(dir);
    dm.reset();
    dm = std::make_unique<TKelCalcDM>(src);
  }
  void TearDown() override {
    form.reset();
    TVersionCheckForm::RunHook = nullptr;
    SetMessageHook({});
  }

  // A start on a file with these "Properties" lines, fetching from the test server.
  void Start(const QByteArray& properties) {
    QFile file(dm->ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Properties]\r\nInitial=0\r\nBrowser Default=0\r\nUpdate URL=" +
               server.Url().toLatin1() + "\r\n" + properties);
    file.close();
    form = std::make_unique<TKelCalcForm>();
  }

  QAction* UpdatesItem() const {
    return form->Controls().InfoPM->findChild<QAction*>(QStringLiteral("UpdatesItem"));
  }
  QByteArray Key(const char* key) const {
    TKelIniStore ini(dm->ConfigFile());
    ini.Load();
    return ini.ReadString("Properties", key, "<absent>").toUtf8();
  }
};
}  // namespace

TEST_F(UpdateWindowTest, CheckForUpdatesRunsOneCheckAndShowsTheNotice) {
  Start("Update Check=0\r\nLast Update=20000101\r\n");
  TVersionCheckForm::RunHook = [this](TVersionCheckForm& f) {
    notices.push_back({f.WebSiteVersion->text(), f.VersionCheckLbl->text()});
    server.Handler = Serve("v2.2.0\r\n");
    f.CheckBtn->click();  // "Check Website" checks again and refreshes both fields
    notices.push_back({f.WebSiteVersion->text(), f.VersionCheckLbl->text()});
    return int(QDialog::Rejected);
  };
  ASSERT_NE(UpdatesItem(), nullptr);
  EXPECT_EQ(UpdatesItem()->text(), "&Check for Updates");
  UpdatesItem()->trigger();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].Website, "v9.1.0");
  EXPECT_EQ(notices[0].Label, "A newer version is available");
  EXPECT_EQ(notices[1].Website, "v2.2.0");
  EXPECT_EQ(notices[1].Label, "You have the latest version");
  EXPECT_EQ(server.Requests.size(), 2);
  EXPECT_EQ(form->CurrentPrefs().LastUpdate, TodayYMD());
  EXPECT_TRUE(messages.empty());
  form.reset();
  EXPECT_EQ(Key("Last Update").toStdString(), TodayYMD());
  EXPECT_EQ(Key("Update URL"), server.Url().toLatin1());  // written back: it was there
}

TEST_F(UpdateWindowTest, TheWeeklyCheckRunsAfterTheWindowIsShownWithoutWaitingForIt) {
  Start("Update Check=1\r\nLast Update=20000101\r\n");
  // Nothing of the network while the window is made and shown.
  form->show();
  EXPECT_TRUE(dm->findChildren<TKelUpdateCheck*>().isEmpty());
  EXPECT_EQ(TKelUpdateCheck::Transfers(), 0);
  EXPECT_EQ(server.Connections, 0);
  EXPECT_EQ(form->CurrentPrefs().LastUpdate, "20000101");
  // A moment later it runs, the window in use meanwhile, and announces the newer version.
  QTRY_COMPARE_WITH_TIMEOUT(int(notices.size()), 1, 5000);
  EXPECT_EQ(notices[0].Website, "v9.1.0");
  EXPECT_EQ(notices[0].Label, "A newer version is available");
  EXPECT_EQ(server.Requests.size(), 1);
  EXPECT_EQ(form->CurrentPrefs().LastUpdate, TodayYMD());
  QTRY_COMPARE(TKelUpdateCheck::Transfers(), 0);  // gone with the check
  // Once a run.
  QTest::qWait(TKelCalcForm::StartupUpdateCheckDelayMs + 200);
  EXPECT_EQ(server.Requests.size(), 1);
}

TEST_F(UpdateWindowTest, TheWeeklyCheckSaysNothingUnlessANewerVersionIsThere) {
  struct {
    const char* what;
    QByteArray properties;
    QByteArray served;  // empty: the server answers 404
    bool fetched;       // a request reaches the server
  } cases[] = {
      {"the same version", "Update Check=1\r\nLast Update=20000101\r\n", "v2.2.0\r\n", true},
      {"an older version", "Update Check=1\r\nLast Update=20000101\r\n", "v2.1.0\r\n", true},
      {"garbage", "Update Check=1\r\nLast Update=20000101\r\n", "<html>\r\n", true},
      {"a failed fetch", "Update Check=1\r\nLast Update=20000101\r\n", "", true},
      {"checked today",
       "Update Check=1\r\nLast Update=" + QByteArray::fromStdString(TodayYMD()) + "\r\n",
       "v9.1.0\r\n", false},
      {"Update Check off", "Update Check=0\r\nLast Update=20000101\r\n", "v9.1.0\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier check left a newer version in the folder: a failed fetch finds it again,
    // but it says nothing about today.
    QFile earlier(dm->VersionFilePath());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("v9.0.0\r\n");
    earlier.close();
    server.Requests.clear();
    server.Handler = c.served.isEmpty() ? TServer::THandler([](const TRequest&, QTcpSocket& s) {
      Respond(s, "404 Not Found", "");
    })
                                        : Serve(c.served);
    notices.clear();
    Start(c.properties);
    form->StartupUpdateCheck();
    if (c.fetched) {
      // However slow the machine: until the request came and the check is over.
      QTRY_COMPARE_WITH_TIMEOUT(int(server.Requests.size()), 1, 10000);
      QTRY_COMPARE_WITH_TIMEOUT(TKelUpdateCheck::Transfers(), 0, 10000);
    }
    QTest::qWait(300);
    EXPECT_EQ(server.Requests.size(), c.fetched ? 1 : 0);
    EXPECT_TRUE(notices.empty());
    form.reset();
  }
}

// Without a secret store (as in every ui test) the password an older version left scrambled
// in the file is used, and its line stays there as it was, so the next run has it too, until
// a store takes it. A password changed or emptied in the session is never written there.
TEST_F(UpdateWindowTest, APasswordFromAnOlderFileStaysThereUntilAStoreTakesIt) {
  // Written in the one-byte code page, as older versions did: no UTF-8 writer makes these.
  const QByteArray scrambled =
      QByteArray::fromStdString(XorWithKeyText("J\xfcrgen-42", ProxyScrambleKey()));
  const auto fileValue = [this] {
    TKelIniStore ini(dm->ConfigFile());
    ini.Load();
    return ini.RawValue("Properties", "Proxy Password").value_or("<absent>");
  };
  const struct {
    const char* name;
    std::optional<std::string> changedTo;
    QByteArray afterExit;
  } cases[] = {
      {"used as it was", std::nullopt, scrambled},
      {"changed", "n3w", ""},
      {"emptied", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start("Update Check=0\r\nProxy User=me\r\nProxy Password=" + scrambled + "\r\n");
    EXPECT_FALSE(dm->ProxySecret().Asked());  // no store read at start
    EXPECT_EQ(form->CurrentPrefs().ProxyPassword, "J\u00fcrgen-42");
    if (c.changedTo)
      ChangePrefs(*form, [&](TKelCalcSettings& p) { p.ProxyPassword = *c.changedTo; });
    form.reset();
    EXPECT_EQ(fileValue(), c.afterExit);
    EXPECT_EQ(Key("Proxy User"), "me");
    EXPECT_FALSE(dm->SecretStoreAnswered());
    if (!c.changedTo) {
      NewDataModule();  // the next run
      form = std::make_unique<TKelCalcForm>();
      EXPECT_EQ(form->CurrentPrefs().ProxyPassword, "J\u00fcrgen-42");
      form.reset();
      EXPECT_EQ(fileValue(), scrambled);
    }
    NewDataModule();
  }
}

TEST_F(UpdateWindowTest, AVersionFileThatIsAPipeLeavesTheWindowAnswering) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(dm->VersionFilePath()).constData(), 0600), 0);
  server.Handler = [](const TRequest&, QTcpSocket& s) { Respond(s, "404 Not Found", ""); };
  Start("Update Check=1\r\nLast Update=20000101\r\n");
  form->show();
  // The weekly check runs a moment after the start, fails, and looks for an earlier file.
  QTRY_COMPARE_WITH_TIMEOUT(int(server.Requests.size()), 1, 10000);
  QTRY_COMPARE_WITH_TIMEOUT(form->CurrentPrefs().LastUpdate, TodayYMD(), 10000);
  QTRY_COMPARE_WITH_TIMEOUT(TKelUpdateCheck::Transfers(), 0, 10000);
  QTest::keyClicks(form.get(), "12+");
  EXPECT_EQ(form->Controls().ValueDisplay->text().toStdString(), "0000000000000012");
  QTest::keyClick(form.get(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(QFileInfo(dm->VersionFilePath()).exists());
  EXPECT_FALSE(QFileInfo(dm->VersionFilePath()).isFile());  // still the pipe
}
