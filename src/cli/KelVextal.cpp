// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal twin of the calculator: the same core, no window.
#include <unistd.h>

#include <cstdio>

#include "cli/KelCliCalc.h"
#include "cli/KelCliOptions.h"
#include "cli/KelCliRun.h"
#include "core/update/KelKitLicence.h"

int main(int argc, char** argv) {
  const TKelCliCommand command = ParseCliCommand(argc, argv);
  switch (command.Action) {
    case TKelCliAction::Usage:
      std::fprintf(stderr, "%s: %s\n%s", std::string(kCliName).c_str(), command.Problem.c_str(),
                   CliUsageText().c_str());
      return kCliUsage;
    case TKelCliAction::Help:
      std::fputs(CliHelpText().c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : kCliIoError;
    case TKelCliAction::Version:
      std::printf("%s (KelVextal Pro) %s\n%s", std::string(kCliName).c_str(), KEL_VERSION_TEXT,
                  kKelVersionNotice);
      return std::fflush(stdout) == 0 ? 0 : kCliIoError;
    case TKelCliAction::Run:
      break;
  }
  TKelCliCalc calc(command.Settings);
  if (!command.Words.empty()) return RunCliWords(calc, command.Words);
  if (isatty(STDIN_FILENO)) return RunCliPrompt(calc, command.Settings.All);
  return RunCliStream(calc, command.Settings.All);
}
