// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layouts/KelLayoutIni.h"

#include <optional>
#include <unordered_map>

#include "core/text/KelKitAscii.h"

namespace {

using M = TKelLayoutMessage;

// Reads layouts from sectioned text, writes them out, and merges changed ones into an existing
// text. TIniReader takes the lines in order, gathers one section in fLayout and hands it over at
// the next header or at Finish, provided no line broke it and KelCheckLayout reports nothing. On
// request it also records where each section stands and whether it was read; MergeKelLayoutsIni
// uses those spans to choose between copying old lines and writing a section anew. Both split the
// text with KelSplitLines, so their line numbers agree.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Serves as the key under which names differing only in ASCII case meet.
std::string Folded(std::string_view Name) {
  std::string s(Name);
  for (char& c : s) c = AsciiLower(c);
  return s;
}

// A line as a message may quote it: one line of printable characters, not too long.
std::string Shown(std::string_view s) {
  constexpr size_t kMax = 80;
  std::string out;
  for (size_t i = 0; i < s.size() && i < kMax; ++i)
    out += static_cast<unsigned char>(s[i]) < ' ' || s[i] == 0x7F ? '?' : s[i];
  if (s.size() > kMax) out += "...";
  return out;
}

// The text without the comment a blank and ";" or "#" start.
std::string_view BeforeComment(std::string_view s) {
  // Starts at 1 because the mark needs a blank before it: "3:1 ;x" is cut after the blank, while
  // "3:1;x" is kept whole and then fails as bits.
  for (size_t i = 1; i < s.size(); ++i)
    if ((s[i] == ';' || s[i] == '#') && IsBlank(s[i - 1])) return s.substr(0, i);
  return s;
}

std::optional<int> BitNumber(std::string_view s) {
  // Three digits cannot overflow yet reach past 127, so 200 is reported later as past the top bit,
  // while 1000 is no bit number at all.
  if (s.empty() || s.size() > 3) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// "5" or "3:1" (or "1:3"): the bits in order; a bit past 127 gives a bit past 127 still.
bool ReadBits(std::string_view s, int& Hi, int& Lo) {
  // Only the first colon splits; in "3:2:1" the rest "2:1" goes to BitNumber, which refuses it.
  const size_t colon = s.find(':');
  const auto a = BitNumber(s.substr(0, colon));
  const auto b = colon == std::string_view::npos ? a : BitNumber(s.substr(colon + 1));
  if (!a || !b) return false;
  Hi = std::max(*a, *b);
  Lo = std::min(*a, *b);
  return true;
}

// Decimal, 0x hexadecimal or 0b binary digits after an optional sign, up to 2^128-1.
bool ReadNumber(std::string_view s, bool& Negative, TKelUInt128& Magnitude) {
  Negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    Negative = s[0] == '-';
    s.remove_prefix(1);
  }
  unsigned radix = 10;
  // A prefix counts only with something behind it; a bare "0x" is read as decimal and fails at the
  // x.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    radix = 16;
    s.remove_prefix(2);
  } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'b' || s[1] == 'B')) {
    radix = 2;
    s.remove_prefix(2);
  }
  if (s.empty()) return false;
  TKelUInt128 v = 0;
  const TKelUInt128 limit = ~TKelUInt128{0};
  for (char c : s) {
    unsigned d;
    if (c >= '0' && c <= '9')
      d = unsigned(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = unsigned(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      d = unsigned(c - 'A' + 10);
    else
      return false;
    // Checks that v * radix + d stays within the limit without computing it, as the product could
    // wrap. Were the limit 255 and the radix 10, v = 25 would pass with d = 5, since 250 / 10 is
    // 25, and fail with d = 6, since 249 / 10 is 24.
    if (d >= radix || v > (limit - d) / radix) return false;
    v = v * radix + d;
  }
  Magnitude = v;
  return true;
}

// The value with the blanks around each "=" taken out, split at blanks.
std::vector<std::string> Items(std::string_view Value) {
  std::string joined;
  for (size_t i = 0; i < Value.size(); ++i) {
    const char c = Value[i];
    if (IsBlank(c)) {
      size_t j = i;
      while (j < Value.size() && IsBlank(Value[j])) ++j;
      // A run of blanks becomes one, or none at either end and beside "=": " 3:1  OFF = 0 " is
      // joined as "3:1 OFF=0" and gives two items.
      const bool nearEquals =
          (!joined.empty() && joined.back() == '=') || (j < Value.size() && Value[j] == '=');
      if (!nearEquals && !joined.empty() && j < Value.size()) joined += ' ';
      i = j - 1;
    } else {
      joined += c;
    }
  }
  std::vector<std::string> items;
  for (size_t from = 0; from < joined.size();) {
    size_t to = joined.find(' ', from);
    if (to == std::string::npos) to = joined.size();
    items.emplace_back(joined.substr(from, to - from));
    from = to + 1;
  }
  return items;
}

// A value as read from the line, held back until the field's width and sign are known; Written
// keeps its spelling for the error message.
struct TValueItem {
  std::string Name;
  bool Negative;
  TKelUInt128 Magnitude;
  std::string Written;
};

// Takes Line for each line in order, then Finish once. fIn says a section is open, fBroken that it
// will not become a layout. File is held by reference and must outlive the reader; Sections may be
// null.
class TIniReader {
 public:
  TIniReader(const std::string& File, std::vector<TKelLayoutIniSection>* Sections)
      : fFile(File), fSections(Sections) {}

  void Line(int No, std::string_view Raw) {
    const std::string_view t = Trim(Raw);
    if (t.empty() || t[0] == ';' || t[0] == '#') return;
    if (t[0] == '[') {
      Header(No, t);
      return;
    }
    // The first "=" ends the field's name; later ones belong to value items.
    const size_t eq = t.find('=');
    if (eq == std::string_view::npos) {
      Error(No, M::Unreadable, {Shown(t)});
      return;
    }
    const std::string name(Trim(t.substr(0, eq)));
    if (!fIn) {
      Error(No, M::FieldOutsideLayout, {Shown(name)});
      return;
    }
    Field(No, name, BeforeComment(t.substr(eq + 1)));
  }

  TKelLayoutRead Finish(int Lines) {
    EndSection(Lines + 1);
    return std::move(fRead);
  }

 private:
  // Inside a section an error also breaks that section, but reading goes on, so its further lines
  // report their errors in the same run.
  void Error(int No, M Kind, std::vector<std::string> Args) {
    fRead.Errors.push_back(
        TKelLayoutError{fFile, No, Kind, std::move(Args), fIn ? fLayout.Name : std::string()});
    if (fIn) fBroken = true;
  }

  void Header(int No, std::string_view t) {
    // The section before must be handed over first, since fLayout and fBroken are reset below.
    EndSection(No);
    const size_t close = t.find(']');
    const std::string_view after = close == std::string_view::npos ? "" : Trim(t.substr(close + 1));
    const bool readable =
        close != std::string_view::npos && (after.empty() || after[0] == ';' || after[0] == '#');
    // Set before any error can be raised here, so that Error marks the new section as broken and
    // names it.
    fIn = true;
    fBroken = false;
    fLayout = TKelLayout{};
    // A header that cannot be read still starts a section: its lines are its own, not
    // fields outside any layout, and stay with it when the file is written back.
    fLayout.Name = readable ? std::string(Trim(t.substr(1, close - 1))) : Shown(t);
    fLayout.Line = No;
    if (fSections) fSections->push_back(TKelLayoutIniSection{fLayout.Name, No, No + 1, false});
    if (!readable) {
      Error(No, M::Unreadable, {Shown(t)});
      return;
    }
    if (!KelIsLayoutName(fLayout.Name)) {
      Error(No, M::BadLayoutName, {Shown(fLayout.Name)});
      return;
    }
    // emplace leaves an existing entry alone, so it->second is the line of the first header with
    // this name. The later section is the one kept out, even when the first one fails on its
    // fields.
    const auto [it, fresh] = fLayoutLines.emplace(Folded(fLayout.Name), No);
    if (!fresh) Error(No, M::DuplicateLayout, {fLayout.Name, std::to_string(it->second)});
  }

  void Field(int No, const std::string& Name, std::string_view Value) {
    if (!KelIsFieldName(Name)) {
      Error(No, M::BadFieldName, {Shown(Name)});
      return;
    }
    TKelLayoutField f;
    f.Name = Name;
    f.Line = No;
    const std::vector<std::string> items = Items(Value);
    if (items.empty() || !ReadBits(items[0], f.Hi, f.Lo)) {
      Error(No, M::BadBits, {Name, Shown(items.empty() ? std::string() : items[0])});
      return;
    }
    // Gathered first and fitted after the loop, because the sign may come last: in "15:8 COLD=-40
    // signed" the field is known to be signed only after -40 has been read.
    std::vector<TValueItem> values;
    for (size_t i = 1; i < items.size(); ++i) {
      const std::string& item = items[i];
      if (SameAsciiText(item, "signed") || SameAsciiText(item, "unsigned")) {
        f.Signed = SameAsciiText(item, "signed");
        continue;
      }
      const size_t eq = item.find('=');
      TValueItem v;
      if (eq == std::string::npos || !KelIsFieldName(item.substr(0, eq)) ||
          !ReadNumber(std::string_view(item).substr(eq + 1), v.Negative, v.Magnitude)) {
        Error(No, M::BadValueItem, {Name, Shown(item)});
        return;
      }
      v.Name = item.substr(0, eq);
      v.Written = item.substr(eq + 1);
      values.push_back(std::move(v));
    }
    // Comes before the values are fitted, so a range past the top gives this one error and none
    // about its values.
    if (f.Hi > kKelLayoutTopBit) {
      Error(No, M::PastTopBit, {Name, KelBitsText(f)});
      return;
    }
    for (const TValueItem& v : values) {
      TKelLayoutValue value{v.Name, 0};
      if (!KelMagnitudeFits(f, v.Negative, v.Magnitude, value.Pattern)) {
        Error(No, M::ValueDoesNotFit, {Name, v.Name, v.Written, std::to_string(f.Width())});
        return;
      }
      f.Values.push_back(std::move(value));
    }
    fLayout.Fields.push_back(std::move(f));
  }

  // Does nothing when no section is open; EndLine is the line after the section's last. Read is
  // set exactly when a layout is pushed, so the sections marked Read and fRead.Layouts run in
  // step, which MergeKelLayoutsIni depends on.
  void EndSection(int EndLine) {
    if (!fIn) return;
    if (fSections && !fSections->empty()) fSections->back().End = EndLine;
    if (!fBroken) {
      std::vector<TKelLayoutError> errors = KelCheckLayout(fLayout, fFile);
      if (errors.empty()) {
        if (fSections && !fSections->empty()) fSections->back().Read = true;
        fRead.Layouts.push_back(std::move(fLayout));
      } else {
        for (TKelLayoutError& e : errors) fRead.Errors.push_back(std::move(e));
      }
    }
    // fLayout may have been moved from by now; Header gives it a new value before the next field
    // is added.
    fIn = false;
  }

  const std::string& fFile;
  std::vector<TKelLayoutIniSection>* fSections;
  TKelLayoutRead fRead;
  bool fIn = false, fBroken = false;
  TKelLayout fLayout;
  std::unordered_map<std::string, int> fLayoutLines;  // folded name -> first header's line
};

}  // namespace

