// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/update/KelUpdateCheck.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QProgressDialog>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/update/KelKitVersion.h"
#include "ui/platform/KelKitFileReplace.h"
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

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::atomic<int> gTransfers{0};

std::mutex gCaMutex;
QByteArray gCaPem;

QByteArray CaCertificates() {
  std::lock_guard lock(gCaMutex);
  return gCaPem;
}

// A proxy as the transfer is told of it; an empty address is a direct connection.
struct TProxy {
  QByteArray Address;  // "http://host:port", "socks5h://host:port" or empty
  QByteArray User, Password;
};

QByteArray ProxyAddress(const char* scheme, const QString& host, int port) {
  QUrl url;
  url.setScheme(QLatin1String(scheme));
  url.setHost(host, QUrl::StrictMode);  // a name or an address, nothing that adds a path
  url.setPort(port);
  return url.isValid() && !url.host().isEmpty() ? url.toEncoded() : QByteArray();
}

// The system's proxy for `url`, as the toolkit's system configuration gives it. Addresses of
// this machine never go through a proxy.
TProxy SystemProxyFor(const QUrl& url) {
  const QString host = url.host();
  QHostAddress address;
  if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")) ||
      (address.setAddress(host) && address.isLoopback()))
    return {};
  for (const QNetworkProxy& p :
       QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url))) {
    const char* scheme = nullptr;
    switch (p.type()) {
      case QNetworkProxy::NoProxy:
      case QNetworkProxy::DefaultProxy:
        return {};
      case QNetworkProxy::HttpProxy:
      case QNetworkProxy::HttpCachingProxy:
        scheme = "http";
        break;
      case QNetworkProxy::Socks5Proxy:
        scheme = "socks5h";
        break;
      case QNetworkProxy::FtpCachingProxy:
        continue;
    }
    const QByteArray proxy = ProxyAddress(scheme, p.hostName(), p.port());
    if (!proxy.isEmpty()) return {proxy, p.user().toUtf8(), p.password().toUtf8()};
  }
  return {};
}

struct TCurlSlist {
  curl_slist* List = nullptr;
  ~TCurlSlist() { curl_slist_free_all(List); }
  void Add(const char* line) { List = curl_slist_append(List, line); }
};
}  // namespace

// One fetch with its redirects, on a thread of its own. The window's side only starts it,
// asks it to stop and takes its answer; the thread never touches the window's objects.
class TKelUpdateCheck::TTransfer : public std::enable_shared_from_this<TTransfer> {
 public:
  enum class TProxyMode { System, Explicit, Direct };
  struct TJob {
    QUrl Url;
    TProxyMode Proxy = TProxyMode::Direct;
    TProxy ExplicitProxy;
    QByteArray CaPem;
    std::chrono::steady_clock::time_point End;
  };

  explicit TTransfer(TKelUpdateCheck* owner) : fOwner(owner) {}

  void Start(TJob job) {
    ++gTransfers;
    fThread = std::thread([self = shared_from_this(), job = std::move(job)] { self->Run(job); });
  }

  // Asks the thread to stop at once; its answer is no longer wanted.
  void Stop() {
    std::lock_guard lock(fMutex);
    fOwner = nullptr;
    fStop = true;
    if (fMulti) curl_multi_wakeup(fMulti);
  }

  // Waits for the thread a moment (it ends within microseconds of Stop, unless the system's
  // proxy lookup holds it); one still busy after that is left to end by itself.
  void Join() {
    if (!fThread.joinable()) return;
    std::unique_lock lock(fMutex);
    const bool ended = fEndedCv.wait_for(lock, std::chrono::seconds(2), [this] { return fEnded; });
    lock.unlock();
    if (ended)
      fThread.join();
    else
      fThread.detach();
  }

 private:
  struct TAnswer {
    CURLcode Code = CURLE_OK;
    long Status = 0;
    QByteArray RedirectTo;
    QByteArray Body;
    qint64 HeaderBytes = 0;
    bool TooLarge = false;
  };

  static size_t OnHeader(char* data, size_t size, size_t count, void* answer) {
    auto* a = static_cast<TAnswer*>(answer);
    const size_t n = size * count;
    a->HeaderBytes += qint64(n);
    if (a->HeaderBytes > TKelUpdateRequest::MaxHeaderBytes) {
      a->TooLarge = true;
      return 0;  // stops the transfer
    }
    (void)data;
    return n;
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* answer) {
    auto* a = static_cast<TAnswer*>(answer);
    const size_t n = size * count;
    if (qint64(a->Body.size()) + qint64(n) > TKelUpdateRequest::MaxBytes) {
      a->TooLarge = true;
      return 0;
    }
    a->Body.append(data, qsizetype(n));
    return n;
  }

