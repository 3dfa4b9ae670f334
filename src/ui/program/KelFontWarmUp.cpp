// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/KelFontWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <system_error>

TKelFontWarmUp::TKelFontWarmUp() {
  // On another processor than this thread's: the scheduler starts a new thread beside the
  // one that makes it, and the two would take turns there. With one processor there is
  // nothing to gain.
  cpu_set_t others;
  const int here = sched_getcpu();
  if (here < 0 || sched_getaffinity(0, sizeof others, &others) != 0 || !CPU_ISSET(here, &others) ||
      CPU_COUNT(&others) < 2)
    return;
  CPU_CLR(here, &others);
  try {
    Reader = std::thread([this, others] {
      pthread_setaffinity_np(pthread_self(), sizeof others, &others);
      Run();
    });
  } catch (const std::system_error&) {
    // No thread: the toolkit reads the configuration itself, as it would anyway.
  }
}

TKelFontWarmUp::~TKelFontWarmUp() {
  Wait();
}

void TKelFontWarmUp::Run() {
  FcInit();
  std::unique_lock<std::mutex> held(Lock);
  Changed.wait(held, [this] { return Ready || Ending; });
  if (!Ready) return;
  const QStringList first = First;
  held.unlock();
  QFontDatabase::families();
  // The toolkit keeps each family's fallbacks (a fontconfig sort) for every thread; the font
  // engines loaded here are this thread's own and go with it.
  QFontMetrics(QFont()).height();
  for (const QString& family : first) QFontMetrics(QFont(family)).height();
}

void TKelFontWarmUp::ApplicationReady(const QStringList& first) {
  const std::lock_guard<std::mutex> held(Lock);
  if (Ending) return;
  First = first;
  Ready = true;
  Changed.notify_one();
}

void TKelFontWarmUp::Wait() {
  if (!Reader.joinable()) return;
  {
    const std::lock_guard<std::mutex> held(Lock);
    Ending = true;
    Changed.notify_one();
  }
  Reader.join();
}
