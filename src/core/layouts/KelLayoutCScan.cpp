// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layouts/KelLayoutCScan.h"

#include <unordered_set>

namespace {

// Turns C text into tokens and object-like #defines, and supplies the integer type lookup and
// macro expansion that reading structs and constants needs. TScanner walks the text once, its
// methods sharing one position and one line count; preprocessor lines go through Directive and
// Process, which change the define list and the pack state, and the rest becomes tokens stamped
// with that state. KelCMacros then indexes the defines by name, and KelEvalWithMacros expands an
// expression through that index before handing it to the evaluator. Conditional directives are not
// evaluated, so the text of both branches of an #if is scanned.
bool IsIdentStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}
bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// Strips line feeds as well as blanks. The result is a view into the text behind s, which must
// stay alive.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// Good for one Run, which moves the result out. Defines are collected apart from out because a
// later #undef or redefinition may still withdraw them.
class TScanner {
 public:
  explicit TScanner(std::string_view Text) : t(Text) {}

  TKelCText Run() {
    while (i < t.size()) {
      const char c = t[i];
      if (Newline()) {
        atLineStart = true;
        continue;
      }
      if (IsBlank(c)) {
        ++i;
        continue;
      }
      // A continuation moves the line count on but leaves atLineStart as it was, so a # after it
      // in the middle of a statement opens no directive.
      if (c == '\\' && i + 1 < t.size() && (t[i + 1] == '\n' || t[i + 1] == '\r')) {
        ++i;
        Newline();
        continue;
      }
      if (c == '/' && Peek(1) == '/') {
        while (i < t.size() && t[i] != '\n' && t[i] != '\r') ++i;
        continue;
      }
      // Comments leave atLineStart alone even when they span lines, so a # behind a comment at the
      // start of a line still opens a directive.
      if (c == '/' && Peek(1) == '*') {
        BlockComment(nullptr);
        continue;
      }
      if (atLineStart && c == '#') {
        Directive();
        continue;
      }
      atLineStart = false;
      const size_t from = i;
      TKelCToken::TKind kind = TKelCToken::Punct;
      if (IsIdentStart(c)) {
        while (i < t.size() && IsIdentChar(t[i])) ++i;
        kind = TKelCToken::Ident;
      } else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
        while (i < t.size() && (IsIdentChar(t[i]) || t[i] == '.' || t[i] == '\'')) ++i;
        // A number takes its letters and digit separators with it: 0x10UL and 1'000 are one token
        // each, and no suffix turns up as an identifier.
        kind = TKelCToken::Number;
      } else if (c == '"' || c == '\'') {
        Quoted(nullptr);
        kind = TKelCToken::Literal;
      } else if ((c == '<' || c == '>') && Peek(1) == c) {
        i += 2;
      } else {
        ++i;
      }
      out.Tokens.push_back(TKelCToken{kind, t.substr(from, i - from), line, packed});
    }
    // Process blanks the name of a withdrawn define instead of erasing it; those entries are
    // dropped here and the rest keep their order.
    for (TKelCDefine& d : defines)
      if (!d.Name.empty()) out.Defines.push_back(std::move(d));
    return std::move(out);
  }

 private:
  char Peek(size_t k) const { return i + k < t.size() ? t[i + k] : '\0'; }

  // A line end at i (LF, CR LF or CR), taken.
  bool Newline() {
    if (t[i] == '\r') {
      i += Peek(1) == '\n' ? 2 : 1;
    } else if (t[i] == '\n') {
      ++i;
    } else {
      return false;
    }
    ++line;
    return true;
  }

  void BlockComment(std::string* Into) {
    i += 2;
    while (i < t.size() && !(t[i] == '*' && Peek(1) == '/')) {
      if (!Newline()) ++i;
    }
    i = std::min(t.size(), i + 2);
    if (Into) *Into += ' ';
  }

  // A string or character literal from its quote to the closing one (or the line's end).
  void Quoted(std::string* Into) {
    const char quote = t[i];
    const size_t from = i++;
    while (i < t.size() && t[i] != quote && t[i] != '\n' && t[i] != '\r') {
      // An escaped quote does not close the literal, and a backslash before a line end carries the
      // literal on to the next line.
      if (t[i] == '\\' && i + 1 < t.size()) {
        ++i;
        if (Newline()) continue;
      }
      ++i;
    }
    if (i < t.size() && t[i] == quote) ++i;
    i = std::min(i, t.size());
    if (Into) Into->append(t.substr(from, i - from));
  }

  // A preprocessor line, its continuations joined and its comments taken out.
  void Directive() {
    // Taken before continuations move the count, so a define reports the line its # stands on.
    const int at = line;
    std::string text;
    ++i;
    while (i < t.size()) {
      const char c = t[i];
      if (c == '\\' && (Peek(1) == '\n' || Peek(1) == '\r')) {
        ++i;
        Newline();
        text += ' ';
      } else if (c == '\n' || c == '\r') {
        break;
      } else if (c == '/' && Peek(1) == '*') {
        BlockComment(&text);
      } else if (c == '/' && Peek(1) == '/') {
        while (i < t.size() && t[i] != '\n' && t[i] != '\r') ++i;
      } else if (c == '"' || c == '\'') {
        // Copied whole, so that // inside a string does not end the directive as a comment would.
        Quoted(&text);
      } else {
        text += c;
        ++i;
      }
    }
    Process(Trim(text), at);
  }

  // Takes the leading identifier characters off s, none if there are none. What follows stays
  // untrimmed, which lets Process tell #define F(x) from #define F (x). Digits count too, so the 4
  // of pack(4) is a word.
  static std::string_view Word(std::string_view& s) {
    s = Trim(s);
    size_t n = 0;
    while (n < s.size() && IsIdentChar(s[n])) ++n;
    const std::string_view w = s.substr(0, n);
    s.remove_prefix(n);
    return w;
  }

  void Process(std::string_view s, int at) {
    const std::string_view what = Word(s);
    if (what == "define" || what == "undef") {
      std::string_view rest = Trim(s);
      if (rest.empty() || !IsIdentStart(rest[0])) return;
      const std::string name(Word(rest));
      // A function-like macro is no constant; it hides an earlier one of its name.
      const bool function = what == "define" && !rest.empty() && rest[0] == '(';
      // index holds positions in defines, so a withdrawn entry is only blanked: erasing it would
      // shift those behind it. A redefined macro therefore stands at the place of its latest
      // definition.
      const auto it = index.find(name);
      if (it != index.end()) {
        defines[it->second].Name.clear();
        index.erase(it);
      }
      if (what == "undef" || function) return;
      index.emplace(name, defines.size());
      defines.push_back(TKelCDefine{name, std::string(Trim(rest)), at});
    } else if (what == "pragma") {
      if (Word(s) != "pack") return;
      s = Trim(s);
      if (s.empty() || s[0] != '(') return;
      const size_t close = s.find(')');
      std::string_view args =
          Trim(s.substr(1, close == std::string_view::npos ? s.size() - 1 : close - 1));
      if (args.empty()) {
        packed = false;
        stack.clear();
        return;
      }
      // Tracks whether a pack is in force, not its width: pack(1) and pack(8) both set packed.
      // push saves the current state and pop brings it back, so from unpacked, "push, 1" gives
      // true and the pop after it false. A pop with nothing saved means unpacked.
      const std::string_view first = Word(args);
      if (first == "pop") {
        packed = !stack.empty() && stack.back();
        if (!stack.empty()) stack.pop_back();
      } else if (first == "push") {
        stack.push_back(packed);
        if (Trim(args).starts_with(',')) packed = true;
      } else if (first != "show") {
        packed = true;
      }
    }
  }

  std::string_view t;
  size_t i = 0;
  int line = 1;
  bool atLineStart = true;
  bool packed = false;
  std::vector<bool> stack;
  std::vector<TKelCDefine> defines;
  std::unordered_map<std::string, size_t> index;
  TKelCText out;
};

