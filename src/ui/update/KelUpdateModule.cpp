// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update module's entry: the interfaces of KelUpdateModule.h over the update check, the
// proxy password's keeper and the version notice.
#include "ui/update/KelUpdateModule.h"

#include <QPointer>

#include "ui/update/KelProxySecret.h"
#include "ui/update/VersionCheck.h"

namespace {

// Each call goes straight to Store. Store is public so that TKelUpdater::Begin can hand the keeper
// itself, not this interface, to the check.
class TKelSecret final : public IKelProxySecret {
 public:
  TKelProxySecret Store;
  bool Asked() const override { return Store.Asked(); }
  bool ReadDone() const override { return Store.ReadDone(); }
  void Ask() override { Store.Ask(); }
  void WhenAnswered(QObject* context, std::function<void()> answered) override {
    Store.WhenAnswered(context, std::move(answered));
  }
  bool WaitForAnswer(int ms) override { return Store.WaitForAnswer(ms); }
  bool StoreAnswered() const override { return Store.StoreAnswered(); }
  QString Password() const override { return Store.Password(); }
  bool StoreHolds() const override { return Store.StoreHolds(); }
  void SetPassword(const QString& password) override { Store.SetPassword(password); }
  bool WaitForWrites(int ms) override { return Store.WaitForWrites(ms); }
};

// fCheck is null until the first Begin and again after Stop, and Result and WaitWithProgress then
// give Failed. A check that has ended stays, so its result can still be read until the next Begin
// or Stop.
class TKelUpdater final : public IKelUpdater {
 public:
  explicit TKelUpdater(QObject* owner) : fOwner(owner) {}
  // The body runs before the members go, so the check is deleted while the keeper it points to,
  // fSecret.Store, still exists.
  ~TKelUpdater() override { Stop(); }
  IKelProxySecret& Secret() override { return fSecret; }
  void Begin(TKelUpdateRequest request, const QString& versionFile) override {
    if (Running()) return;
    delete fCheck;
    fCheck = new TKelUpdateCheck(fOwner);
    // Replaces whatever Secret the caller set, which is why the request is taken by value.
    request.Secret = &fSecret.Store;
    fCheck->Start(request, versionFile);
  }
  bool Running() const override { return fCheck && fCheck->Running(); }
  TKelUpdateResult Result() const override {
    return fCheck ? fCheck->Result() : TKelUpdateResult::Failed;
  }
  TKelUpdateResult WaitWithProgress(QWidget* parent) override {
    return fCheck ? ::WaitWithProgress(*fCheck, parent) : TKelUpdateResult::Failed;
  }
  // Connects to the present check only: before Begin it does nothing, and the connection goes with
  // that check, so it is made anew after each Begin.
  void WhenFinished(QObject* context, std::function<void(TKelUpdateResult)> done) override {
    if (fCheck)
      QObject::connect(fCheck, &TKelUpdateCheck::Finished, context ? context : fOwner.data(),
                       std::move(done));
  }
  void Stop() override {
    delete fCheck;
    fCheck = nullptr;
  }

 private:
  // An owner that dies first deletes its children; as a QPointer, fCheck then reads null and Stop
  // deletes nothing twice.
  QPointer<QObject> fOwner;
  TKelSecret fSecret;
  QPointer<TKelUpdateCheck> fCheck;
};

class TKelUpdateModule final : public IKelUpdateModule {
 public:
  std::unique_ptr<IKelUpdater> NewUpdater(QObject* owner) const override {
    return std::make_unique<TKelUpdater>(owner);
  }
  TKelUpdateRequest RequestFor(const TKelCalcSettings& prefs) const override {
    return UpdateRequestFor(prefs);
  }
  QString ReadWebSiteVersion(const QString& path) const override {
    // Without `::` the name would find this method, which would call itself without end.
    return ::ReadWebSiteVersion(path);
  }
  bool IsNewerVersion(const TKelUpdateOutcome& outcome) const override {
    return ::IsNewerVersion(outcome);
  }
  void ShowVersionCheck(QWidget* parent, const TKelUpdateOutcome& outcome,
                        std::function<TKelUpdateOutcome(QWidget* parent)> check) const override {
    ::ShowVersionCheck(parent, outcome, std::move(check));
  }
};

}  // namespace

// Unmangled through extern "C", so the entry can be looked up by its plain name. With Version at
// 2, asking for 2 gives the module and asking for 1 gives null. The module is static: the caller
// must not delete it.
extern "C" Q_DECL_EXPORT const void* KelUpdateModule(int version) {
  static const TKelUpdateModule module;
  return version == IKelUpdateModule::Version ? &module : nullptr;
}
