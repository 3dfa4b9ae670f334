// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program and its update module share. The module holds the update check over the
// network, the proxy password's keeper in the secret store and the version notice; the
// program reaches them through these interfaces alone, so that a start loads neither the
// network libraries nor the secret store. Header-only, apart from the plain records of
// KelUpdateCheck.h.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ui/update/KelUpdateCheck.h"

class QObject;
class QWidget;
struct TKelCalcSettings;

// The proxy password's keeper (TKelProxySecret) as the program sees it.
class IKelProxySecret {
 public:
  virtual bool Asked() const = 0;     // the store was asked for the password
  virtual bool ReadDone() const = 0;  // and it answered, or said there is no store
  virtual void Ask() = 0;             // without waiting
  // `answered` runs once the read is done (at once when it is), unless `context` is gone.
  virtual void WhenAnswered(QObject* context, std::function<void()> answered) = 0;
  virtual bool WaitForAnswer(int ms) = 0;
  virtual bool StoreAnswered() const = 0;
  virtual QString Password() const = 0;
  virtual bool StoreHolds() const = 0;  // the store is known to hold that password
  virtual void SetPassword(const QString& password) = 0;
  virtual bool WaitForWrites(int ms) = 0;

 protected:
  ~IKelProxySecret() = default;
};

// One data module's update checks, one at a time, and its proxy password.
class IKelUpdater {
 public:
  virtual ~IKelUpdater() = default;
  virtual IKelProxySecret& Secret() = 0;
  // Starts fetching request.Url into `versionFile` with this updater's password, unless a
  // check is running already.
  virtual void Begin(TKelUpdateRequest request, const QString& versionFile) = 0;
  virtual bool Running() const = 0;
  virtual TKelUpdateResult Result() const = 0;
  // Waits under a modal progress dialog over `parent` with a Cancel button.
  virtual TKelUpdateResult WaitWithProgress(QWidget* parent) = 0;
  // `done` runs when the running check ends, unless `context` is gone by then.
  virtual void WhenFinished(QObject* context, std::function<void(TKelUpdateResult)> done) = 0;
  // A running check ends now, without a result.
  virtual void Stop() = 0;
};

class IKelUpdateModule {
 public:
  // The module's file in the program's library folder, its entry and the version of these
  // interfaces; a change to them counts the version up.
  static constexpr const char* ModuleFile = "libkelupdate.so";
  static constexpr const char* ModuleEntry = "KelUpdateModule";
  static constexpr int Version = 2;

  // Its checks' objects are children of `owner`.
  virtual std::unique_ptr<IKelUpdater> NewUpdater(QObject* owner) const = 0;
  virtual TKelUpdateRequest RequestFor(const TKelCalcSettings& prefs) const = 0;
  virtual QString ReadWebSiteVersion(const QString& path) const = 0;
  virtual bool IsNewerVersion(const TKelUpdateOutcome& outcome) const = 0;
  virtual void ShowVersionCheck(QWidget* parent, const TKelUpdateOutcome& outcome,
                                std::function<TKelUpdateOutcome(QWidget* parent)> check) const = 0;

 protected:
  ~IKelUpdateModule() = default;
};
