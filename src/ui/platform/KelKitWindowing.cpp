// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitWindowing.h"

#include <QGuiApplication>

bool PlatformPlacesWindows() {
  // "wayland", "wayland-egl", "wayland-xcomposite-…": every form of the Wayland plugin.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
