// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed kelvextal reading standard input: one result a line, in order, failing lines
// kept in step, in the C language and in the dialog's (--keys), long input that crosses every
// buffer boundary, and lines over the limit, endless ones too, refused without being kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "cli/CliRun.h"

using kel_test::RunCli;
using kel_test::TCliRun;

namespace {
// The sanitizer keeps freed memory in quarantine and shadows the rest, so the peak says nothing
// there about what the program keeps; its checks stand in for the bound.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeakIsMeasured = false;
#else
constexpr bool kPeakIsMeasured = true;
#endif

TEST(CliStream, OneResultALineBlankLinesNothingFailuresAnEmptyLine) {
  const TCliRun r = RunCli({}, "1+1\n\n   \t\nfoo\n8/0\r\nFF & 0F\r\n2*3");
  EXPECT_EQ(r.Out,
            "0000000000000002\n"
            "\n"  // foo
            "\n"  // 8/0
            "000000000000000F\n"
            "0000000000000006\n");
  EXPECT_EQ(r.Err,
            "kelvextal: line 4: column 1: 'foo' is no name and no hexadecimal number\n"
            "kelvextal: line 5: column 2: Division by Zero\n");
  EXPECT_EQ(r.Status, 2);  // the worst of the lines'
  const TCliRun keys = RunCli({"-k"}, "1+1\nfoo\n8/0\r\nFF and 0F\r\n");
  EXPECT_EQ(keys.Out, "0000000000000002\n\n\n000000000000000F\n");
  EXPECT_EQ(keys.Err,
            "kelvextal: line 2: Unable to evaluate Expression!\n"
            "kelvextal: line 3: Division by Zero\n");
}

TEST(CliStream, StatusSaysWhetherAnyLineFailed) {
  for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"-k"}}) {
    EXPECT_EQ(RunCli(options, "1\n2\n").Status, 0);
    EXPECT_EQ(RunCli(options, "1\nfoo\n2\n").Status, 1);
    EXPECT_EQ(RunCli(options, "8/0\nfoo\n").Status, 2);
    EXPECT_EQ(RunCli(options, "").Status, 0);
    EXPECT_EQ(RunCli(options, "").Out, "");
  }
}

TEST(CliStream, EachLineStartsAfreshInTheOptionsModes) {
  // No line knows another's result: "ans" is the prompt's, and a leading "+" is a sign.
  const TCliRun c = RunCli({"-b", "oct", "-w", "16"}, "10\n+5\n-1\nans\ndec\n");
  EXPECT_EQ(c.Out, "000010\n000005\n177777\n\n\n");
  EXPECT_EQ(c.Status, 1);
  // The dialog's language: a mode word or the memory of one line never reaches the next. The
  // opening words leave a typed zero in Oct, as in the window's replay, so "+5" adds to it.
  const TCliRun r = RunCli({"-k", "-b", "oct", "-w", "16"}, "dec 10\n10\n7 madd\nmr\n+5\n");
  EXPECT_EQ(r.Out, "10\n000010\n000007\n000000\n000005\n");
  EXPECT_EQ(r.Status, 0);
}

// One run of many lines gives each line what a run of that line alone gives, whatever the
// lines before it left behind: an error half way, the memory, modes, open brackets, a shift
// waiting for its count.
void ExpectEachLineAsAlone(const std::vector<std::string>& Lines,
                           const std::vector<std::vector<std::string>>& OptionSets) {
  for (const auto& options : OptionSets) {
    std::string input, out, err;
    int status = 0, number = 0;
    for (const std::string& line : Lines) {
      input += line + "\n";
      const TCliRun alone = RunCli(options, line + "\n");
      out += alone.Out;
      // Its message, numbered as the line is in the long run.
      ++number;
      if (!alone.Err.empty()) {
        const std::string lead = "kelvextal: line 1: ";
        EXPECT_EQ(alone.Err.rfind(lead, 0), 0u) << alone.Err;
        err += "kelvextal: line " + std::to_string(number) + ": " + alone.Err.substr(lead.size());
      }
      status = std::max(status, alone.Status);
    }
    const TCliRun together = RunCli(options, input);
    const std::string shown = testing::PrintToString(options);
    EXPECT_EQ(together.Out, out) << shown;
    EXPECT_EQ(together.Err, err) << shown;
    EXPECT_EQ(together.Status, status) << shown;
  }
}

