// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/expression/KelEqnReplay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TokenCase {
  const char* Text;
  std::string Tokens;
  const char* Unknown;
};

const TokenCase kTokenCases[] = {
    // The recorder's own texts.
    {"bits64  Hex 1+2=", "yr 1+ 2=", ""},
    {"bits64  Hex 1 SHL 4 =", "yr 1p\x04=", ""},
    {"1 SHL 12 =", " 1p\x0c=", ""},
    {" Bits16  Oct 7 MC   MAdd  MSub  MR ", "wu 7GIJH", ""},
    {"12 XNOR 3", " 12i 3", ""},
    {"(1 AND 2)  OR 3 NOT  Neg ", "( 1j 2)z 3kq", ""},
    // Numbers, and words glued to digits.
    {"1F3", " 1f3", ""},
    {"x5", "* 5", ""},
    {"5 x 3 =", " 5* 3=", ""},
    {"hex1", "r 1", ""},
    {"shl4", "p4", ""},  // the count is the character '4' itself
    {"foo1", " foo1", ""},
    {"dec", "s", ""},
    {"1%2", " 1 %2", ""},
    // Counts of a shift or rotate word.
    {"rol 7 ror 99 ", "m\x07n\x63", ""},
    {"shr 4", "o\x04", ""},  // a count at the end of the text
    {"shl 12", "p\x0c", ""},
    {"shl x", "p\x01*", ""},  // no digits: a count of one
    {"shl", "p", ""},
    {"shl (", "p(", ""},
    // Words with an "x" in front.
    {"xmr", "*H", ""},
    {"xfoo", "", "foo"},
    // Refused words; the first one is reported.
    {"foo", "", "foo"},
    {"1 + foo bar", "", "foo"},
    {"%", "", "%"},
    // Case, blanks and control characters.
    {"\t MOD \r\n", "\\", ""},
    {"", "", ""},
    {"  \x01 ", "", ""},
};

TEST(TokeniseStrTest, TokensAndUnknownWords) {
  for (const auto& c : kTokenCases) {
    std::string unknown = "stale";
    EXPECT_EQ(TokeniseStr(c.Text, unknown), c.Tokens) << "text: " << c.Text;
    EXPECT_EQ(unknown, c.Unknown) << "text: " << c.Text;
  }
}

TEST(TokeniseStrTest, EveryWordAlone) {
  const std::pair<const char*, char> words[] = {
      {"x", '*'},      {"mod", '\\'},   {"nand", 'g'},  {"nor", 'h'},   {"nxor", 'i'},
      {"xnor", 'i'},   {"and", 'j'},    {"not", 'k'},   {"xor", 'l'},   {"rol", 'm'},
      {"ror", 'n'},    {"shr", 'o'},    {"shl", 'p'},   {"neg", 'q'},   {"hex", 'r'},
      {"dec", 's'},    {"bin", 't'},    {"oct", 'u'},   {"bits8", 'v'}, {"bits16", 'w'},
      {"bits32", 'x'}, {"bits64", 'y'}, {"or", 'z'},    {"mc", 'G'},    {"mr", 'H'},
      {"madd", 'I'},   {"msub", 'J'},   {"clear", 'K'},
  };
  for (const auto& [word, code] : words) {
    std::string unknown;
    EXPECT_EQ(CheckFunction(word, unknown), code) << word;
    EXPECT_EQ(unknown, "") << word;
    EXPECT_EQ(TokeniseStr(word, unknown), std::string(1, code)) << word;
  }
}

TEST(TokeniseStrTest, CheckFunctionReportsOnlyUnknownWords) {
  std::string unknown = "earlier";
  EXPECT_EQ(CheckFunction("and", unknown), 'j');
  EXPECT_EQ(unknown, "earlier");
  EXPECT_EQ(CheckFunction("", unknown), ' ');
  EXPECT_EQ(unknown, "earlier");
  EXPECT_EQ(CheckFunction("AND", unknown), ' ');  // the caller lower-cases
  EXPECT_EQ(unknown, "AND");
}

