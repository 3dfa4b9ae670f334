// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the terminal twin as a user's shell would: arguments, a standard input, and what it
// wrote to standard output and standard error, with its exit status.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef KEL_CLI_PROGRAM
#error "KEL_CLI_PROGRAM names the program under test"
#endif

extern char** environ;

namespace kel_test {

struct TCliRun {
  int Status = -1;  // the exit status; -1 when it did not exit normally
  std::string Out, Err;
  // Its peak resident size, as the kernel counted it; this includes the resident size of the
  // test at the start (posix_spawn shares its memory until the exec), so keep that small.
  long PeakKiB = 0;
};

// How much the process has read so far (its "rchar"), -1 when it is gone.
inline long long BytesRead(pid_t Pid) {
  std::ifstream io("/proc/" + std::to_string(Pid) + "/io");
  for (std::string key; io >> key;) {
    long long value = 0;
    io >> value;
    if (key == "rchar:") return value;
  }
  return -1;
}

inline std::string ReadWhole(const std::string& Path) {
  std::ifstream f(Path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A folder of its own for each run's files, removed with the object.
class TCliFiles {
 public:
  TCliFiles() {
    std::string pattern = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    pattern += "/kel-cli-test.XXXXXX";
    fDir = pattern;
    if (!mkdtemp(fDir.data())) fDir.clear();
  }
  ~TCliFiles() {
    if (!fDir.empty()) std::system(("rm -rf '" + fDir + "'").c_str());
  }
  std::string Path(const char* Name) const { return fDir + "/" + Name; }

 private:
  std::string fDir;
};

// The program with Args; Input is its standard input (a file of the run's own, or InputPath
// when given), Output where its standard output goes (a file of the run's own by default).
// With `KillAfterReading`, the program is killed once it has read that many bytes (for an
// input without end).
inline TCliRun RunCli(const std::vector<std::string>& Args, const std::string& Input = "",
                      const char* Output = nullptr, const char* InputPath = nullptr,
                      long long KillAfterReading = 0) {
  TCliFiles files;
  const std::string in = InputPath ? InputPath : files.Path("in"),
                    out = Output ? Output : files.Path("out"), err = files.Path("err");
  if (!InputPath) std::ofstream(in, std::ios::binary) << Input;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> words{KEL_CLI_PROGRAM};
  words.insert(words.end(), Args.begin(), Args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  TCliRun run;
  pid_t pid;
  if (posix_spawn(&pid, KEL_CLI_PROGRAM, &actions, nullptr, argv.data(), environ) == 0) {
    if (KillAfterReading > 0) {
      // A minute at most, so that a program that stopped reading fails instead of hanging.
      for (int i = 0; i < 60000 && BytesRead(pid) >= 0 && BytesRead(pid) < KillAfterReading; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
    }
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.PeakKiB = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  if (!Output) run.Out = ReadWhole(out);
  run.Err = ReadWhole(err);
  return run;
}

}  // namespace kel_test