TEST(CliStream, EachLineOfALongRunGivesWhatARunOfItAloneGives) {
  ExpectEachLineAsAlone(
      {"1 / 0 + 5", "ans",         "0x7F + 1",  "-1",       "(1 + 2",     "3 * (4",
       "1 <<",      "-5",          "~5",        "0x1F + 1", "0b101 +",    "popcount(0xFF)",
       "0o777",     "0x8000 / -1", "clz(0x1F)", "foo",      "rol(2, 63)", "1 ? 2 : 1 / 0",
       "(u8)300",   "1 + 1"},
      {{},
       {"-b", "dec"},
       {"-b", "oct", "-w", "16"},
       {"-u", "-b", "dec", "-w", "8"},
       {"-w", "128"},
       {"-a", "-w", "16"}});
}

TEST(CliStream, EachLineOfALongRunInTheKeysLanguageGivesWhatARunOfItAloneGives) {
  const std::vector<std::string> lines = {"8/0 + 5",
                                          "7 madd",
                                          "mr",
                                          "dec 12",
                                          "bits8 7F + 1",
                                          "unsigned -1",
                                          "-1",
                                          "shrlogical 80 shr 1",
                                          "80 shr 1",
                                          "(1 + 2",
                                          "3 * (4",
                                          "1 shl",
                                          "5 neg",
                                          "not 5",
                                          "0x1F + 1",
                                          "bin 101 +",
                                          "3 *",
                                          "FF popcnt",
                                          "oct 777",
                                          "bits16 8000 / FFFF",
                                          "mr + 1",
                                          "1F clz",
                                          "signed dec 5",
                                          "foo",
                                          "2 rol 63",
                                          "msub mr",
                                          "bits32 FFFFFFFF * 2",
                                          "1 + 1"};
  ExpectEachLineAsAlone(lines, {{"-k"},
                                {"-k", "-b", "dec"},
                                {"-k", "-b", "oct", "-w", "16"},
                                {"-k", "-u", "-b", "dec"},
                                {"-k", "--shift-mode", "arithmetic", "-w", "16"},
                                {"-k", "-a", "-p", "off"}});
}

TEST(CliStream, AllPrintsABlockAResultAndAnEmptyLineForAFailure) {
  const TCliRun r = RunCli({"--all", "--bits", "8"}, "1\nfoo\n\n7F + 1\n");
  EXPECT_EQ(r.Out,
            "Hex       01\nSigned    1\nUnsigned  1\nOct       001\nBin       0000 0001\n"
            "Chars     .\nUTF-8     U+0001\nFlags     Carry 0 Overflow 0\n\n"
            "\n"
            "Hex       80\nSigned    -128\nUnsigned  128\nOct       200\nBin       1000 0000\n"
            "Chars     .\nUTF-8     \uFFFD\nFlags     Carry 0 Overflow 1\n\n");
  EXPECT_EQ(r.Err, "kelvextal: line 2: column 1: 'foo' is no name and no hexadecimal number\n");
  const TCliRun keys = RunCli({"-k", "--all", "--bits", "8"}, "1\nfoo\n\n80\n");
  EXPECT_EQ(keys.Out,
            "Hex       01\nSigned    1\nUnsigned  1\nOct       001\nBin       0000 0001\n"
            "Chars     .\nUTF-8     U+0001\n\n"
            "\n"
            "Hex       80\nSigned    -128\nUnsigned  128\nOct       200\nBin       1000 0000\n"
            "Chars     .\nUTF-8     \uFFFD\n\n");
  EXPECT_EQ(keys.Err, "kelvextal: line 2: Unable to evaluate Expression!\n");
}

TEST(CliStream, HundredThousandLinesInOrder) {
  std::string input, expected;
  for (int i = 0; i < 100000; ++i) {
    input += std::to_string(i) + " + " + std::to_string(i % 7) + "\n";
    expected += std::to_string(i + i % 7) + "\n";
  }
  const TCliRun r = RunCli({"--base", "dec"}, input);
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Err, "");
  EXPECT_TRUE(r.Out == expected)
      << "the results differ from the sums, first at byte "
      << std::mismatch(r.Out.begin(), r.Out.end(), expected.begin(), expected.end()).first -
             r.Out.begin();
}

