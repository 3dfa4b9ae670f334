// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password, kept in the desktop's secret store (service "KelVextal Pro", key
// "Proxy Password") and never in the configuration file. The store is asked only when the
// password is first needed, so nothing of it slows the start; where no store answers, the
// password is kept for the running session only.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>

namespace QKeychain {
class Job;
}

class TKelProxySecret : public QObject {
  Q_OBJECT

 public:
  static inline const QString Service = QStringLiteral("KelVextal Pro");
  static inline const QString Key = QStringLiteral("Proxy Password");
  // The Updates tab's line when the store did not answer: as the program holds it, and in
  // the user's language. Inline, so that the program shows it without the module.
  static constexpr const char* NoStoreNoteSource = QT_TRANSLATE_NOOP(
      "TKelProxySecret",
      "No secret store answers: the proxy password is kept for this session only.");
  static inline const QString NoStoreNote = QString::fromUtf8(NoStoreNoteSource);
  static QString NoStoreNoteText() {
    return QCoreApplication::translate("TKelProxySecret", NoStoreNoteSource);
  }
  // The line while the store has not answered yet.
  static constexpr const char* AskingNoteSource =
      QT_TRANSLATE_NOOP("TKelProxySecret", "Asking the secret store for the proxy password ...");
  static inline const QString AskingNote = QString::fromUtf8(AskingNoteSource);
  static QString AskingNoteText() {
    return QCoreApplication::translate("TKelProxySecret", AskingNoteSource);
  }

  explicit TKelProxySecret(QObject* parent = nullptr);
  ~TKelProxySecret() override;

  // Starts reading the store unless it was asked already; Answered() follows.
  void Ask();
  bool Asked() const { return fRead != TRead::Unasked; }
  bool ReadDone() const { return fRead == TRead::Done; }
  // `answered` runs once the read is done (at once when it is), unless `context` is gone.
  void WhenAnswered(QObject* context, std::function<void()> answered);
  // Asks, then runs events (user input excluded) until the store answered or `ms` passed;
  // true when it answered.
  bool WaitForAnswer(int ms);
  // True when the last exchange with the store succeeded (a missing entry counts as an
  // answer); false before any came back.
  bool StoreAnswered() const { return fStoreOk; }
  // Empty when the store answered, else NoStoreNoteText().
  QString StoreNote() const { return fStoreOk ? QString() : NoStoreNoteText(); }

  // The password as known now: the store's, or the one set in this run.
  QString Password() const { return fPassword; }
  // True when the store is known to hold that password.
  bool StoreHolds() const { return fStoreKnown && fStored == fPassword; }
  // Keeps `password` for this run and writes it to the store (an empty one is removed from
  // it); nothing is written when the store is known to hold it already.
  void SetPassword(const QString& password);
  // Runs events (user input excluded) until every write is done or `ms` passed.
  bool WaitForWrites(int ms);

 signals:
  void Answered();  // the read came back, with the password or without a store
  void Settled();   // any exchange with the store came back

 private:
  enum class TRead { Unasked, Asking, Done };
  void ReadFinished(QKeychain::Job* job);
  void WriteFinished(QKeychain::Job* job, const QString& written);
  bool RunUntil(const std::function<bool()>& done, int ms);

  TRead fRead = TRead::Unasked;
  bool fStoreOk = false;
  bool fSetHere = false;     // set in this run before the read came back: the read does not win
  bool fStoreKnown = false;  // the store is known to hold fStored
  QString fStored;
  QString fPassword;
  int fWrites = 0;  // writes under way
};
