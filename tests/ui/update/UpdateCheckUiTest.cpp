// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update check against real servers on 127.0.0.1: the website version text, the
// version file in the configuration folder and "Last Update" after each kind of answer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "support/KelTestSources.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/update/UpdateTestServers.h"

using namespace UpdateTest;

namespace {
class UpdateCheckTest : public ::testing::Test {
 public:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  TKelCalcSettings prefs;
  // Held by pointer so that a reference from Start stays good when the vector grows; redirect
  // handlers keep such references to a second server.
  std::vector<std::unique_ptr<TServer>> servers;

  void SetUp() override {
    TrustTestCertificate();
    TKelConfigSources src = KelTestSources(dir);
    dm = std::make_unique<TKelCalcDM>(src);
    dm->UpdateTimeLimitMs = 5000;
    prefs.LastUpdate = "20000101";
    prefs.BrowserDefault = false;  // straight to the servers, whatever this machine's proxy
  }

  // Servers are numbered in the order they are started, which a case's Also may rely on.
  TServer& Start(TServer::THandler handler, bool tls = false) {
    servers.push_back(std::make_unique<TServer>(std::move(handler), tls));
    return *servers.back();
  }

  // Blocks until the check ends, yet events are handled meanwhile: a timer set before the call
  // fires during it. The tests that press Cancel or answer late depend on this.
  TKelUpdateOutcome Check(const QString& url) {
    prefs.UpdateURL = url.toStdString();
    return dm->CheckForUpdates(prefs);
  }

