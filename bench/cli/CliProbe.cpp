// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal twin's probe: standard input of 10^6 mixed short expressions (lines a second,
// by the clock and by the processor time of the one thread) in the C expression language at 64
// and 128 bits and in the dialog's language (--keys); the C language against bc over the lines
// both read (+ - * / % in decimal), which must also agree; and the start-up of
// "kelvextal 1+1" against a C program that prints one line. All as medians of interleaved runs
// in one go, so that each pair sees the same machine.
//
//   kelcliprobe KELVEXTAL FLOOR [LINES [RUNS [STARTS]]]
//   defaults: 10^6 lines, 5 runs of them, 201 starts of each program; bc from the PATH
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
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Writes one file of generated expressions, then times child processes through a single helper
// that starts a program, waits for it and returns its times and status. The runs over the file
// come first and yield wall and processor times. The start-up rounds of the two programs follow,
// with no input. Samples stay in vectors until everything has run, and only then are medians taken
// and a Markdown table printed. The expression file must therefore outlive the last throughput
// run, and each exit after its creation removes it.
extern char** environ;

namespace {

// Numbers of one to four hex digits between the operators, the words and the brackets of the
// dialog's language, with now and then a shift, a base word or a bracket. (Built by appending:
// a literal + a string trips a false warning of GCC 12.)
std::string MixedExpression(std::mt19937& r) {
  // The blanks around the words are part of the operator, so a word never runs into the digits
  // beside it.
  static const char* const ops[] = {"+", "-", "*", "/", " mod ", " and ", " or ", " xor "};
  static const char* const shifts[] = {" shl ", " shr ", " rol ", " ror "};
  std::string s;
  const auto number = [&] {
    static const char digits[] = "0123456789ABCDEF";
    // The digit count is drawn once, when the loop starts: a remainder of 3 gives i = 4, 3, 2, 1,
    // so four digits.
    for (int i = 1 + int(r() % 4); i > 0; --i) s += digits[r() % 16];
  };
  const auto op = [&] { s += ops[r() % 8]; };
  // The case labels are weights: of ten draws on average five are a single operation, two a chain
  // of three numbers, and one each a bracket, a shift and a base word.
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
      // Counts run from 1 to 63, so no shift is by zero or by a full 64 bits.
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

// C: decimal and hexadecimal numbers between every operator, brackets, unary operators, now
// and then a function or a cast. Shift counts are small numbers, so that no line fails.
std::string MixedCExpression(std::mt19937& r) {
  static const char* const ops[] = {" + ", " - ",  " * ", " / ",  " % ",  " & ",  " | ",  " ^ ",
                                    " < ", " <= ", " > ", " >= ", " == ", " != ", " && ", " || "};
  static const char* const shifts[] = {" << ", " >> ", " >>> "};
  static const char* const calls[] = {"popcount(", "clz(", "ctz(", "bswap(", "bitrev("};
  static const char* const casts[] = {"(u8)", "(i16)", "(uint32_t)", "(int64_t)"};
  std::string s;
  const auto number = [&] {
    if (r() % 3 == 0) {
      static const char digits[] = "0123456789ABCDEF";
      s += "0x";
      s += digits[1 + r() % 15];
      for (int i = int(r() % 4); i > 0; --i) s += digits[r() % 16];
    } else {
      s += std::to_string(1 + r() % 99999);  // never 0, so no line divides by it
    }
  };
  const auto op = [&] { s += ops[r() % std::size(ops)]; };
  switch (r() % 10) {
    case 0:
    case 1:
    case 2:
    case 3:
      number();
      op();
      number();
      break;
    case 4:
    case 5:
      number();
      op();
      number();
      op();
      number();
      break;
    case 6:
      s += "-(";
      number();
      op();
      number();
      s += ")";
      op();
      number();
      break;
    case 7:
      number();
      s += shifts[r() % 3];
      s += std::to_string(r() % 64);
      break;
    case 8:
      s += calls[r() % std::size(calls)];
      number();
      if (r() % 2) {
        s += ") ? ";
        number();
        s += " : ";
      } else {
        s += ") ^ ~";
      }
      number();
      break;
    default:
      s += casts[r() % std::size(casts)];
      number();
      op();
      number();
  }
  return s;
}

// What both bc and the C language read alike: + - * / % of decimal numbers, with brackets.
std::string DecimalExpression(std::mt19937& r) {
  static const char* const ops[] = {" + ", " - ", " * ", " / ", " % "};
  std::string s;
  const auto number = [&] { s += std::to_string(1 + r() % 99999); };
  const auto op = [&] { s += ops[r() % 5]; };
  switch (r() % 4) {
    case 0:
    case 1:
      number();
      op();
      number();
      break;
    case 2:
      number();
      op();
      number();
      op();
      number();
      break;
    default:
      s += '(';
      number();
      op();
      number();
      s += ") ";
      op();
      number();
  }
  return s;
}

struct TSpawned {
  // These defaults are what a failed spawn returns: no time and status -1.
  double WallSeconds = 0, CpuSeconds = 0;
  int Status = -1;
};

TSpawned Spawn(const std::vector<std::string>& Args, const char* Input,
               const char* Output = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, Input ? Input : "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, Output ? Output : "/dev/null",
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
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

// Takes a copy, so the caller's samples keep the order of the runs for the "every run" column. The
// list must not be empty. 201 values give v[100]; 1, 2, 3, 10 give (2 + 3) / 2 = 2.5.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string LoadAverage() {
  std::ifstream f("/proc/loadavg");
  // The zeros remain if the file cannot be read, and the line then shows 0.00 three times.
  double one = 0, five = 0, fifteen = 0;
  f >> one >> five >> fifteen;
  char s[64];
  std::snprintf(s, sizeof s, "%.2f, %.2f, %.2f", one, five, fifteen);
  return s;
}

// A file of Lines expressions made by Make, for standard input; its name, or empty on failure.
template <class F>
std::string ExpressionFile(long Lines, unsigned Seed, F Make) {
  char name[] = "/tmp/kel-cli-probe.XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) return {};
  std::mt19937 r(Seed);
  std::string text;
  for (long i = 0; i < Lines; ++i) text += Make(r) + "\n";
  const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
  close(fd);
  if (!written) {
    unlink(name);
    return {};
  }
  return name;
}

// The program on the PATH, or empty.
std::string OnPath(const std::string& Name) {
  const char* path = std::getenv("PATH");
  for (std::string rest = path ? path : ""; !rest.empty();) {
    const size_t colon = rest.find(':');
    const std::string dir = rest.substr(0, colon);
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    std::string candidate = dir.empty() ? "." : dir;
    candidate += '/';
    candidate += Name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::string EveryRun(const std::vector<double>& Seconds, long Lines) {
  std::string every;
  for (double x : Seconds) {
    if (!every.empty()) every += ' ';
    every += std::to_string(long(Lines / x));
  }
  return every;
}

bool SameFiles(const std::string& A, const std::string& B) {
  std::ifstream a(A, std::ios::binary), b(B, std::ios::binary);
  return a && b &&
         std::equal(std::istreambuf_iterator<char>(a), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(b), std::istreambuf_iterator<char>());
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

  const std::string keysInput = ExpressionFile(lines, 22, MixedExpression);
  const std::string cInput = ExpressionFile(lines, 23, MixedCExpression);
  const std::string decimalInput = ExpressionFile(lines, 24, DecimalExpression);
  const auto removeInputs = [&] {
    for (const std::string& f : {keysInput, cInput, decimalInput})
      if (!f.empty()) unlink(f.c_str());
  };
  if (keysInput.empty() || cInput.empty() || decimalInput.empty()) {
    std::perror("kelcliprobe: writing the expressions");
    removeInputs();
    return 1;
  }

  std::printf("Terminal twin probe: %d cores, load %s\n\n", int(sysconf(_SC_NPROCESSORS_ONLN)),
              LoadAverage().c_str());
  // Each measure's runs, interleaved with the others'.
  struct TMeasure {
    std::string Name;
    std::vector<std::string> Args;
    std::string Input;
    std::vector<double> Wall, Cpu;
    int WorstStatus = 0;  // the dialog's lines may divide by zero, and say so
  };
  const std::string bc = OnPath("bc");
  std::vector<TMeasure> measures = {
      {"C, 64 bits", {twin, "-b", "dec"}, cInput, {}, {}},
      {"C, 128 bits", {twin, "-b", "dec", "-w", "128"}, cInput, {}, {}},
      {"the dialog's language (--keys)", {twin, "--keys"}, keysInput, {}, {}, 2},
      {"C, decimal + - * / %", {twin, "-b", "dec"}, decimalInput, {}, {}},
  };
  if (!bc.empty()) measures.push_back({"bc, the same lines", {bc, "-q"}, decimalInput, {}, {}});
  for (TMeasure& m : measures) Spawn(m.Args, m.Input.c_str());  // warms the page cache
  for (int i = 0; i < runs; ++i) {
    for (TMeasure& m : measures) {
      const TSpawned s = Spawn(m.Args, m.Input.c_str());
      if (s.Status < 0 || s.Status > m.WorstStatus) {
        std::fprintf(stderr, "kelcliprobe: %s ended with status %d\n", m.Args[0].c_str(), s.Status);
        removeInputs();
        return 1;
      }
      m.Wall.push_back(s.WallSeconds);
      m.Cpu.push_back(s.CpuSeconds);
    }
  }
  // bc and the C language give the same text for every line they both read.
  std::string agreement = "bc is not installed: no comparison";
  if (!bc.empty()) {
    char twinOut[] = "/tmp/kel-cli-probe-twin.XXXXXX", bcOut[] = "/tmp/kel-cli-probe-bc.XXXXXX";
    close(mkstemp(twinOut));
    close(mkstemp(bcOut));
    Spawn({twin, "-b", "dec"}, decimalInput.c_str(), twinOut);
    Spawn({bc, "-q"}, decimalInput.c_str(), bcOut);
    agreement =
        SameFiles(twinOut, bcOut) ? "the same results on every line" : "DIFFERENT results from bc";
    unlink(twinOut);
    unlink(bcOut);
  }
  removeInputs();

  std::printf("| measure | median | every run |\n|---|---|---|\n");
  std::vector<double> perSecond;
  for (const TMeasure& m : measures) {
    const double w = Median(m.Wall), c = Median(m.Cpu);
    perSecond.push_back(lines / w);
    std::printf("| %s, %ld lines: lines a second by the clock | %.0f | %s |\n", m.Name.c_str(),
                lines, lines / w, EveryRun(m.Wall, lines).c_str());
    std::printf("| the same, by processor time | %.0f | %s |\n", lines / c,
                EveryRun(m.Cpu, lines).c_str());
  }
  std::printf("| C at 128 bits / C at 64 bits | %.2fx | |\n", perSecond[1] / perSecond[0]);
  if (!bc.empty())
    std::printf("| C / bc over the same lines | %.2fx | %s |\n", perSecond[3] / perSecond[4],
                agreement.c_str());
  else
    std::printf("| C / bc over the same lines | - | %s |\n", agreement.c_str());

  std::vector<double> twinStart, floorStart;
  Spawn({floor}, nullptr);
  Spawn({twin, "1+1"}, nullptr);
  for (int i = 0; i < starts; ++i) {
    // Alternating who goes first.
    if (i % 2) floorStart.push_back(Spawn({floor}, nullptr).WallSeconds);
    twinStart.push_back(Spawn({twin, "1+1"}, nullptr).WallSeconds);
    if (i % 2 == 0) floorStart.push_back(Spawn({floor}, nullptr).WallSeconds);
  }

  const double ts = Median(twinStart) * 1e3, fs = Median(floorStart) * 1e3;
  std::printf("| start-up of \"kelvextal 1+1\" (%d runs) | %.2f ms | |\n", starts, ts);
  std::printf("| start-up of a C program printing one line | %.2f ms | |\n", fs);
  std::printf("| kelvextal / C program | %.2fx | |\n", ts / fs);
  std::printf("\nTerminal twin probe: load after %s\n", LoadAverage().c_str());
  return 0;
}
