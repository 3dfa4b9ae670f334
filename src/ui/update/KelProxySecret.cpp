// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/update/KelProxySecret.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace {
// Every job of ours: deleted when done, and never the library's fallback of a plain-text
// file (without a store the password stays in memory).
template <typename TJob>
TJob* NewJob() {
  auto* job = new TJob(TKelProxySecret::Service);
  job->setAutoDelete(true);
  job->setKey(TKelProxySecret::Key);
  job->setInsecureFallback(false);
  return job;
}
}  // namespace

TKelProxySecret::TKelProxySecret(QObject* parent) : QObject(parent) {}

TKelProxySecret::~TKelProxySecret() = default;

void TKelProxySecret::Ask() {
  if (fRead != TRead::Unasked) return;
  fRead = TRead::Asking;
  auto* job = NewJob<QKeychain::ReadPasswordJob>();
  connect(job, &QKeychain::Job::finished, this, &TKelProxySecret::ReadFinished);
  job->start();
}

void TKelProxySecret::ReadFinished(QKeychain::Job* job) {
  const QKeychain::Error error = job->error();
  fStoreOk = error == QKeychain::NoError || error == QKeychain::EntryNotFound;
  if (fStoreOk && fWrites == 0) {
    fStored = error == QKeychain::NoError
                  ? static_cast<QKeychain::ReadPasswordJob*>(job)->textData()
                  : QString();
    fStoreKnown = true;
  }
  if (fStoreOk && !fSetHere) fPassword = fStored;
  fRead = TRead::Done;
  emit Answered();
  emit Settled();
}

void TKelProxySecret::SetPassword(const QString& password) {
  fPassword = password;
  fSetHere = true;
  if (fStoreKnown && fStored == password) return;
  QKeychain::Job* job = nullptr;
  if (password.isEmpty()) {
    job = NewJob<QKeychain::DeletePasswordJob>();
  } else {
    auto* write = NewJob<QKeychain::WritePasswordJob>();
    write->setTextData(password);
    job = write;
  }
  ++fWrites;
  fStoreKnown = false;  // until the write comes back
  connect(job, &QKeychain::Job::finished, this,
          [this, password](QKeychain::Job* j) { WriteFinished(j, password); });
  job->start();
}

void TKelProxySecret::WriteFinished(QKeychain::Job* job, const QString& written) {
  --fWrites;
  const QKeychain::Error error = job->error();
  // Removing what is not there leaves the store as wanted.
  fStoreOk =
      error == QKeychain::NoError || (written.isEmpty() && error == QKeychain::EntryNotFound);
  if (fStoreOk && fWrites == 0) {
    fStored = written;
    fStoreKnown = true;
  }
  emit Settled();
}

bool TKelProxySecret::RunUntil(const std::function<bool()>& done, int ms) {
  if (done()) return true;
  QEventLoop loop;
  connect(this, &TKelProxySecret::Settled, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  // Input stays with the windows until this returns: nothing can start a second exchange.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return done();
}

void TKelProxySecret::WhenAnswered(QObject* context, std::function<void()> answered) {
  if (fRead == TRead::Done) {
    answered();
    return;
  }
  connect(this, &TKelProxySecret::Answered, context, std::move(answered), Qt::SingleShotConnection);
}

bool TKelProxySecret::WaitForAnswer(int ms) {
  Ask();
  return RunUntil([this] { return fRead == TRead::Done; }, ms);
}

bool TKelProxySecret::WaitForWrites(int ms) {
  return RunUntil([this] { return fWrites == 0; }, ms);
}
