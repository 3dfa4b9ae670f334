// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' toolbar buttons: a picture above its caption, no focus, flat until hovered.
#pragma once

#include <QString>

class QKeyEvent;
class QToolBar;
class QToolButton;

// Adds the button to `bar`; `icon` is a file name among the compiled-in icons. The button is
// `width` wide unless its caption needs more. The hint is set only when hints are shown.
QToolButton* MakeToolButton(QToolBar* bar, const char* name, const QString& caption,
                            const QString& icon, int width, const QString& hint, bool showHint);

// The keys of a toolbar dialog: Enter clicks its default button, Esc its cancel button and
// Alt+L (Alt alone) its clear button, when it has one. True when the key was one of them.
bool ClickToolBarKey(const QKeyEvent& event, QToolButton* defaultBtn, QToolButton* cancelBtn,
                     QToolButton* clearBtn);
