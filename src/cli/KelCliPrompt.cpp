// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The prompt on a terminal. The line editing library is loaded here, when a prompt is first
// shown, so that the runs without a terminal never load it; without it the prompt still
// works, with the terminal's own line input. Either way the terminal's bytes come through
// TKelTerminalInput, which keeps a line over the limit from being held anywhere.
#include <dlfcn.h>
#include <editline/readline.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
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
  decltype(&::rl_getc_function) GetcFunction = nullptr;  // where the library reads through
  decltype(&::rl_forced_update_display) Redisplay = nullptr;

  // Empty when loaded, else why not.
  std::string Load() {
    void* library = dlopen(KEL_LIBEDIT_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) return dlerror();
    const auto find = [library](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      return function != nullptr;
    };
    GetcFunction = reinterpret_cast<decltype(GetcFunction)>(dlsym(library, "rl_getc_function"));
    if (find(ReadLine, "readline") && find(AddHistory, "add_history") &&
        find(UsingHistory, "using_history") && find(StifleHistory, "stifle_history") &&
        find(Redisplay, "rl_forced_update_display") && GetcFunction)
      return {};
    ReadLine = nullptr;
    return std::string(KEL_LIBEDIT_SONAME) + " lacks the functions of readline";
  }
};

// The terminal's input, read in blocks and handed out a byte at a time, each line's length
// counted: a line over the limit is skipped to its end as it is read, and handed on as an
// empty line that the prompt is told to refuse. Input that comes faster than anyone types (a
// paste, a program at the terminal) is read ahead while it keeps coming, so that such a line
// is found before the line editor has taken it in, character by character.
class TKelTerminalInput {
 public:
  static constexpr int kEnd = -1;      // the end of input, or a read error
  static constexpr int kRefused = -2;  // in place of a line over the limit

  // With `ReturnEnds`, a carriage return ends a line too (as Enter does for the line editor).
  explicit TKelTerminalInput(bool ReturnEnds) : fReturnEnds(ReturnEnds) {}
  // What runs when a signal interrupts a read (the line editor draws its line again after a
  // stop and a continue, as it does when it reads itself).
  void SetOnInterrupt(void (*OnInterrupt)()) { fOnInterrupt = OnInterrupt; }

  int Next() {
    if (fAt == fPending.size() && !fOverLimit && !Refill()) return kEnd;
    if (fOverLimit) {
      fOverLimit = false;
      return kRefused;
    }
    const unsigned char c = static_cast<unsigned char>(fPending[fAt++]);
    if (EndsLine(c)) {
      fLength = 0;
    } else if (++fLength > kCliLineLimit) {
      SkipLine();
      return kRefused;
    }
    return c;
  }

  // The next character in the locale's encoding, decoded as the line editor itself decodes
  // (a byte that is no character there is dropped); a line over the limit as a line end.
  int NextWide(bool& Refused) {
    for (;;) {
      const int b = Next();
      if (b == kEnd) return -1;
      if (b == kRefused) {
        fShift = {};
        Refused = true;
        return '\n';
      }
      const char c = char(b);
      wchar_t wide;
      const size_t n = std::mbrtowc(&wide, &c, 1, &fShift);
      if (n == size_t(-2)) continue;
      if (n == size_t(-1)) {
        fShift = {};
        continue;
      }
      return int(wide);
    }
  }

 private:
  static constexpr size_t kBlock = 1 << 16;
  static constexpr size_t kBurst = 512;  // more at once than a person types
  static constexpr int kAheadMs = 200;   // how long a burst may pause and still go on

  bool EndsLine(unsigned char c) const { return c == '\n' || (fReturnEnds && c == '\r'); }

  // Appends what one read gives; false at the end of input or on an error.
  bool ReadMore() {
    const size_t at = fPending.size();
    fPending.resize(at + kBlock);
    ssize_t n;
    while ((n = ::read(STDIN_FILENO, fPending.data() + at, kBlock)) < 0 && errno == EINTR)
      if (fOnInterrupt) fOnInterrupt();
    fPending.resize(at + size_t(n > 0 ? n : 0));
    return n > 0;
  }

