// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitWindowing.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

bool PlatformPlacesWindows() {
  // "wayland", "wayland-egl", "wayland-xcomposite-…": every form of the Wayland plugin.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

class TKelFixedWindows : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || !(w->windowState() & Qt::WindowMaximized) ||
        w->minimumSize() != w->maximumSize())
      return false;
    // After the change has been told to everyone, so that the window is told of this one.
    QMetaObject::invokeMethod(
        w,
        [window = QPointer<QWidget>(w)] {
          if (window) window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        },
        Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

void KelRefuseMaximiseOfFixedWindows() {
  static QPointer<TKelFixedWindows> filter;
  if (filter || !qApp) return;
  filter = new TKelFixedWindows(qApp);
  qApp->installEventFilter(filter);
}
