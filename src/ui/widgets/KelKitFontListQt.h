// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide font lists of the font boxes. fontconfig serves the screen and the
// printer alike, so both lists are the same list. It is built when a font box first needs
// it, never at start-up: asking the font database for every family takes time the
// calculator's start should not spend.
#pragma once

#include "core/text/KelKitFontList.h"

const TKelFontList& KelScreenFonts();
const TKelFontList& KelPrinterFonts();
// Whether a font box has asked yet.
bool KelFontListsBuilt();
