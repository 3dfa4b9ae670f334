// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour boxes' entries in the user's language. The core names its colours in English,
// and the configuration file keeps colours by value, so only what the boxes show changes.
#pragma once

#include <QString>
#include <span>

// The name of a core colour as the box shows it: "Alice Blue (HTML)" is the translated
// "Alice Blue" with " (HTML)" after it.
QString ColourNameText(const char* name);
// The last entry of a box that offers the colour dialog.
QString CustomColourText();

// Every name ColourNameText translates, without " (HTML)".
std::span<const char* const> TranslatedColourNames();