TEST(CliStream, LineLongerThanTheReadBuffer) {
  std::string sum;
  for (int i = 0; i < 150000; ++i) sum += "1+";
  sum += "1";
  const TCliRun r = RunCli({"-b", "dec"}, "2\n" + sum + "\n3");
  EXPECT_EQ(r.Out, "2\n150001\n3\n");
}

// The input file of the pieces in order, each `Count` copies of its text, written a block at a
// time: this process holds none of it, since the child's peak memory counts the parent's
// until the child's program starts (posix_spawn shares the memory until then).
struct TPiece {
  size_t Count;
  std::string Text;
};
std::string InputFile(const kel_test::TCliFiles& Files, const std::vector<TPiece>& Pieces) {
  const std::string path = Files.Path("input");
  std::ofstream f(path, std::ios::binary);
  for (const TPiece& piece : Pieces) {
    const std::string block = [&] {
      std::string b;
      for (size_t i = 0; i < std::min<size_t>(piece.Count, 1 << 16); ++i) b += piece.Text;
      return b;
    }();
    for (size_t left = piece.Count; left > 0;) {
      const size_t n = std::min<size_t>(left, 1 << 16);
      f.write(block.data(), std::streamsize(n * piece.Text.size()));
      left -= n;
    }
  }
  return path;
}

// A line over the limit (16 MiB) is refused as it passes: its empty line and its message, and
// the lines after it computed. Nothing of it is kept, so the peak memory stays near the limit
// whatever the line's length; one of exactly the limit is computed.
TEST(CliStream, ALineOverTheLimitIsSkippedWithoutBeingKept) {
  constexpr size_t kLimit = size_t(16) << 20;
  constexpr long kNearTheLimitKiB = (kLimit >> 10) + 12 * 1024;
  const kel_test::TCliFiles files;
  const std::string input = InputFile(files, {{1, "1\n"},
                                              {kLimit - 1, " "},
                                              {1, "2\n"},
                                              {kLimit + 1, "("},
                                              {1, "\n3\n"},
                                              {4 * kLimit, "("},
                                              {1, "\n4"}});
  const TCliRun r = RunCli({}, "", nullptr, input.c_str());
  EXPECT_EQ(r.Out, "0000000000000001\n0000000000000002\n\n0000000000000003\n\n0000000000000004\n");
  EXPECT_EQ(r.Err,
            "kelvextal: line 3: the line is longer than 16 MiB and was skipped\n"
            "kelvextal: line 5: the line is longer than 16 MiB and was skipped\n");
  EXPECT_EQ(r.Status, 1);
  if (kPeakIsMeasured) {
    EXPECT_LT(r.PeakKiB, kNearTheLimitKiB);
  }

  // With --all the refused line is an empty line alone, as a failing line is.
  const std::string over = InputFile(files, {{4 * kLimit, "("}, {1, "\n1\n"}});
  const TCliRun all = RunCli({"--all"}, "", nullptr, over.c_str());
  const std::string one = RunCli({"--all"}, "1\n").Out;
  EXPECT_EQ(all.Out, std::string("\n").append(one));
  EXPECT_EQ(all.Status, 1);
  if (kPeakIsMeasured) {
    EXPECT_LT(all.PeakKiB, kNearTheLimitKiB);
  }
}

// The zero device as standard input: one line without end, refused as soon as it passes the
// limit and then read on without being kept.
TEST(CliStream, AnEndlessLineKeepsTheMemoryNearTheLimit) {
  constexpr long long kRead = 512ll << 20;
  const TCliRun r = RunCli({}, "", nullptr, "/dev/zero", kRead);
  EXPECT_EQ(r.Err, "kelvextal: line 1: the line is longer than 16 MiB and was skipped\n");
  EXPECT_EQ(r.Out, "\n");
  if (kPeakIsMeasured) {
    EXPECT_LT(r.PeakKiB, (16 << 10) + 12 * 1024) << "after reading " << (kRead >> 20) << " MiB";
  }
}

TEST(CliStream, ReadAndWriteErrorsAreReported) {
  const TCliRun full = RunCli({}, "1\n2\n", "/dev/full");
  EXPECT_EQ(full.Status, 74);
  EXPECT_NE(full.Err.find("cannot write the results"), std::string::npos) << full.Err;
  const TCliRun folder = RunCli({}, "", nullptr, "/");  // a folder reads as an error
  EXPECT_EQ(folder.Status, 74);
  EXPECT_NE(folder.Err.find("cannot read the expressions"), std::string::npos) << folder.Err;
}

}  // namespace
