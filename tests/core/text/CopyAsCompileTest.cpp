// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Copy As is for source code: every form but "0o" compiles with the distribution's C compiler
// (gcc -std=c2x -Wall -Wextra -pedantic, c2x for 0b) to the word copied, without a warning.
// One C file holds a static assertion for every form of every sample word at every size.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "core/text/KelKitDigits.h"
#include "core/text/KelKitLiterals.h"
#include "core/word/KelWord.h"

namespace {

std::string Hex64(uint64_t V) {
  return "0x" + DigitsOf(V, bdHex) + "ull";
}

// The word's value as C is to compute it from the form, asserted at compile time.
std::string Assertion(const std::string& Form, TKelUInt128 Word, int Bits, int Line) {
  const std::string name = "\"line " + std::to_string(Line) + "\"";
  if (Bits > 64)
    return "_Static_assert((unsigned long long)((" + Form +
           ") >> 64) == " + Hex64(uint64_t(Word >> 64)) + " && (unsigned long long)(" + Form +
           ") == " + Hex64(uint64_t(Word)) + ", " + name + ");\n";
  const uint64_t mask = Bits == 64 ? ~uint64_t{0} : (uint64_t{1} << Bits) - 1;
  return "_Static_assert(((unsigned long long)(" + Form + ") & " + Hex64(mask) +
         ") == " + Hex64(uint64_t(Word)) + ", " + name + ");\n";
}

std::string RunCompiler(const std::string& Command) {
  std::string out;
  FILE* pipe = popen((Command + " 2>&1").c_str(), "r");
  if (!pipe) return "cannot run " + Command;
  std::array<char, 4096> buffer;
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    out.append(buffer.data(), n);
  const int status = pclose(pipe);
  if (status != 0 && out.empty()) out = "exit status " + std::to_string(status);
  return out;
}

TEST(CopyAsCompile, EveryFormButTheOneForPastingCompilesToTheWord) {
  std::mt19937_64 random(8);
  std::string source = "/* Copy As, every form at every size. */\n";
  std::vector<std::string> lines;
  int line = 2;
  for (const TKelWordSizeRow& row : kKelWordSizes) {
    const TKelUInt128 top = TKelUInt128{1} << (row.Bits - 1);
    std::vector<TKelWord> values = {0, 1, -1, TKelWord::FromBits(top), TKelWord::FromBits(top - 1)};
    for (int i = 0; i < 20; ++i)
      values.push_back(TKelWord::FromBits((TKelUInt128(random()) << 64) | random()));
    for (const TKelWord v : values)
      for (int f = 0; f < kKelCopyAsCount; ++f) {
        const TKelCopyAs form = TKelCopyAs(f);
        if (form == TKelCopyAs::Oct) continue;  // the form that pastes back, not C's
        // C has no constants wider than 64 bits: at 128 bits only the joined halves compile.
        if (row.Bits > 64 && form != TKelCopyAs::CLiteral) continue;
        const std::string text = WordLiteralText(v, row.Size, form);
        source += Assertion(text, WordPattern(v, row.Size), row.Bits, line++);
        lines.push_back(text);
      }
  }
  const std::string path = ::testing::TempDir() + "copy-as-" + std::to_string(getpid()) + ".c";
  std::ofstream(path) << source;
  const std::string output =
      RunCompiler("gcc -std=c2x -Wall -Wextra -pedantic -Werror -fsyntax-only " + path);
  EXPECT_EQ(output, "") << "the forms of each line, from line 2:\n"
                        << [&] {
                             std::string all;
                             for (const std::string& l : lines) all += l + "\n";
                             return all;
                           }();
  std::remove(path.c_str());
}

}  // namespace
