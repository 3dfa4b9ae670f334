// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which trail lines join, and the value a line gives back: the engine's lines by the kind
// they were written as, the window's own lines by their text.
#include <gtest/gtest.h>

#include "core/text/KelPaperLines.h"

using P = TKelPaperKind;

TEST(PaperLinesTest, OnlyAnOperatorJoinsTheValueAfterIt) {
  const P kinds[] = {P::Unknown, P::Value, P::Operator, P::Joined, P::Other};
  for (P last : kinds)
    for (P next : kinds)
      EXPECT_EQ(PaperLinesJoin(last, next), last == P::Operator && next == P::Value)
          << int(last) << " " << int(next);
  EXPECT_EQ(JoinPaperLines("+", "0000000000000005"), "+ 0000000000000005");
  EXPECT_EQ(JoinPaperLines("MOD", "00 00 FF 00"), "MOD 00 00 FF 00");
}

TEST(PaperLinesTest, TheKindSaysWhereTheValueIs) {
  const struct {
    const char* line;
    P kind;
    const char* value;  // what a transfer reads
    bool isValue;
  } cases[] = {
      {"+ 0000000000000005", P::Joined, "0000000000000005", true},
      {"- -9", P::Joined, "-9", true},
      {"AND 00 00 FF 00", P::Joined, "00 00 FF 00", true},
      {"= 17", P::Joined, "17", true},
      {"0000000000000005", P::Value, "0000000000000005", true},
      {"-9223372036854775808", P::Value, "-9223372036854775808", true},
      {"+", P::Operator, "+", false},
      {"XNOR", P::Operator, "XNOR", false},
      // The engine's other lines, some of them spelt in hex digits.
      {"Dec", P::Other, "Dec", false},
      {"ADD", P::Other, "ADD", false},
      {"SHL 4", P::Other, "SHL 4", false},
      {"- - - - ERROR - - - -", P::Other, "- - - - ERROR - - - -", false},
      {"[M: 00FF ]", P::Other, "[M: 00FF ]", false},
      // The window's own lines: read by their text, a comment written as a joined line too.
      {"+ 5", P::Unknown, "5", true},
      {"NAND 00 FF", P::Unknown, "00 FF", true},
      {"0101 1111", P::Unknown, "0101 1111", true},
      {"12", P::Unknown, "12", true},
      {"-2", P::Unknown, "-2", true},
      {"Dec", P::Unknown, "Dec", false},
      {"", P::Unknown, "", false},
      {" 5", P::Unknown, " 5", false},
      {"-", P::Unknown, "-", false},
      {"12 + 5", P::Unknown, "12 + 5", false},
      {"SHL 4", P::Unknown, "SHL 4", false},
      {"Transfer from Paper Trail", P::Unknown, "Transfer from Paper Trail", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PaperLineValue(c.line, c.kind), c.value) << c.line;
    EXPECT_EQ(IsPaperValueLine(c.line, c.kind), c.isValue) << c.line;
  }
}
