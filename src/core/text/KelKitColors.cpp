// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelKitColors.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "core/text/KelKitAscii.h"
#include "core/text/KelKitConvert.h"

namespace {
// Turns a colour value into its configuration text and back. Both directions search one table of
// identifiers first, by exact value when writing and by name, in upper or lower case, when
// reading. A value without an identifier is written as hexadecimal, which the number reader
// accepts, so text written here reads back to the same value. A failed read gives an empty
// optional, so black, which is 0, stays distinct from unreadable text.
struct TColorIdent {
  TKelColor Value;
  std::string_view Name;
};

using namespace KelColors;
// The size must equal the number of rows. A larger one would leave trailing entries with value 0
// and an empty name, and TextToColor would then read an empty text as black.
constexpr std::array<TColorIdent, 52> kIdents{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A 32-bit number: decimal with an optional sign (negative values are the system colours
// as signed numbers), or hexadecimal digits that fit in 32 bits.
std::optional<TKelColor> ParseNumber(std::string_view t) {
  if (t.empty()) return std::nullopt;
  std::string_view hex;
  if (t[0] == '$')
    hex = t.substr(1);
  else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
    hex = t.substr(2);
  // The null pointer of a default string_view means that no hexadecimal mark was found. A lone "$"
  // leaves an empty view with a non-null pointer, so it is refused here and not tried as decimal.
  if (hex.data() != nullptr) {
    // Leading zeros do not count against the eight digits.
    if (hex.empty()) return std::nullopt;
    uint64_t v = 0;
    for (char c : hex) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      v = (v << 4) | uint64_t(d);
      // Stopping here keeps the next shift inside 64 bits, however long the text is.
      if (v > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<TKelColor>(v);
  }
  bool negative = false;
  size_t i = 0;
  if (t[0] == '-' || t[0] == '+') {
    negative = t[0] == '-';
    i = 1;
  }
  if (i >= t.size()) return std::nullopt;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    v = v * 10 + (t[i] - '0');
    if (v > 0xFFFFFFFFll) return std::nullopt;
  }
  if (negative) {
    // A negative number becomes its two's complement pattern: "-16777201" gives FF00000F, which is
    // clBtnFace. A positive decimal ends at 2147483647, so higher patterns need the minus sign or
    // hexadecimal.
    if (v > 0x80000000ll) return std::nullopt;
    v = -v;
  } else if (v > 0x7FFFFFFFll) {
    return std::nullopt;
  }
  return static_cast<TKelColor>(static_cast<int32_t>(v));
}
}  // namespace

std::string ColorToText(TKelColor Color) {
  for (const auto& id : kIdents)
    if (id.Value == Color) return std::string(id.Name);
  char buf[16];
  // System index 25 has no row in the table, so it is written as "$FF000019".
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(Color));
  return buf;
}

std::optional<TKelColor> TextToColor(const std::string& Text) {
  const std::string_view t = TrimBlanks(Text);
  for (const auto& id : kIdents)
    if (SameAsciiText(id.Name, t)) return id.Value;
  return ParseNumber(t);
}
