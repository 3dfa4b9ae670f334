// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed fonts as the font boxes see them: one item per face name, with the pitch and
// type the font lists are filtered by. Filled by the ui from the system's font database.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

enum TKelDevice { edScreen, edPrinter };
enum TKelFontPitch { efpFixed, efpVariable, efpDefault };
enum TKelFontFamily { effDecorative, effUnknown, effModern, effRoman, effScript, effSwiss };
enum TKelFontType { eftDevice, eftRaster, eftTrueType, eftOther };

// A set of one of the enumerations above.
template <typename E>
class TKelSet {
 public:
  constexpr TKelSet() = default;
  constexpr TKelSet(std::initializer_list<E> members) {
    for (E m : members) fBits |= Bit(m);
  }
  constexpr bool Contains(E m) const { return (fBits & Bit(m)) != 0; }
  constexpr bool operator==(const TKelSet&) const = default;

 private:
  static constexpr uint32_t Bit(E m) { return uint32_t(1) << unsigned(m); }
  uint32_t fBits = 0;
};

using TKelDevices = TKelSet<TKelDevice>;
using TKelFontPitches = TKelSet<TKelFontPitch>;
using TKelFontTypes = TKelSet<TKelFontType>;

constexpr TKelDevices kAllDevices{edScreen, edPrinter};
constexpr TKelFontPitches kAllFontPitches{efpFixed, efpVariable, efpDefault};
constexpr TKelFontTypes kAllFontTypes{eftDevice, eftRaster, eftTrueType, eftOther};

struct TKelFontItem {
  std::string FontName;
  TKelFontPitch FontPitch = efpDefault;
  TKelFontFamily FontFamily = effUnknown;
  TKelFontType FontType = eftOther;
};

class TKelFontList {
 public:
  // A font is reported once per character set or foundry; only its first report becomes an
  // item. True when it did.
  bool Add(const TKelFontItem& item);
  // The first item of exactly this name (case counts), else -1.
  int FontIndex(const std::string& name) const;
  bool IsFontListed(const std::string& name) const { return FontIndex(name) >= 0; }

  int Count() const { return static_cast<int>(fItems.size()); }
  const TKelFontItem& operator[](int index) const { return fItems[static_cast<size_t>(index)]; }
  auto begin() const { return fItems.begin(); }
  auto end() const { return fItems.end(); }

 private:
  std::vector<TKelFontItem> fItems;
  std::unordered_map<std::string, int> fIndex;
};
