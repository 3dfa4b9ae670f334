// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layouts/KelLayout.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

#include "core/text/KelKitAscii.h"
#include "core/text/KelKitDigits.h"

namespace {

// clang-format off
constexpr std::array<std::string_view, kKelLayoutMessageCount> kFormats = {
    "cannot read this line: %1",
    "field %1 comes before the first [layout]",
    "'%1' is not a layout name (printable characters without [, ] and :)",
    "'%1' is not a field name (letters, digits and _, not starting with a digit)",
    "%1: '%2' is not a bit or a range hi:lo",
    "%1: bits %2 go past bit 127",
    "%1: '%2' is not a value name NAME=NUMBER",
    "%1: the value %2=%3 does not fit its %4 bits",
    "layout %1 appears twice (first at line %2)",
    "field %1 appears twice (first at line %2)",
    "%1: the value name %2 appears twice",
    "fields %1 (%2) and %3 (%4) overlap",
    "a bit-field of width 0 is not read: it moves the next field to another unit",
    "a packed struct is not read: packing lets its fields cross their units",
    "field %1 crosses the %2-bit unit of its type: the compiler would move it to the next one",
    "field %1 is %2 bits wide, wider than its %3-bit type",
    "'%1' is not an integer type a register field can have",
    "a plain char is signed on x86-64 and unsigned on AArch64: write signed char or unsigned char",
    "cannot read this member: %1",
    "a struct or union inside a struct is not read",
    "%1 has no closing }",
    "the width of %1 is not a constant: %2",
    "%1 has no %2",
    "%1 is not a bit from 0 to 127: %2",
    "%1 is not a constant: %2",
    "%1 = %2 is not one run of ones starting at bit %3",
    "no layout %1",
    "no layout found",
    "cannot be read: %1",
    "is larger than %1 MB and is not read",
    "is not a regular file and is not read",
};
// clang-format on

std::string Folded(std::string_view Name) {
  // Lowers only the ASCII letters, so bytes above 127 stay as they are. KelCheckLayout uses the
  // result as a map key, which makes "EN" and "en" the same name.
  std::string s(Name);
  for (char& c : s) c = AsciiLower(c);
  return s;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

TKelLayoutError ErrorAt(const std::string& File, int Line, TKelLayoutMessage Kind,
                        std::vector<std::string> Args, const std::string& Layout) {
  return TKelLayoutError{File, Line, Kind, std::move(Args), Layout};
}

}  // namespace

std::string_view KelLayoutMessageFormat(TKelLayoutMessage Kind) {
  const auto i = size_t(Kind);
  // The enum's value is the index into kFormats, so the two must keep the same order. A value past
  // the end gets the first format instead of reading outside the array.
  return i < kFormats.size() ? kFormats[i] : kFormats[0];
}

// Replaces %1 to %9 in one pass over the format. Inserted text is not scanned again, so a "%2"
// inside an argument stays as written. A place without an argument becomes nothing, and a %
// without a digit from 1 to 9 after it is copied. Only one digit counts: "%12" is argument 1
// followed by "2".
std::string KelFillMessage(std::string_view Format, const std::vector<std::string>& Args) {
  std::string s;
  s.reserve(Format.size() + 32);
  for (size_t i = 0; i < Format.size(); ++i) {
    if (Format[i] == '%' && i + 1 < Format.size() && Format[i + 1] >= '1' && Format[i + 1] <= '9') {
      const size_t arg = size_t(Format[i + 1] - '1');
      if (arg < Args.size()) s += Args[arg];
      ++i;
    } else {
      s += Format[i];
    }
  }
  return s;
}

std::string TKelLayoutError::Text() const {
  std::string s = File;
  // A line of 0 or less means no line is known, and the text is then "file: message" rather than
  // "file:12: message".
  if (Line > 0) s += ':' + std::to_string(Line);
  s += ": ";
  s += KelFillMessage(KelLayoutMessageFormat(Kind), Args);
  return s;
}

bool KelIsFieldName(std::string_view Name) {
  // The test for an empty name must come before Name[0] is read. Value names in KelCheckLayout go
  // through this same rule.
  if (Name.empty() || Name.size() > kKelLayoutMaxName || IsDigit(Name[0])) return false;
  return std::all_of(Name.begin(), Name.end(),
                     [](char c) { return IsAsciiLetter(c) || IsDigit(c) || c == '_'; });
}

bool KelIsLayoutName(std::string_view Name) {
  if (Name.empty() || Name.size() > kKelLayoutMaxName || Name.front() == ' ' || Name.back() == ' ')
    return false;
  return std::all_of(Name.begin(), Name.end(), [](char c) {
    // Blanks inside the name are allowed, only those at its ends are refused above. A byte above
    // 127 fails whether char is signed or not.
    return c >= ' ' && c <= '~' && c != '[' && c != ']' && c != ':';
  });
}

std::string KelBitsText(int Hi, int Lo) {
  if (Hi == Lo) return std::to_string(Hi);
  return std::to_string(Hi) + ':' + std::to_string(Lo);
}

// Collects the errors of the whole layout instead of stopping at the first; an empty result means
// none was found. Each field is checked alone first, then the fields with sound bits are compared
// for overlaps.
std::vector<TKelLayoutError> KelCheckLayout(const TKelLayout& Layout, const std::string& File) {
  std::vector<TKelLayoutError> errors;
  const auto add = [&](int Line, TKelLayoutMessage Kind, std::vector<std::string> Args) {
    // A field without a line of its own (0) is reported at the layout's line.
    errors.push_back(ErrorAt(File, Line ? Line : Layout.Line, Kind, std::move(Args), Layout.Name));
  };
  if (!KelIsLayoutName(Layout.Name))
    add(Layout.Line, TKelLayoutMessage::BadLayoutName, {Layout.Name});

  std::unordered_map<std::string, int> seen;  // folded field name -> its line
  std::vector<size_t> placed;                 // the fields whose bits are sound
  for (size_t i = 0; i < Layout.Fields.size(); ++i) {
    const TKelLayoutField& f = Layout.Fields[i];
    if (!KelIsFieldName(f.Name)) {
      add(f.Line, TKelLayoutMessage::BadFieldName, {f.Name});
    } else if (const auto [it, fresh] = seen.emplace(Folded(f.Name), f.Line); !fresh) {
      // A failed emplace keeps the old entry, so a third field of the same name still points to
      // the line of the first.
      add(f.Line, TKelLayoutMessage::DuplicateField, {f.Name, std::to_string(it->second)});
    }
    if (f.Lo < 0 || f.Hi < f.Lo) {
      add(f.Line, TKelLayoutMessage::BadBits, {f.Name, KelBitsText(f)});
      // Without a sound range the field has no usable width or mask, so its values are not checked
      // and it takes no part in the overlap test.
      continue;
    }
    if (f.Hi > kKelLayoutTopBit) {
      add(f.Line, TKelLayoutMessage::PastTopBit, {f.Name, KelBitsText(f)});
      continue;
    }
    placed.push_back(i);
    // Made anew for each field: two fields may use the same value name, one field may not.
    std::unordered_map<std::string, bool> names;
    for (const TKelLayoutValue& v : f.Values) {
      if (!KelIsFieldName(v.Name))
        add(f.Line, TKelLayoutMessage::BadValueItem, {f.Name, v.Name});
      else if (!names.emplace(Folded(v.Name), true).second)
        add(f.Line, TKelLayoutMessage::DuplicateValueName, {f.Name, v.Name});
      // Tested apart from the name, so one value can give two errors. In a 3-bit field the mask is
      // 7, and 9 leaves bit 3 over.
      if ((v.Pattern & ~f.Mask()) != 0)
        add(f.Line, TKelLayoutMessage::ValueDoesNotFit,
            {f.Name, v.Name, DigitsOf(v.Pattern, bdDec), std::to_string(f.Width())});
    }
  }

  // Sorted by their low bit, a field overlaps the one reaching highest before it.
  std::sort(placed.begin(), placed.end(), [&](size_t a, size_t b) {
    const TKelLayoutField &fa = Layout.Fields[a], &fb = Layout.Fields[b];
    // The index decides between equal low bits, which keeps the order of the errors fixed although
    // std::sort is not stable.
    return fa.Lo != fb.Lo ? fa.Lo < fb.Lo : a < b;
  });
  // Comparing with the previous field alone would miss overlaps: after 15:0 and 3:0, a field 9:8
  // is clear of the second but lies inside the first.
  size_t reach = SIZE_MAX;  // the field reaching highest so far
  for (size_t i : placed) {
    const TKelLayoutField& f = Layout.Fields[i];
    if (reach != SIZE_MAX && f.Lo <= Layout.Fields[reach].Hi) {
      const TKelLayoutField& g = Layout.Fields[reach];
      // Sorting by bits lost the order of declaration; the indices restore it, so the error names
      // the earlier field first and stands at the later one's line.
      const TKelLayoutField& first = reach < i ? g : f;
      const TKelLayoutField& second = reach < i ? f : g;
      add(second.Line, TKelLayoutMessage::Overlap,
          {first.Name, KelBitsText(first), second.Name, KelBitsText(second)});
    }
    if (reach == SIZE_MAX || f.Hi > Layout.Fields[reach].Hi) reach = i;
  }
  // Stable, so errors of one line stay in the order the checks found them.
  std::stable_sort(
      errors.begin(), errors.end(),
      [](const TKelLayoutError& a, const TKelLayoutError& b) { return a.Line < b.Line; });
  return errors;
}

// An exact match anywhere in the list wins over an earlier one that differs only in case. The
// pointer leads into Layouts and lasts only as long as that vector is unchanged.
const TKelLayout* KelFindLayout(const std::vector<TKelLayout>& Layouts, std::string_view Name) {
  for (const TKelLayout& l : Layouts)
    if (l.Name == Name) return &l;
  for (const TKelLayout& l : Layouts)
    if (SameAsciiText(l.Name, Name)) return &l;
  return nullptr;
}

TKelWord KelFieldNumber(const TKelLayoutField& Field, TKelUInt128 Pattern) {
  const int w = Field.Width();
  Pattern &= WordMask(w);
  if (!Field.Signed || w >= 128) return TKelWord::FromBits(Pattern);
  const TKelUInt128 top = TKelUInt128{1} << (w - 1);
  // Extends the sign without a branch: in a 4-bit field 13 ^ 8 is 5, and 5 - 8 is -3, while 5 ^ 8
  // is 13, and 13 - 8 is 5 again. At 128 bits the pattern already fills the word.
  return TKelWord::FromBits((Pattern ^ top) - top);
}

std::string KelFieldDecText(const TKelLayoutField& Field, TKelUInt128 Pattern) {
  Pattern &= Field.Mask();
  // A 128-bit unsigned field's top half is no negative number.
  if (!Field.Signed) return DigitsOf(Pattern, bdDec);
  return SignedDecText(KelFieldNumber(Field, Pattern));
}

const TKelLayoutValue* KelValueOf(const TKelLayoutField& Field, TKelUInt128 Pattern) {
  // Bits above the field are ignored. If two names share a number, the first listed is returned.
  Pattern &= Field.Mask();
  for (const TKelLayoutValue& v : Field.Values)
    if (v.Pattern == Pattern) return &v;
  return nullptr;
}

// Turns a sign and a magnitude into the field's bits. Pattern is written only when the result is
// true.
bool KelMagnitudeFits(const TKelLayoutField& Field, bool Negative, TKelUInt128 Magnitude,
                      TKelUInt128& Pattern) {
  const int w = Field.Width();
  const TKelUInt128 mask = WordMask(w);
  if (!Negative || Magnitude == 0) {
    // A number without a minus may use every bit even in a signed field: 15 fits 4 signed bits and
    // is the pattern of -1. Minus zero also comes this way, so an unsigned field takes it.
    if (Magnitude > mask) return false;
    Pattern = Magnitude;
    return true;
  }
  // The negative side reaches one further than the positive: 4 bits take -8, whose pattern is 8,
  // but not -9.
  if (!Field.Signed || Magnitude > (TKelUInt128{1} << (w - 1))) return false;
  Pattern = (~Magnitude + 1) & mask;
  return true;
}

bool KelNumberFits(const TKelLayoutField& Field, TKelWord Number, TKelUInt128& Pattern) {
  const bool negative = Number.IsNegative();
  // Negated as unsigned bits, so the lowest 128-bit number gives 2^127 without overflow.
  const TKelUInt128 magnitude = negative ? ~Number.Bits() + 1 : Number.Bits();
  return KelMagnitudeFits(Field, negative, magnitude, Pattern);
}
