// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layouts/KelLayoutTexts.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/text/KelKitAscii.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitLiterals.h"

namespace {
// Turns a word and a layout into text for copying and display, and reads a typed value back into a
// field's bits. The three functions that take a word go through the layout's fields, leave out or
// mark those that lie outside the word, cut each field's pattern from the word and print it by
// name or in decimal. They keep no state, and the typed value is the only input that can be
// refused.
std::string ValueText(const TKelLayoutField& Field, TKelUInt128 Pattern) {
  if (const TKelLayoutValue* v = KelValueOf(Field, Pattern)) return v->Name;
  return KelFieldDecText(Field, Pattern);
}
}  // namespace

std::string KelLayoutFieldsText(const TKelLayout& Layout, TKelUInt128 Word, int WordBits) {
  std::string s;
  for (const TKelLayoutField& f : Layout.Fields) {
    if (!KelFieldInWord(f, WordBits)) continue;
    // The separator depends on the text so far, not on the field's index, so a skipped first field
    // leaves no leading blank.
    if (!s.empty()) s += ' ';
    s += f.Name + '=' + ValueText(f, KelFieldPattern(f, Word));
  }
  return s;
}

std::string KelLayoutInitializerText(const TKelLayout& Layout, TKelUInt128 Word, int WordBits) {
  std::string s;
  for (const TKelLayoutField& f : Layout.Fields) {
    if (!KelFieldInWord(f, WordBits)) continue;
    s += s.empty() ? "{ ." : ", .";
    // Values stay numeric here even when they have a name, since a value name need not be an
    // identifier that C code knows.
    s += f.Name + " = " + KelFieldDecText(f, KelFieldPattern(f, Word));
  }
  return s.empty() ? "{ 0 }" : s + " }";
}

std::string KelLayoutLines(const TKelLayout& Layout, TKelUInt128 Word, int WordBits) {
  struct TRow {
    std::string Name, Bits, Value, ValueName;
  };
  // Indices are sorted instead of the fields, which leaves the layout untouched and copies
  // nothing.
  std::vector<size_t> order(Layout.Fields.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const TKelLayoutField &fa = Layout.Fields[a], &fb = Layout.Fields[b];
    // The higher top bit comes first, and on a tie the higher low bit: 7:4, then 3:2, then 3:0.
    // Fields with the same bits keep the layout's order.
    return fa.Hi != fb.Hi ? fa.Hi > fb.Hi : fa.Lo > fb.Lo;
  });
  std::vector<TRow> rows;
  size_t wName = 0, wBits = 0, wValue = 0;
  for (size_t i : order) {
    const TKelLayoutField& f = Layout.Fields[i];
    // The dash stays for a field outside the word; its row still counts towards the column widths.
    TRow r{f.Name, KelBitsText(f), "-", {}};
    if (KelFieldInWord(f, WordBits)) {
      const TKelUInt128 p = KelFieldPattern(f, Word);
      r.Value = KelFieldDecText(f, p);
      if (const TKelLayoutValue* v = KelValueOf(f, p)) r.ValueName = v->Name;
    }
    wName = std::max(wName, r.Name.size());
    wBits = std::max(wBits, r.Bits.size());
    wValue = std::max(wValue, r.Value.size());
    rows.push_back(std::move(r));
  }
  // Padding needs the widest entry of each column, so the lines are built only after all rows are
  // known.
  std::string s;
  for (const TRow& r : rows) {
    std::string line = "  " + r.Name + std::string(wName - r.Name.size(), ' ') + "  " + r.Bits +
                       std::string(wBits - r.Bits.size(), ' ') + "  " +
                       std::string(wValue - r.Value.size(), ' ') + r.Value;
    // The last column is added only when there is a name and is not padded, so lines carry no
    // trailing blanks.
    if (!r.ValueName.empty()) line += "  " + r.ValueName;
    s += line + '\n';
  }
  return s;
}

std::string KelFieldEditText(const TKelLayoutField& Field, TKelUInt128 Pattern) {
  const std::string number = KelFieldDecText(Field, Pattern);
  if (const TKelLayoutValue* v = KelValueOf(Field, Pattern))
    return Field.Name + " = " + v->Name + " (" + number + ")";
  return Field.Name + " = " + number;
}

TKelFieldInput KelReadFieldValue(const TKelLayoutField& Field, const std::string& Text,
                                 TKelBaseDisplay Base, TKelUInt128& Pattern) {
  const std::string_view t = TrimBlanks(Text);
  if (t.empty()) return TKelFieldInput::NotANumber;
  // Names are tried before numbers, so a value named "ADD" is found by name even in Hex, where it
  // could also be read as digits.
  for (const TKelLayoutValue& v : Field.Values) {
    if (SameAsciiText(v.Name, t)) {
      Pattern = v.Pattern & Field.Mask();
      return TKelFieldInput::Read;
    }
  }
  // A word that names no value is a misspelt name, not the number its first digits make;
  // in Hex a word of hex digits is a number.
  const char first = t.front();
  // Only texts that start with a letter or underscore are checked: "0xA" starts with a digit and
  // goes straight to the number reader. In Hex "FAD" passes as a number, while "FAS" is refused
  // for its 'S'.
  if ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || first == '_') {
    const bool hexWord =
        Base == bdHex && std::all_of(t.begin(), t.end(), [](char c) {
          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        });
    if (!hexWord) return TKelFieldInput::NotANumber;
  }
  TKelWord n;
  try {
    n = PastedTextToValue(std::string(t), Base);
  } catch (const EKelConvertError&) {
    // Pattern has not been written on any path that returns NotANumber, so the caller's value
    // survives a mistyped text.
    return TKelFieldInput::NotANumber;
  }
  // Without a minus the digits are the field's bits, all 128 of them: the reader's pattern,
  // never a negative number because its top bit is set.
  const bool fits = t.front() == '-' ? KelNumberFits(Field, n, Pattern)
                                     : KelMagnitudeFits(Field, false, n.Bits(), Pattern);
  return fits ? TKelFieldInput::Read : TKelFieldInput::DoesNotFit;
}