  bool Refill() {
    fPending.clear();
    if (fPending.capacity() > 4 * kBlock) fPending.shrink_to_fit();  // after a long burst
    fAt = 0;
    if (!ReadMore()) return false;
    if (fPending.size() < kBurst) return true;
    fPending.reserve(kCliLineLimit + 2 * kBlock);  // never copied while it grows
    for (size_t end = 0;;) {
      while (end < fPending.size() && !EndsLine(static_cast<unsigned char>(fPending[end]))) ++end;
      const bool ended = end < fPending.size();
      if (fLength + end > kCliLineLimit) {
        // Over the limit: none of it goes further, and its memory goes at once.
        fPending = ended ? fPending.substr(end + 1) : std::string();
        fOverLimit = true;
        if (!ended) SkipLine();
        fLength = 0;
        return true;
      }
      if (ended) return true;
      pollfd in{STDIN_FILENO, POLLIN, 0};
      if (::poll(&in, 1, kAheadMs) <= 0 || !ReadMore()) return true;
    }
  }

  // Drops the rest of the line and its end; the input after it stays.
  void SkipLine() {
    fLength = 0;
    for (;;) {
      for (; fAt < fPending.size(); ++fAt) {
        if (EndsLine(static_cast<unsigned char>(fPending[fAt]))) {
          ++fAt;
          return;
        }
      }
      fPending.clear();
      fAt = 0;
      if (!ReadMore()) return;
    }
  }

  bool fReturnEnds;
  void (*fOnInterrupt)() = nullptr;
  std::string fPending;
  size_t fAt = 0;
  size_t fLength = 0;  // of the line so far
  bool fOverLimit = false;
  std::mbstate_t fShift{};
};

// Where the line editor reads through: the one input of the prompt, and whether the line
// it is reading was refused.
TKelTerminalInput* EditorInput = nullptr;
bool EditorLineRefused = false;
decltype(&::rl_forced_update_display) EditorRedisplay = nullptr;
int EditorGetc(FILE*) {
  return EditorInput->NextWide(EditorLineRefused);
}
void EditorInterrupted() {
  EditorRedisplay();
}

// A line without editing, as the terminal gives it; false at the end of input.
bool ReadPlainLine(TKelTerminalInput& Input, const std::string& Prompt, std::string& Line,
                   bool& Refused) {
  std::fputs(Prompt.c_str(), stdout);
  std::fflush(stdout);
  Line.clear();
  for (int c; (c = Input.Next()) != TKelTerminalInput::kEnd;) {
    if (c == TKelTerminalInput::kRefused) {
      Line.clear();
      Refused = true;
      return true;
    }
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
  TKelTerminalInput input(problem.empty());
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: no line editing (%s)\n", std::string(kCliName).c_str(),
                 problem.c_str());
  } else {
    // Before the library sets itself up, which the first history call does.
    EditorInput = &input;
    EditorRedisplay = editor.Redisplay;
    input.SetOnInterrupt(EditorInterrupted);
    *editor.GetcFunction = EditorGetc;
    editor.UsingHistory();
    editor.StifleHistory(1000);
  }
  bool atEnd = false;
  std::string text, out, message;
  while (!atEnd) {
    const std::string prompt = PromptText(Calc);
    bool refused = false;
    if (editor.ReadLine) {
      EditorLineRefused = false;
      char* raw = editor.ReadLine(prompt.c_str());
      atEnd = !raw;
      text = raw ? raw : "";
      std::free(raw);
      refused = EditorLineRefused;
    } else {
      atEnd = !ReadPlainLine(input, prompt, text, refused);
    }
    if (refused) {
      std::fprintf(stderr, "%s: %s\n", std::string(kCliName).c_str(), kCliLineTooLong);
      continue;
    }
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) continue;
    if (editor.AddHistory) editor.AddHistory(text.c_str());
    if (trimmed == "quit" || trimmed == "exit") break;
    out.clear();
    message.clear();
    const int s = Calc.EvaluateLine(trimmed, out, message);
    if (All && !out.empty()) out += '\n';
    // The editor's prompt and echo first, then the results, as the other modes write them.
    std::fflush(stdout);
    if (!CliWriteAll(STDOUT_FILENO, out)) return CliWriteFailed();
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
