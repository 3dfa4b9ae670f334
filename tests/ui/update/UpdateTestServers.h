// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Real servers on 127.0.0.1 for the update tests: an HTTP (or HTTPS) server that answers
// each request through a handler, and an HTTP proxy that demands Basic credentials and
// passes what it lets through on to the server named in the request.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>
#include <memory>
#include <ostream>

#include "core/text/KelKitDateTime.h"
#include "ui/update/KelUpdateCheck.h"

inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << '"' << b.left(200).toStdString() << (b.size() > 200 ? "...\"" : "\"");
}

namespace UpdateTest {
// A certificate for 127.0.0.1 valid from 2000 to 2100, trusted by the tests only.
inline const char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBijCCAS+gAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABLWR4jjrxjuWgjMj
feQ82LSCeZa6zDqAU+s16iGInG6ThgYQVDGx3mSDLaFKPNlNt2xS+AZzQIjAy4wF
lhPPcHajcDBuMBoGA1UdEQQTMBGHBH8AAAGCCWxvY2FsaG9zdDAPBgNVHRMBAf8E
BTADAQH/MAsGA1UdDwQEAwIChDATBgNVHSUEDDAKBggrBgEFBQcDATAdBgNVHQ4E
FgQUYkhsdTHrdQjdbQo0LHFENErYogEwCgYIKoZIzj0EAwIDSQAwRgIhAOuIOWkc
kD+tDegKtvbcwo7adsBkIeKqrFBYfU1a187jAiEA3aqXWBY6eEr0eY9BPMWHmyVV
SdtEv0wuutE4BZ4G/zY=
-----END CERTIFICATE-----
)";
inline const char kPrivateKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgD/wnfJYNxWD4NUsz
KFRB5jls6ltJkLobdqXoaJUTHx2hRANCAAS1keI468Y7loIzI33kPNi0gnmWusw6
gFPrNeohiJxuk4YGEFQxsd5kgy2hSjzZTbdsUvgGc0CIwMuMBZYTz3B2
-----END PRIVATE KEY-----
)";

// The update check trusts the test certificate from now on.
inline void TrustTestCertificate() {
  SetUpdateCaCertificates(QByteArray(kCertificate));
}

struct TRequest {
  QByteArray Method, Target;
  QHash<QByteArray, QByteArray> Headers;  // names in lower case
};

// Answers each request on a connection by `Handler`; what it does not answer stays open.
class TServer : public QObject {
 public:
  using THandler = std::function<void(const TRequest&, QTcpSocket&)>;

  explicit TServer(THandler handler, bool tls = false) : Handler(std::move(handler)) {
    if (tls) {
      auto* ssl = new QSslServer(this);
      QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
      conf.setLocalCertificate(QSslCertificate(QByteArray(kCertificate)));
      conf.setPrivateKey(QSslKey(QByteArray(kPrivateKey), QSsl::Ec));
      ssl->setSslConfiguration(conf);
      fServer = ssl;
    } else {
      fServer = new QTcpServer(this);
    }
    connect(fServer, &QTcpServer::pendingConnectionAvailable, this, &TServer::Accept);
    EXPECT_TRUE(fServer->listen(QHostAddress::LocalHost, 0));
    fTls = tls;
  }

  quint16 Port() const { return fServer->serverPort(); }
  QString Url(const QString& path = QStringLiteral("/kelvextalprover.txt")) const {
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(fTls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(Port())
        .arg(path);
  }

  THandler Handler;
  QList<TRequest> Requests;
  int Connections = 0;

 private:
  void Accept() {
    while (QTcpSocket* socket = fServer->nextPendingConnection()) {
      ++Connections;
      socket->setParent(this);
      auto buffer = std::make_shared<QByteArray>();
      connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        *buffer += socket->readAll();
        qsizetype end;
        while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
          const QList<QByteArray> lines = buffer->left(end).split('\n');
          buffer->remove(0, end + 4);
          TRequest r;
          const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
          r.Method = first.value(0);
          r.Target = first.value(1);
          for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
              r.Headers.insert(lines[i].left(colon).trimmed().toLower(),
                               lines[i].mid(colon + 1).trimmed());
          }
          Requests << r;
          Handler(r, *socket);
        }
      });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

  QTcpServer* fServer = nullptr;
  bool fTls = false;
};

// A whole answer, then the connection closes.
inline void Respond(QTcpSocket& s, const QByteArray& status, const QByteArray& body,
                    const QByteArray& headers = {}) {
  s.write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
          "\r\nConnection: close\r\n" + headers + "\r\n" + body);
  s.disconnectFromHost();
}

inline TServer::THandler Serve(const QByteArray& body) {
  return [body](const TRequest&, QTcpSocket& s) { Respond(s, "200 OK", body); };
}

// Demands "Proxy-Authorization: Basic" with `user` and `password`, then passes the request
// on to the server its absolute address names and the answer back.
class TProxy : public TServer {
 public:
  TProxy(const QByteArray& user, const QByteArray& password)
      : TServer([this](const TRequest& r, QTcpSocket& s) { Pass(r, s); }),
        fCredentials("Basic " + (user + ":" + password).toBase64()) {}

  int Refused = 0;  // requests answered with 407
  int Passed = 0;   // requests passed on
  // Where every request goes on to, whatever host it names: lets a test fetch from a name
  // that is not this machine's (the system's proxy settings never apply to 127.0.0.1).
  quint16 RoutePort = 0;

 private:
  void Pass(const TRequest& r, QTcpSocket& client) {
    if (r.Headers.value("proxy-authorization") != fCredentials) {
      ++Refused;
      Respond(client, "407 Proxy Authentication Required", {},
              "Proxy-Authenticate: Basic realm=\"test\"\r\n");
      return;
    }
    ++Passed;
    const QUrl target(QString::fromLatin1(r.Target));
    auto* origin = new QTcpSocket(&client);
    QPointer<QTcpSocket> back(&client);
    connect(origin, &QTcpSocket::connected, origin, [origin, target] {
      origin->write("GET " + target.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: " +
                    target.authority().toLatin1() + "\r\nConnection: close\r\n\r\n");
    });
    connect(origin, &QTcpSocket::readyRead, origin, [origin, back] {
      if (back) back->write(origin->readAll());
    });
    connect(origin, &QTcpSocket::disconnected, origin, [back] {
      if (back) back->disconnectFromHost();
    });
    if (RoutePort)
      origin->connectToHost(QHostAddress(QHostAddress::LocalHost), RoutePort);
    else
      origin->connectToHost(target.host(), quint16(target.port(80)));
  }

  QByteArray fCredentials;
};

// A port on 127.0.0.1 that nothing listens on.
inline quint16 ClosedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

inline std::string TodayYMD() {
  const QDate d = QDate::currentDate();
  return DateToYMDText(EncodeKelDate(d.year(), d.month(), d.day()));
}

inline const char* ResultName(TKelUpdateResult r) {
  switch (r) {
    case TKelUpdateResult::Fetched:
      return "Fetched";
    case TKelUpdateResult::Failed:
      return "Failed";
    case TKelUpdateResult::Cancelled:
      return "Cancelled";
    case TKelUpdateResult::TimedOut:
      return "TimedOut";
    case TKelUpdateResult::TooLarge:
      return "TooLarge";
  }
  return "?";
}
}  // namespace UpdateTest