  bool Stopping() {
    std::lock_guard lock(fMutex);
    return fStop;
  }

  // One request, without following a redirect.
  TAnswer Get(CURLM* multi, const QUrl& url, const TProxy& proxy, const TJob& job) {
    TAnswer a;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        job.End - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      a.Code = CURLE_OPERATION_TIMEDOUT;
      return a;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
      a.Code = CURLE_OUT_OF_MEMORY;
      return a;
    }
    const QByteArray address = url.toEncoded();
    TCurlSlist headers;
    // A fresh copy, from no cache on the way.
    headers.Add("Cache-Control: no-cache");
    headers.Add("Pragma: no-cache");
    curl_easy_setopt(easy, CURLOPT_URL, address.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // followed by Run, after a look
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // a pending name lookup is not waited for
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(left.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(left.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(TKelUpdateRequest::MaxBytes));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &TTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &a);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &a);
    curl_easy_setopt(easy, CURLOPT_REFERER, UpdateReferer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, UpdateUserAgent);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.List);
    // Always set: an empty address keeps the environment's proxy variables out of it too.
    curl_easy_setopt(easy, CURLOPT_PROXY, proxy.Address.constData());
    if (!proxy.Address.isEmpty() && !proxy.User.isEmpty()) {
      curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, proxy.User.constData());
      curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, proxy.Password.constData());
      curl_easy_setopt(easy, CURLOPT_PROXYAUTH, long(CURLAUTH_ANY));
    }
    if (!job.CaPem.isEmpty()) {
      curl_blob blob{const_cast<char*>(job.CaPem.constData()), size_t(job.CaPem.size()),
                     CURL_BLOB_COPY};
      curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }

    a.Code = CURLE_FAILED_INIT;
    if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
      int running = 1;
      while (!Stopping()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK || !running) break;
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
      }
      int queued = 0;
      while (CURLMsg* m = curl_multi_info_read(multi, &queued))
        if (m->msg == CURLMSG_DONE && m->easy_handle == easy) a.Code = m->data.result;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &a.Status);
      char* next = nullptr;
      if (curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &next) == CURLE_OK && next)
        a.RedirectTo = next;
      curl_multi_remove_handle(multi, easy);
    }
    curl_easy_cleanup(easy);
    return a;
  }

  // The whole fetch: each redirect is looked at before it is followed.
  std::pair<TKelUpdateResult, QByteArray> Fetch(CURLM* multi, const TJob& job) {
    QUrl url = job.Url;
    for (int redirects = 0;; ++redirects) {
      const TProxy proxy = job.Proxy == TProxyMode::System     ? SystemProxyFor(url)
                           : job.Proxy == TProxyMode::Explicit ? job.ExplicitProxy
                                                               : TProxy{};
      if (Stopping()) return {TKelUpdateResult::Cancelled, {}};
      TAnswer a = Get(multi, url, proxy, job);
      // The library's own buffer limit (a header line it cannot finish by 100 KiB) reads as
      // running out of memory.
      if (a.TooLarge || a.Code == CURLE_FILESIZE_EXCEEDED || a.Code == CURLE_OUT_OF_MEMORY)
        return {TKelUpdateResult::TooLarge, {}};
      if (a.Code == CURLE_OPERATION_TIMEDOUT) return {TKelUpdateResult::TimedOut, {}};
      if (a.Code != CURLE_OK) return {TKelUpdateResult::Failed, {}};
      if (IsRedirect(a.Status)) {
        const QUrl next = QUrl::fromEncoded(a.RedirectTo, QUrl::StrictMode);
        // Never from https down to http, nor anywhere but the web.
        const bool downgrade =
            url.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https");
        if (redirects + 1 > TKelUpdateRequest::MaxRedirects || !IsWebUrl(next) || downgrade)
          return {TKelUpdateResult::Failed, {}};
        url = next;
        continue;
      }
      if (a.Status != 200) return {TKelUpdateResult::Failed, {}};
      return {TKelUpdateResult::Fetched, std::move(a.Body)};
    }
  }

  void Run(const TJob& job) {
    // A write to a connection the server has closed must not end the program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    CURLM* multi = curl_multi_init();
    {
      std::lock_guard lock(fMutex);
      fMulti = multi;
    }
    std::pair<TKelUpdateResult, QByteArray> answer =
        multi ? Fetch(multi, job) : std::pair{TKelUpdateResult::Failed, QByteArray()};
    {
      std::lock_guard lock(fMutex);
      fMulti = nullptr;
      // Posted while the owner still wants it; the owner is on the window's thread.
      if (fOwner)
        QMetaObject::invokeMethod(
            fOwner,
            [owner = fOwner, self = shared_from_this(), answer = std::move(answer)] {
              owner->TransferDone(self.get(), answer.first, answer.second);
            },
            Qt::QueuedConnection);
    }
    if (multi) curl_multi_cleanup(multi);
    --gTransfers;
    std::lock_guard lock(fMutex);
    fEnded = true;
    fEndedCv.notify_all();
  }

  std::mutex fMutex;  // guards everything below
  TKelUpdateCheck* fOwner;
  bool fStop = false;
  CURLM* fMulti = nullptr;
  bool fEnded = false;
  std::condition_variable fEndedCv;
  std::thread fThread;
};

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
  // Not through a link, and never waiting on a pipe for a writer.
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  QFile file;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {};
  }
  // The first line is all that counts, and no fetch leaves more than this.
  const QByteArray bytes = file.read(TKelUpdateRequest::MaxBytes);
  return QString::fromStdString(VersionFileFirstLine(bytes.toStdString()));
}

