// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's outer panel. It holds the focus between keys, so that the key map keeps the
// keys, and shows no sign of it: a plain widget repaints itself on gaining or losing the
// focus, and with itself every control it holds, the whole window.
#pragma once

#include <QWidget>

class TKelFocusPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}
};
