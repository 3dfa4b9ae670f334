// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal twin of the calculator: the same core, no window.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "cli/KelCliCalc.h"
#include "cli/KelCliLayout.h"
#include "cli/KelCliOptions.h"
#include "cli/KelCliRun.h"
#include "core/update/KelKitLicence.h"

// The actions that only print return first. For a run, the layout is read before the calculator is
// built, because the calculator is constructed from the finished settings. The exit status is then
// whatever the chosen way of running returns.
int main(int argc, char** argv) {
  const TKelCliCommand command = ParseCliCommand(argc, argv);
  switch (command.Action) {
    case TKelCliAction::Usage:
      std::fprintf(stderr, "%s: %s\n%s", std::string(kCliName).c_str(), command.Problem.c_str(),
                   CliUsageText().c_str());
      return kCliUsage;
    case TKelCliAction::Help:
      std::fputs(CliHelpText().c_str(), stdout);
      // Output is buffered, so a full disk may show only at the flush; the status reports it.
      return std::fflush(stdout) == 0 ? 0 : kCliIoError;
    case TKelCliAction::Version:
      std::printf("%s (KelVextal Pro) %s\n%s", std::string(kCliName).c_str(), KEL_VERSION_TEXT,
                  kKelVersionNotice);
      return std::fflush(stdout) == 0 ? 0 : kCliIoError;
    case TKelCliAction::Run:
      break;
  }
  // A copy, since command is const and the layout still has to be filled in.
  TKelCliSettings settings = command.Settings;
  if (settings.LayoutArg) {
    auto layout = std::make_shared<TKelLayout>();
    // Each message has to end in a line end, as the loop below prints only up to one.
    std::string messages;
    if (!LoadCliLayout(*settings.LayoutArg, *layout, messages)) {
      // One message a line, each after the program's name, as the usage messages are.
      for (size_t from = 0, end; (end = messages.find('\n', from)) != std::string::npos;
           from = end + 1)
        std::fprintf(stderr, "%s: %s\n", std::string(kCliName).c_str(),
                     messages.substr(from, end - from).c_str());
      return kCliUsage;
    }
    settings.Layout = std::move(layout);
  }
  TKelCliCalc calc(settings);
  // Words are looked at before standard input, so an expression in the arguments never opens the
  // prompt, even on a terminal.
  if (!command.Words.empty()) return RunCliWords(calc, command.Words);
  if (isatty(STDIN_FILENO)) return RunCliPrompt(calc, command.Settings.All);
  return RunCliStream(calc, command.Settings.All);
}
