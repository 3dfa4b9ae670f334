// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed kelvextal with --layout: a layouts file and a C header, the fields after
// every kind of result, and bad input named by file and line with status 64.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli/CliRun.h"

using kel_test::RunCli;
using kel_test::TCliFiles;
using kel_test::TCliRun;

namespace {

constexpr const char* kIni =
    "; the board's registers\n"
    "[CTRL]\n"
    "EN=0\n"
    "MODE=3:1 OFF=0 SLOW=1 FAST=3\n"
    "DIV=11:4\n"
    "TEMP=19:12 signed COLD=-40\n"
    "[WIDE]\n"
    "TOP=127:64\n"
    "LOW=63:0\n";

constexpr const char* kHeader =
    "#ifndef REGS_H\n"
    "#define REGS_H\n"
    "typedef struct {\n"
    "  uint32_t en : 1;   /* enable */\n"
    "  uint32_t mode : 3;\n"
    "  uint32_t div : 8;\n"
    "  int32_t temp : 8;\n"
    "} ctrl_t;\n"
    "#define UART_CR_TXEN_Pos (0U)\n"
    "#define UART_CR_TXEN_Msk (0x1UL << UART_CR_TXEN_Pos)\n"
    "#define UART_CR_BAUD_Pos (4U)\n"
    "#define UART_CR_BAUD_Msk (0xFUL << UART_CR_BAUD_Pos)\n"
    "#endif\n";

void Write(const std::string& Path, const std::string& Text) {
  std::ofstream(Path, std::ios::binary) << Text;
}

TEST(CliLayout, FieldsFollowEveryResult) {
  TCliFiles files;
  const std::string ini = files.Path("layouts.ini"), header = files.Path("regs.h");
  Write(ini, kIni);
  Write(header, kHeader);
  const std::string fields =
      "  TEMP  19:12  -40  COLD\n"
      "  DIV   11:4     4\n"
      "  MODE  3:1      3  FAST\n"
      "  EN    0        1\n";

  TCliRun r = RunCli({"--layout", ini + ":CTRL", "1D8047"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "00000000001D8047\n" + fields);
  EXPECT_EQ(r.Err, "");

  // The same register from the header's struct; the section's name in any case.
  r = RunCli({"-l", header + ":ctrl_t", "--base", "dec", "1933383"});
  EXPECT_EQ(r.Out,
            "1933383\n"
            "  temp  19:12  -40\n"
            "  div   11:4     4\n"
            "  mode  3:1      3\n"
            "  en    0        1\n");
  r = RunCli({"--layout=" + header + ":UART_CR", "-w", "8", "31"});
  EXPECT_EQ(r.Out, "31\n  BAUD  7:4  3\n  TXEN  0    1\n");
  EXPECT_EQ(RunCli({"--layout", ini + ":ctrl", "1D8047"}).Out, "00000000001D8047\n" + fields);

  // The dialog's language shows them too.
  r = RunCli({"--keys", "--layout", ini + ":CTRL", "1D8040 or 7"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "00000000001D8047\n" + fields);

  // Standard input: after each line's result; a failing line has none.
  r = RunCli({"-l", ini + ":CTRL", "-w", "16"}, "7\n8/0\n");
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Out,
            "0007\n"
            "  TEMP  19:12  -\n"
            "  DIV   11:4   0\n"
            "  MODE  3:1    3  FAST\n"
            "  EN    0      1\n"
            "\n");
  EXPECT_EQ(r.Err, "kelvextal: line 2: column 2: Division by Zero\n");

  // With --all the fields come after the five lines; a 128-bit word fills the wide layout.
  r = RunCli({"--all", "-w", "128", "--layout", ini + ":WIDE", "~0"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(r.Out.find("\nBin "), std::string::npos);
  EXPECT_TRUE(
      r.Out.ends_with("  TOP  127:64  18446744073709551615\n"
                      "  LOW  63:0    18446744073709551615\n"))
      << r.Out;
}

TEST(CliLayout, BadInputNamesTheFileAndTheLine) {
  TCliFiles files;
  struct TCase {
    const char* File;
    const char* Text;
    const char* Name;
    const char* Message;  // after "kelvextal: <folder>/"
  } cases[] = {
      {"o.ini", "[R]\nA=3:1\nB=2\n", "R", "o.ini:3: fields A (3:1) and B (2) overlap"},
      {"p.ini", "[R]\nA=128\n", "R", "p.ini:2: A: bits 128 go past bit 127"},
      {"v.ini", "[R]\nMODE=1:0 FAST=4\n", "R",
       "v.ini:2: MODE: the value FAST=4 does not fit its 2 bits"},
      {"u.ini", "[R]\nA=0\nwhat is this\n", "R", "u.ini:3: cannot read this line: what is this"},
      {"g.ini", "garbage\n[R]\nA=0\n", "R", "g.ini:1: cannot read this line: garbage"},
      {"z.h", "struct R {\n unsigned a : 1;\n unsigned : 0;\n};\n", "R",
       "z.h:3: a bit-field of width 0 is not read: it moves the next field to another unit"},
      {"k.h", "struct __attribute__((packed)) R { unsigned a : 1; };\n", "R",
       "k.h:1: a packed struct is not read: packing lets its fields cross their units"},
      {"c.h", "struct R {\n uint8_t a : 6;\n uint8_t b : 3;\n};\n", "R",
       "c.h:3: field b crosses the 8-bit unit of its type: the compiler would move it to the next "
       "one"},
      {"n.ini", "[R]\nA=0\n", "S", "n.ini: no layout S"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    const std::string path = files.Path(c.File);
    Write(path, c.Text);
    const TCliRun r = RunCli({"--layout", path + ":" + c.Name, "1"});
    EXPECT_EQ(r.Status, 64);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "kelvextal: " + path.substr(0, path.size() - std::string(c.File).size()) +
                         c.Message + "\n");
  }
}

TEST(CliLayout, FilesThatCannotBeRead) {
  TCliFiles files;
  const std::string missing = files.Path("missing.ini");
  TCliRun r = RunCli({"--layout", missing + ":R", "1"});
  EXPECT_EQ(r.Status, 64);
  EXPECT_EQ(r.Err, "kelvextal: " + missing + ": cannot be read: No such file or directory\n");

  // Past the configuration file's limit: not read at all.
  const std::string big = files.Path("big.ini");
  Write(big, "[R]\nA=0\n");
  ASSERT_EQ(::truncate(big.c_str(), 33 * 1024 * 1024), 0);
  r = RunCli({"--layout", big + ":R", "1"});
  EXPECT_EQ(r.Status, 64);
  EXPECT_EQ(r.Err, "kelvextal: " + big + ": is larger than 32 MB and is not read\n");

  // A pipe nobody writes to reads as empty: the run does not wait for it.
  const std::string fifo = files.Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  r = RunCli({"--layout", fifo + ":R", "1"});
  EXPECT_EQ(r.Status, 64);
  EXPECT_EQ(r.Err, "kelvextal: " + fifo + ": no layout R\n");

  // FILE:NAME splits at the last colon, so a file name may hold one.
  const std::string colon = files.Path("a:b.ini");
  Write(colon, "[R]\nA=0\n");
  r = RunCli({"--layout", colon + ":R", "1"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "0000000000000001\n  A  0  1\n");

  for (const std::string& arg :
       {std::string(), std::string("layouts.ini"), colon + ":", std::string(":R")}) {
    r = RunCli({"--layout", arg, "1"});
    EXPECT_EQ(r.Status, 64) << arg;
    EXPECT_EQ(r.Err, "kelvextal: option --layout takes FILE:NAME, not '" + arg + "'\n");
  }
  r = RunCli({"--layout"});
  EXPECT_EQ(r.Status, 64);
  EXPECT_NE(r.Err.find("option --layout"), std::string::npos) << r.Err;
}

}  // namespace
