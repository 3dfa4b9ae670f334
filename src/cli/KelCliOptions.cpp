// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/KelCliOptions.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/engine/KelKitOperations.h"
#include "core/word/KelKitBases.h"
#include "core/word/KelWord.h"

namespace {

// One option. An option with a value lists its choices in Arg, "|" between them; Apply gets
// the index of the choice given (any case), or 0 for an option without a value.
struct TKelCliOption {
  // Without the leading dashes, which NameOf adds for the messages and the help.
  const char* Long;
  // 0 when the option has no letter; CodeOf then makes a code from its index, and the help leaves
  // blanks in the letter's place.
  char Short;
  // Null means that the option takes no value. The getopt tables, TakesNextWord and the help all
  // go by this pointer.
  const char* Arg;
  // Each '\n' starts a new line in the help's right column; CliHelpText does not wrap this text
  // itself.
  const char* Help;
  // May be null only when Take is set, since the parser looks at Take first and then skips Apply.
  void (*Apply)(TKelCliCommand& Command, int Choice);
  // An option whose value is free text (Arg then only names it) takes it here instead.
  void (*Take)(TKelCliCommand& Command, const char* Value) = nullptr;
};

// The bases in the order the option lists them.
constexpr TKelBaseDisplay kOptionBases[] = {bdHex, bdDec, bdOct, bdBin};

// "hex|dec|oct|bin" and "8|16|32|64|128", from the tables.
const char* BaseChoices() {
  // The string is static because kOptions keeps the bare pointer from c_str(), which must stay
  // valid as long as the table does. The order comes from kOptionBases, so a choice's index leads
  // back to its base: "oct" is choice 2 and kOptionBases[2] is bdOct.
  static const std::string choices = [] {
    std::string s;
    for (TKelBaseDisplay b : kOptionBases) {
      if (!s.empty()) s += '|';
      s += KelBase(b).ModeWord;
    }
    return s;
  }();
  return choices.c_str();
}
// Built in the order of kKelWordSizes, as the bits option uses the choice's index directly as a
// row of that table.
const char* SizeChoices() {
  static const std::string choices = [] {
    std::string s;
    for (const TKelWordSizeRow& z : kKelWordSizes) {
      if (!s.empty()) s += '|';
      s += std::to_string(z.Bits);
    }
    return s;
  }();
  return choices.c_str();
}

// The order here is the order of the help. An entry's index also becomes part of its getopt code
// when it has no letter.
const std::array kOptions{
    TKelCliOption{"base", 'b', BaseChoices(), "base of the numbers typed and shown (hex)",
                  [](TKelCliCommand& c, int i) { c.Settings.Modes.Base = kOptionBases[i]; }},
    TKelCliOption{"bits", 'w', SizeChoices(), "word size (64)",
                  [](TKelCliCommand& c, int i) {
                    c.Settings.Modes.Size = kKelWordSizes[i].Size;
                    // The size alone cannot tell a typed value from the default; the check at the
                    // end of ParseCliCommand refuses only a size that was typed.
                    c.Settings.BitsGiven = true;
                  }},
    TKelCliOption{"unsigned", 'u', nullptr,
                  "read the word as unsigned: decimal, /, %,\n"
                  ">>, comparisons (--keys: decimal, / MOD)",
                  [](TKelCliCommand& c, int) { c.Settings.Modes.Unsigned = true; }},
    TKelCliOption{"spacing", 's', "none|byte|word|dword", "digit grouping of the result (none)",
                  [](TKelCliCommand& c, int i) {
                    // The index is cast straight to the enum, so the words in the choice list must
                    // stand in the order of the enumerators' values.
                    c.Settings.Modes.Spacing = static_cast<TKelProgSpacing>(i);
                  }},
    TKelCliOption{"all", 'a', nullptr,
                  "the result in every base, as the bits\n"
                  "panel shows it: Hex, signed and unsigned\n"
                  "Dec, Oct, Bin; in C also the carry and\n"
                  "overflow flags",
                  [](TKelCliCommand& c, int) { c.Settings.All = true; }},
    TKelCliOption{"keys", 'k', nullptr,
                  "the window's expression dialog's language\n"
                  "instead of C (\"1F shl 4\", \"5 x 3\")",
                  [](TKelCliCommand& c, int) { c.Settings.Keys = true; }},
    TKelCliOption{"precedence", 'p', "on|off", "with --keys: operator precedence (on)",
                  [](TKelCliCommand& c, int i) {
                    // Choice 0 is "on". The flag below is set for either choice, so even
                    // "--precedence on", which asks for the default, is refused without --keys.
                    c.Settings.Modes.Precedence = i == 0;
                    c.Settings.PrecedenceGiven = true;
                  }},
    TKelCliOption{"shift-mode", 0, "designed|logical|arithmetic",
                  "with --keys: what SHR fills the top with\n"
                  "(designed: the top bit at 8 and 16 bits,\n"
                  "zeros at 32 bits and above and when unsigned)",
                  [](TKelCliCommand& c, int i) {
                    // Another direct cast: the three words must keep the order of TKelShiftMode's
                    // values.
                    c.Settings.Modes.ShiftMode = static_cast<TKelShiftMode>(i);
                    c.Settings.ShiftModeGiven = true;
                  }},
    TKelCliOption{"dec-keeps-size", 0, nullptr,
                  "with --keys: decimal keeps the word size,\n"
                  "as \"Dec Keeps Bit Size\" (C always does)",
                  [](TKelCliCommand& c, int) { c.Settings.Modes.DecKeepsSize = true; }},
    TKelCliOption{"layout", 'l', "FILE:NAME",
                  "after the result, its fields in the\n"
                  "register layout NAME of FILE (a layouts\n"
                  "file or a C header)",
                  nullptr,
                  [](TKelCliCommand& c, const char* v) { c.Settings.LayoutArg = v ? v : ""; }},
    TKelCliOption{"help", 'h', nullptr, "show this help",
                  [](TKelCliCommand& c, int) { c.Action = TKelCliAction::Help; }},
    TKelCliOption{"version", 'V', nullptr, "show the version",
                  [](TKelCliCommand& c, int) { c.Action = TKelCliAction::Version; }},
};

// The value getopt_long returns for the option, the same for its letter and its long name. Codes
// from 256 up lie above every character, so they cannot clash with a letter: shift-mode, at index
// 7, gets 263.
int CodeOf(size_t Index) {
  const TKelCliOption& o = kOptions[Index];
  return o.Short ? o.Short : 256 + int(Index);
}

// The reverse of CodeOf; null for a code that belongs to no entry, such as the 0 getopt leaves for
// an unknown long name.
const TKelCliOption* OptionOf(int Code) {
  for (size_t i = 0; i < kOptions.size(); ++i)
    if (CodeOf(i) == Code) return &kOptions[i];
  return nullptr;
}

std::string NameOf(const TKelCliOption& o) {
  return std::string("--") + o.Long;
}

// Folds only the ASCII letters, so the result does not depend on the locale.
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The index of Value among the choices of Arg, or -1.
int ChoiceIndex(std::string_view Arg, std::string_view Value) {
  // Compares whole choices, one per turn, and cuts off the front up to the bar. For
  // "hex|dec|oct|bin" and "OCT" it passes hex and dec and returns 2. An abbreviation such as "he"
  // matches nothing.
  int index = 0;
  for (;;) {
    const size_t bar = Arg.find('|');
    if (SameWord(Arg.substr(0, bar), Value)) return index;
    if (bar == std::string_view::npos) return -1;
    Arg.remove_prefix(bar + 1);
    ++index;
  }
}

// "hex, dec, oct or bin".
std::string ChoiceList(std::string_view Arg) {
  // The separator depends on whether another bar follows: "on|off" becomes "on or off". Text
  // without a bar comes back unchanged, so the layout option's message shows FILE:NAME.
  std::string s;
  for (size_t bar; (bar = Arg.find('|')) != std::string_view::npos;) {
    s.append(Arg.substr(0, bar));
    Arg.remove_prefix(bar + 1);
    s += Arg.find('|') == std::string_view::npos ? " or " : ", ";
  }
  s.append(Arg);
  return s;
}

// Starts from a new command, so nothing that earlier options had set goes along with the problem.
TKelCliCommand Refused(std::string Problem) {
  TKelCliCommand c;
  c.Action = TKelCliAction::Usage;
  c.Problem = std::move(Problem);
  return c;
}

// An option's word: "-" and a letter, or "--" and more; "-1", "-" and "-(" are the expression's.
bool IsOptionWord(const char* Word) {
  // A minus before a letter counts as an option, so an expression such as "-rol(1, 2)" has to
  // stand after "--".
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  return Word[0] == '-' && (letter(Word[1]) || (Word[1] == '-' && Word[2] != 0));
}

// Whether the option word's value is the word after it, as getopt_long reads it: "--base dec",
// "-b dec", "-ub dec"; not "--base=dec" nor "-bdec". An unknown option takes none.
bool TakesNextWord(const char* Word) {
  // This must agree with getopt_long: if the two differed, a value would land among the
  // expression's words, or a word of the expression would be taken as a value.
  if (Word[1] == '-') {
    const std::string_view name(Word + 2);
    if (name.find('=') != std::string_view::npos) return false;
    // An exact name wins at once; otherwise the prefixes are counted. "--ba" fits only base and
    // takes the next word, while "--s" fits both spacing and shift-mode and takes none.
    const TKelCliOption* found = nullptr;
    int matches = 0;
    for (const TKelCliOption& o : kOptions) {
      const std::string_view full = o.Long;
      if (full == name) return o.Arg != nullptr;
      if (full.starts_with(name)) {
        found = &o;
        ++matches;
      }
    }
    return matches == 1 && found->Arg != nullptr;  // an unambiguous abbreviation
  }
  // Walks a cluster of letters up to the first that takes a value. In "-ub" that is b at the end,
  // so the value is the next word; in "-bdec" the rest of the word is already the value.
  for (const char* c = Word + 1; *c; ++c) {
    const TKelCliOption* o = nullptr;
    for (const TKelCliOption& candidate : kOptions)
      if (candidate.Short && candidate.Short == *c) o = &candidate;
    if (!o) return false;
    if (o->Arg) return c[1] == 0;
  }
  return false;
}

}  // namespace

