// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bits panel on its own, as the panel tests see it: the lines in 10-point Arial, the panel
// as wide as the window's and as high as it asks to be.
#pragma once

#include <QFont>
#include <memory>

#include "ui/bits/KelBitsPanel.h"

inline std::unique_ptr<TKelBitsPanel> KelTestBitsPanel() {
  auto panel = std::make_unique<TKelBitsPanel>();
  TKelBitsLook look;
  look.LineFont = QFont(QStringLiteral("Arial"));
  look.LineFont.setPointSize(10);
  panel->SetLook(look);
  panel->resize(587, panel->PanelHeight());
  return panel;
}
