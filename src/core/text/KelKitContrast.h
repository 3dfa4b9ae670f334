// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How well one colour reads on another, measured as the web's accessibility guidelines do:
// the relative luminance of each and their contrast ratio, from 1 (the same) to 21 (black
// on white). And the colour a key's caption takes under the mouse on a given face.
#pragma once

#include <cstdint>

struct TKelRgb {
  uint8_t R = 0, G = 0, B = 0;
  friend bool operator==(const TKelRgb&, const TKelRgb&) = default;
};

// Below this a text is not readable on its background, whatever its size.
constexpr double kKelReadableContrast = 3.0;
// What normal text should reach.
constexpr double kKelTextContrast = 4.5;

double KelRelativeLuminance(TKelRgb colour);
double KelContrastRatio(TKelRgb a, TKelRgb b);

// The hover caption: maroon wherever maroon reads at kKelTextContrast on `face`; on faces
// too dark for it the lightest needed of the reds from a light maroon to white, on the few
// too light for those and too dark for maroon the darkest needed from maroon to black.
TKelRgb KelHoverInk(TKelRgb face);