// A line end closes a line without opening another: "a\n" is one line, "a\n\n" two, and an empty
// text has none. The lines are views into Text, which must outlive them.
std::vector<std::string_view> KelSplitLines(std::string_view Text) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  while (pos < Text.size()) {
    size_t end = pos;
    while (end < Text.size() && Text[end] != '\n' && Text[end] != '\r') ++end;
    lines.push_back(Text.substr(pos, end - pos));
    if (end < Text.size() && Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n')
      pos = end + 2;
    else
      pos = end + 1;
  }
  return lines;
}

// Sections, if given, is emptied and then filled in the order of the text, including the sections
// that fail.
TKelLayoutRead ReadKelLayoutsIni(std::string_view Text, const std::string& File,
                                 std::vector<TKelLayoutIniSection>* Sections) {
  while (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);
  if (Sections) Sections->clear();
  TIniReader reader(File, Sections);
  const std::vector<std::string_view> lines = KelSplitLines(Text);
  for (size_t i = 0; i < lines.size(); ++i) reader.Line(int(i + 1), lines[i]);
  return reader.Finish(int(lines.size()));
}

std::string KelLayoutIniLine(const TKelLayoutField& Field) {
  std::string s = Field.Name + '=' + KelBitsText(Field);
  if (Field.Signed) s += " signed";
  for (const TKelLayoutValue& v : Field.Values)
    s += ' ' + v.Name + '=' + KelFieldDecText(Field, v.Pattern);
  return s;
}