struct TTypedef {
  std::string_view Name;
  int Bits;
  bool Signed;
};
constexpr TTypedef kTypedefs[] = {
    {"uint8_t", 8, false},     {"int8_t", 8, true},     {"uint16_t", 16, false},
    {"int16_t", 16, true},     {"uint32_t", 32, false}, {"int32_t", 32, true},
    {"uint64_t", 64, false},   {"int64_t", 64, true},   {"__uint128_t", 128, false},
    {"__int128_t", 128, true}, {"u8", 8, false},        {"s8", 8, true},
    {"u16", 16, false},        {"s16", 16, true},       {"u32", 32, false},
    {"s32", 32, true},         {"u64", 64, false},      {"s64", 64, true},
    {"__u8", 8, false},        {"__s8", 8, true},       {"__u16", 16, false},
    {"__s16", 16, true},       {"__u32", 32, false},    {"__s32", 32, true},
    {"__u64", 64, false},      {"__s64", 64, true},
};
constexpr std::string_view kTypeKeywords[] = {"signed", "__signed", "__signed__", "unsigned",
                                              "short",  "long",     "int",        "char",
                                              "_Bool",  "bool",     "__int128"};

}  // namespace

TKelCText ScanKelC(std::string_view Text) {
  return TScanner(Text).Run();
}

bool KelIsCTypeKeyword(std::string_view Word) {
  for (std::string_view k : kTypeKeywords)
    if (k == Word) return true;
  return false;
}

bool KelIsCTypeWord(std::string_view Word) {
  if (KelIsCTypeKeyword(Word)) return true;
  for (const TTypedef& d : kTypedefs)
    if (d.Name == Word) return true;
  return false;
}

