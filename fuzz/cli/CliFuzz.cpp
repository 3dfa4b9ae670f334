// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal twin reads its options and its lines from outside: any words as options, and
// any text as lines at the prompt and from standard input, must end without a crash, and a
// result is always whole lines of text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/KelCliCalc.h"
#include "cli/KelCliOptions.h"

namespace {

// Each result is one or more lines, none empty, each ended by one newline.
void CheckLines(const std::string& Out) {
  if (Out.empty() || Out.back() != '\n' || Out.find("\n\n") != std::string::npos ||
      Out.front() == '\n')
    __builtin_trap();
}

}  // namespace

// Input: option words separated by NUL, then a byte 1, then lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\x01');
  const std::string_view words = input.substr(0, split);
  const std::string_view lines =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  std::vector<std::string> args{"kelvextal"};
  for (size_t at = 0; at <= words.size();) {
    const size_t end = std::min(words.find('\0', at), words.size());
    args.emplace_back(words.substr(at, end - at));
    at = end + 1;
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const TKelCliCommand command = ParseCliCommand(int(args.size()), argv.data());
  if (command.Action == TKelCliAction::Usage && command.Problem.empty()) __builtin_trap();
  if (command.Action != TKelCliAction::Run) return 0;

  TKelCliCalc stream(command.Settings), prompt(command.Settings);
  std::string out, message;
  for (size_t at = 0; at < lines.size();) {
    const size_t end = std::min(lines.find('\n', at), lines.size());
    const std::string_view line = lines.substr(at, end - at);
    at = end + 1;
    for (TKelCliCalc* calc : {&stream, &prompt}) {
      out.clear();
      message.clear();
      const int status = calc == &stream ? calc->Evaluate(line, out, message)
                                         : calc->EvaluateLine(line, out, message);
      if (status == 0 && calc == &stream) CheckLines(out);
      if (status == 0 && !out.empty()) CheckLines(out);
      if (status != 0 && (message.empty() || !out.empty())) __builtin_trap();
    }
  }
  return 0;
}
