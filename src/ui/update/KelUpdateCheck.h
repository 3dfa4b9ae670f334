// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One update check: the version file fetched over HTTP or HTTPS into the configuration
// folder. The transfer runs on a thread of its own that is made when a check starts and ends
// with it, so nothing of it runs at start-up and the window answers whatever the server
// sends. A check ends within its time limit; the answer's headers (64 KiB) and body (1 MiB)
// are read into bounded buffers and the transfer is stopped at either cap. Only a complete
// answer replaces the file, so a failed, cut or oversized fetch leaves the earlier one.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <memory>

class QWidget;
class TKelProxySecret;
struct TKelCalcSettings;

enum class TKelUpdateResult { Fetched, Failed, Cancelled, TimedOut, TooLarge };

struct TKelUpdateOutcome {
  TKelUpdateResult Result = TKelUpdateResult::Failed;
  QString WebSiteVersion;  // also when the fetch failed: the earlier file's, if one is left
  bool Fetched() const { return Result == TKelUpdateResult::Fetched; }
};

struct TKelUpdateRequest {
  static constexpr qint64 MaxBytes = 1024 * 1024;
  static constexpr qint64 MaxHeaderBytes = 64 * 1024;  // the status line and headers together
  static constexpr int MaxRedirects = 5;
  static constexpr int DefaultTimeLimitMs = 30000;

  QUrl Url;
  bool BrowserDefault = true;  // the system's proxy configuration
  bool UseProxy = false;       // the HTTP proxy below, when BrowserDefault is off
  QString ProxyName;
  int ProxyPort = 8080;
  QString ProxyUser;
  TKelProxySecret* Secret = nullptr;  // the proxy password, asked only when it is needed
  int TimeLimitMs = DefaultTimeLimitMs;
};

// The built-in address of the version file (a build setting).
QUrl DefaultUpdateUrl();
// The request the settings ask for: the "Update URL" key's address when it has one.
TKelUpdateRequest UpdateRequestFor(const TKelCalcSettings& prefs);
// The local file the version file is fetched into.
inline const QString VersionFileName = QStringLiteral("kelvextalprover.txt");
// The website version text: the first line of the file at `path`, trimmed; empty when
// there is no such file or it has no lines. Only a regular file of its own is read: a link,
// a pipe or a device there gives the empty text, without waiting for anyone.
QString ReadWebSiteVersion(const QString& path);
// Puts `bytes` at `path` through a new file in the same folder that is renamed over it, so a
// link there is replaced by a regular file and its target is never written. Refused (false,
// nothing changed) when `path` is something else than a regular file, a link or nothing.
bool WriteVersionFile(const QString& path, const QByteArray& bytes);
// The certificates an https server's chain must end in, in place of the system's (PEM;
// empty: the system's). Tests trust their own server this way.
void SetUpdateCaCertificates(const QByteArray& pem);
// What the header fields of every request say.
inline constexpr char UpdateReferer[] = "KelCalc Pro Update";
inline constexpr char UpdateUserAgent[] = "Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)";

class TKelUpdateCheck : public QObject {
  Q_OBJECT

 public:
  explicit TKelUpdateCheck(QObject* parent = nullptr);
  ~TKelUpdateCheck() override;

  // Fetches request.Url into `localPath`; Finished() follows, at the latest when the time
  // limit is up. A request that cannot be made finishes at once.
  void Start(const TKelUpdateRequest& request, const QString& localPath);
  void Cancel();
  bool Running() const { return fRunning; }
  TKelUpdateResult Result() const { return fResult; }
  // Transfers whose thread has not ended yet, of every check in the program.
  static int Transfers();

 signals:
  void Finished(TKelUpdateResult result);

 private:
  class TTransfer;
  void Fetch();
  void TransferDone(const TTransfer* transfer, TKelUpdateResult result, const QByteArray& body);
  void Finish(TKelUpdateResult result);

  TKelUpdateRequest fRequest;
  QString fLocalPath;
  bool fRunning = false;
  TKelUpdateResult fResult = TKelUpdateResult::Failed;
  QTimer fDeadline;
  std::chrono::steady_clock::time_point fEnd;  // the time limit, for the transfer too
  std::shared_ptr<TTransfer> fTransfer;        // the last one started, until it is joined
  QMetaObject::Connection fSecretWait;
};

// Runs `check` to its end under a modal progress dialog over `parent` with a Cancel button
// (no dialog without a widget application); returns its result.
TKelUpdateResult WaitWithProgress(TKelUpdateCheck& check, QWidget* parent);