  // A missing file reads as "<no file>", which keeps it apart from an empty one.
  QByteArray File() const { return ReadAll(dm->VersionFilePath()); }
};

// Filled by position, so a case that needs Also must write out the time limit before it, even when
// that is the usual 5000.
struct TServerCase {
  const char* Name;
  // Without a value the check starts with no version file at all, so a failure must leave none
  // behind.
  std::optional<QByteArray> Earlier;  // served first by a check that succeeds
  // Starts what the check talks to and gives the address to fetch.
  std::function<QString(UpdateCheckTest&)> Serve;
  TKelUpdateResult Result;
  QString WebSiteVersion;
  QByteArray File;  // the version file afterwards
  int TimeLimitMs = 5000;
  std::function<void(UpdateCheckTest&)> Also = {};
};

// Must stay above kServerCases: objects in one file are initialised from top to bottom, and the
// table copies this one.
const QByteArray kEarlier = "v2.1.0\r\n";

// Redirects from "/hop/<n>" on `from` to "/hop/<n - 1>" on `next`; "/hop/0" is the file.
void RedirectChain(TServer& from, TServer& next, const QByteArray& body) {
  // `next` is captured by reference and must outlive the requests; it may be the same server as
  // `from`. The body is copied.
  from.Handler = [&next, body](const TRequest& r, QTcpSocket& s) {
    // For "/hop/5" the text after the last slash gives 5, so the client meets five redirects (to
    // 4, 3, 2, 1 and 0) before the file. Text that is no number gives 0 and is answered with the
    // file at once.
    const int left = r.Target.mid(r.Target.lastIndexOf('/') + 1).toInt();
    if (left <= 0) return Respond(s, "200 OK", body);
    Respond(s, "302 Found", {},
            "Location: " + next.Url(QStringLiteral("/hop/%1").arg(left - 1)).toLatin1() + "\r\n");
  };
}

// After any result but Fetched, the version text and the file are those of the earlier success, or
// empty and absent if there was none. After a fetch the file keeps the answer byte for byte, while
// the version is its first line without the blanks: "  v2.3.0 \t" gives "v2.3.0".
const TServerCase kServerCases[] = {
    {"BlanksAroundTheVersion", std::nullopt,
     [](UpdateCheckTest& t) { return t.Start(Serve("  v2.3.0 \t\r\nRelease notes\r\n")).Url(); },
     TKelUpdateResult::Fetched, "v2.3.0", "  v2.3.0 \t\r\nRelease notes\r\n"},
    {"EmptyFile", kEarlier, [](UpdateCheckTest& t) { return t.Start(Serve("")).Url(); },
     TKelUpdateResult::Fetched, "", ""},
    {"RefusedConnection", std::nullopt,
     [](UpdateCheckTest&) {
       return QStringLiteral("http://127.0.0.1:%1/kelvextalprover.txt").arg(ClosedPort());
     },
     TKelUpdateResult::Failed, "", "<no file>"},
    {"StallsPastTheLimit", kEarlier,
     [](UpdateCheckTest& t) { return t.Start([](const TRequest&, QTcpSocket&) {}).Url(); },
     TKelUpdateResult::TimedOut, "v2.1.0", kEarlier, 300},
    {"StallsMidBody", kEarlier,
     [](UpdateCheckTest& t) {
       // Promises 100 bytes, sends 4 and keeps the connection open, so the time limit has to end
       // the wait. The partial "v9.9" must not show up as a version.
       return t
           .Start([](const TRequest&, QTcpSocket& s) {
             s.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nv9.9");
           })
           .Url();
     },
     TKelUpdateResult::TimedOut, "v2.1.0", kEarlier, 300},
    {"TenMegabyteBody", kEarlier,
     [](UpdateCheckTest& t) {
       QByteArray body = "v9.9.9\n";
       // Padded to exactly 10 MiB, the 7 bytes of the first line included. That line is a good
       // version, so a check that kept the start of an oversized body would show v9.9.9.
       body.append(10 * 1024 * 1024 - body.size(), 'x');
       return t.Start(Serve(body)).Url();
     },
     TKelUpdateResult::TooLarge, "v2.1.0", kEarlier},
    {"RedirectFromHttpsToHttp", kEarlier,
     [](UpdateCheckTest& t) {
       // Started first, so it is servers[0], whose connection count Also expects to be 0: the
       // redirect is refused before anything is sent in the clear.
       TServer& plain = t.Start(Serve("v9.9.9\r\n"));
       return t
           .Start(
               [&plain](const TRequest&, QTcpSocket& s) {
                 Respond(s, "302 Found", {}, "Location: " + plain.Url().toLatin1() + "\r\n");
               },
               true)
           .Url();
     },
     TKelUpdateResult::Failed, "v2.1.0", kEarlier, 5000,
     [](UpdateCheckTest& t) { EXPECT_EQ(t.servers[0]->Connections, 0); }},
    {"NotFoundAfterAnEarlierSuccess", "v2.3.0\r\n",
     [](UpdateCheckTest& t) {
       return t
           .Start([](const TRequest&, QTcpSocket& s) {
             Respond(s, "404 Not Found", "<html><body>Not Found</body></html>");
           })
           .Url();
     },
     TKelUpdateResult::Failed, "v2.3.0", "v2.3.0\r\n"},
    // Version servers that misbehave.
    {"GarbageReply", kEarlier,
     [](UpdateCheckTest& t) {
       return t
           .Start([](const TRequest&, QTcpSocket& s) {
             // The length is given because the first byte is zero, where a plain C string would
             // end.
             s.write(QByteArray("\x00\xff\xfe", 3) + " not http at all\r\n\r\nv9.9.9\r\n");
             s.disconnectFromHost();
           })
           .Url();
     },
     TKelUpdateResult::Failed, "v2.1.0", kEarlier},
    {"ClosesEarly", kEarlier,
     [](UpdateCheckTest& t) {
       return t
           .Start([](const TRequest&, QTcpSocket& s) {
             // The same 4 of 100 bytes as in StallsMidBody, but here the connection closes, so the
             // check fails at once instead of timing out.
             s.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nv9.9");
             s.disconnectFromHost();
           })
           .Url();
     },
     TKelUpdateResult::Failed, "v2.1.0", kEarlier},
    {"ClosesWithoutAnswer", kEarlier,
     [](UpdateCheckTest& t) {
       return t.Start([](const TRequest&, QTcpSocket& s) { s.disconnectFromHost(); }).Url();
     },
     TKelUpdateResult::Failed, "v2.1.0", kEarlier},
    // Redirects: five are followed, never a sixth, never from https down to http.
    {"FiveRedirects", kEarlier,
     [](UpdateCheckTest& t) {
       // Started without a handler, because the redirects need the server's own address;
       // RedirectChain sets it before the first request.
       TServer& s = t.Start({});
       RedirectChain(s, s, "v2.4.0\r\n");
       return s.Url("/hop/5");
     },
     TKelUpdateResult::Fetched, "v2.4.0", "v2.4.0\r\n"},
    {"SixRedirects", kEarlier,
     [](UpdateCheckTest& t) {
       TServer& s = t.Start({});
       RedirectChain(s, s, "v2.4.0\r\n");
       // One redirect more than is followed: the sixth would lead to "/hop/0", where a good
       // version waits.
       return s.Url("/hop/6");
     },
     TKelUpdateResult::Failed, "v2.1.0", kEarlier},
    {"RedirectFromHttpToHttps", kEarlier,
     [](UpdateCheckTest& t) {
       // Speaks TLS with the test certificate, which SetUp has made trusted; without that the
       // fetch would fail for another reason.
       TServer& secure = t.Start(Serve("v2.5.0\r\n"), true);
       return t
           .Start([&secure](const TRequest&, QTcpSocket& s) {
             Respond(s, "301 Moved Permanently", {},
                     "Location: " + secure.Url().toLatin1() + "\r\n");
           })
           .Url();
     },
     TKelUpdateResult::Fetched, "v2.5.0", "v2.5.0\r\n"},
    {"RedirectToAFile", kEarlier,
     [](UpdateCheckTest& t) {
       return t
           .Start([](const TRequest&, QTcpSocket& s) {
             Respond(s, "302 Found", {}, "Location: file:///etc/hostname\r\n");
           })
           .Url();
     },
     TKelUpdateResult::Failed, "v2.1.0", kEarlier},
    // Only web addresses are fetched: a file address is not copied in.
    {"FileAddress", kEarlier,
     [](UpdateCheckTest&) { return QStringLiteral("file:///etc/hostname"); },
     TKelUpdateResult::Failed, "v2.1.0", kEarlier},
};

// GoogleTest finds this through the type's namespace and prints the name in place of the object's
// raw bytes.
void PrintTo(const TServerCase& c, std::ostream* os) {
  *os << c.Name;
}

class UpdateServerTest : public UpdateCheckTest,
                         public ::testing::WithParamInterface<TServerCase> {};
}  // namespace

