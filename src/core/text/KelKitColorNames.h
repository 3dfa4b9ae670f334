// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The named colours of the colour boxes, group by group in their list order. Each carries a
// colour value as the configuration file keeps it (0x00BBGGRR, or a system colour).
#pragma once

#include <span>

#include "core/text/KelKitColors.h"

struct TKelNamedColor {
  const char* Name;
  TKelColor Color;
};

std::span<const TKelNamedColor> KelBaseColors();        // 20, always listed
std::span<const TKelNamedColor> KelHTMLColors();        // 140 web colour keywords, " (HTML)"
std::span<const TKelNamedColor> KelAdditionalColors();  // 34
std::span<const TKelNamedColor> KelSystemColors();      // 32: the desktop's, then two specials