TEST(TokeniseStrTest, LongNumberWithoutBlanks) {
  // A number of more than 128 bits is refused whole, and reading it costs no copy per digit.
  std::string text(200000, '1');
  std::string unknown;
  EXPECT_EQ(TokeniseStr(text, unknown), "");
  EXPECT_EQ(unknown, text);
  // Shortening a long unknown word one character at a time must not copy it each time.
  text = "g" + text;
  EXPECT_EQ(TokeniseStr(text, unknown), " " + text);
  EXPECT_EQ(unknown, "");
}

struct ReplayCase {
  const char* Text;
  int64_t Value;
  TKelBaseDisplay Base;
  TKelBitSize Bits;
};

const ReplayCase kReplayCases[] = {
    {"", 0, bdHex, eb64Bits},
    {"bits64  Hex 1+2=", 3, bdHex, eb64Bits},
    {"bits64  Hex 1 SHL 4 =", 0x10, bdHex, eb64Bits},
    {"1 shl4", int64_t(1) << 52, bdHex, eb64Bits},
    {"12 XNOR 3=", ~int64_t(0x12 ^ 3), bdHex, eb64Bits},
    {"12 nxor 3", ~int64_t(0x12 ^ 3), bdHex, eb64Bits},
    {"5 x 3 =", 15, bdHex, eb64Bits},
    {"2 x5", 10, bdHex, eb64Bits},
    {"1 + 2 * 3", 7, bdHex, eb64Bits},  // precedence on
    {"ff dec", 255, bdDec, eb64Bits},   // "dec" switches the base, it is no number
    {"bin 101 + 1", 6, bdBin, eb64Bits},
    {"foo1", 1, bdHex, eb64Bits},    // f, then shr by 'o' (64), then 1
    {"mr + 2", 2, bdHex, eb64Bits},  // the replay's own memory is 0
    {"5 madd clear 1 + mr =", 6, bdHex, eb64Bits},
    {"bits8 ff", 255, bdHex, eb8Bits},
    {"ff bits8", 0, bdHex, eb8Bits},  // a size change clears the value
    {"1/0=", 0, bdHex, eb64Bits},     // the error stays inside the replay
    {"1/0= 5", 5, bdHex, eb64Bits},
    {"f rol 4", 0xf0, bdHex, eb64Bits},
    {"(1+2) * 3", 9, bdHex, eb64Bits},
    // The bit operations, in any case, on the number before them.
    {"bits16 hex 1234 bswap =", 0x3412, bdHex, eb16Bits},
    {"bits8 hex F0 popcnt =", 4, bdHex, eb8Bits},
    {"Bits32 Hex 1 CLZ", 31, bdHex, eb32Bits},
    {"bits32 hex clz", 32, bdHex, eb32Bits},  // of the zero shown: the word size
    {"bits8 8 CtZ + 1 =", 4, bdHex, eb8Bits},
    {"bits16 1 BitRev", -0x8000, bdHex, eb16Bits},  // stored as the word's signed value
    {"2 + f0 popcnt =", 6, bdHex, eb64Bits},
};

TEST(ReplayTest, ValueBaseAndBitSize) {
  for (const auto& c : kReplayCases) {
    std::string unknown;
    const std::string tokens = TokeniseStr(c.Text, unknown);
    ASSERT_EQ(unknown, "") << c.Text;
    const TKelReplayResult r = ComputeTokens(tokens, false, true);
    EXPECT_EQ(r.Value, c.Value) << c.Text;
    EXPECT_EQ(r.Modes.Base, c.Base) << c.Text;
    EXPECT_EQ(r.Modes.Size, c.Bits) << c.Text;
  }
}

// Literals of code in the dialog are numbers typed in the base the replay is in at their
// place; texts that already read as numbers keep their meaning.
struct LiteralCase {
  const char* Text;
  int64_t Value;
};

