// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The prompt on a terminal. The line editing library is loaded here, when a prompt is first
// shown, so that the runs without a terminal never load it; without it the prompt still
// works, with the terminal's own line input.
#include <dlfcn.h>
#include <editline/readline.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/KelCliRun.h"
#include "core/expression/KelEqnWords.h"
#include "core/text/KelKitConvert.h"
#include "core/word/KelKitWordMath.h"

namespace {

// The library's functions that the prompt uses, typed by its own header.
struct TKelLineEditor {
  decltype(&::readline) ReadLine = nullptr;
  decltype(&::add_history) AddHistory = nullptr;
  decltype(&::using_history) UsingHistory = nullptr;
  decltype(&::stifle_history) StifleHistory = nullptr;

  // Empty when loaded, else why not.
  std::string Load() {
    void* library = dlopen(KEL_LIBEDIT_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) return dlerror();
    const auto find = [library](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      return function != nullptr;
    };
    if (find(ReadLine, "readline") && find(AddHistory, "add_history") &&
        find(UsingHistory, "using_history") && find(StifleHistory, "stifle_history"))
      return {};
    ReadLine = nullptr;
    return std::string(KEL_LIBEDIT_SONAME) + " lacks the functions of readline";
  }
};

// A line without editing, as the terminal gives it; false at the end of input.
bool ReadPlainLine(const std::string& Prompt, std::string& Line) {
  std::fputs(Prompt.c_str(), stdout);
  std::fflush(stdout);
  Line.clear();
  for (int c; (c = std::getchar()) != EOF;) {
    if (c == '\n') return true;
    Line += char(c);
  }
  return !Line.empty();
}

std::string SmallWord(std::string_view Recorded) {
  std::string word(TrimBlanks(Recorded));
  for (char& c : word) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return word;
}

// "hex64> ": the base word and the word size, so the prompt says which words change them;
// then the words of a reading and a shift mode other than the defaults ("dec64 unsigned> ").
std::string PromptText(const TKelCliCalc& Calc) {
  const TKelEngineModes& m = Calc.Modes();
  std::string prompt = std::string(KelBase(m.Base).ModeWord) + std::to_string(WordBits(m.Size));
  if (m.Unsigned) prompt += ' ' + SmallWord(EqnUnsignedText(true));
  if (m.ShiftMode != smAsDesigned) prompt += ' ' + SmallWord(EqnShiftModeText(m.ShiftMode));
  return prompt + "> ";
}

}  // namespace

int RunCliPrompt(TKelCliCalc& Calc, bool All) {
  TKelLineEditor editor;
  const std::string problem = editor.Load();
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: no line editing (%s)\n", std::string(kCliName).c_str(),
                 problem.c_str());
  } else {
    editor.UsingHistory();
    editor.StifleHistory(1000);
  }
  bool atEnd = false;
  std::string text, out, message;
  while (!atEnd) {
    const std::string prompt = PromptText(Calc);
    if (editor.ReadLine) {
      char* raw = editor.ReadLine(prompt.c_str());
      atEnd = !raw;
      text = raw ? raw : "";
      std::free(raw);
    } else {
      atEnd = !ReadPlainLine(prompt, text);
    }
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) continue;
    if (editor.AddHistory) editor.AddHistory(text.c_str());
    if (trimmed == "quit" || trimmed == "exit") break;
    out.clear();
    message.clear();
    const int s = Calc.EvaluateLine(trimmed, out, message);
    if (All && !out.empty()) out += '\n';
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
    if (!message.empty()) {
      std::fprintf(stderr, "%s: %s\n", std::string(kCliName).c_str(), message.c_str());
      if (s != 0 && Calc.ErrorColumn() > 0 && isatty(STDERR_FILENO))
        std::fputs(CliCaretLines(trimmed, Calc.ErrorColumn()).c_str(), stderr);
    }
  }
  if (atEnd) std::fputc('\n', stdout);  // the shell's prompt on a line of its own after Ctrl+D
  std::fflush(stdout);
  return 0;  // the statuses are for scripts: a session ends well however its lines went
}
