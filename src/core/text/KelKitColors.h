// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values as the configuration file keeps them: 0x00BBGGRR for an RGB colour,
// 0xFF000000 plus an index for a desktop system colour, and two special values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

using TKelColor = uint32_t;

namespace KelColors {
constexpr TKelColor SystemBase = 0xFF000000u;
constexpr TKelColor System(uint32_t index) {
  return SystemBase | index;
}
constexpr TKelColor Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}

constexpr TKelColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                    clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                    clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                    clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                    clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF,
                    clMedGray = 0xA4A0A0, clNone = 0x1FFFFFFF, clDefault = 0x20000000;

constexpr TKelColor clScrollBar = System(0), clBackground = System(1), clActiveCaption = System(2),
                    clInactiveCaption = System(3), clMenu = System(4), clWindow = System(5),
                    clWindowFrame = System(6), clMenuText = System(7), clWindowText = System(8),
                    clCaptionText = System(9), clActiveBorder = System(10),
                    clInactiveBorder = System(11), clAppWorkSpace = System(12),
                    clHighlight = System(13), clHighlightText = System(14), clBtnFace = System(15),
                    clBtnShadow = System(16), clGrayText = System(17), clBtnText = System(18),
                    clInactiveCaptionText = System(19), clBtnHighlight = System(20),
                    cl3DDkShadow = System(21), cl3DLight = System(22), clInfoText = System(23),
                    clInfoBk = System(24), clHotLight = System(26),
                    clGradientActiveCaption = System(27), clGradientInactiveCaption = System(28),
                    clMenuHighlight = System(29), clMenuBar = System(30);
}  // namespace KelColors

// The configuration file's text of a colour: its identifier ("clBtnFace") when it has one,
// otherwise "$" and eight upper-case hexadecimal digits ("$0080FFFF").
std::string ColorToText(TKelColor Color);

// Reads an identifier (any case) or a number (decimal, or hexadecimal after "$" or "0x");
// nothing when the text is neither.
std::optional<TKelColor> TextToColor(const std::string& Text);
