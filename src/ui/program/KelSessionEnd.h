// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ending as a desktop ends its programs. SIGTERM (logout, shutdown), SIGINT (Ctrl+C in the
// terminal that started it) and SIGHUP (that terminal closed) leave every event loop, an
// open dialog's as if cancelled, so the program ends through its normal close and writes
// what it holds; the session manager's request to save makes the same write while it runs.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class TKelSessionEnd : public QObject {
  Q_OBJECT

 public:
  // `save` writes what a close writes. Signals are caught from here on, to the process's
  // end; made after the application object, kept until the window is gone.
  explicit TKelSessionEnd(std::function<void()> save, QObject* parent = nullptr);
  ~TKelSessionEnd() override;

  // What the session manager's request runs (commitDataRequest, saveStateRequest).
  void SaveRequested();

  // From here on the signals are caught, before there is an event loop to hear of them: a
  // signal during the start ends the program as soon as its window runs. False when the
  // system gives no socket for it (the signals then keep their default actions).
  static bool CatchSignals();

  // The signals handled.
  static const int Signals[3];

 private:
  void SignalArrived();

  std::function<void()> fSave;
  QSocketNotifier* fNotifier = nullptr;
};