TEST_P(UpdateServerTest, Checks) {
  const TServerCase& c = GetParam();
  if (c.Earlier) {
    ASSERT_TRUE(Check(Start(Serve(*c.Earlier)).Url()).Fetched());
    ASSERT_EQ(File(), *c.Earlier);
    // The servers of the case are then numbered from 0, and the earlier one can no longer answer.
    servers.clear();
  }
  const QString url = c.Serve(*this);
  // Set only now, so that a limit of 300 ms does not apply to the earlier check as well.
  dm->UpdateTimeLimitMs = c.TimeLimitMs;
  // The earlier check has already put today's date here; set back, it shows what this check does.
  prefs.LastUpdate = "20000101";
  const TKelUpdateOutcome outcome = Check(url);
  // Compared by name, so that a failure prints words.
  EXPECT_STREQ(ResultName(outcome.Result), ResultName(c.Result));
  EXPECT_EQ(outcome.WebSiteVersion.toStdString(), c.WebSiteVersion.toStdString());
  EXPECT_EQ(dm->WebSiteVersion(), outcome.WebSiteVersion);
  EXPECT_EQ(File(), c.File);
  // A check that fails, times out or is refused counts as made today too.
  EXPECT_EQ(prefs.LastUpdate, TodayYMD());
  // Nothing but the version file is left in the folder, temporary files included.
  const QStringList left = QDir(dm->ConfigFolder()).entryList(QDir::Files | QDir::Hidden);
  // None is right as well: a refused connection with no earlier success leaves the folder without
  // a file.
  EXPECT_LE(left.size(), 1) << left.join(' ').toStdString();
  if (c.Also) c.Also(*this);
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Server, UpdateServerTest, ::testing::ValuesIn(kServerCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UpdateCheckTest, TheRequestAsksForAFreshCopy) {
  TServer& server = Start(Serve("v2.3.0\r\n"));
  ASSERT_TRUE(Check(server.Url()).Fetched());
  // Ends the test here if there was no request, since the next line reads the first one.
  ASSERT_EQ(server.Requests.size(), 1);
  const TRequest& r = server.Requests[0];
  EXPECT_EQ(r.Method, "GET");
  EXPECT_EQ(r.Target, "/kelvextalprover.txt");
  EXPECT_EQ(r.Headers.value("referer"), "KelCalc Pro Update");
  EXPECT_EQ(r.Headers.value("user-agent"), "Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)");
  EXPECT_EQ(r.Headers.value("cache-control"), "no-cache");
  EXPECT_EQ(r.Headers.value("pragma"), "no-cache");
}

TEST_F(UpdateCheckTest, CancelCountsAsFailedAndKeepsTheEarlierFile) {
  ASSERT_TRUE(Check(Start(Serve(kEarlier)).Url()).Fetched());
  TServer& stall = Start([](const TRequest&, QTcpSocket&) {});
  // The person at the progress dialog: its Cancel button, Esc, or its close box.
  const std::function<void(QProgressDialog&)> ways[] = {
      [](QProgressDialog& p) { p.findChild<QPushButton*>()->click(); },
      [](QProgressDialog& p) { QTest::keyClick(&p, Qt::Key_Escape); },
      [](QProgressDialog& p) { p.close(); },
  };
  for (const auto& cancel : ways) {
    bool shown = false, modal = false;
    QString text, button;
    // Set before the check, which blocks, and fired while it waits. If no dialog is up by then,
    // nothing is cancelled and the check runs into its 5000 ms limit, which fails the expectations
    // below.
    QTimer::singleShot(100, [&] {
      auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      if (!progress) return;
      shown = progress->isVisible();
      modal = progress->windowModality() == Qt::ApplicationModal;
      text = progress->labelText();
      button = progress->findChild<QPushButton*>()->text();
      // Last, because the dialog may be gone once it is cancelled.
      cancel(*progress);
    });
    prefs.LastUpdate = "20000101";
    const TKelUpdateOutcome outcome = Check(stall.Url());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(modal);
    EXPECT_EQ(text.toStdString(), "Checking the website for a newer version ...");
    EXPECT_EQ(button.toStdString(), "Cancel");
    EXPECT_STREQ(ResultName(outcome.Result), "Cancelled");
    EXPECT_EQ(outcome.WebSiteVersion.toStdString(), "v2.1.0");
    EXPECT_EQ(File(), kEarlier);
    EXPECT_EQ(prefs.LastUpdate, TodayYMD());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST_F(UpdateCheckTest, InTheBackgroundNothingWaitsAndOneCheckServesBoth) {
  std::vector<QTcpSocket*> waiting;
  // The sockets are kept unanswered, which holds the background check open until the test replies.
  TServer& server = Start([&](const TRequest&, QTcpSocket& s) { waiting.push_back(&s); });
  prefs.UpdateURL = server.Url().toStdString();
  std::optional<TKelUpdateOutcome> background;
  dm->CheckForUpdatesInBackground(prefs, nullptr,
                                  [&](const TKelUpdateOutcome& o) { background = o; });
  EXPECT_FALSE(background.has_value());
  EXPECT_EQ(prefs.LastUpdate, TodayYMD());  // the date of the check is kept at once
  // Waits for the request to arrive, so that waiting[0] exists when the timer below uses it.
  QTRY_COMPARE(int(waiting.size()), 1);
  // Asked again while it runs, the check in the background is waited for, not doubled.
  QTimer::singleShot(50, [&] { Respond(*waiting[0], "200 OK", "v2.6.0\r\n"); });
  const TKelUpdateOutcome outcome = dm->CheckForUpdates(prefs);
  EXPECT_TRUE(outcome.Fetched());
  EXPECT_EQ(outcome.WebSiteVersion.toStdString(), "v2.6.0");
  // The background callback may come after the blocking call has returned, so it is given time.
  QTRY_VERIFY(background.has_value());
  EXPECT_EQ(background->WebSiteVersion.toStdString(), "v2.6.0");
  EXPECT_EQ(server.Requests.size(), 1);
}

// The version file is the program's own: a link there (to another file of the user's) is
// replaced by a regular file and never written or read through; a pipe there is neither read
// nor replaced, and nobody waits for a writer.
TEST_F(UpdateCheckTest, TheVersionFileIsTheProgramsOwn) {
  QTemporaryDir home;
  const QString bashrc = home.filePath(".bashrc");
  const QByteArray rc = "alias ls='ls --color'\n";
  // lstat looks at the link itself, where stat would follow it and report the target as a file.
  const auto kindOf = [](const QString& path) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "nothing";
    return S_ISLNK(st.st_mode) ? "link" : S_ISFIFO(st.st_mode) ? "pipe" : "file";
  };
  struct {
    const char* what;
    bool link;    // else a pipe
    bool served;  // else 404
    const char* result;
    const char* website;
    const char* kindAfter;
  } cases[] = {
      {"a link, then a fetch", true, true, "Fetched", "v2.8.0", "file"},
      {"a link, then a failed fetch", true, false, "Failed", "", "link"},
      {"a pipe, then a fetch", false, true, "Failed", "", "pipe"},
      {"a pipe, then a failed fetch", false, false, "Failed", "", "pipe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dm->VersionFilePath();
    // Removes the link or pipe of the round before, not what a link points to.
    QFile::remove(path);
    QFile target(bashrc);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write(rc);
    target.close();
    if (c.link)
      ASSERT_TRUE(QFile::link(bashrc, path));
    else
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The lambda is wrapped so that both arms of the choice have one type.
    TServer& server = Start(c.served ? Serve("v2.8.0\r\n")
                                     : TServer::THandler([](const TRequest&, QTcpSocket& s) {
                                         Respond(s, "404 Not Found", "");
                                       }));
    const TKelUpdateOutcome outcome = Check(server.Url());
    EXPECT_STREQ(ResultName(outcome.Result), c.result);
    EXPECT_EQ(outcome.WebSiteVersion.toStdString(), c.website);
    EXPECT_STREQ(kindOf(path), c.kindAfter);
    // Read only when it is a regular file: opening a pipe to read would block until a writer came.
    if (QStringLiteral("file") == QLatin1String(c.kindAfter)) {
      EXPECT_EQ(File(), "v2.8.0\r\n");
    }
    EXPECT_EQ(ReadAll(bashrc), rc);
    // Nor may a temporary file be left beside the link's target.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{".bashrc"});
    // QDir::System is needed for the pipe, which Qt leaves out of a listing otherwise.
    EXPECT_EQ(QDir(dm->ConfigFolder())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{VersionFileName});
  }
}
