// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Context help: F1 and the Help buttons open the page of the topic that the focused control,
// or its nearest enclosing control, carries in its "helpContext" property. The help window
// is made when help is first asked for.
#pragma once

class QWidget;
class TKelHelpViewer;

// The topic of `widget` or of its nearest ancestor that has one; 0 when none has.
int HelpTopicOf(const QWidget* widget);
// The topic of `widget`; for a menu, its highlighted item's topic when it has one.
int HelpTopicAt(const QWidget* widget);
// What F1 stands for now: the hovered item of an open menu (else the menu), else the focused
// control, else the active window.
int CurrentHelpTopic();

// Shows the help at `topic`; false, with the welcome page shown, when no page has it.
bool ShowHelpTopic(int topic);
// The topic of the control focused in `from`'s window (of `from` itself when nothing there
// has the focus), or CurrentHelpTopic() without `from`. Open menus close first.
bool ShowContextHelp(QWidget* from = nullptr);

// F1 without modifiers opens the context help in every window of the program.
void InstallHelpKey();

// The help window, nullptr until help was first asked for.
TKelHelpViewer* HelpViewer();
// Tests: takes the help window down, so the next request makes a new one.
void CloseHelpViewer();
