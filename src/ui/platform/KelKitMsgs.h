// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two message boxes every dialog uses: one OK button, arrow cursor while shown.
#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QString>
#include <functional>

void ShowInfoMessage(const QString& text);   // title "Information"
void ShowErrorMessage(const QString& text);  // title "Error"

// A message of the core (an error's what()) in the user's language. The core writes English
// only, and its texts are also what the engine keeps; the known ones are translated here in
// the context "KelCoreMessages", any other is shown as it is.
QString CoreMessageText(const char* message);

// The arrow while a box or dialog is up, whatever cursor was set before; put back on every
// way out. Inline, so that the modules' dialogs have it too.
class TKelArrowCursor {
 public:
  TKelArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~TKelArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
  TKelArrowCursor(const TKelArrowCursor&) = delete;
  TKelArrowCursor& operator=(const TKelArrowCursor&) = delete;
};

// Tests: when set, the box goes to the hook (title, text) instead of the screen.
// An empty function shows real boxes again.
using TKelMessageHook = std::function<void(const QString& title, const QString& text)>;
void SetMessageHook(TKelMessageHook hook);