TKelCliCommand ParseCliCommand(int argc, char** argv) {
  std::vector<option> longs;
  std::string shorts = "+:";  // stop at "--"; report a missing value as ':'
  for (size_t i = 0; i < kOptions.size(); ++i) {
    const TKelCliOption& o = kOptions[i];
    // With a null flag pointer getopt_long returns the last member, so long names and letters
    // reach the same entry through OptionOf.
    longs.push_back({o.Long, o.Arg ? required_argument : no_argument, nullptr, CodeOf(i)});
    if (o.Short) {
      shorts += o.Short;
      if (o.Arg) shorts += ':';
    }
  }
  // getopt_long finds the end of the table by this entry of zeros.
  longs.push_back({nullptr, 0, nullptr, 0});

  // The options, with their values, first, then "--" and the expression's words.
  std::vector<char*> words;
  // getopt starts at index 1, so a program name must fill the first place even when argc is 0.
  std::vector<char*> ordered{argc > 0 ? argv[0] : const_cast<char*>("kelvextal")};
  bool lastWantsValue = false;  // the last word an option whose value never came
  for (int i = 1; i < argc; ++i) {
    char* w = argv[i];
    if (std::strcmp(w, "--") == 0) {
      words.insert(words.end(), argv + i + 1, argv + argc);
      break;
    }
    if (!IsOptionWord(w)) {
      words.push_back(w);
      continue;
    }
    // Options are gathered apart from the words because the leading '+' stops the scan at the
    // first word that is no option. "1+2 --base dec" becomes the name, "--base", "dec", "--",
    // "1+2".
    ordered.push_back(w);
    if (TakesNextWord(w)) {
      if (i + 1 < argc)
        ordered.push_back(argv[++i]);
      else
        lastWantsValue = true;
    }
  }
  // Without its value the option must stay last, or the "--" after it would be taken for it.
  if (!lastWantsValue) {
    ordered.push_back(const_cast<char*>("--"));
    ordered.insert(ordered.end(), words.begin(), words.end());
  }
  // Taken before the closing null is added, so that the null is not counted as an argument.
  const int count = int(ordered.size());
  ordered.push_back(nullptr);

  TKelCliCommand command;
  // getopt prints nothing itself; the texts come from Refused.
  opterr = 0;
  optind = 0;  // a fresh scan, also when called a second time
  for (int code;
       (code = getopt_long(count, ordered.data(), shorts.c_str(), longs.data(), nullptr)) != -1;) {
    const char* given = optind > 0 && optind <= count ? ordered[optind - 1] : "";
    // For '?' and ':' the code of the option at fault is in optopt, not in the return value.
    const TKelCliOption* o = OptionOf(code == '?' || code == ':' ? optopt : code);
    if (code == ':' && o) {
      return Refused("option " + NameOf(*o) + " needs a value: " + ChoiceList(o->Arg));
    }
    if (code == '?') {
      // The case of "--all=1": the option is known and takes no value, yet one was attached.
      if (o && !o->Arg && std::strncmp(given, "--", 2) == 0)
        return Refused("option " + NameOf(*o) + " takes no value");
      if (optopt > 0 && optopt < 256)
        return Refused(std::string("unknown option '-") + char(optopt) + "'");
      return Refused(std::string("unknown option '") + given + "'");
    }
    if (!o) return Refused(std::string("unknown option '") + given + "'");
    int choice = 0;
    // Has to come before the choice check: FILE:NAME is a description, and no real value would
    // match it.
    if (o->Take) {
      o->Take(command, optarg);
      continue;
    }
    if (o->Arg) {
      choice = ChoiceIndex(o->Arg, optarg ? optarg : "");
      if (choice < 0) {
        return Refused("option " + NameOf(*o) + " takes " + ChoiceList(o->Arg) + ", not '" +
                       (optarg ? optarg : "") + "'");
      }
    }
    // Options apply in the order typed, so the last of a repeated one wins: "-b hex -b dec" leaves
    // decimal.
    o->Apply(command, choice);
  }
  for (int i = optind; i < count; ++i) command.Words.emplace_back(ordered[i]);
  // A single "-" means standard input, the same as no words. Among other words it stays, as the
  // minus in "5 - 3" typed as three words.
  if (command.Words.size() == 1 && command.Words[0] == "-") command.Words.clear();

  const TKelCliSettings& settings = command.Settings;
  // Help and version skip the checks between options below. Those checks wait until the scan is
  // over because --keys may come after the options that need it.
  if (command.Action != TKelCliAction::Run) return command;
  if (!settings.Keys && (settings.PrecedenceGiven || settings.ShiftModeGiven)) {
    std::string problem = "option --";
    problem += settings.PrecedenceGiven ? "precedence" : "shift-mode";
    problem += " belongs to the keys' language: C has its own (add --keys)";
    return Refused(problem);
  }
  // The window's dialog keeps decimal at 64 bits, unless decimal keeps the word size.
  const TKelEngineModes& m = settings.Modes;
  // For example, "--keys --base dec --bits 32" is refused because KelSizeInBase gives 64 bits
  // there; without --bits the same line passes.
  if (settings.Keys && settings.BitsGiven &&
      KelSizeInBase(m.Size, m.Base, m.DecKeepsSize) != m.Size) {
    return Refused(
        "with --keys decimal works at 64 bits: --bits 8, 16 and 32 need --base hex, oct or bin, "
        "or --dec-keeps-size");
  }
  return command;
}