namespace {
constexpr std::string_view kFileNote =
    "; Register layouts: a [section] is a layout, a line FIELD=BITS [signed] [NAME=VALUE ...]\n"
    "; is a field, its bits one bit (0 to 127) or a range hi:lo.\n";

void AppendLayout(std::string& Out, const TKelLayout& Layout) {
  Out += '[' + Layout.Name + "]\n";
  for (const TKelLayoutField& f : Layout.Fields) Out += KelLayoutIniLine(f) + '\n';
}
}  // namespace

std::string WriteKelLayoutsIni(const std::vector<TKelLayout>& Layouts) {
  std::string out(kFileNote);
  for (const TKelLayout& l : Layouts) {
    out += '\n';
    AppendLayout(out, l);
  }
  return out;
}

// Walks the old sections in order, then adds the layouts that found no place. Byte order marks are
// removed here too, so the result carries none.
std::string MergeKelLayoutsIni(std::string_view Old, const std::vector<TKelLayout>& Layouts) {
  std::vector<TKelLayoutIniSection> sections;
  while (Old.starts_with("\xEF\xBB\xBF")) Old.remove_prefix(3);
  const TKelLayoutRead read = ReadKelLayoutsIni(Old, std::string(), &sections);
  const std::vector<std::string_view> lines = KelSplitLines(Old);
  if (Trim(Old).empty()) return WriteKelLayoutsIni(Layouts);

  std::vector<bool> placed(Layouts.size(), false);
  // Passing over placed layouts means each is written at most once. Names match in ASCII case, so
  // a layout whose name changed only in case keeps its place.
  const auto newOf = [&](std::string_view Name) -> int {
    for (size_t i = 0; i < Layouts.size(); ++i)
      if (!placed[i] && SameAsciiText(Layouts[i].Name, Name)) return int(i);
    return -1;
  };
  std::string out;
  const auto copy = [&](int From, int To) {  // lines From..To-1, counted from 1
    for (int i = From; i < To && i <= int(lines.size()); ++i) {
      // The copy ends in LF whatever ended the line in Old, and the last line gets one even if it
      // had none.
      out += lines[size_t(i - 1)];
      out += '\n';
    }
  };
  // Without any section the whole old text counts as the lines before the first one.
  copy(1, sections.empty() ? int(lines.size()) + 1 : sections.front().First);
  size_t next = 0;  // the next layout read from the old file
  for (const TKelLayoutIniSection& s : sections) {
    if (!s.Read) {
      copy(s.First, s.End);
      continue;
    }
    // next must advance for every section marked Read, also one whose layout is gone, or later
    // sections would be compared with the wrong layout. With sections A, B and C where B could not
    // be read, A takes 0 and C takes 1.
    const TKelLayout& old = read.Layouts[next++];
    const int i = newOf(s.Name);
    if (i < 0) continue;
    placed[size_t(i)] = true;
    if (Layouts[size_t(i)] == old) {
      copy(s.First, s.End);
      continue;
    }
    AppendLayout(out, Layouts[size_t(i)]);
    // The blank lines that set it off from the next section stay.
    int tail = s.End;
    while (tail > s.First + 1 && Trim(lines[size_t(tail - 2)]).empty()) --tail;
    copy(tail, s.End);
  }
  for (size_t i = 0; i < Layouts.size(); ++i) {
    if (placed[i]) continue;
    // Sets an added section off by a blank line unless the text already ends in one.
    if (!out.empty() && !out.ends_with("\n\n")) out += '\n';
    AppendLayout(out, Layouts[i]);
  }
  return out;
}
