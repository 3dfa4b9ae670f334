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

// Counts on a higher status being the graver one, so a line that succeeds with 0 can't hide an
// earlier failure.
int Worse(int a, int b) {
  return a > b ? a : b;
}

}  // namespace

// A write may take only part of the text, so what was taken is cut off the front and the rest is
// tried again. An interrupted write took nothing and is repeated as it was.
bool CliWriteAll(int Fd, std::string_view Text) {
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

// Has to come directly after the failed write, since any call in between may change errno.
int CliWriteFailed() {
  Complain(std::string("cannot write the results: ") + std::strerror(errno));
  return kCliIoError;
}

int RunCliWords(TKelCliCalc& Calc, const std::vector<std::string>& Words) {
  std::string expression;
  for (const std::string& w : Words) {
    // The words "1", "+", "2" become "1 + 2". Error columns count in this joined text, so the
    // caret lines are given it as well.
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
  // Reached after a failed evaluation too. A write error takes the place of the evaluation's
  // status.
  if (!CliWriteAll(STDOUT_FILENO, out)) return CliWriteFailed();
  return status;
}

// Results gather in one buffer that is written when it reaches 64 KiB, before a message, and at
// the end, rather than once a line.
int RunCliStream(TKelCliCalc& Calc, bool All) {
  constexpr size_t kChunk = 1 << 16;
  std::string out, message, partial;
  out.reserve(2 * kChunk);
  std::string buffer(kChunk, '\0');
  int status = 0;
  long lineNo = 0;

  const auto line = [&](std::string_view Line) -> bool {
    // Counted before the blank test, so that the number in a message is the line's place in the
    // input.
    ++lineNo;
    if (TrimBlanks(Line).empty()) return true;
    const int s = Calc.Evaluate(Line, out, message);
    if (s != 0) {
      status = Worse(status, s);
      // With All the empty line is added further down, after the message; adding it here too would
      // give two.
      if (!All) out += '\n';
      // What came before goes first, so that a shared terminal shows them in order.
      if (!CliWriteAll(STDOUT_FILENO, out)) return false;
      out.clear();
      Complain("line " + std::to_string(lineNo) + ": " + message);
      if (Calc.ErrorColumn() > 0 && isatty(STDERR_FILENO))
        std::fputs(CliCaretLines(Line, Calc.ErrorColumn()).c_str(), stderr);
    }
    if (All) out += '\n';
    if (out.size() >= kChunk) {
      if (!CliWriteAll(STDOUT_FILENO, out)) return false;
      out.clear();
    }
    return true;
  };

  // A line over the limit: its empty line and its message as soon as it is found, then
  // nothing of it until its end.
  bool skipping = false;
  const auto refuse = [&]() -> bool {
    ++lineNo;
    status = Worse(status, kCliRefused);
    out += '\n';
    if (!CliWriteAll(STDOUT_FILENO, out)) return false;
    out.clear();
    Complain("line " + std::to_string(lineNo) + ": " + kCliLineTooLong);
    return true;
  };

  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      // Kept now, because the write below may overwrite errno.
      const int error = errno;
      if (!CliWriteAll(STDOUT_FILENO, out)) return CliWriteFailed();  // the results so far first
      Complain(std::string("cannot read the expressions: ") + std::strerror(error));
      return kCliIoError;
    }
    if (n == 0) break;
    // A block can hold several lines and end inside one: "1+1\n2+" evaluates "1+1" and keeps "2+"
    // in partial until a later read brings its end.
    for (std::string_view chunk(buffer.data(), size_t(n)); !chunk.empty();) {
      const size_t end = chunk.find('\n');
      const std::string_view piece = chunk.substr(0, end);
      if (skipping) {
        skipping = end == std::string_view::npos;
      } else if (partial.size() + piece.size() > kCliLineLimit) {
        partial.clear();
        partial.shrink_to_fit();
        if (!refuse()) return CliWriteFailed();
        // If the line's end is already in this block, nothing of it is left to skip and the next
        // line is read as usual.
        skipping = end == std::string_view::npos;
      } else if (end == std::string_view::npos) {
        // Room for the longest line at once, so that it is never copied while it grows.
        if (partial.capacity() < kCliLineLimit) partial.reserve(kCliLineLimit);
        partial.append(piece);
      } else {
        bool ok;
        // A line wholly inside the block is evaluated in place, without a copy.
        if (partial.empty()) {
          ok = line(piece);
        } else {
          partial.append(piece);
          ok = line(partial);
          partial.clear();
        }
        if (!ok) return CliWriteFailed();
      }
      // Without a line end the whole rest is dropped: npos + 1 would wrap to 0, and the loop would
      // never move on.
      chunk.remove_prefix(end == std::string_view::npos ? chunk.size() : end + 1);
    }
  }
  // The last line counts even without a line end.
  if (!partial.empty() && !line(partial)) return CliWriteFailed();
  if (!CliWriteAll(STDOUT_FILENO, out)) return CliWriteFailed();
  return status;
}
