// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A start's first font and its first accessible text each wait on something outside the
// window: the font configuration (fontconfig reads some fifty XML files the first time
// anything asks it for a font) with the toolkit's font list made from it, and the
// accessibility bridge's connection to the session bus. While this object lives, a second
// thread reads the configuration while the toolkit connects to the display, and, once told
// that the application object is there, fills the toolkit's font list (its functions are
// thread-safe) while the window's thread connects the bridge. The window waits for it before
// its first font. Without the thread (one processor, or none to be had) the first font
// lookup does all of it, as it would anyway.
#pragma once

#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <thread>

class TKelFontWarmUp {
 public:
  TKelFontWarmUp();
  ~TKelFontWarmUp();  // waits for it
  TKelFontWarmUp(const TKelFontWarmUp&) = delete;
  TKelFontWarmUp& operator=(const TKelFontWarmUp&) = delete;

  // Once, when the application object is there and will outlive the wait: the thread goes on
  // to the toolkit's font list and the families `first` names (the toolkit's own comes with
  // them). Without this call, or after the wait, it ends once the configuration is read.
  void ApplicationReady(const QStringList& first);
  // Until the thread has ended: called before the first font lookup, so that nothing is read
  // twice or by both threads at the same time.
  void Wait();

 private:
  void Run();

  std::mutex Lock;
  std::condition_variable Changed;
  bool Ready = false, Ending = false;
  QStringList First;
  std::thread Reader;
};
