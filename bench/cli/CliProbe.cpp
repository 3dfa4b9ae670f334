// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal twin's probe: standard input of 10^6 mixed short expressions (lines a second,
// by the clock and by the processor time of the one thread), and the start-up of
// "kelvextal 1+1" against a C program that prints one line, as medians of interleaved runs in
// one go, so both see the same machine.
//
//   kelcliprobe KELVEXTAL FLOOR [LINES [RUNS [STARTS]]]
//   defaults: 10^6 lines, 5 runs of them, 201 starts of each program
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Numbers of one to four hex digits between the operators, the words and the brackets of the
// language, with now and then a shift, a base word or a bracket. (Built by appending:
// a literal + a string trips a false warning of GCC 12.)
std::string MixedExpression(std::mt19937& r) {
  static const char* const ops[] = {"+", "-", "*", "/", " mod ", " and ", " or ", " xor "};
  static const char* const shifts[] = {" shl ", " shr ", " rol ", " ror "};
  std::string s;
  const auto number = [&] {
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 1 + int(r() % 4); i > 0; --i) s += digits[r() % 16];
  };
  const auto op = [&] { s += ops[r() % 8]; };
  switch (r() % 10) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
      number();
      op();
      number();
      break;
    case 5:
    case 6:
      number();
      op();
      number();
      op();
      number();
      break;
    case 7:
      s += '(';
      number();
      op();
      number();
      s += ')';
      op();
      number();
      break;
    case 8:
      number();
      s += shifts[r() % 4];
      s += std::to_string(1 + r() % 63);
      break;
    default:
      if (r() % 2) {
        s += "dec ";
        s += std::to_string(r() % 100000);
        op();
        s += std::to_string(r() % 1000);
      } else {
        s += "bin ";
        s += char('0' + r() % 2);
        s += "0110";
        op();
        s += "11";
      }
  }
  return s;
}

struct TSpawned {
  double WallSeconds = 0, CpuSeconds = 0;
  int Status = -1;
};

TSpawned Spawn(const std::vector<std::string>& Args, const char* Input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, Input ? Input : "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : Args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  TSpawned s;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
    }
    s.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    s.CpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    s.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  return s;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string LoadAverage() {
  std::ifstream f("/proc/loadavg");
  double one = 0, five = 0, fifteen = 0;
  f >> one >> five >> fifteen;
  char s[64];
  std::snprintf(s, sizeof s, "%.2f, %.2f, %.2f", one, five, fifteen);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s KELVEXTAL FLOOR [LINES [RUNS [STARTS]]]\n", argv[0]);
    return 2;
  }
  const std::string twin = argv[1], floor = argv[2];
  const long lines = argc > 3 ? std::atol(argv[3]) : 1000000;
  const int runs = argc > 4 ? std::atoi(argv[4]) : 5;
  const int starts = argc > 5 ? std::atoi(argv[5]) : 201;
  if (lines < 1 || runs < 1 || starts < 1) {
    std::fprintf(stderr, "kelcliprobe: LINES, RUNS and STARTS must be at least 1\n");
    return 2;
  }

  char input[] = "/tmp/kel-cli-probe.XXXXXX";
  const int fd = mkstemp(input);
  if (fd < 0) {
    std::perror("kelcliprobe: mkstemp");
    return 1;
  }
  {
    std::mt19937 r(22);
    std::string text;
    for (long i = 0; i < lines; ++i) text += MixedExpression(r) + "\n";
    const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
    close(fd);
    if (!written) {
      std::perror("kelcliprobe: writing the expressions");
      unlink(input);
      return 1;
    }
  }

  std::printf("Terminal twin probe: %d cores, load %s\n\n", int(sysconf(_SC_NPROCESSORS_ONLN)),
              LoadAverage().c_str());
  std::vector<double> wall, cpu;
  Spawn({twin}, input);  // warms the page cache
  for (int i = 0; i < runs; ++i) {
    const TSpawned s = Spawn({twin}, input);
    if (s.Status < 0 || s.Status > 2) {
      std::fprintf(stderr, "kelcliprobe: %s ended with status %d\n", twin.c_str(), s.Status);
      unlink(input);
      return 1;
    }
    wall.push_back(s.WallSeconds);
    cpu.push_back(s.CpuSeconds);
  }
  unlink(input);

  std::vector<double> twinStart, floorStart;
  Spawn({floor}, nullptr);
  Spawn({twin, "1+1"}, nullptr);
  for (int i = 0; i < starts; ++i) {
    // Alternating who goes first.
    if (i % 2) floorStart.push_back(Spawn({floor}, nullptr).WallSeconds);
    twinStart.push_back(Spawn({twin, "1+1"}, nullptr).WallSeconds);
    if (i % 2 == 0) floorStart.push_back(Spawn({floor}, nullptr).WallSeconds);
  }

  const double w = Median(wall), c = Median(cpu);
  std::printf("| measure | median | every run |\n|---|---|---|\n");
  std::string every;
  for (double x : wall) every += (every.empty() ? "" : " ") + std::to_string(int(lines / x));
  std::printf("| standard input, %ld lines: lines a second by the clock | %.0f | %s |\n", lines,
              lines / w, every.c_str());
  every.clear();
  for (double x : cpu) every += (every.empty() ? "" : " ") + std::to_string(int(lines / x));
  std::printf("| the same, by processor time | %.0f | %s |\n", lines / c, every.c_str());
  const double ts = Median(twinStart) * 1e3, fs = Median(floorStart) * 1e3;
  std::printf("| start-up of \"kelvextal 1+1\" (%d runs) | %.2f ms | |\n", starts, ts);
  std::printf("| start-up of a C program printing one line | %.2f ms | |\n", fs);
  std::printf("| kelvextal / C program | %.2fx | |\n", ts / fs);
  std::printf("\nTerminal twin probe: load after %s\n", LoadAverage().c_str());
  return 0;
}
