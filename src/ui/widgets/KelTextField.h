// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text field of ours in the main window (the paper trail's find bar, say): while it has the
// focus, the window's key map leaves the keys to it, all but help and the window's close
// key, so that typing "+" or "F" there types it rather than working the calculator.
#pragma once

class QWidget;

// Marked, or no longer (a field that takes text only while it is being edited).
void KelMarkTextField(QWidget* field, bool on = true);
bool KelIsTextField(const QWidget* widget);
