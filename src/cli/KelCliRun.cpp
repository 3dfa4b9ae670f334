// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/KelCliRun.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/text/KelKitConvert.h"

namespace {

void Complain(const std::string& Text) {
  std::fprintf(stderr, "%s: %s\n", std::string(kCliName).c_str(), Text.c_str());
}

// Writes all of Text to the descriptor; false (errno set) when that fails.
bool WriteAll(int Fd, std::string_view Text) {
  while (!Text.empty()) {
    const ssize_t n = ::write(Fd, Text.data(), Text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    Text.remove_prefix(size_t(n));
  }
  return true;
}

int WriteFailed() {
  Complain(std::string("cannot write the results: ") + std::strerror(errno));
  return kCliIoError;
}

int Worse(int a, int b) {
  return a > b ? a : b;
}

}  // namespace

int RunCliWords(TKelCliCalc& Calc, const std::vector<std::string>& Words) {
  std::string expression;
  for (const std::string& w : Words) {
    if (!expression.empty()) expression += ' ';
    expression += w;
  }
  std::string out, message;
  const int status = Calc.Evaluate(expression, out, message);
  if (status != 0) {
    Complain(message);
    // On a terminal, the place too.
    if (Calc.ErrorColumn() > 0 && isatty(STDERR_FILENO))
      std::fputs(CliCaretLines(expression, Calc.ErrorColumn()).c_str(), stderr);
  }
  if (!WriteAll(STDOUT_FILENO, out)) return WriteFailed();
  return status;
}

int RunCliStream(TKelCliCalc& Calc, bool All) {
  constexpr size_t kChunk = 1 << 16;
  std::string out, message, partial;
  out.reserve(2 * kChunk);
  std::string buffer(kChunk, '\0');
  int status = 0;
  long lineNo = 0;

  const auto line = [&](std::string_view Line) -> bool {
    ++lineNo;
    if (TrimBlanks(Line).empty()) return true;
    const int s = Calc.Evaluate(Line, out, message);
    if (s != 0) {
      status = Worse(status, s);
      if (!All) out += '\n';
      // What came before goes first, so that a shared terminal shows them in order.
      if (!WriteAll(STDOUT_FILENO, out)) return false;
      out.clear();
      Complain("line " + std::to_string(lineNo) + ": " + message);
      if (Calc.ErrorColumn() > 0 && isatty(STDERR_FILENO))
        std::fputs(CliCaretLines(Line, Calc.ErrorColumn()).c_str(), stderr);
    }
    if (All) out += '\n';
    if (out.size() >= kChunk) {
      if (!WriteAll(STDOUT_FILENO, out)) return false;
      out.clear();
    }
    return true;
  };

  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      if (!WriteAll(STDOUT_FILENO, out)) return WriteFailed();  // the results so far first
      Complain(std::string("cannot read the expressions: ") + std::strerror(error));
      return kCliIoError;
    }
    if (n == 0) break;
    std::string_view chunk(buffer.data(), size_t(n));
    for (size_t end; (end = chunk.find('\n')) != std::string_view::npos;) {
      bool ok;
      if (partial.empty()) {
        ok = line(chunk.substr(0, end));
      } else {
        partial.append(chunk.substr(0, end));
        ok = line(partial);
        partial.clear();
      }
      if (!ok) return WriteFailed();
      chunk.remove_prefix(end + 1);
    }
    partial.append(chunk);
  }
  if (!partial.empty() && !line(partial)) return WriteFailed();
  if (!WriteAll(STDOUT_FILENO, out)) return WriteFailed();
  return status;
}
