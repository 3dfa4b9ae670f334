// Colour values of the configuration file turned into Qt colours. System colours are looked
// up in the application palette at the moment of the call, so the window follows the
// desktop's light or dark theme.
#pragma once

#include <QColor>
#include <QPalette>

#include "core/text/KelKitColors.h"

// clNone gives a transparent colour; clDefault and unknown system indexes give `fallback`
// (an invalid colour unless the caller names one). RGB values take the low 24 bits.
QColor KelColorToQColor(TKelColor colour, const QColor& fallback = QColor());
QColor KelColorToQColor(TKelColor colour, const QPalette& palette,
                        const QColor& fallback = QColor());

// Perceived brightness, 0 (black) to 1 (white): enough to tell whether a text is readable on
// its background.
double KelLuma(const QColor& colour);
// `wanted` when it reads on `face`; else the theme's text colour when that reads; else black
// or white.
QColor KelReadableColor(const QColor& wanted, const QColor& face, const QColor& themeText);
