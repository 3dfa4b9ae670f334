// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/KelSessionEnd.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {
// [0] is written by the handler, [1] read by the event loop. Process-wide, as the handlers
// are; never closed, so that a late signal still finds a socket to write to.
int gSignalSockets[2] = {-1, -1};

// Only async-signal-safe calls here: one byte to the socket, whose reader does the rest.
extern "C" void WriteSignalByte(int signal) {
  const int saved = errno;
  const char byte = char(signal);
  [[maybe_unused]] const ssize_t written = ::write(gSignalSockets[0], &byte, 1);
  errno = saved;
}
}  // namespace

const int TKelSessionEnd::Signals[3] = {SIGTERM, SIGINT, SIGHUP};

bool TKelSessionEnd::CatchSignals() {
  if (gSignalSockets[0] >= 0) return true;
  // Non-blocking: a burst of signals that fills the socket drops bytes, never blocks the
  // handler; one byte waiting is enough to end.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, gSignalSockets) != 0) {
    gSignalSockets[0] = gSignalSockets[1] = -1;
    return false;
  }
  struct sigaction action = {};
  action.sa_handler = WriteSignalByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a write in progress goes on where it was
  for (int s : Signals) ::sigaction(s, &action, nullptr);
  return true;
}

TKelSessionEnd::TKelSessionEnd(std::function<void()> save, QObject* parent)
    : QObject(parent), fSave(std::move(save)) {
  setObjectName(QStringLiteral("KelSessionEnd"));
  if (CatchSignals()) {
    // A signal that came before is waiting in the socket, and is read on the first round.
    fNotifier = new QSocketNotifier(gSignalSockets[1], QSocketNotifier::Read, this);
    connect(fNotifier, &QSocketNotifier::activated, this, &TKelSessionEnd::SignalArrived);
  }
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { SaveRequested(); });
    connect(app, &QGuiApplication::saveStateRequest, this,
            [this](QSessionManager&) { SaveRequested(); });
  }
}

// The handlers stay: a signal after this finds the program already on its way out, past the
// write it would have asked for, and is let go.
TKelSessionEnd::~TKelSessionEnd() = default;

void TKelSessionEnd::SaveRequested() {
  if (fSave) fSave();
}

void TKelSessionEnd::SignalArrived() {
  char bytes[64];
  while (::read(gSignalSockets[1], bytes, sizeof bytes) > 0) {
  }
  // Every loop ends: an open modal dialog's as if cancelled (and no new one opens), then the
  // main loop's; the window is then destroyed and writes what it holds, as after a close.
  QCoreApplication::exit(0);
}
