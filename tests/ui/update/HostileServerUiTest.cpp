// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update check against a server on 127.0.0.1 that sends what no well-behaved server
// sends, without end: header lines, one header line, a status line, a chunked body, trailers,
// or one byte at a time. Each check ends (at a cap, at Cancel or at the time limit), its
// connection is closed, its thread is gone, and the process's peak memory stays near where it
// was (VmHWM of /proc/self/status, its peak reset just before the check).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>
#include <memory>

#include "support/KelTestSources.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/update/UpdateTestServers.h"

using namespace UpdateTest;

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// A field of /proc/self/status in KiB.
qint64 StatusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLongLong();
  return -1;
}

// From now on VmHWM counts from the present resident size.
bool ResetPeak() {
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Sends the pieces `Next` makes of what went out on the connection so far, as fast as the
// client reads them and never more than 256 KiB ahead of it, until the client closes or
// 1 GiB went out.
struct TFlood {
  std::function<QByteArray(qint64 sent)> Next;
  qint64 Sent = 0;
  int Closed = 0;

  TServer::THandler Handler() {
    return [this](const TRequest&, QTcpSocket& s) {
      QTcpSocket* socket = &s;
      QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++Closed; });
      auto sent = std::make_shared<qint64>(0);  // on this connection
      auto pump = [this, socket, sent] {
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 256 * 1024 && *sent < (qint64(1) << 30)) {
          const QByteArray piece = Next(*sent);
          socket->write(piece);
          *sent += piece.size();
          Sent += piece.size();
        }
      };
      QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
      pump();
    };
  }
};

QByteArray Filler(int n) {
  return QByteArray(n, 'a');
}

struct TFloodCase {
  const char* Name;
  std::function<QByteArray(qint64 sent)> Next;
};

const TFloodCase kFloods[] = {
    {"HeaderLinesWithoutEnd",
     [](qint64 sent) -> QByteArray {
       if (sent == 0) return "HTTP/1.1 200 OK\r\n";
       return "X-Filler: " + Filler(1000) + "\r\n";
     }},
    {"OneEndlessHeaderLine",
     [](qint64 sent) -> QByteArray {
       if (sent == 0) return "HTTP/1.1 200 OK\r\nX-Filler: ";
       return Filler(16 * 1024);
     }},
    {"OneEndlessStatusLine",
     [](qint64 sent) -> QByteArray {
       if (sent == 0) return "HTTP/1.1 200 ";
       return QByteArray(16 * 1024, 'O');
     }},
    {"EndlessChunkedBody",
     [](qint64 sent) -> QByteArray {
       if (sent == 0) return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
       return "4000\r\n" + Filler(0x4000) + "\r\n";
     }},
    {"EndlessTrailers",
     [](qint64 sent) -> QByteArray {
       if (sent == 0)
         return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7\r\nv9.9.9\n\r\n0\r\n";
       return "X-Trailer: " + Filler(1000) + "\r\n";
     }},
};

class HostileServerTest : public ::testing::TestWithParam<TFloodCase> {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  TKelCalcSettings prefs;
  const QByteArray earlier = "v2.1.0\r\n";

  void SetUp() override {
    TKelConfigSources src = KelTestSources(dir);
    dm = std::make_unique<TKelCalcDM>(src);
    prefs.BrowserDefault = false;
    QFile file(dm->VersionFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(earlier);
  }

  TKelUpdateOutcome Check(const QString& url, int timeLimitMs) {
    dm->UpdateTimeLimitMs = timeLimitMs;
    prefs.UpdateURL = url.toStdString();
    return dm->CheckForUpdates(prefs);
  }
};

void PrintTo(const TFloodCase& c, std::ostream* os) {
  *os << c.Name;
}
}  // namespace

TEST_P(HostileServerTest, EndsAtTheCapWithItsConnectionClosedAndLittleMemory) {
  // A first check brings in what every check needs once (the libraries' set-up, the
  // progress dialog): not what a hostile server costs.
  TServer good(Serve(earlier));
  ASSERT_TRUE(Check(good.Url(), 10000).Fetched());
  TFlood flood{GetParam().Next};
  TServer server(flood.Handler());
  // A second and a third check leave nothing behind either.
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(ResetPeak());
    const qint64 start = StatusKiB("VmRSS:");
    // The limit is far away: the check ends at a cap, not at the limit.
    const TKelUpdateOutcome outcome = Check(server.Url(), 120000);
    const qint64 peak = StatusKiB("VmHWM:");
    EXPECT_STREQ(ResultName(outcome.Result), "TooLarge");
    EXPECT_EQ(outcome.WebSiteVersion.toStdString(), "v2.1.0");
    EXPECT_EQ(ReadAll(dm->VersionFilePath()), earlier);
    QTRY_COMPARE(flood.Closed, run);
    QTRY_COMPARE(TKelUpdateCheck::Transfers(), 0);
    // Far below the hundreds of MiB that an unbounded reader reaches. (AddressSanitizer
    // keeps freed blocks aside for a while, so its peak says nothing about the program's.)
    if (!kAddressSanitizer) {
      EXPECT_LT(peak - start, 8 * 1024) << "KiB above the start";
    }
    std::cout << GetParam().Name << ": " << flood.Sent / 1024 << " KiB sent in all, peak "
              << (peak - start) << " KiB above the start\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Server, HostileServerTest, ::testing::ValuesIn(kFloods),
                         [](const auto& info) { return std::string(info.param.Name); });

namespace {
// One byte of a header line at a time, every 20 ms, for as long as the client listens.
struct TDrip {
  qint64 Sent = 0;
  int Closed = 0;

  TServer::THandler Handler() {
    return [this](const TRequest&, QTcpSocket& s) {
      QTcpSocket* socket = &s;
      QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++Closed; });
      socket->write("HTTP/1.1 200 OK\r\nX-Drip: ");
      auto* timer = new QTimer(socket);
      QObject::connect(timer, &QTimer::timeout, socket, [this, socket] {
        if (socket->state() != QAbstractSocket::ConnectedState || Sent > 100000) return;
        socket->write("a");
        ++Sent;
      });
      timer->start(20);
    };
  }
};

using HostileDripTest = HostileServerTest;
}  // namespace

TEST_F(HostileDripTest, EndsAtTheLimitWhateverTheServerDoes) {
  TDrip drip;
  TServer server(drip.Handler());
  const TKelUpdateOutcome outcome = Check(server.Url(), 300);
  EXPECT_STREQ(ResultName(outcome.Result), "TimedOut");
  EXPECT_EQ(ReadAll(dm->VersionFilePath()), earlier);
  QTRY_COMPARE(drip.Closed, 1);
  QTRY_COMPARE(TKelUpdateCheck::Transfers(), 0);
}

TEST_F(HostileDripTest, TheProgressDialogAnswersAndCancelClosesTheConnection) {
  TDrip drip;
  TServer server(drip.Handler());
  bool clicked = false;
  // The person at the dialog presses Cancel once the server has begun its endless line.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    if (!progress || drip.Sent < 5 || clicked) return;
    clicked = true;
    progress->findChild<QPushButton*>()->click();
  });
  watch.start(10);
  const TKelUpdateOutcome outcome = Check(server.Url(), 120000);
  EXPECT_TRUE(clicked);
  EXPECT_STREQ(ResultName(outcome.Result), "Cancelled");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  QTRY_COMPARE(drip.Closed, 1);
  QTRY_COMPARE(TKelUpdateCheck::Transfers(), 0);
}
