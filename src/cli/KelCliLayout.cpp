// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/KelCliLayout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/layouts/KelLayoutRead.h"
#include "core/layouts/KelLayoutTexts.h"

namespace {

// A layouts file is small; this is the window's limit for its own files too.
constexpr size_t kMaxLayoutFile = 32 * 1024 * 1024;

std::string FileMessage(const std::string& File, TKelLayoutMessage Kind,
                        std::vector<std::string> Args = {}) {
  return TKelLayoutError{File, 0, Kind, std::move(Args), {}}.Text();
}

// The whole file, or the message why not. A pipe is read too ("<(generate-header)"), up to
// the limit like anything else; opened without waiting, a pipe nobody writes to reads as
// empty instead of stopping the run.
bool ReadFile(const std::string& File, std::string& Text, std::string& Message) {
  const int fd = ::open(File.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Message = FileMessage(File, TKelLayoutMessage::FileUnreadable, {std::strerror(errno)});
    return false;
  }
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Message = FileMessage(File, TKelLayoutMessage::FileUnreadable, {std::strerror(EISDIR)});
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  Text.clear();
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Message = FileMessage(File, TKelLayoutMessage::FileUnreadable, {std::strerror(errno)});
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    if (Text.size() + size_t(n) > kMaxLayoutFile) {
      ::close(fd);
      Message = FileMessage(File, TKelLayoutMessage::FileTooLarge,
                            {std::to_string(kMaxLayoutFile >> 20)});
      return false;
    }
    Text.append(buffer, size_t(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

bool LoadCliLayout(const std::string& Arg, TKelLayout& Layout, std::string& Messages) {
  const size_t colon = Arg.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == Arg.size()) {
    Messages = "option --layout takes FILE:NAME, not '" + Arg + "'\n";
    return false;
  }
  const std::string file = Arg.substr(0, colon), name = Arg.substr(colon + 1);
  std::string text, message;
  if (!ReadFile(file, text, message)) {
    Messages = message + '\n';
    return false;
  }
  const TKelLayoutChoice choice = ReadKelLayoutNamed(text, file, name);
  if (!choice.Layout) {
    Messages.clear();
    for (const TKelLayoutError& e : choice.Errors) Messages += e.Text() + '\n';
    return false;
  }
  Layout = *choice.Layout;
  return true;
}

void AppendCliLayoutLines(const TKelLayout& Layout, TKelWord Value, TKelBitSize Size,
                          std::string& Out) {
  Out += KelLayoutLines(Layout, WordPattern(Value, Size), WordBits(Size));
}
