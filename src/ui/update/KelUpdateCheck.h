// One update check: the version file fetched over HTTP or HTTPS into the configuration
// folder. The network stack is created when a check starts and goes with it, so nothing of
// it is made at start-up. A check ends within its time limit; only a complete answer of at
// most 1 MiB replaces the file, so a failed, cut or oversized fetch leaves the earlier one.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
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
// there is no such file or it has no lines.
QString ReadWebSiteVersion(const QString& path);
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

 signals:
  void Finished(TKelUpdateResult result);

 private:
  void Fetch();
  void Send(const QUrl& url);
  void DataArrived();
  void ReplyFinished();
  void Finish(TKelUpdateResult result);

  TKelUpdateRequest fRequest;
  QString fLocalPath;
  bool fRunning = false;
  TKelUpdateResult fResult = TKelUpdateResult::Failed;
  QTimer fDeadline;
  QNetworkAccessManager* fNam = nullptr;
  QNetworkReply* fReply = nullptr;
  QUrl fCurrentUrl;
  int fRedirects = 0;
  QByteArray fBody;
  QMetaObject::Connection fSecretWait;
};

// Runs `check` to its end under a modal progress dialog over `parent` with a Cancel button
// (no dialog without a widget application); returns its result.
TKelUpdateResult WaitWithProgress(TKelUpdateCheck& check, QWidget* parent);
