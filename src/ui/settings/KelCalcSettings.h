// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record and its catalogue. The window holds one record while it runs; the
// settings are read into it at start and written from it at exit. Settings that live in
// the engine (memory, modes, precedence) are copied here only around those two moments.
// Each setting is one row of KelSettingsCatalogue.def, which gives the record its field and
// the file its key, default and rules; reading and writing go by those rows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/engine/KelKitEngineModes.h"
#include "core/text/KelKitColors.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelKitWordModes.h"
#include "core/word/KelWord.h"

class QString;
class TKelIniStore;
class IKelProxySecret;

// A setting's kind: the type of its field and the form of its value in the file.
namespace KelSettingTypes {
using Bool = bool;                               // "1" or "0"; any whole number reads
using Int = int32_t;                             // decimal; "0x" and "$" hexadecimal also read
using Word = TKelWord;                           // decimal only, up to 128 bits
using Colour = TKelColor;                        // a colour name or "$" and 8 hex digits
using Text = std::string;                        // as it is, cut at the store's value length
using Date = std::string;                        // "YYYYMMDD", read as a date
using Secret = std::string;                      // the proxy password: see FileProxyPassword
using PassThrough = std::optional<std::string>;  // kept whole, written only if it was there
}  // namespace KelSettingTypes

enum class TKelSettingKind { Bool, Int, Word, Colour, Text, Date, Secret, PassThrough };

struct TKelCalcSettings {
#define KEL_SETTING(kind, field, section, key, def, ...) KelSettingTypes::kind field = def;
#include "ui/settings/KelSettingsCatalogue.def"
#undef KEL_SETTING

  // Not a setting: the proxy password an older version left scrambled in the file, while
  // that line is to stay as it is. It goes once the secret store holds the password or the
  // password is changed (TakeProxyPassword); then the file's key is written empty.
  std::string FileProxyPassword;
};

// One field of the record, whatever its type.
using TKelSettingField =
    std::variant<bool TKelCalcSettings::*, int32_t TKelCalcSettings::*,
                 TKelWord TKelCalcSettings::*, TKelColor TKelCalcSettings::*,
                 std::string TKelCalcSettings::*, std::optional<std::string> TKelCalcSettings::*>;

// One row of the catalogue: a field with its place in the file and the rules for reading it.
struct TKelSettingRow {
  TKelSettingKind Kind = TKelSettingKind::Bool;
  const QString* Section = nullptr;
  const char* Key = "";
  TKelSettingField Field;
  bool Ranged = false;
  int32_t Min = 0, Max = 0;
  std::optional<TKelSettingField> DefaultFollows;
  int32_t FollowOffset = 0;
  bool TKelCalcSettings::*ReadWhenOn = nullptr;
  // A Word wider than 64 bits is read only while this field has this value (a 128-bit
  // word's memory); otherwise, as in older files, it reads as the default.
  int32_t TKelCalcSettings::*WideWhenField = nullptr;
  int32_t WideWhenValue = 0;
  bool Read = true;

  constexpr TKelSettingRow Range(int32_t min, int32_t max) const {
    TKelSettingRow r = *this;
    r.Ranged = true;
    r.Min = min;
    r.Max = max;
    return r;
  }
  constexpr TKelSettingRow Follows(TKelSettingField field, int32_t offset = 0) const {
    TKelSettingRow r = *this;
    r.DefaultFollows = field;
    r.FollowOffset = offset;
    return r;
  }
  constexpr TKelSettingRow ReadWhen(bool TKelCalcSettings::*field) const {
    TKelSettingRow r = *this;
    r.ReadWhenOn = field;
    return r;
  }
  constexpr TKelSettingRow WideWhen(int32_t TKelCalcSettings::*field, int32_t value) const {
    TKelSettingRow r = *this;
    r.WideWhenField = field;
    r.WideWhenValue = value;
    return r;
  }
  constexpr TKelSettingRow NeverRead() const {
    TKelSettingRow r = *this;
    r.Read = false;
    return r;
  }
  // Its reading needs other settings read first.
  constexpr bool DependsOnOthers() const { return DefaultFollows || ReadWhenOn || WideWhenField; }

  // The field from the file, or its default; settings this one depends on are read already.
  void ReadFrom(const TKelIniStore& ini, TKelCalcSettings& prefs) const;
  void WriteTo(TKelIniStore& ini, const TKelCalcSettings& prefs) const;
};

// Every row, in the file's order.
std::span<const TKelSettingRow> KelSettingsCatalogue();

// Every key of the catalogue, each falling back to its default when absent or unreadable;
// the settings others depend on first. "Paper Visible" is read whatever "Initial" says.
void ReadKelSettings(const TKelIniStore& Ini, TKelCalcSettings& Prefs);
// Every key in the catalogue's order, "Use Last Position" among them.
void WriteKelSettings(TKelIniStore& Ini, const TKelCalcSettings& Prefs);

// The engine's modes as the record holds them, and back: the one mapping between the two.
TKelEngineModes KelEngineModesOf(const TKelCalcSettings& Prefs);
void KelSetEngineModes(TKelCalcSettings& Prefs, const TKelEngineModes& Modes);

// The key the proxy password was scrambled with in older configuration files (a build
// setting of 12 characters).
std::string ProxyScrambleKey();
// The proxy password as its keeper knows it now, into `prefs`; the file's copy of an older
// version is let go once the store holds the password or the password changed.
void TakeProxyPassword(TKelCalcSettings& prefs, const IKelProxySecret& secret);

// Some settings with a value each, such as a scheme of the options dialog: it says which
// fields it sets, and sets them.
class TKelSettingValues {
 public:
  template <typename T>
  TKelSettingValues& Set(T TKelCalcSettings::*field, std::type_identity_t<T> value) {
    fValues.push_back({field, [field, value](TKelCalcSettings& s) { s.*field = value; }});
    return *this;
  }
  void ApplyTo(TKelCalcSettings& prefs) const;
  bool Sets(const TKelSettingField& field) const;

 private:
  struct TValue {
    TKelSettingField Field;
    std::function<void(TKelCalcSettings&)> Apply;
  };
  std::vector<TValue> fValues;
};
