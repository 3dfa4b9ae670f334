// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed kelvextal with an expression in its arguments: what it prints, in which base
// and grouping, its messages and exit statuses, its options and its manual page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "core/update/KelKitLicence.h"

using kel_test::RunCli;
using kel_test::TCliRun;

namespace {

struct TResultCase {
  std::vector<std::string> Args;
  std::string Out;
};

// Each row is the window's value display after Compute of the same expression in the same modes.
const TResultCase kResults[] = {
    {{"1+1"}, "0000000000000002\n"},
    {{"1F", "shl", "4"}, "00000000000001F0\n"},  // the words are one expression
    {{"1F shl4"}, "01F0000000000000\n"},         // without a blank: by 52, the code of "4"
    {{"2+3*4"}, "000000000000000E\n"},
    {{"--precedence", "off", "2+3*4"}, "0000000000000014\n"},
    {{"-p", "OFF", "1 + 2 XOR 3"}, "0000000000000000\n"},
    {{"--base", "dec", "--", "-7", "mod", "2"}, "-1\n"},
    {{"-b", "dec", "5 - - 3"}, "8\n"},
    {{"--base=dec", "9223372036854775807+1"}, "-9223372036854775808\n"},
    {{"-b", "oct", "-w", "8", "377+1"}, "000\n"},
    {{"-b", "bin", "-w", "16", "-s", "byte", "1 shl 15"}, "10000000 00000000\n"},
    {{"--bits=8", "7F+1"}, "80\n"},
    {{"-w", "32", "80000000 shr 1"}, "40000000\n"},
    {{"-s", "word", "FFFF*FFFF"}, "0000 0000 FFFE 0001\n"},
    {{"--spacing=dword", "-b", "oct", "1"}, "0000000000 000000000001\n"},
    {{"-b", "dec", "-s", "byte", "123456"}, "123456\n"},  // decimal is never grouped
    {{"hex FF dec"}, "255\n"},                            // the result keeps the base it ends in
    {{"bits8", "80 shr 1"}, "C0\n"},
    {{"5 x 3"}, "000000000000000F\n"},
    // Prefix functions off, as in the window at first: NOT acts at once, here on nothing.
    {{"not 0"}, "0000000000000000\n"},
    {{"0 not"}, "FFFFFFFFFFFFFFFF\n"},
    {{"12 nxor 3"}, "FFFFFFFFFFFFFFEE\n"},
    {{"-w", "16", "1234 bswap"}, "3412\n"},  // the bit operations at the word size
    {{"-w", "8", "clz"}, "08\n"},
    {{"-b", "dec", "255 POPCNT"}, "8\n"},
    {{"foo1"}, "0000000000000001\n"},  // ends in a hex digit: never refused
    {{""}, "0000000000000000\n"},      // the empty expression computes 0
    {{"8/0+1"}, ""},                   // an error (below) prints no result
    // The word read as unsigned, the right shift's modes and literals of code.
    {{"--unsigned", "-b", "dec", "--", "0 - 1"}, "18446744073709551615\n"},
    {{"-u", "-w", "8", "FF / 2"}, "7F\n"},
    {{"-w", "8", "FF / 2"}, "00\n"},
    {{"-b", "dec", "unsigned 0 - 1"}, "18446744073709551615\n"},
    {{"-u", "-b", "dec", "signed 0 - 1"}, "-1\n"},
    {{"--shift-mode=logical", "-w", "8", "80 shr 1"}, "40\n"},
    {{"--shift-mode", "arithmetic", "-w", "32", "80000000 shr 1"}, "C0000000\n"},
    {{"--shift-mode=Designed", "-w", "8", "80 shr 1"}, "C0\n"},
    {{"-b", "dec", "0xFF + 0b1"}, "256\n"},
    {{"-b", "dec", "0xFFFFFFFFFFFFFFFF"}, "-1\n"},
    {{"-b", "oct", "-w", "8", "0x1FF"}, "377\n"},
};

TEST(CliArguments, ResultIsTheValueDisplaysText) {
  for (const TResultCase& c : kResults) {
    const TCliRun r = RunCli(c.Args);
    const std::string what = "args: " + testing::PrintToString(c.Args);
    EXPECT_EQ(r.Out, c.Out) << what;
    if (!c.Out.empty()) {
      EXPECT_EQ(r.Status, 0) << what;
      EXPECT_EQ(r.Err, "") << what;
    }
  }
}

TEST(CliArguments, AllShowsEveryBaseAsTheBitsPanel) {
  const TCliRun r = RunCli({"--all", "-w", "8", "FF"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out,
            "Hex       FF\n"
            "Signed    -1\n"
            "Unsigned  255\n"
            "Oct       377\n"
            "Bin       1111 1111\n");
  // The word size the expression ends at, and no grouping of its own.
  const TCliRun grown = RunCli({"-a", "-s", "byte", "-b", "dec", "bits16 -2"});
  EXPECT_EQ(grown.Out,
            "Hex       FFFE\n"
            "Signed    -2\n"
            "Unsigned  65534\n"
            "Oct       177776\n"
            "Bin       1111 1111 1111 1110\n");
}

struct TFailureCase {
  std::vector<std::string> Args;
  int Status;
  std::string Err;
};

TEST(CliArguments, FailuresHaveTheirMessageAndStatus) {
  const TFailureCase cases[] = {
      {{"foo"}, 1, "Unable to evaluate Expression!\n"},
      {{"1 + ans"}, 1, "Unable to evaluate Expression!\n"},  // only the prompt knows "ans"
      {{"8/0"}, 2, "Division by Zero\n"},
      {{"8 mod 0"}, 2, "Division by Zero\n"},
      {{"8/0+1"}, 2, "Division by Zero\n"},  // the replay goes on, the error still counts
      {{"bits32 80000000 / FFFFFFFF"}, 2, "Integer overflow\n"},
  };
  for (const TFailureCase& c : cases) {
    const TCliRun r = RunCli(c.Args);
    EXPECT_EQ(r.Status, c.Status) << c.Args[0];
    EXPECT_EQ(r.Err, c.Err) << c.Args[0];
    EXPECT_EQ(r.Out, "") << c.Args[0];
  }
}

TEST(CliArguments, BadOptionsGetUsageAndStatus64) {
  const std::vector<std::string> cases[] = {
      {"--bogus", "1"},
      {"-x", "1"},
      {"--base"},
      {"--base=xx", "1"},
      {"-w", "12", "1"},
      {"--precedence=maybe", "1"},
      {"--spacing", "nibble"},
      {"--all=yes", "1"},
      {"--unsigned=yes", "1"},
      {"--shift-mode=sideways", "1"},
      {"-b", "dec", "-w", "8", "1"},
      {"-5+1"},  // an expression that begins with "-" needs "--" before it
  };
  for (const std::vector<std::string>& args : cases) {
    const TCliRun r = RunCli(args);
    const std::string what = testing::PrintToString(args);
    EXPECT_EQ(r.Status, 64) << what;
    EXPECT_EQ(r.Out, "") << what;
    EXPECT_EQ(r.Err.rfind("kelvextal: ", 0), 0u) << what << r.Err;
    EXPECT_NE(r.Err.find("\nUsage: kelvextal [OPTIONS] [EXPRESSION...]\n"), std::string::npos)
        << what << r.Err;
  }
  EXPECT_NE(RunCli({"--base=xx"}).Err.find("--base takes hex, dec, oct or bin, not 'xx'"),
            std::string::npos);
}

TEST(CliArguments, HelpAndVersion) {
  const TCliRun help = RunCli({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Out.rfind("Usage: kelvextal [OPTIONS] [EXPRESSION...]\n", 0), 0u);
  for (const char* option : {"--base=hex|dec|oct|bin", "--bits=8|16|32|64", "--precedence=on|off",
                             "--spacing=none|byte|word|dword", "--unsigned",
                             "--shift-mode=designed|logical|arithmetic", "--all", "--version"})
    EXPECT_NE(help.Out.find(option), std::string::npos) << option;
  EXPECT_EQ(RunCli({"-h"}).Out, help.Out);
  const TCliRun version = RunCli({"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Out,
            std::string("kelvextal (KelVextal Pro) ") + KEL_VERSION_TEXT + "\n" + kKelVersionNotice);
  EXPECT_NE(version.Out.find("License GPL-3.0-or-later"), std::string::npos);
  EXPECT_EQ(RunCli({"-V"}).Out, version.Out);
}

TEST(CliArguments, WriteErrorIsReported) {
  const TCliRun r = RunCli({"1+1"}, "", "/dev/full");
  EXPECT_EQ(r.Status, 74);
  EXPECT_NE(r.Err.find("cannot write the results"), std::string::npos) << r.Err;
}

// Installed beside its manual page, and made of the core alone.
TEST(CliArguments, InstalledWithItsManualPageAndWithoutTheToolkit) {
  const std::string program = KEL_CLI_PROGRAM;
  const std::string prefix = program.substr(0, program.rfind("/bin/"));
  std::string page;
  if (FILE* man = popen(("gzip -dc '" + prefix + "/share/man/man1/kelvextal.1.gz'").c_str(), "r")) {
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, man)) > 0;) page.append(chunk, n);
    pclose(man);
  }
  EXPECT_NE(page.find(".TH \"kelvextal\" \"1\""), std::string::npos) << page.substr(0, 300);
  EXPECT_NE(page.find("Unable to evaluate Expression!"), std::string::npos);

  FILE* ldd = popen(("ldd '" + program + "'").c_str(), "r");
  ASSERT_NE(ldd, nullptr);
  std::string libraries;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, ldd)) libraries += buffer;
  pclose(ldd);
  EXPECT_EQ(libraries.find("libQt"), std::string::npos) << libraries;
  // The prompt loads the line editing library; a run without a terminal starts without it.
  EXPECT_EQ(libraries.find("libedit"), std::string::npos) << libraries;
}

}  // namespace
