// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/KelCliOptions.h"

#include <getopt.h>

#include <array>
#include <cstring>
#include <string>

#include "core/word/KelKitBases.h"
#include "core/word/KelWord.h"

namespace {

// One option. An option with a value lists its choices in Arg, "|" between them; Apply gets
// the index of the choice given (any case), or 0 for an option without a value.
struct TKelCliOption {
  const char* Long;
  char Short;
  const char* Arg;
  const char* Help;
  void (*Apply)(TKelCliCommand& Command, int Choice);
  // An option whose value is free text (Arg then only names it) takes it here instead.
  void (*Take)(TKelCliCommand& Command, const char* Value) = nullptr;
};

// The bases in the order the option lists them.
constexpr TKelBaseDisplay kOptionBases[] = {bdHex, bdDec, bdOct, bdBin};

// "hex|dec|oct|bin" and "8|16|32|64|128", from the tables.
const char* BaseChoices() {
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
const char* SizeChoices() {
  static const std::string choices = [] {
    std::string s;
    for (const TKelWordSizeRow& z : kKelWordSizes)
      s += (s.empty() ? "" : "|") + std::to_string(z.Bits);
    return s;
  }();
  return choices.c_str();
}

const std::array kOptions{
    TKelCliOption{"base", 'b', BaseChoices(), "base of the numbers typed and shown (hex)",
                  [](TKelCliCommand& c, int i) { c.Settings.Modes.Base = kOptionBases[i]; }},
    TKelCliOption{"bits", 'w', SizeChoices(), "word size (64)",
                  [](TKelCliCommand& c, int i) {
                    c.Settings.Modes.Size = kKelWordSizes[i].Size;
                    c.Settings.BitsGiven = true;
                  }},
    TKelCliOption{"precedence", 'p', "on|off", "operator precedence (on)",
                  [](TKelCliCommand& c, int i) { c.Settings.Modes.Precedence = i == 0; }},
    TKelCliOption{"spacing", 's', "none|byte|word|dword", "digit grouping of the result (none)",
                  [](TKelCliCommand& c, int i) {
                    c.Settings.Modes.Spacing = static_cast<TKelProgSpacing>(i);
                  }},
    TKelCliOption{"unsigned", 'u', nullptr, "read the word as unsigned: decimal, / and MOD",
                  [](TKelCliCommand& c, int) { c.Settings.Modes.Unsigned = true; }},
    TKelCliOption{"shift-mode", 0, "designed|logical|arithmetic",
                  "what SHR fills the word's top with (designed: the\n"
                  "top bit at 8 and 16 bits, zeros at 32 and 64)",
                  [](TKelCliCommand& c, int i) {
                    c.Settings.Modes.ShiftMode = static_cast<TKelShiftMode>(i);
                  }},
    TKelCliOption{"all", 'a', nullptr,
                  "the result in every base, as the bits panel shows it:\n"
                  "Hex, signed and unsigned Dec, Oct, Bin",
                  [](TKelCliCommand& c, int) { c.Settings.All = true; }},
    TKelCliOption{"layout", 'l', "FILE:NAME",
                  "after the result, its fields in the register layout\n"
                  "NAME of FILE (a layouts file or a C header)",
                  nullptr,
                  [](TKelCliCommand& c, const char* v) { c.Settings.LayoutArg = v ? v : ""; }},
    TKelCliOption{"help", 'h', nullptr, "show this help",
                  [](TKelCliCommand& c, int) { c.Action = TKelCliAction::Help; }},
    TKelCliOption{"version", 'V', nullptr, "show the version",
                  [](TKelCliCommand& c, int) { c.Action = TKelCliAction::Version; }},
};

int CodeOf(size_t Index) {
  const TKelCliOption& o = kOptions[Index];
  return o.Short ? o.Short : 256 + int(Index);
}

const TKelCliOption* OptionOf(int Code) {
  for (size_t i = 0; i < kOptions.size(); ++i)
    if (CodeOf(i) == Code) return &kOptions[i];
  return nullptr;
}

std::string NameOf(const TKelCliOption& o) {
  return std::string("--") + o.Long;
}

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
  std::string s;
  for (size_t bar; (bar = Arg.find('|')) != std::string_view::npos;) {
    s.append(Arg.substr(0, bar));
    Arg.remove_prefix(bar + 1);
    s += Arg.find('|') == std::string_view::npos ? " or " : ", ";
  }
  s.append(Arg);
  return s;
}

TKelCliCommand Refused(std::string Problem) {
  TKelCliCommand c;
  c.Action = TKelCliAction::Usage;
  c.Problem = std::move(Problem);
  return c;
}

}  // namespace