// Counts the words, so their order does not matter: "unsigned long int" and "long int unsigned"
// agree. A name from kTypedefs is accepted only alone; uint32_t beside unsigned gives nullopt, as
// does an empty list.
std::optional<TKelCType> KelCIntegerType(const std::vector<std::string_view>& Words) {
  if (Words.size() == 1) {
    for (const TTypedef& d : kTypedefs)
      if (d.Name == Words[0]) return TKelCType{d.Bits, d.Signed, false, false};
  }
  int isSigned = 0, isUnsigned = 0, shorts = 0, longs = 0, ints = 0, chars = 0, bools = 0, wide = 0;
  for (std::string_view w : Words) {
    if (w == "signed" || w == "__signed" || w == "__signed__")
      ++isSigned;
    else if (w == "unsigned")
      ++isUnsigned;
    else if (w == "short")
      ++shorts;
    else if (w == "long")
      ++longs;
    else if (w == "int")
      ++ints;
    else if (w == "char")
      ++chars;
    else if (w == "_Bool" || w == "bool")
      ++bools;
    else if (w == "__int128")
      ++wide;
    else
      return std::nullopt;
  }
  if (isSigned + isUnsigned > 1 || shorts > 1 || longs > 2 || ints > 1 || chars > 1 || bools > 1 ||
      wide > 1)
    return std::nullopt;
  // int is no kind of its own because it may join short or long; "long long" is one kind counted
  // twice.
  const int kinds = (shorts > 0) + (longs > 0) + (chars > 0) + (bools > 0) + (wide > 0);
  if (kinds > 1) return std::nullopt;
  const bool isUnsignedType = isUnsigned > 0;
  if (bools) {
    if (isSigned + isUnsigned + ints) return std::nullopt;
    return TKelCType{8, false, true, false};
  }
  if (chars) {
    if (ints) return std::nullopt;
    return TKelCType{8, isSigned > 0, false, isSigned + isUnsigned == 0};
  }
  if (wide) {
    if (ints) return std::nullopt;
    return TKelCType{128, !isUnsignedType, false, false};
  }
  if (shorts) return TKelCType{16, !isUnsignedType, false, false};
  if (longs) return TKelCType{64, !isUnsignedType, false, false};
  if (ints || isSigned || isUnsigned) return TKelCType{32, !isUnsignedType, false, false};
  return std::nullopt;
}

// The map points into Text.Defines, so Text must outlive it and that list must not change
// meanwhile.
TKelCMacros KelCMacros(const TKelCText& Text) {
  TKelCMacros m;
  for (const TKelCDefine& d : Text.Defines) m[d.Name] = &d;
  return m;
}

namespace {
// The size limit stops macros that double at each level: thirty of them, each naming the one
// before twice, would give about a billion copies at a depth well below kMaxDepth.
constexpr size_t kMaxExpansion = 1 << 16;
constexpr int kMaxDepth = 64;

// Appends s to Out, macros replaced recursively. Active holds the names being expanded on the way
// down, so with #define A A+1 the inner A stays as it is and the recursion ends. On failure Out
// and Active are left part way, and every level returns at once.
bool Expand(std::string_view s, const TKelCMacros& Macros, std::unordered_set<std::string>& Active,
            int Depth, std::string& Out, std::string& Error) {
  if (Depth > kMaxDepth) {
    Error = "macros nested too deeply";
    return false;
  }
  for (size_t i = 0; i < s.size();) {
    if (Out.size() > kMaxExpansion) {
      Error = "the macros expand to more than 64 KiB";
      return false;
    }
    const char c = s[i];
    if (IsIdentStart(c)) {
      size_t j = i;
      while (j < s.size() && IsIdentChar(s[j])) ++j;
      const std::string name(s.substr(i, j - i));
      const auto it = Macros.find(name);
      if (it != Macros.end() && !Active.contains(name)) {
        Active.insert(name);
        // The blanks keep the body from joining its neighbours: -N with N as -1 becomes "- -1",
        // not "--1". They also count towards kMaxExpansion, so macros with empty bodies meet the
        // limit too.
        Out += ' ';
        if (!Expand(it->second->Body, Macros, Active, Depth + 1, Out, Error)) return false;
        Out += ' ';
        // Released again so that a second use beside this one, as in N+N, is expanded too.
        Active.erase(name);
      } else {
        Out += name;
      }
      i = j;
    } else if (IsDigit(c)) {
      // Copied whole, so that the U of 4U is not looked up as a macro.
      size_t j = i;
      while (j < s.size() && (IsIdentChar(s[j]) || s[j] == '.' || s[j] == '\'')) ++j;
      Out.append(s.substr(i, j - i));
      i = j;
    } else {
      Out += c;
      ++i;
    }
  }
  return true;
}
}  // namespace

bool KelExpandMacros(std::string_view Expression, const TKelCMacros& Macros, std::string& Out,
                     std::string& Error) {
  Out.clear();
  std::unordered_set<std::string> active;
  return Expand(Expression, Macros, active, 0, Out, Error);
}

TKelConstValue KelEvalWithMacros(std::string_view Expression, const TKelCMacros& Macros,
                                 const TKelConstEvaluator& Eval) {
  std::string expanded, error;
  // When expansion fails, Eval is not called and the result carries Error alone, without an
  // ErrorFormat.
  if (!KelExpandMacros(Expression, Macros, expanded, error)) return TKelConstValue{{}, error};
  return Eval(std::string_view(Trim(expanded)));
}
