// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit aborts when it finds no display it can open (no DISPLAY, no X server there, no
// Wayland compositor), after its plugin's own messages. While the guard lives, that ends
// the program instead with one line that says so on stderr and exit status 1. Anything else
// the toolkit says meanwhile is held back and passed on when the guard goes.
#pragma once

#include <QString>

class TKelDisplayGuard {
 public:
  TKelDisplayGuard();
  ~TKelDisplayGuard();
  TKelDisplayGuard(const TKelDisplayGuard&) = delete;
  TKelDisplayGuard& operator=(const TKelDisplayGuard&) = delete;

  // "kelvextalpro: no display could be opened (DISPLAY is not set, WAYLAND_DISPLAY=wayland-0)"
  static QString Message();
};
