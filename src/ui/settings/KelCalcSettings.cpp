// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settings/KelCalcSettings.h"

#include <algorithm>
#include <limits>

#include "core/text/KelKitDateTime.h"
#include "ui/platform/KelKitSystem.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"
#include "ui/update/KelUpdateModule.h"

namespace {
using S = TKelCalcSettings;
using K = TKelSettingKind;

// The sections the catalogue names.
constexpr const QString* Properties = &TKelCalcDM::PropertiesSection;

// Fills what each row has; the rest stays value-initialised. In the table below, whatever a
// catalogue entry puts after its default is pasted right behind this call, so it has to continue
// the expression. The default itself is not used in this expansion: Defaults() supplies it.
constexpr TKelSettingRow Row(K kind, const QString* section, const char* key,
                             TKelSettingField field) {
  TKelSettingRow row{};
  row.Kind = kind;
  row.Section = section;
  row.Key = key;
  row.Field = field;
  return row;
}

constexpr TKelSettingRow kRows[] = {
#define KEL_SETTING(kind, field, section, key, def, ...) \
  Row(K::kind, section, key, &S::field) __VA_ARGS__,
#include "ui/settings/KelSettingsCatalogue.def"
#undef KEL_SETTING
};

// ---- what the catalogue must hold, checked when it compiles ----------------------------------

constexpr char FoldAscii(char c) {
  // ASCII letters only, since the standard library's tolower depends on the locale and cannot run
  // at compile time.
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
// The file finds keys without regard to case.
constexpr bool SameKey(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (FoldAscii(*a) != FoldAscii(*b)) return false;
  // True only if both texts ended together: "Bit" and "BitSize" leave the loop with a terminator
  // against 'S' and so differ.
  return *a == *b;
}

// Fields are compared as variants of member pointers: same type and same member. nullptr means
// that no row has the field, and the checks below take that as a failure.
constexpr const TKelSettingRow* RowOf(const TKelSettingField& field) {
  for (const TKelSettingRow& r : kRows)
    if (r.Field == field) return &r;
  return nullptr;
}

// Sections are compared by address, as a QString's text cannot be compared at compile time here.
// So rows of one section must all point to the same QString object. The same key in two sections
// is allowed; the same field in two rows is not, since the row read later would overwrite the
// other.
constexpr bool KeysAndFieldsAreUnique() {
  for (const TKelSettingRow& a : kRows)
    for (const TKelSettingRow& b : kRows)
      if (&a != &b && ((a.Section == b.Section && SameKey(a.Key, b.Key)) || a.Field == b.Field))
        return false;
  return true;
}

// A default follows a field of its own type; what a row depends on is read in the first
// pass, so it may not depend on others itself.
constexpr bool DependenciesAreReadFirst() {
  for (const TKelSettingRow& r : kRows) {
    if (r.DefaultFollows) {
      const TKelSettingRow* source = RowOf(*r.DefaultFollows);
      // The index is the variant's type. Were it different, DefaultOf() would ask std::get for a
      // type the source field does not hold, and that throws at run time.
      if (!source || source->DependsOnOthers() || source->Field.index() != r.Field.index())
        return false;
    }
    if (r.ReadWhenOn) {
      const TKelSettingRow* source = RowOf(r.ReadWhenOn);
      if (!source || source->DependsOnOthers()) return false;
    }
    if (r.WideWhenField) {
      const TKelSettingRow* source = RowOf(r.WideWhenField);
      // Only the Word case of ReadFrom() looks at the wide condition; on another kind it would
      // silently do nothing.
      if (!source || source->DependsOnOthers() || r.Kind != K::Word) return false;
    }
  }
  return true;
}

// A range of one value (Min equal to Max) passes. Min above Max would make std::clamp in
// DefaultOf() undefined and would turn every value away in ReadFrom().
constexpr bool RangesAreOnNumbers() {
  for (const TKelSettingRow& r : kRows)
    if (r.Ranged && (r.Kind != K::Int || r.Min > r.Max)) return false;
  return true;
}

static_assert(KeysAndFieldsAreUnique(), "a key or a field has two rows");
static_assert(DependenciesAreReadFirst(), "a row depends on one that is not read first");
static_assert(RangesAreOnNumbers(), "a range on a row that is no Int, or an empty one");

// ---- reading and writing one row -------------------------------------------------------------

const S& Defaults() {
  // One value-initialised object, built on first use and shared, so the field initialisers of the
  // struct are the single source of plain defaults.
  static const S defaults;
  return defaults;
}

template <typename T>
T DefaultOf(const TKelSettingRow& row, const S& prefs) {
  // T must be the type the row's field holds, as the switch in ReadFrom() ensures through Kind. A
  // followed default comes from `prefs` as read so far, not from the file, so the source row must
  // have been read already.
  if (!row.DefaultFollows) return Defaults().*std::get<T S::*>(row.Field);
  const T& source = prefs.*std::get<T S::*>(*row.DefaultFollows);
  if constexpr (std::is_same_v<T, int32_t>) {
    // Summed in 64 bits, so that a large source cannot overflow: 2147483647 with an offset of 1
    // becomes 2147483648 and is clamped back to 2147483647. In a row ranged 8 to 72, a source of
    // 70 with an offset of 6 gives 76, then 72. The offset counts for integers only; other types
    // copy the source unchanged.
    const int64_t v = int64_t(source) + row.FollowOffset;
    return int32_t(row.Ranged ? std::clamp<int64_t>(v, row.Min, row.Max)
                              : std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  } else {
    return source;
  }
}

// "YYYYMMDD" as a date, written back in its own form ("20240305xyz" is 5 March 2024);
// a text that is not a date keeps the default.
std::string ReadYMD(const QString& text, const std::string& def) {
  try {
    return DateToYMDText(YMDTextToDate(text.toStdString()));
  } catch (const EKelDateError&) {
    return def;
  }
}

// Unscrambled bytes are the password's text: UTF-8, or the one-byte code page of the files
// older versions wrote.
std::string UnscrambledPassword(const QByteArray& scrambled) {
  const QByteArray plain =
      QByteArray::fromStdString(XorWithKeyText(scrambled.toStdString(), ProxyScrambleKey()));
  // Decoding replaces invalid bytes, so text that encodes back to the same bytes was valid UTF-8.
  // A lone byte E9 comes back as EF BF BD, differs, and is read as Latin-1 "é". Either way the
  // result is UTF-8.
  const QString utf8 = QString::fromUtf8(plain);
  return (utf8.toUtf8() == plain ? utf8 : QString::fromLatin1(plain)).toStdString();
}
}  // namespace

// The casts do not check, so the numbers must already be values of their enums. This function and
// KelSetEngineModes() mirror each other: a mode added to one and not to the other is lost on the
// way from settings to engine and back.
TKelEngineModes KelEngineModesOf(const TKelCalcSettings& Prefs) {
  TKelEngineModes m;
  m.Base = TKelBaseDisplay(Prefs.BaseDisplay);
  m.Size = TKelBitSize(Prefs.BitSize);
  m.Spacing = TKelProgSpacing(Prefs.Spacing);
  m.SizeChange = TKelProgSizeChange(Prefs.SizeChange);
  m.Precedence = Prefs.Precedence;
  m.PrefixFunctions = Prefs.PrefixFunctions;
  m.Unsigned = Prefs.Unsigned;
  m.ShiftMode = TKelShiftMode(Prefs.ShiftMode);
  m.DecKeepsSize = Prefs.DecKeepsSize;
  return m;
}

void KelSetEngineModes(TKelCalcSettings& Prefs, const TKelEngineModes& Modes) {
  Prefs.BaseDisplay = Modes.Base;
  Prefs.BitSize = Modes.Size;
  Prefs.Spacing = Modes.Spacing;
  Prefs.SizeChange = Modes.SizeChange;
  Prefs.Precedence = Modes.Precedence;
  Prefs.PrefixFunctions = Modes.PrefixFunctions;
  Prefs.Unsigned = Modes.Unsigned;
  Prefs.ShiftMode = Modes.ShiftMode;
  Prefs.DecKeepsSize = Modes.DecKeepsSize;
}

std::span<const TKelSettingRow> KelSettingsCatalogue() {
  return kRows;
}

// `p` is input as well as output: switches, followed defaults and wide conditions are looked up in
// it. Reading a row alone is right only when the rows it depends on were read before.
void TKelSettingRow::ReadFrom(const TKelIniStore& ini, S& p) const {
  // The field keeps what it held. WriteTo() does not look at this flag, so such a row is still
  // written.
  if (!Read) return;
  const QString& section = *Section;
  const QString key = QString::fromLatin1(Key);
  // With the switch off the file's value is ignored and the plain default taken, even for a row
  // whose default follows another field. As WriteTo() writes the field regardless of the switch,
  // the next write replaces the stored value by that default.
  if (ReadWhenOn && !(p.*ReadWhenOn)) {
    std::visit([&](auto field) { p.*field = Defaults().*field; }, Field);
    return;
  }
  switch (Kind) {
    case K::Bool:
      p.*std::get<bool S::*>(Field) = ini.ReadBool(section, key, DefaultOf<bool>(*this, p));
      break;
    case K::Int: {
      // A followed default is already clamped into the range, so it can stand in for a refused
      // value. With a range of 1 to 10 and a default of 4, a stored 50 gives 4, not 10.
      const int32_t def = DefaultOf<int32_t>(*this, p);
      const int32_t v = ini.ReadInteger(section, key, def);
      // Values the program itself never sets fall back to the default.
      p.*std::get<int32_t S::*>(Field) = Ranged && (v < Min || v > Max) ? def : v;
      break;
    }
    case K::Word:
      p.*std::get<TKelWord S::*>(Field) =
          ini.ReadWord(section, key, DefaultOf<TKelWord>(*this, p),
                       WideWhenField && p.*WideWhenField == WideWhenValue);
      break;
    case K::Colour:
      p.*std::get<TKelColor S::*>(Field) =
          ini.ReadColor(section, key, DefaultOf<TKelColor>(*this, p));
      break;
    case K::Text:
      p.*std::get<std::string S::*>(Field) =
          ini.ReadString(section, key, QString::fromStdString(DefaultOf<std::string>(*this, p)))
              .toStdString();
      break;
    // An absent key and an unreadable date both end at the default, which is used as it is and not
    // parsed.
    case K::Date: {
      const std::string def = DefaultOf<std::string>(*this, p);
      const std::optional<QString> text = ini.Value(section, key);
      p.*std::get<std::string S::*>(Field) = text ? ReadYMD(*text, def) : def;
      break;
    }
    // Both fields get the same text: ProxyPassword is the one in use, FileProxyPassword remembers
    // what the file holds, and TakeProxyPassword() later compares the two. Unlike the other kinds,
    // a missing key brings no default here.
    case K::Secret:
      // Only what an older version left there scrambled; an empty key leaves the field be.
      if (const auto scrambled = ini.RawValue(section, key); scrambled && !scrambled->isEmpty())
        p.*std::get<std::string S::*>(Field) = p.FileProxyPassword =
            UnscrambledPassword(*scrambled);
      break;
    case K::PassThrough: {
      // Nothing here reads it as more than text, so it goes back as long as it came.
      const auto text = ini.Value(section, key, std::numeric_limits<qsizetype>::max());
      // A missing key becomes nullopt, which WriteTo() skips, so a key that was never there is not
      // created. A key with an empty text stays a value and is written back.
      p.*std::get<std::optional<std::string> S::*>(Field) =
          text ? std::optional(text->toStdString()) : std::nullopt;
      break;
    }
  }
}

void TKelSettingRow::WriteTo(TKelIniStore& ini, const S& p) const {
  const QString& section = *Section;
  const QString key = QString::fromLatin1(Key);
  switch (Kind) {
    case K::Bool:
      ini.WriteBool(section, key, p.*std::get<bool S::*>(Field));
      break;
    case K::Int:
      ini.WriteInteger(section, key, p.*std::get<int32_t S::*>(Field));
      break;
    case K::Word:
      ini.WriteWord(section, key, p.*std::get<TKelWord S::*>(Field));
      break;
    case K::Colour:
      ini.WriteColor(section, key, p.*std::get<TKelColor S::*>(Field));
      break;
    case K::Text:
    case K::Date:
      ini.WriteString(section, key, QString::fromStdString(p.*std::get<std::string S::*>(Field)));
      break;
    case K::Secret:
      // The password lives in the secret store. An older version's scrambled copy stays as
      // it stands, byte for byte, until the store holds the password.
      if (!p.FileProxyPassword.empty() && ini.ValueExists(section, key)) break;
      // Reached when there is no old copy to keep, or its key is gone from the file. The password
      // in use is never written to the file, in any form.
      ini.WriteString(section, key, QString());
      break;
    case K::PassThrough:
      if (const auto& v = p.*std::get<std::optional<std::string> S::*>(Field))
        ini.WriteString(section, key, QString::fromStdString(*v));
      break;
  }
}

std::string ProxyScrambleKey() {
  return KEL_PROXY_SCRAMBLE_KEY;
}

void ReadKelSettings(const TKelIniStore& Ini, TKelCalcSettings& Prefs) {
  // Two passes, first the rows that depend on nothing, then the others. A row may therefore stand
  // in the catalogue before the one it follows; the static_assert on dependencies guarantees that
  // two passes are enough.
  for (const bool dependents : {false, true})
    for (const TKelSettingRow& row : kRows)
      if (row.DependsOnOthers() == dependents) row.ReadFrom(Ini, Prefs);
}

void WriteKelSettings(TKelIniStore& Ini, const TKelCalcSettings& Prefs) {
  for (const TKelSettingRow& row : kRows) row.WriteTo(Ini, Prefs);
}

// Belongs between ReadKelSettings(), which fills FileProxyPassword, and WriteKelSettings(), which
// keeps the file's scrambled copy only while that field is not empty. If the file and the keeper
// both have "abc" and no store holds it, the copy stays; once the store holds it, or the keeper's
// password is another one, the field is cleared and the next write empties the key.
void TakeProxyPassword(TKelCalcSettings& prefs, const IKelProxySecret& secret) {
  prefs.ProxyPassword = secret.Password().toStdString();
  if (prefs.ProxyPassword != prefs.FileProxyPassword || secret.StoreHolds())
    prefs.FileProxyPassword.clear();
}

void TKelSettingValues::ApplyTo(TKelCalcSettings& prefs) const {
  // Applied in the order they are held, so of two values for one field the later has the last
  // word.
  for (const TValue& v : fValues) v.Apply(prefs);
}

bool TKelSettingValues::Sets(const TKelSettingField& field) const {
  // Matches by type and member, as RowOf() does; with no values held the answer is false.
  return std::any_of(fValues.begin(), fValues.end(),
                     [&](const TValue& v) { return v.Field == field; });
}
