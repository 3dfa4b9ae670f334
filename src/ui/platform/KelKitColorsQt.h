// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values of the configuration file turned into Qt colours. System colours are looked
// up in the application palette at the moment of the call, so the window follows the
// desktop's light or dark theme.
#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

#include "core/text/KelKitColors.h"

// clNone gives a transparent colour; clDefault and unknown system indexes give `fallback`
// (an invalid colour unless the caller names one). RGB values take the low 24 bits.
QColor KelColorToQColor(TKelColor colour, const QColor& fallback = QColor());
QColor KelColorToQColor(TKelColor colour, const QPalette& palette,
                        const QColor& fallback = QColor());

// Perceived brightness, 0 (black) to 1 (white).
double KelLuma(const QColor& colour);
// The contrast ratio of two colours (their alpha aside), 1 to 21.
double KelContrast(const QColor& a, const QColor& b);
// The colour seen where see-through colours lie over one another, the top one first: what
// really is behind a text drawn on the first. The last is taken as opaque.
QColor KelSeenColour(std::initializer_list<QColor> layers);
// `wanted` when it reads on `face` (3:1 at least); else the theme's text colour when that
// reads; else black or white, whichever reads better. `face` is what is really behind the
// text, see-through colours resolved (KelSeenColour).
QColor KelReadableColor(const QColor& wanted, const QColor& face, const QColor& themeText);
// A key caption's colour under the mouse on `face`: maroon, or a red that reads on it.
QColor KelHoverColour(const QColor& face);
