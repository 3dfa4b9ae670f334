// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the terminal twin: one table of options, read with getopt_long. An option
// is one row: its names, its argument, its help line and what it sets.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/KelKitEngineModes.h"
#include "core/layouts/KelLayout.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelKitWordModes.h"

// What the options choose. The modes' defaults are the window's own at its first start.
struct TKelCliSettings {
  TKelEngineModes Modes = KelCliFreshModes();
  bool BitsGiven = false;
  bool All = false;
  // The expression dialog's language, replayed as the window's dialog does; otherwise C's.
  bool Keys = false;
  // Options that only the dialog's language has.
  bool PrecedenceGiven = false, ShiftModeGiven = false;
  std::optional<std::string> LayoutArg;      // --layout FILE:NAME as given
  std::shared_ptr<const TKelLayout> Layout;  // read from it before the run (KelCliLayout)

  static constexpr TKelEngineModes KelCliFreshModes() {
    TKelEngineModes m;
    m.PrefixFunctions = false;
    return m;
  }
};

enum class TKelCliAction { Run, Help, Version, Usage };

struct TKelCliCommand {
  TKelCliAction Action = TKelCliAction::Run;
  TKelCliSettings Settings;
  std::vector<std::string> Words;  // the expression's words; none: read standard input
  std::string Problem;             // with Usage: what was wrong, as one line
};

// The options and the expression's words. A word that begins with "-" and a letter, or "--" and
// more, is an option wherever it stands before "--"; the others ("-1", "-", "2") are the
// expression's, and "-" as the only word stands for standard input.
TKelCliCommand ParseCliCommand(int argc, char** argv);

// The usage line and one line per option, for --help.
std::string CliHelpText();
// The usage line and where to find more, after a bad option.
std::string CliUsageText();

// The name the program was called by, for its messages.
constexpr std::string_view kCliName = "kelvextal";
