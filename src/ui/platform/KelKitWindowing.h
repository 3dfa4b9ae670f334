// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window system lets a program do with its windows.
#pragma once

// False on Wayland: there the compositor places every window and tells no program where, so
// a position can be neither set nor read back (pos() is only the window's frame margins).
bool PlatformPlacesWindows();

// A window of fixed size is never maximised. On X11 the window manager sees to it; on Wayland
// the title bar that the toolkit draws itself offers maximise on every window, and its click
// is taken back here. Once per program.
void KelRefuseMaximiseOfFixedWindows();
