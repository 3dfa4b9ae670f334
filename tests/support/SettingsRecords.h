// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Settings records for the tests, made from the catalogue: one with every setting changed,
// and the record compared as the configuration file would hold it. A setting added to the
// catalogue is in both without a line here.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "ui/options/CalcPref.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/settings/KelIniStore.h"

// Every setting at once (the password is never written to the file and is compared alone).
inline std::string Serialized(const TKelCalcSettings& prefs) {
  TKelIniStore s;
  WriteKelSettings(s, prefs);
  return s.ToBytes().toStdString();
}

// One setting as the file holds it, for messages and comparisons of one row.
inline std::string Serialized(const TKelSettingRow& row, const TKelCalcSettings& prefs) {
  TKelIniStore s;
  row.WriteTo(s, prefs);
  return s.ToBytes().toStdString();
}

inline void CopySetting(const TKelSettingRow& row, const TKelCalcSettings& from,
                        TKelCalcSettings& to) {
  std::visit([&](auto field) { to.*field = from.*field; }, row.Field);
}

// Every setting away from its default and from what either scheme gives it, each number
// and colour also away from those of its neighbours, so that two settings swapped show.
// Settings the file never reads keep their default.
inline TKelCalcSettings EverySettingChanged() {
  using namespace KelColors;
  const TKelCalcSettings d;
  TKelCalcSettings factory = d, plain = d;
  FactoryScheme().ApplyTo(factory);
  PlainScheme().ApplyTo(plain);
  // Named colours, and one of no list after each.
  const TKelColor named[] = {clNavy,   clYellow, clTeal,       clLime, clFuchsia, clSilver,
                             clMaroon, clBlue,   clMoneyGreen, clRed,  clCream,   clPurple};
  std::vector<TKelColor> coloursUsed;
  std::vector<int32_t> numberDefaults;

  TKelCalcSettings s;
  for (const TKelSettingRow& row : KelSettingsCatalogue()) {
    if (!row.Read) continue;
    std::visit(
        [&](auto field) {
          using T = std::remove_cvref_t<decltype(s.*field)>;
          const auto taken = [&](const T& v) {
            return v == d.*field || v == factory.*field || v == plain.*field;
          };
          if constexpr (std::is_same_v<T, bool>) {
            s.*field = !(d.*field);
          } else if constexpr (std::is_same_v<T, int32_t>) {
            // Flip one bit, a higher one for each earlier number of the same default.
            const int32_t def = d.*field;
            const int k = int(std::count(numberDefaults.begin(), numberDefaults.end(), def));
            numberDefaults.push_back(def);
            for (int i = 0; i < 31 && s.*field == def; ++i) {
              const int32_t v = def ^ (int32_t(1) << ((k + i) % 31));
              if ((!row.Ranged || (v >= row.Min && v <= row.Max)) && !taken(v)) s.*field = v;
            }
            if (s.*field == def) ADD_FAILURE() << row.Key << ": no other value in its range";
          } else if constexpr (std::is_same_v<T, TKelWord>) {
            s.*field = -((d.*field).Int64() + 42);
          } else if constexpr (std::is_same_v<T, TKelColor>) {
            for (size_t i = coloursUsed.size();; ++i) {
              const TKelColor c =
                  i % 2 == 0 ? named[(i / 2) % std::size(named)] : Rgb(0x12, 0x34, uint8_t(i));
              if (!taken(c) &&
                  std::find(coloursUsed.begin(), coloursUsed.end(), c) == coloursUsed.end()) {
                s.*field = c;
                coloursUsed.push_back(c);
                break;
              }
            }
          } else if constexpr (std::is_same_v<T, std::string>) {
            s.*field = row.Kind == TKelSettingKind::Date ? std::string("20240305")
                                                         : "Changed " + std::string(row.Key);
          } else {
            static_assert(std::is_same_v<T, std::optional<std::string>>);
            s.*field = "http://127.0.0.1:9/changed.txt";  // nothing listens there
          }
        },
        row.Field);
  }
  return s;
}

// `base` with the settings the options dialog edits taken from `from`.
inline TKelCalcSettings WithEditedSettings(TKelCalcSettings base, const TKelCalcSettings& from) {
  const TCalcPrefForm form;
  for (const TKelSettingRow& row : KelSettingsCatalogue())
    if (form.Edits(row.Field)) CopySetting(row, from, base);
  return base;
}