TEST(ReplayTest, LiteralsAreTypedInTheBaseOfTheirPlace) {
  const LiteralCase cases[] = {
      {"0xFF + 1", 0x100},
      {"dec 0xFF + 1", 256},
      {"dec 0b101 * 2", 10},
      {"bin 0b101 + 1", 6},
      {"oct 0o17 + 0x1", 16},
      {"0b101", 0xB101},  // in Hex a leading 0b is hex digits, as it always was
      {"0B1F", 0xB1F},
      {"dec 1'000u + 1", 1001},
      {"dec 42ULL*2", 84},
      {"0xFF_FF", 0xFFFF},
      {"bits8 0x1FF", 0xFF},  // the word's digits, as the display would show them
      {"0x10 dec + 0x10", 32},
      {"dec 5 - 0x3", 2},
      {"dec -0x5 + 1", -4},
      {"dec 0xFFFFFFFFFFFFFFFF + 2", 1},
      {"dec 1 + 2 = 0xFFFFFFFFFFFFFFFF", -1},
      {"dec unsigned 0xFFFFFFFFFFFFFFFF / 2", INT64_MAX},
      {"dec 0x8000000000000000 / 2", INT64_MIN / 2},
      {"1 shl 0x4", 0x10},    // after a shift word, its count
      {"1 shl 0b11", 0xB11},  // in Hex no binary literal: SHL by one, then the number B11
      {"(0x2)*3", 6},
      {"0x1f", 0x1f},
      {"1'0", 0x10},  // an unprefixed text is read exactly as before
  };
  for (const LiteralCase& c : cases) {
    std::string unknown;
    const std::string tokens = TokeniseStr(c.Text, unknown);
    ASSERT_EQ(unknown, "") << c.Text;
    EXPECT_EQ(ComputeTokens(tokens, false, true).Value, c.Value) << c.Text;
  }
}

TEST(ReplayTest, ABrokenLiteralIsTheWordNotUnderstood) {
  const std::pair<const char*, const char*> cases[] = {
      {"0x", "0x"},         {"1 + 0x_ + 2", "0x_"},
      {"0x1G", "0x1G"},     {"0xFF'", "0xFF'"},
      {"0x1''0", "0x1''0"},
      {"0x100000000000000000000000000000000", "0x100000000000000000000000000000000"},
      {"dec 0b2", "0b2"},
      {"dec 340282366920938463463374607431768211456u", "340282366920938463463374607431768211456u"},
      {"1''0", "1''0"},     {"1'", "1'"},
      {"dec 5uz", "5uz"},   {"1 shl 0x", "0x"},
      {"0xFF(", ""},  // a bracket ends a literal as it ends a word
  };
  for (const auto& [text, word] : cases) {
    std::string unknown;
    const std::string tokens = TokeniseStr(text, unknown);
    EXPECT_EQ(unknown, word) << text;
    if (*word) {
      EXPECT_EQ(tokens, "") << text;
    }
  }
}

TEST(ReplayTest, LiteralsStartWhereTheTerminalTwinsOpeningLeftTheReplay) {
  std::string unknown;
  const auto start = [](TKelBaseDisplay Base, TKelBitSize Size, bool Unsigned) {
    TKelTokenStart s;
    s.Base = Base;
    s.Size = Size;
    s.Unsigned = Unsigned;
    return s;
  };
  EXPECT_EQ(TokeniseStr("0x1F", unknown, start(bdDec, eb64Bits, false)), " 31");
  EXPECT_EQ(TokeniseStr("0b11", unknown, start(bdOct, eb8Bits, false)), " 3");
  EXPECT_EQ(TokeniseStr("0x1FF", unknown, start(bdBin, eb8Bits, false)), " 11111111");
  EXPECT_EQ(TokeniseStr("0xFFFFFFFFFFFFFFFF", unknown, start(bdDec, eb64Bits, true)),
            " 18446744073709551615");
  EXPECT_EQ(TokeniseStr("0xFFFFFFFFFFFFFFFF", unknown, start(bdDec, eb64Bits, false)),
            " U18446744073709551615Q");
}