TKelCliCommand ParseCliCommand(int argc, char** argv) {
  std::vector<option> longs;
  std::string shorts = "+:";  // stop at the first word; report a missing value as ':'
  for (size_t i = 0; i < kOptions.size(); ++i) {
    const TKelCliOption& o = kOptions[i];
    longs.push_back({o.Long, o.Arg ? required_argument : no_argument, nullptr, CodeOf(i)});
    if (o.Short) {
      shorts += o.Short;
      if (o.Arg) shorts += ':';
    }
  }
  longs.push_back({nullptr, 0, nullptr, 0});

  TKelCliCommand command;
  opterr = 0;
  optind = 0;  // a fresh scan, also when called a second time
  for (int code; (code = getopt_long(argc, argv, shorts.c_str(), longs.data(), nullptr)) != -1;) {
    const char* given = optind > 0 && optind <= argc ? argv[optind - 1] : "";
    const TKelCliOption* o = OptionOf(code == '?' || code == ':' ? optopt : code);
    if (code == ':' && o) {
      return Refused("option " + NameOf(*o) + " needs a value: " + ChoiceList(o->Arg));
    }
    if (code == '?') {
      if (o && !o->Arg && std::strncmp(given, "--", 2) == 0)
        return Refused("option " + NameOf(*o) + " takes no value");
      if (optopt > 0 && optopt < 256)
        return Refused(std::string("unknown option '-") + char(optopt) + "'");
      return Refused(std::string("unknown option '") + given + "'");
    }
    if (!o) return Refused(std::string("unknown option '") + given + "'");
    int choice = 0;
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
    o->Apply(command, choice);
  }
  for (int i = optind; i < argc; ++i) command.Words.emplace_back(argv[i]);

  // The window, too, keeps decimal at 64 bits.
  const TKelEngineModes& m = command.Settings.Modes;
  if (command.Action == TKelCliAction::Run && command.Settings.BitsGiven &&
      KelSizeInBase(m.Size, m.Base, m.DecKeepsSize) != m.Size) {
    return Refused("decimal works at 64 bits: --bits 8, 16 and 32 need --base hex, oct or bin");
  }
  return command;
}

std::string CliUsageText() {
  return "Usage: " + std::string(kCliName) + " [OPTIONS] [EXPRESSION...]\nTry '" +
         std::string(kCliName) + " --help' for more information.\n";
}

std::string CliHelpText() {
  std::string s = "Usage: " + std::string(kCliName) + " [OPTIONS] [EXPRESSION...]\n";
  s += "Evaluates EXPRESSION in the expression language of KelVextal Pro and prints the result\n"
       "as the value display shows it. Without an expression, evaluates standard input, one\n"
       "expression a line; on a terminal, with a prompt.\n\n";
  for (const TKelCliOption& o : kOptions) {
    std::string names = "  ";
    names += o.Short ? std::string("-") + o.Short + ", " : std::string("    ");
    names += NameOf(o);
    if (o.Arg) names += std::string("=") + o.Arg;
    constexpr size_t column = 38;
    std::string_view help = o.Help;
    // Names too long for the column go on a line of their own.
    bool first = names.size() + 2 <= column;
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
  s += "\nOptions come before the expression; '--' ends them, for an expression that begins\n"
       "with '-'. Exit status: 0 success, 1 an expression that cannot be read, 2 an error of\n"
       "the calculation (such as a division by zero), 64 a bad option or layout, 74 a read or\n"
       "write error. See kelvextal(1) for the words of the expression language and the\n"
       "layouts file.\n";
  return s;
}