bool WriteVersionFile(const QString& path, const QByteArray& bytes) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st;
  if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    return false;
  return KelReplaceFileWhole(name, bytes);
}

void SetUpdateCaCertificates(const QByteArray& pem) {
  std::lock_guard lock(gCaMutex);
  gCaPem = pem;
}

int TKelUpdateCheck::Transfers() {
  return gTransfers;
}

TKelUpdateCheck::TKelUpdateCheck(QObject* parent) : QObject(parent) {
  fDeadline.setSingleShot(true);
  connect(&fDeadline, &QTimer::timeout, this, [this] { Finish(TKelUpdateResult::TimedOut); });
}

TKelUpdateCheck::~TKelUpdateCheck() {
  if (fTransfer) {
    fTransfer->Stop();
    fTransfer->Join();
  }
}

void TKelUpdateCheck::Start(const TKelUpdateRequest& request, const QString& localPath) {
  if (fRunning) return;
  fRequest = request;
  fLocalPath = localPath;
  fRunning = true;
  fEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(request.TimeLimitMs);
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
  static std::once_flag curlReady;
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  TTransfer::TJob job;
  job.Url = fRequest.Url;
  job.CaPem = CaCertificates();
  job.End = fEnd;
  if (fRequest.BrowserDefault) {
    job.Proxy = TTransfer::TProxyMode::System;
  } else if (fRequest.UseProxy) {
    job.Proxy = TTransfer::TProxyMode::Explicit;
    job.ExplicitProxy.Address = ProxyAddress("http", fRequest.ProxyName, fRequest.ProxyPort);
    job.ExplicitProxy.User = fRequest.ProxyUser.toUtf8();
    if (fRequest.Secret) job.ExplicitProxy.Password = fRequest.Secret->Password().toUtf8();
    // A name that is no host must not turn into a direct connection around the proxy.
    if (job.ExplicitProxy.Address.isEmpty()) {
      Finish(TKelUpdateResult::Failed);
      return;
    }
  }
  // The one before, long stopped, is joined first.
  if (fTransfer) fTransfer->Join();
  fTransfer = std::make_shared<TTransfer>(this);
  fTransfer->Start(std::move(job));
}

void TKelUpdateCheck::TransferDone(const TTransfer* transfer, TKelUpdateResult result,
                                   const QByteArray& body) {
  if (!fRunning || transfer != fTransfer.get()) return;
  // The earlier file is replaced only by a complete one.
  if (result == TKelUpdateResult::Fetched && !WriteVersionFile(fLocalPath, body))
    result = TKelUpdateResult::Failed;
  Finish(result);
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
  // The connection closes now, whatever the server is still sending.
  if (fTransfer) fTransfer->Stop();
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
  // The toolkit's own Cancel button, in the toolkit's translation.
  QProgressDialog progress(parent);
  progress.setLabelText(TKelUpdateCheck::tr("Checking the website for a newer version ..."));
  progress.setRange(0, 0);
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