TEST(ReplayTest, TheReadingAndTheShiftModeAreReplayedAndHandedBack) {
  const struct {
    const char* Text;
    int64_t Value;
    bool Unsigned;
    TKelShiftMode Shift;
  } cases[] = {
      {"bits8 ff / 2", 0, false, smAsDesigned},
      {"unsigned bits8 ff / 2", 0x7F, true, smAsDesigned},
      {"unsigned dec 0 - 1 signed", -1, false, smAsDesigned},
      {"bits8 80 shr 1", 0x7FFFFFC0, false, smAsDesigned},  // C0, kept with bits above it
      {"bits8 80 shrlogical shr 1", 0x40, false, smLogical},
      {"bits32 80000000 ShrArithmetic shr 4", int32_t(0xF8000000), false, smArithmetic},
      {"shrlogical shrdesigned 8000000000000000 shr 4", 0x0800000000000000, false, smAsDesigned},
  };
  for (const auto& c : cases) {
    std::string unknown;
    const std::string tokens = TokeniseStr(c.Text, unknown);
    ASSERT_EQ(unknown, "") << c.Text;
    const TKelReplayResult r = ComputeTokens(tokens, false, true);
    EXPECT_EQ(r.Value, c.Value) << c.Text;
    EXPECT_EQ(r.Modes.Unsigned, c.Unsigned) << c.Text;
    EXPECT_EQ(r.Modes.ShiftMode, c.Shift) << c.Text;
  }
}

TEST(ReplayTest, EvaluationOptionsAreTaken) {
  std::string unknown;
  const std::string tokens = TokeniseStr("1 + 2 * 3", unknown);
  EXPECT_EQ(ComputeTokens(tokens, false, false).Value, 9);  // left to right
  EXPECT_EQ(ComputeTokens(tokens, false, true).Value, 7);
}

// A replay of many thousands of tokens that writes no history lines ends where a replay that
// keeps every line ends; a caller's engine keeps its lines.
TEST(ReplayTest, ALongReplayEndsTheSameWithoutItsHistory) {
  std::string text = "bits16 Hex ";
  for (int i = 0; i < 6000; ++i) text += i % 7 == 0 ? "( 3 * 2 ) - " : "1 + ";
  text += "1 =";
  std::string unknown;
  const std::string tokens = TokeniseStr(text, unknown);
  ASSERT_EQ(unknown, "");
  ASSERT_GT(tokens.size(), 3 * 4096u);

  auto kept = std::make_shared<TKelVextalEngine>();
  kept->AllClear();
  ReplayTokens(*kept, tokens);
  const TKelReplayResult r = ComputeTokens(tokens, false, true);
  EXPECT_EQ(r.Value, kept->GetDisplayValue());
  EXPECT_EQ(r.Modes.Size, eb16Bits);
  EXPECT_EQ(r.Modes.Base, bdHex);

  int lines = 0;
  kept->HistoryStart();
  while (!kept->GetNextHistoryEntry().empty()) ++lines;
  EXPECT_GT(lines, 4096);

  // Without its lines the replay leaves the engine as the replay with them does, and its
  // switch as it was; the lines it had stay, unless the replay clears them.
  std::shared_ptr<TKelVextalEngine> engines[2];
  for (auto& e : engines) {
    e = std::make_shared<TKelVextalEngine>();
    e->AllClear();
    e->PaperLine();
  }
  ReplayTokens(*engines[0], tokens, false);
  ReplayTokens(*engines[1], tokens, true);
  EXPECT_TRUE(engines[0]->SaveState() == engines[1]->SaveState());
  EXPECT_TRUE(engines[0]->GetKeepHistory());
  engines[0]->PaperLine();
  ReplayTokens(*engines[0], TokeniseStr("1 + 2", unknown), false);
  EXPECT_EQ(engines[0]->GetHistoryLength(), 1);
}

}  // namespace
