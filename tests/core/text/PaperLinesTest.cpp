// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which trail lines join, and the value a joined line gives back.
#include <gtest/gtest.h>

#include "core/text/KelPaperLines.h"

TEST(PaperLinesTest, OperatorAndValueLines) {
  for (const char* op : {"+", "-", "*", "/", "MOD", "AND", "OR", "XOR", "XNOR", "NOR", "NAND", "="})
    EXPECT_TRUE(IsPaperOperatorLine(op)) << op;
  // Lines that are no binary operator: functions, brackets, memory keys, modes.
  for (const char* other : {"NOT", "NEG", "SHL 4", "(", ")", "M+", "MR", "Hex", "", "+ 5"})
    EXPECT_FALSE(IsPaperOperatorLine(other)) << other;

  for (const char* value : {"0000000000000005", "00 00 00 12", "FF", "17", "-2", "0101 1111"})
    EXPECT_TRUE(IsPaperValueLine(value)) << value;
  for (const char* other : {"Dec", "AND", "8 bits", "Error!", "- - - - ERROR - - - -", "-", "",
                            " 5", "[M: 00FF ]", "Copy to Clipboard", "12 + 5"})
    EXPECT_FALSE(IsPaperValueLine(other)) << other;
}

TEST(PaperLinesTest, AJoinedLineGivesItsValueBack) {
  EXPECT_EQ(JoinPaperLines("+", "0000000000000005"), "+ 0000000000000005");
  const struct {
    const char* line;
    const char* value;
  } cases[] = {
      {"+ 0000000000000005", "0000000000000005"},
      {"- -9", "-9"},
      {"AND 00 00 FF 00", "00 00 FF 00"},
      {"= 17", "17"},
      {"0000000000000005", "0000000000000005"},  // not joined: as it is
      {"+", "+"},
      {"SHL 4", "SHL 4"},
      {"- - - - ERROR - - - -", "- - - - ERROR - - - -"},
      {"Transfer from Paper Trail", "Transfer from Paper Trail"},
  };
  for (const auto& c : cases) EXPECT_EQ(PaperLineValue(c.line), c.value) << c.line;
}
