#include "ui/update/KelUpdateCheck.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QSaveFile>

#include "core/update/KelKitVersion.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/update/KelProxySecret.h"

namespace {
bool IsWebUrl(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

bool UsesExplicitProxy(const TKelUpdateRequest& r) {
  return !r.BrowserDefault && r.UseProxy;
}
}  // namespace

QUrl DefaultUpdateUrl() {
  return QUrl(QStringLiteral(KEL_UPDATE_URL));
}

TKelUpdateRequest UpdateRequestFor(const TKelCalcSettings& prefs) {
  TKelUpdateRequest r;
  const QString url =
      prefs.UpdateURL ? QString::fromStdString(*prefs.UpdateURL).trimmed() : QString();
  r.Url = url.isEmpty() ? DefaultUpdateUrl() : QUrl(url);
  r.BrowserDefault = prefs.BrowserDefault;
  r.UseProxy = prefs.UseProxy;
  r.ProxyName = QString::fromStdString(prefs.ProxyName).trimmed();
  r.ProxyPort = prefs.ProxyPort;
  r.ProxyUser = QString::fromStdString(prefs.ProxyUser);
  return r;
}

QString ReadWebSiteVersion(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The first line is all that counts, and no fetch leaves more than this.
  const QByteArray bytes = file.read(TKelUpdateRequest::MaxBytes);
  return QString::fromStdString(VersionFileFirstLine(bytes.toStdString()));
}

TKelUpdateCheck::TKelUpdateCheck(QObject* parent) : QObject(parent) {
  fDeadline.setSingleShot(true);
  connect(&fDeadline, &QTimer::timeout, this, [this] { Finish(TKelUpdateResult::TimedOut); });
}

TKelUpdateCheck::~TKelUpdateCheck() {
  if (fReply) {
    fReply->disconnect(this);
    fReply->abort();
  }
}

void TKelUpdateCheck::Start(const TKelUpdateRequest& request, const QString& localPath) {
  if (fRunning) return;
  fRequest = request;
  fLocalPath = localPath;
  fRunning = true;
  fRedirects = 0;
  fBody.clear();
  fCurrentUrl = request.Url;
  fDeadline.start(request.TimeLimitMs);
  const bool proxied = UsesExplicitProxy(request);
  if (!IsWebUrl(request.Url) || localPath.isEmpty() ||
      (proxied &&
       (request.ProxyName.isEmpty() || request.ProxyPort < 1 || request.ProxyPort > 65535))) {
    Finish(TKelUpdateResult::Failed);
    return;
  }
  // The password is needed only for a proxy with a user; the store may take a moment.
  TKelProxySecret* secret = request.Secret;
  if (proxied && !request.ProxyUser.isEmpty() && secret && !secret->ReadDone()) {
    fSecretWait = connect(secret, &TKelProxySecret::Answered, this, [this] {
      disconnect(fSecretWait);
      if (fRunning) Fetch();
    });
    secret->Ask();
    return;
  }
  Fetch();
}

void TKelUpdateCheck::Fetch() {
  fNam = new QNetworkAccessManager(this);
  if (fRequest.BrowserDefault) {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
  } else if (fRequest.UseProxy) {
    const QString password = fRequest.Secret ? fRequest.Secret->Password() : QString();
    fNam->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, fRequest.ProxyName,
                                 quint16(fRequest.ProxyPort), fRequest.ProxyUser, password));
  } else {
    fNam->setProxy(QNetworkProxy::NoProxy);
  }

  Send(fRequest.Url);
}

void TKelUpdateCheck::Send(const QUrl& url) {
  fCurrentUrl = url;
  fBody.clear();
  QNetworkRequest request(url);
  request.setRawHeader("Referer", UpdateReferer);
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(UpdateUserAgent));
  // A fresh copy, from no cache of ours nor of a proxy on the way.
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("Pragma", "no-cache");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // Redirects are followed here, one request each, after a look at where they lead. (The
  // toolkit's own following repeats a request on several connections when a server closes
  // its connection after a redirect, and then reports an empty answer as no error.)
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  fReply = fNam->get(request);
  connect(fReply, &QNetworkReply::readyRead, this, &TKelUpdateCheck::DataArrived);
  connect(fReply, &QNetworkReply::finished, this, &TKelUpdateCheck::ReplyFinished);
}

void TKelUpdateCheck::DataArrived() {
  // Read no more than one byte past the cap: that byte already says "too large".
  fBody += fReply->read(TKelUpdateRequest::MaxBytes + 1 - fBody.size());
  if (fBody.size() > TKelUpdateRequest::MaxBytes) Finish(TKelUpdateResult::TooLarge);
}

void TKelUpdateCheck::ReplyFinished() {
  if (fReply->bytesAvailable() > 0) DataArrived();
  if (!fRunning) return;
  const int status = fReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (fReply->error() != QNetworkReply::NoError) {
    Finish(TKelUpdateResult::Failed);
    return;
  }
  if (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) {
    const QUrl next = fCurrentUrl.resolved(
        QUrl::fromEncoded(fReply->rawHeader("Location").trimmed(), QUrl::StrictMode));
    // Never from https down to http, nor anywhere but the web.
    const bool downgrade =
        fCurrentUrl.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https");
    if (++fRedirects > TKelUpdateRequest::MaxRedirects || !IsWebUrl(next) || downgrade) {
      Finish(TKelUpdateResult::Failed);
      return;
    }
    fReply->disconnect(this);
    fReply->deleteLater();
    Send(next);
    return;
  }
  if (status != 200) {
    Finish(TKelUpdateResult::Failed);
    return;
  }
  // The earlier file is replaced only by a complete one.
  QSaveFile file(fLocalPath);
  file.setDirectWriteFallback(false);
  const bool saved =
      file.open(QIODevice::WriteOnly) && file.write(fBody) == fBody.size() && file.commit();
  Finish(saved ? TKelUpdateResult::Fetched : TKelUpdateResult::Failed);
}

void TKelUpdateCheck::Cancel() {
  Finish(TKelUpdateResult::Cancelled);
}

void TKelUpdateCheck::Finish(TKelUpdateResult result) {
  if (!fRunning) return;
  fRunning = false;
  fResult = result;
  fDeadline.stop();
  disconnect(fSecretWait);
  fBody.clear();
  if (fReply) {
    fReply->disconnect(this);
    fReply->abort();
    fReply->deleteLater();
    fReply = nullptr;
  }
  if (fNam) {
    fNam->deleteLater();
    fNam = nullptr;
  }
  emit Finished(result);
}

TKelUpdateResult WaitWithProgress(TKelUpdateCheck& check, QWidget* parent) {
  if (!check.Running()) return check.Result();
  QEventLoop loop;
  QObject::connect(&check, &TKelUpdateCheck::Finished, &loop, &QEventLoop::quit);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    if (check.Running()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return check.Result();
  }
  QProgressDialog progress(QStringLiteral("Checking the website for a newer version ..."),
                           QStringLiteral("Cancel"), 0, 0, parent);
  progress.setObjectName(QStringLiteral("UpdateProgress"));
  progress.setWindowTitle(QStringLiteral("KelVextal Pro"));
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(0);
  // The Cancel button, the close box and Esc all end the check.
  QObject::connect(&progress, &QProgressDialog::canceled, &check, &TKelUpdateCheck::Cancel);
  QObject::connect(&progress, &QDialog::rejected, &check, &TKelUpdateCheck::Cancel);
  // Modal at once: the window takes no input while the check runs.
  progress.show();
  if (check.Running()) loop.exec();
  return check.Result();
}