std::string CliUsageText() {
  return "Usage: " + std::string(kCliName) + " [OPTIONS] [EXPRESSION...]\nTry '" +
         std::string(kCliName) + " --help' for more information.\n";
}

namespace {
// The words of Text in lines of at most Width characters (a longer word alone), each ended by
// a newline.
std::string Wrapped(std::string_view Text, size_t Width) {
  std::string out, line;
  size_t at = 0;
  while (at < Text.size()) {
    // A call's arguments stay together: "rol(x, n)" is one word.
    size_t end = std::min(Text.find(' ', at), Text.size());
    // A piece with an opening bracket but no closing one is extended to the blank after the next
    // ')', so "rol(x," grows to "rol(x, n)". If no ')' follows, the rest of the text becomes one
    // word.
    const std::string_view start = Text.substr(at, end - at);
    if (start.find('(') != std::string_view::npos && start.find(')') == std::string_view::npos)
      end = std::min(Text.find(' ', Text.find(')', at)), Text.size());
    const std::string_view word = Text.substr(at, end - at);
    // The 1 is the blank that would join the word to the line.
    if (!line.empty() && line.size() + 1 + word.size() > Width) {
      out += line + '\n';
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    at = end + 1;
  }
  if (!line.empty()) out += line + '\n';
  return out;
}
}  // namespace

std::string CliHelpText() {
  std::string s = "Usage: " + std::string(kCliName) + " [OPTIONS] [EXPRESSION...]\n";
  s += "Computes EXPRESSION, a C integer expression, at the word size, and prints the\n"
       "result as the calculator's value display shows it. Without an expression, or\n"
       "with \"-\", computes standard input, one expression a line; on a terminal, with\n"
       "a prompt.\n\n";
  // The word functions come from the operation catalogue, so a new one is listed here too.
  std::string c =
      "The C expressions: numbers in the base of --base, where 0x, 0b and 0o win, ' and _ "
      "separate digits and the suffixes u, l, ll are read ('A' is 65); the operators - + ~ ! "
      "* / % + - << >> >>> < <= > >= == != & ^ | && || ?: and brackets as C binds them (>>> "
      "is always logical); the casts (u8) (i16) (uint32_t) ... (int128_t) and C's own "
      "(unsigned long);";
  for (const TKelOpDef& op : kKelOps)
    if (op.Call.Kind == TKelOpCall::kWord) c += " " + std::string(op.Call.CName) + "(x)";
  c += " rol(x, n) ror(x, n); f16() bf16() f32() f64() f128() of a floating constant; at the "
       "prompt ans, the last result. Brackets and unary operators nest without a limit.";
  s += Wrapped(c, 78) + "\n";
  for (const TKelCliOption& o : kOptions) {
    std::string names = "  ";
    // Four blanks take the room of "-b, ", so the long names line up.
    names += o.Short ? std::string("-") + o.Short + ", " : std::string("    ");
    names += NameOf(o);
    if (o.Arg) names += std::string("=") + o.Arg;
    constexpr size_t column = 38;
    std::string_view help = o.Help;
    // Names too long for the column go on a line of their own.
    bool first = names.size() + 2 <= column;
    // Names of up to 36 characters share the line with the help's first line: base's take 28 and
    // are padded by 10. Those of shift-mode take 46 and stand alone, with the help starting below
    // at the column.
    if (!first) s += names + '\n';
    while (!help.empty()) {
      const size_t end = help.find('\n');
      const std::string_view line = help.substr(0, end);
      std::string lead = first ? names : std::string();
      lead += lead.size() < column ? std::string(column - lead.size(), ' ') : "  ";
      s += lead;
      s += line;
      s += '\n';
      first = false;
      help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
    }
  }
  s += "\nOptions may stand anywhere before '--'; words such as \"-1\", \"-(2)\" and\n"
       "\"-\" are the expression's. Exit status: 0 success, 1 an expression that cannot\n"
       "be read, 2 an error of the calculation (such as a division by zero), 64 a bad\n"
       "option or layout, 74 a read or write error. See kelvextal(1) for both languages\n"
       "and the layouts file.\n";
  return s;
}
