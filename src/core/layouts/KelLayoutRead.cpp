// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layouts/KelLayoutRead.h"

#include <algorithm>

#include "core/layouts/KelLayoutIni.h"
#include "core/text/KelKitAscii.h"

namespace {

// Decides whether a text is a layouts file or C and hands it to the matching reader, either for
// all its layouts or for one by name. The extension is asked first, and the text itself counts
// only when the extension settles nothing. Reading by name gives back either a layout or at least
// one error, never both. In C text structs are tried before #define pairs, and a struct of that
// name, read or failed, ends the search.
std::string_view Extension(std::string_view FileName) {
  const size_t slash = FileName.rfind('/');
  const std::string_view base =
      slash == std::string_view::npos ? FileName : FileName.substr(slash + 1);
  const size_t dot = base.rfind('.');
  // A leading dot marks a hidden file, not an extension: "a/keys.ini" gives "ini", while ".ini"
  // and "conf.d/keys" give nothing, the latter because the folders were cut off first.
  return dot == std::string_view::npos || dot == 0 ? std::string_view() : base.substr(dot + 1);
}

bool IsAnyOf(std::string_view Ext, std::initializer_list<std::string_view> List) {
  for (std::string_view e : List)
    if (SameAsciiText(Ext, e)) return true;
  return false;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// "# comment" in a layouts file, "#define" in C.
bool IsDirective(std::string_view Line) {
  // The caller has checked that Line starts with '#', so dropping one character is valid; the trim
  // lets "#  define" count as well.
  Line = Trim(Line.substr(1));
  for (std::string_view d : {"define", "undef", "include", "if", "ifdef", "ifndef", "elif", "else",
                             "endif", "pragma", "error", "warning", "line"}) {
    // The directive's name must end where the word ends. For "#ifdef X" the entry "if" fails on
    // the 'd' that follows, and "ifdef" then matches before the blank; "#iffy" matches nothing and
    // stays a comment.
    if (Line.starts_with(d) &&
        (Line.size() == d.size() ||
         !((Line[d.size()] >= 'a' && Line[d.size()] <= 'z') || Line[d.size()] == '_')))
      return true;
  }
  return false;
}

}  // namespace

TKelLayoutSource KelLayoutSourceOf(std::string_view FileName, std::string_view Text) {
  const std::string_view ext = Extension(FileName);
  if (IsAnyOf(ext, {"ini", "cfg"})) return TKelLayoutSource::Ini;
  if (IsAnyOf(ext, {"h", "hh", "hpp", "hxx", "h++", "c", "cc", "cpp", "cxx", "inc"}))
    return TKelLayoutSource::C;
  while (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);
  size_t pos = 0;
  while (pos < Text.size()) {
    size_t end = Text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = Text.size();
    const std::string_view line = Trim(Text.substr(pos, end - pos));
    // After "\r\n" the next round starts at the '\n' and sees an empty line, which is skipped, so
    // both kinds of line end work. At the end of the text pos passes the size and the loop stops.
    pos = end + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '#' && !IsDirective(line)) continue;
    return line[0] == '[' ? TKelLayoutSource::Ini : TKelLayoutSource::C;
  }
  return TKelLayoutSource::C;
}

TKelLayoutRead ReadKelLayoutText(std::string_view Text, const std::string& File,
                                 const TKelConstEvaluator& Eval) {
  if (KelLayoutSourceOf(File, Text) == TKelLayoutSource::Ini) return ReadKelLayoutsIni(Text, File);
  return ReadKelCHeader(Text, File, Eval);
}

namespace {
// The errors that name the layout, in the order of the text.
std::vector<TKelLayoutError> ErrorsOf(const TKelLayoutRead& Read, std::string_view Name,
                                      bool AnyCase) {
  std::vector<TKelLayoutError> errors;
  for (const TKelLayoutError& e : Read.Errors)
    if (e.Layout == Name || (AnyCase && SameAsciiText(e.Layout, Name))) errors.push_back(e);
  return errors;
}

std::vector<TKelLayoutError> Unowned(const TKelLayoutRead& Read) {
  std::vector<TKelLayoutError> errors;
  for (const TKelLayoutError& e : Read.Errors)
    if (e.Layout.empty()) errors.push_back(e);
  return errors;
}

TKelLayoutChoice NotFound(std::vector<TKelLayoutError> Errors, const std::string& File,
                          std::string_view Name) {
  TKelLayoutChoice c;
  c.Errors = std::move(Errors);
  c.Errors.push_back(
      TKelLayoutError{File, 0, TKelLayoutMessage::NoLayout, {std::string(Name)}, {}});
  return c;
}
}  // namespace

TKelLayoutChoice ReadKelLayoutNamed(std::string_view Text, const std::string& File,
                                    std::string_view Name, const TKelConstEvaluator& Eval) {
  TKelLayoutChoice choice;
  // Errors that belong to no layout carry an empty name, so an empty Name would match them as if
  // they were its own.
  if (Name.empty()) return NotFound({}, File, Name);
  if (KelLayoutSourceOf(File, Text) == TKelLayoutSource::Ini) {
    const TKelLayoutRead read = ReadKelLayoutsIni(Text, File);
    choice.Errors = ErrorsOf(read, Name, true);
    for (TKelLayoutError& e : Unowned(read)) choice.Errors.push_back(std::move(e));
    // The named layout's errors and the unowned ones were gathered in two runs; sorting by line
    // puts them back in reading order, and stability keeps the named one's first on a shared line.
    std::stable_sort(
        choice.Errors.begin(), choice.Errors.end(),
        [](const TKelLayoutError& a, const TKelLayoutError& b) { return a.Line < b.Line; });
    // An error wins even when the layout was read, so a partly understood section is not handed
    // out.
    if (!choice.Errors.empty()) return choice;
    if (const TKelLayout* l = KelFindLayout(read.Layouts, Name)) {
      choice.Layout = *l;
      return choice;
    }
    return NotFound({}, File, Name);
  }

  const TKelLayoutRead structs = ReadKelCStructs(Text, File, Eval);
  if (const TKelLayout* l = KelFindLayout(structs.Layouts, Name)) {
    choice.Layout = *l;
    return choice;
  }
  // A struct that was found but failed is reported here; going on to the defines would replace its
  // errors with less useful ones.
  choice.Errors = ErrorsOf(structs, Name, true);
  if (!choice.Errors.empty()) return choice;
  const TKelLayoutRead defines = ReadKelCDefines(Text, File, Eval, Name);
  if (!defines.Layouts.empty()) {
    choice.Layout = defines.Layouts.front();
    return choice;
  }
  choice.Errors = defines.Errors;
  if (!choice.Errors.empty()) return choice;
  // Nothing of that name; a struct the reader lost track of may have been it.
  return NotFound(Unowned(structs), File, Name);
}
