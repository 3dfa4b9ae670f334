// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed kelvextal with an expression in its arguments: what it prints, in which base
// and grouping, in the C language and in the dialog's (--keys), its messages and exit
// statuses, its options and its manual page.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "core/engine/KelKitOperations.h"
#include "core/update/KelKitLicence.h"

using kel_test::RunCli;
using kel_test::TCliFiles;
using kel_test::TCliRun;

namespace {

struct TResultCase {
  std::vector<std::string> Args;
  std::string Out;
};

// Each row is what the window shows for the same expression in the same modes: in C, the value
// display after the expression line's Enter; with --keys, after the dialog's Compute.
const TResultCase kResults[] = {
    // The C language, the default: the first things a programmer types.
    {{"--", "-1"}, "FFFFFFFFFFFFFFFF\n"},
    {{"-1"}, "FFFFFFFFFFFFFFFF\n"},  // "-" and a digit is no option
    {{"-b", "dec", "--", "2 - -1"}, "3\n"},
    {{"0x10 + -0x1"}, "000000000000000F\n"},
    {{"-b", "dec", "clz(1)"}, "63\n"},
    {{"-b", "dec", "ctz(0x80)"}, "7\n"},
    {{"-b", "dec", "1 << 4 | 1"}, "17\n"},
    {{"1", "+", "2", "*", "3"}, "0000000000000007\n"},  // the words are one expression
    {{"5", "-", "3"}, "0000000000000002\n"},
    {{"1", "--base", "dec"}, "1\n"},  // options anywhere before "--"
    {{"2", "*", "3", "-b", "dec", "-w", "16"}, "6\n"},
    {{"FF + 1"}, "0000000000000100\n"},
    // A leading minus negates at the word size in every base, a leading plus is the number.
    {{"-0x10"}, "FFFFFFFFFFFFFFF0\n"},
    {{"-b", "oct", "-w", "8", "-1"}, "377\n"},
    {{"-b", "bin", "-w", "8", "-1"}, "11111111\n"},
    {{"-b", "bin", "-w", "8", "-0b10"}, "11111110\n"},
    {{"-b", "dec", "+5"}, "5\n"},
    {{"-w", "16", "+0x8000"}, "8000\n"},
    {{"-b", "oct", "-w", "8", "0x1FF"}, "377\n"},
    {{"-b", "bin", "-w", "16", "-s", "byte", "1 << 1111"}, "10000000 00000000\n"},
    {{"-w", "16", "-s", "byte", "0x1234"}, "12 34\n"},
    {{"--spacing=dword", "-b", "oct", "1"}, "0000000000 000000000001\n"},
    {{"-b", "dec", "-s", "byte", "123456"}, "123456\n"},  // decimal is never grouped
    {{"-b", "dec", "'A'"}, "65\n"},
    {{"-b", "dec", "(uint8_t)300"}, "44\n"},
    // Decimal follows the word size, and the reading.
    {{"-b", "dec", "-w", "8", "127 + 1"}, "-128\n"},
    {{"-u", "-b", "dec", "-w", "8", "0 - 1"}, "255\n"},
    {{"-u", "-b", "dec", "0 - 1"}, "18446744073709551615\n"},
    {{"-b", "dec", "-w", "16", "0xFFFF"}, "-1\n"},
    {{"-w", "8", "-1 >> 1"}, "FF\n"},
    {{"-u", "-w", "8", "-1 >> 1"}, "7F\n"},
    {{"-w", "8", "-1 >>> 1"}, "7F\n"},
    // 128 bits.
    {{"-w", "128", "1 << 7F"}, "80000000000000000000000000000000\n"},
    {{"-w", "128", "-b", "dec", "(u128)-1"}, "-1\n"},
    {{"-w", "128", "-u", "-b", "dec", "(u128)-1"}, "340282366920938463463374607431768211455\n"},
    {{"-w", "128", "-b", "dec", "1 << 127"}, "-170141183460469231731687303715884105728\n"},
    {{"--bits=128", "-s", "dword", "~0"}, "FFFFFFFF FFFFFFFF FFFFFFFF FFFFFFFF\n"},
    // The dialog's language, as the window's dialog computes it.
    {{"-k", "1+1"}, "0000000000000002\n"},
    {{"-k", "1F", "shl", "4"}, "00000000000001F0\n"},  // the words are one expression
    {{"-k", "1F shl4"}, "01F0000000000000\n"},         // without a blank: by 52, the code of "4"
    {{"-k", "2+3*4"}, "000000000000000E\n"},
    {{"-k", "--precedence", "off", "2+3*4"}, "0000000000000014\n"},
    {{"-k", "-p", "OFF", "1 + 2 XOR 3"}, "0000000000000000\n"},
    {{"-k", "--base", "dec", "--", "-7", "mod", "2"}, "-1\n"},
    {{"-k", "-b", "dec", "5 - - 3"}, "8\n"},
    {{"-k", "--base=dec", "9223372036854775807+1"}, "-9223372036854775808\n"},
    {{"-k", "-b", "oct", "-w", "8", "377+1"}, "000\n"},
    {{"-k", "-b", "bin", "-w", "16", "-s", "byte", "1 shl 15"}, "10000000 00000000\n"},
    {{"-k", "--bits=8", "7F+1"}, "80\n"},
    {{"-k", "-w", "32", "80000000 shr 1"}, "40000000\n"},
    {{"-k", "-s", "word", "FFFF*FFFF"}, "0000 0000 FFFE 0001\n"},
    {{"-k", "--spacing=dword", "-b", "oct", "1"}, "0000000000 000000000001\n"},
    {{"-k", "-b", "dec", "-s", "byte", "123456"}, "123456\n"},  // decimal is never grouped
    {{"-k", "hex FF dec"}, "255\n"},  // the result keeps the base it ends in
    {{"-k", "bits8", "80 shr 1"}, "C0\n"},
    {{"-k", "5 x 3"}, "000000000000000F\n"},
    // Prefix functions off, as in the window at first: NOT acts at once, here on nothing.
    {{"-k", "not 0"}, "0000000000000000\n"},
    {{"-k", "0 not"}, "FFFFFFFFFFFFFFFF\n"},
    {{"-k", "12 nxor 3"}, "FFFFFFFFFFFFFFEE\n"},
    {{"-k", "-w", "16", "1234 bswap"}, "3412\n"},  // the bit operations at the word size
    {{"-k", "-w", "8", "clz"}, "08\n"},
    {{"-k", "-b", "dec", "255 POPCNT"}, "8\n"},
    {{"-k", "foo1"}, "0000000000000001\n"},  // ends in a hex digit: never refused
    {{"-k", ""}, "0000000000000000\n"},      // the empty expression computes 0
    {{"-k", "8/0+1"}, ""},                   // an error (below) prints no result
    // The word read as unsigned, the right shift's modes and literals of code.
    {{"-k", "--unsigned", "-b", "dec", "--", "0 - 1"}, "18446744073709551615\n"},
    {{"-k", "-u", "-w", "8", "FF / 2"}, "7F\n"},
    {{"-k", "-w", "8", "FF / 2"}, "00\n"},
    {{"-k", "-b", "dec", "unsigned 0 - 1"}, "18446744073709551615\n"},
    {{"-k", "-u", "-b", "dec", "signed 0 - 1"}, "-1\n"},
    {{"-k", "--shift-mode=logical", "-w", "8", "80 shr 1"}, "40\n"},
    {{"-k", "--shift-mode", "arithmetic", "-w", "32", "80000000 shr 1"}, "C0000000\n"},
    {{"-k", "--shift-mode=Designed", "-w", "8", "80 shr 1"}, "C0\n"},
    {{"-k", "-b", "dec", "0xFF + 0b1"}, "256\n"},
    {{"-k", "-b", "dec", "0xFFFFFFFFFFFFFFFF"}, "-1\n"},
    {{"-k", "-b", "oct", "-w", "8", "0x1FF"}, "377\n"},
    {{"-k", "-w", "128", "1 shl 64"}, "00000000000000010000000000000000\n"},
    {{"-k", "--dec-keeps-size", "-u", "-b", "dec", "-w", "8", "0 - 1"}, "255\n"},
    {{"-k", "-b", "dec", "-w", "128", "0 - 1"}, "-1\n"},  // 128 bits keep their size in Dec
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
  const TCliRun r = RunCli({"--all", "-w", "8", "0x7F + 1"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out,
            "Hex       80\n"
            "Signed    -128\n"
            "Unsigned  128\n"
            "Oct       200\n"
            "Bin       1000 0000\n"
            "Chars     .\n"
            "UTF-8     \uFFFD\n"
            "Flags     Carry 0 Overflow 1\n");
  EXPECT_EQ(RunCli({"-a", "-w", "16", "-s", "byte", "0xFFFF * 2"}).Out,
            "Hex       FFFE\n"
            "Signed    -2\n"
            "Unsigned  65534\n"
            "Oct       177776\n"
            "Bin       1111 1111 1111 1110\n"
            "Half      -nan(0x1fe)\n"
            "BFloat16  -nan(0x3e)\n"
            "LE        FE FF\n"
            "BE        FF FE\n"
            "Chars     ..\n"
            "UTF-8     \uFFFD\uFFFD\n"
            "Flags     Carry 1 Overflow 0\n");
  // The dialog's language: the word size the expression ends at, no flags, no grouping of its
  // own.
  const TCliRun keys = RunCli({"-k", "--all", "-w", "8", "FF"});
  EXPECT_EQ(keys.Out,
            "Hex       FF\n"
            "Signed    -1\n"
            "Unsigned  255\n"
            "Oct       377\n"
            "Bin       1111 1111\n"
            "Chars     .\n"
            "UTF-8     \uFFFD\n");
  const TCliRun grown = RunCli({"-k", "-a", "-s", "byte", "-b", "dec", "bits16 -2"});
  EXPECT_EQ(grown.Out,
            "Hex       FFFE\n"
            "Signed    -2\n"
            "Unsigned  65534\n"
            "Oct       177776\n"
            "Bin       1111 1111 1111 1110\n"
            "Half      -nan(0x1fe)\n"
            "BFloat16  -nan(0x3e)\n"
            "LE        FE FF\n"
            "BE        FF FE\n"
            "Chars     ..\n"
            "UTF-8     \uFFFD\uFFFD\n");
}

// The readings of --all: only those of the word size, each under its own first word.
TEST(CliArguments, AllReadsTheWordEveryWayOfItsSize) {
  const std::pair<const char*, const char*> cases[] = {
      {"8", "Hex Signed Unsigned Oct Bin Chars UTF-8 Flags"},
      {"16", "Hex Signed Unsigned Oct Bin Half BFloat16 LE BE Chars UTF-8 Flags"},
      {"32", "Hex Signed Unsigned Oct Bin Float LE BE Chars UTF-8 Flags"},
      {"64", "Hex Signed Unsigned Oct Bin Double LE BE Chars UTF-8 Flags"},
      {"128", "Hex Signed Unsigned Oct Bin Quad LE BE Chars UTF-8 Flags"},
  };
  for (const auto& [bits, words] : cases) {
    const TCliRun r = RunCli({"-a", "-w", bits, "0x41"});
    std::string first;
    for (size_t at = 0; at < r.Out.size(); at = r.Out.find('\n', at) + 1)
      first += (first.empty() ? "" : " ") + r.Out.substr(at, r.Out.find(' ', at) - at);
    EXPECT_EQ(first, words) << bits;
  }
  const TCliRun f = RunCli({"-a", "-w", "32", "f32(1.5)"});
  EXPECT_NE(f.Out.find("\nFloat     1.5\nLE        00 00 C0 3F\nBE        3F C0 00 00\n"),
            std::string::npos)
      << f.Out;
  EXPECT_EQ(RunCli({"-w", "32", "f32(1.5)"}).Out, "3FC00000\n");
}

struct TFailureCase {
  std::vector<std::string> Args;
  int Status;
  std::string Err;
};

TEST(CliArguments, FailuresHaveTheirMessageAndStatus) {
  const TFailureCase cases[] = {
      // C: a text that cannot be read is 1, with its column; a calculation error is 2.
      {{"foo"}, 1, "kelvextal: column 1: 'foo' is no name and no hexadecimal number\n"},
      {{"-b", "dec", "1 +"}, 1, "kelvextal: column 3: a number is missing after '+'\n"},
      {{"1 + ans"}, 1, "kelvextal: column 5: ans has no value here (there is no last result)\n"},
      {{"-b", "bin", "5"}, 1, "kelvextal: column 1: '5' is not a binary digit\n"},
      {{"-b", "dec", "010"},
       1,
       "kelvextal: column 1: '010' begins with 0, which C reads as octal: write 0o10 for octal "
       "or 10 for decimal\n"},
      {{"-b", "dec", "--", "-b"}, 1, "kelvextal: column 2: 'b' is no name and no decimal number\n"},
      {{"1F shl 4"}, 1, "kelvextal: column 4: an operator is missing before 'shl'\n"},
      {{""}, 1, "kelvextal: column 1: the expression is empty\n"},
      {{"8/0"}, 2, "kelvextal: column 2: Division by Zero\n"},
      {{"1 << -1"}, 2, "kelvextal: column 3: the shift count -1 is negative\n"},
      {{"-w", "16", "f32(1.5)"}, 2, "kelvextal: column 1: f32() needs a word of 32 bits or more\n"},
      {{"-w", "32", "0x80000000 / -1"}, 0, ""},  // C's most negative / -1 is itself
      // The dialog's language.
      {{"-k", "foo"}, 1, "kelvextal: Unable to evaluate Expression!\n"},
      {{"-k", "1 + ans"}, 1, "kelvextal: Unable to evaluate Expression!\n"},
      {{"-k", "8/0"}, 2, "kelvextal: Division by Zero\n"},
      {{"-k", "8 mod 0"}, 2, "kelvextal: Division by Zero\n"},
      {{"-k", "8/0+1"}, 2, "kelvextal: Division by Zero\n"},  // the replay goes on; it counts
      {{"-k", "bits32 80000000 / FFFFFFFF"}, 2, "kelvextal: Integer overflow\n"},
  };
  for (const TFailureCase& c : cases) {
    const TCliRun r = RunCli(c.Args);
    const std::string what = testing::PrintToString(c.Args);
    EXPECT_EQ(r.Status, c.Status) << what;
    EXPECT_EQ(r.Err, c.Err) << what;
    if (c.Status != 0) {
      EXPECT_EQ(r.Out, "") << what;
    }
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
      {"-k", "-b", "dec", "-w", "8", "1"},  // the dialog keeps decimal at 64 bits
      {"-p", "off", "1"},                   // the dialog's options need its language
      {"--shift-mode=logical", "1"},
      {"1", "--bogus"},  // anywhere before "--"
      {"1", "-x"},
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
  EXPECT_NE(RunCli({"-p", "off", "1"}).Err.find("--precedence belongs to the keys' language"),
            std::string::npos);
  // An option that ends the words has no value, also after the expression.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--base"}, {"1", "--base"}, {"-ub"}})
    EXPECT_EQ(
        RunCli(args).Err.rfind("kelvextal: option --base needs a value: hex, dec, oct or bin\n", 0),
        0u)
        << testing::PrintToString(args);
}

TEST(CliArguments, HelpAndVersion) {
  const TCliRun help = RunCli({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Out.rfind("Usage: kelvextal [OPTIONS] [EXPRESSION...]\n", 0), 0u);
  for (const char* option :
       {"--base=hex|dec|oct|bin", "--bits=8|16|32|64|128", "--precedence=on|off",
        "--spacing=none|byte|word|dword", "--unsigned", "--shift-mode=designed|logical|arithmetic",
        "--all", "--keys", "--dec-keeps-size", "--version", "popcount(x)", "(uint32_t)"})
    EXPECT_NE(help.Out.find(option), std::string::npos) << option;
  for (const TKelOpDef& op : kKelOps)  // the catalogue's word functions, a new one included
    if (op.Call.Kind == TKelOpCall::kWord)
      EXPECT_NE(help.Out.find(std::string(op.Call.CName) + "(x)"), std::string::npos)
          << op.Call.CName;
  EXPECT_EQ(RunCli({"-h"}).Out, help.Out);
  const TCliRun version = RunCli({"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Out, std::string("kelvextal (KelVextal Pro) ") + KEL_VERSION_TEXT + "\n" +
                             kKelVersionNotice);
  EXPECT_NE(version.Out.find("License GPL-3.0-or-later"), std::string::npos);
  EXPECT_EQ(RunCli({"-V"}).Out, version.Out);
}

// "-" as the only word is standard input; elsewhere it is the expression's.
TEST(CliArguments, AloneAMinusReadsStandardInput) {
  EXPECT_EQ(RunCli({"-"}, "1+1\n2*3\n").Out, "0000000000000002\n0000000000000006\n");
  EXPECT_EQ(RunCli({"-b", "dec", "-"}, "7\n").Out, "7\n");
  EXPECT_EQ(RunCli({"-b", "dec", "--", "-"}, "7\n").Out, "7\n");
  EXPECT_EQ(RunCli({"-b", "dec", "-", "5"}).Out, "-5\n");  // the words "-" and "5"
}

TEST(CliArguments, WriteErrorIsReported) {
  const TCliRun r = RunCli({"1+1"}, "", "/dev/full");
  EXPECT_EQ(r.Status, 74);
  EXPECT_NE(r.Err.find("cannot write the results"), std::string::npos) << r.Err;
}

// Every example of the manual page, run by a shell as written there, prints what it shows.
TEST(CliArguments, ManualPageExamplesAreWhatItPrints) {
  const std::string page = kel_test::ReadWhole(KEL_SOURCE_DIR "/resources/man/kelvextal.1.scd");
  const size_t start = page.find("```", page.find("# EXAMPLES"));
  const size_t end = page.find("```", start + 3);
  ASSERT_NE(end, std::string::npos);
  // scdoc's escapes: a backslash stands for the character after it.
  std::string block;
  for (size_t i = page.find('\n', start) + 1; i < end; ++i) {
    if (page[i] == '\\' && i + 1 < end) ++i;
    block += page[i];
  }
  const std::string program = KEL_CLI_PROGRAM;
  const std::string path = program.substr(0, program.rfind('/'));
  std::vector<std::pair<std::string, std::string>> examples;  // command, what it prints
  for (size_t at = 0; at < block.size();) {
    const size_t eol = block.find('\n', at);
    const std::string line = block.substr(at, eol - at);
    at = eol == std::string::npos ? block.size() : eol + 1;
    if (line.rfind("$ ", 0) == 0)
      examples.push_back({line.substr(2), ""});
    else if (!examples.empty())
      examples.back().second += line + "\n";
  }
  ASSERT_GE(examples.size(), 8u);
  int run = 0;
  for (const auto& [command, shown] : examples) {
    TCliFiles files;
    const std::string script = files.Path("example.sh"), out = files.Path("out"),
                      err = files.Path("err");
    std::ofstream(script) << "PATH='" << path << "':\"$PATH\"\n" << command << "\n";
    std::system(("sh '" + script + "' > '" + out + "' 2> '" + err + "'").c_str());
    EXPECT_EQ(kel_test::ReadWhole(out), shown) << command;
    EXPECT_EQ(kel_test::ReadWhole(err), "") << command;
    ++run;
  }
  EXPECT_EQ(run, int(examples.size()));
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
