// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/bits/KelBitsText.h"
#include "core/engine/EngineDriver.h"

namespace {

using kel_test::Feed;
using kel_test::MakeEngine;
using kel_test::TEngineSetup;

std::string Ones(int n) {
  return std::string(size_t(n), '1');
}
// Binary text starts with the highest bit, so TopBit(8) is "10000000", the word 80 in hex. n must
// be at least 1, because the first character is overwritten.
std::string TopBit(int n) {
  std::string bits(size_t(n), '0');
  bits[0] = '1';
  return bits;
}

// Hex, Oct and Bin are padded to the full word: 8 bits take 2, 3 and 8 digits, 64 bits take 16, 22
// and 64. Octal rounds up, so its top digit covers fewer than three bits and all ones at 8 bits
// read 377. Signed and Unsigned carry no padding.
struct TLinesCase {
  int64_t Value;
  TKelBitSize Size;
  const char* Hex;
  const char* Signed;
  const char* Unsigned;
  const char* Oct;
  std::string Bin;
};

TEST(BitsTextTest, FiveLinesOfAValueAtEachWordSize) {
  const TLinesCase cases[] = {
      {0, eb8Bits, "00", "0", "0", "000", "00000000"},
      {0, eb64Bits, "0000000000000000", "0", "0", "0000000000000000000000", std::string(64, '0')},
      {1, eb16Bits, "0001", "1", "1", "000001", "0000000000000001"},
      {1, eb32Bits, "00000001", "1", "1", "00000000001", std::string(31, '0') + "1"},
      {-1, eb8Bits, "FF", "-1", "255", "377", Ones(8)},
      {-1, eb16Bits, "FFFF", "-1", "65535", "177777", Ones(16)},
      {-1, eb32Bits, "FFFFFFFF", "-1", "4294967295", "37777777777", Ones(32)},
      {-1, eb64Bits, "FFFFFFFFFFFFFFFF", "-1", "18446744073709551615", "1777777777777777777777",
       Ones(64)},
      // The minimum of each size, given as the negative number and as a typed word reads.
      {-128, eb8Bits, "80", "-128", "128", "200", TopBit(8)},
      {128, eb8Bits, "80", "-128", "128", "200", TopBit(8)},
      {-32768, eb16Bits, "8000", "-32768", "32768", "100000", TopBit(16)},
      {0x8000, eb16Bits, "8000", "-32768", "32768", "100000", TopBit(16)},
      {INT32_MIN, eb32Bits, "80000000", "-2147483648", "2147483648", "20000000000", TopBit(32)},
      {INT64_MIN, eb64Bits, "8000000000000000", "-9223372036854775808", "9223372036854775808",
       "1000000000000000000000", TopBit(64)},
      {INT64_MAX, eb64Bits, "7FFFFFFFFFFFFFFF", "9223372036854775807", "9223372036854775807",
       "0777777777777777777777", std::string(1, '0').append(Ones(63))},
      // Wider than the word: only the word's bits count.
      {0x1234, eb8Bits, "34", "52", "52", "064", "00110100"},
      {0x1FFFF, eb16Bits, "FFFF", "-1", "65535", "177777", Ones(16)},
      {int64_t(0xABCD00000012), eb32Bits, "00000012", "18", "18", "00000000022",
       std::string(27, '0') + "10010"},
  };
  for (const TLinesCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Value) + " at " + std::to_string(WordBits(c.Size)));
    const TKelBitsLines lines = BitsLines(c.Value, c.Size);
    EXPECT_EQ(lines[TKelBitsLine::Hex], c.Hex);
    EXPECT_EQ(lines[TKelBitsLine::Signed], c.Signed);
    EXPECT_EQ(lines[TKelBitsLine::Unsigned], c.Unsigned);
    EXPECT_EQ(lines[TKelBitsLine::Oct], c.Oct);
    EXPECT_EQ(lines[TKelBitsLine::Bin], c.Bin);
  }
}

// Grouping adds blanks only between groups, so a 16-bit hex word stays in one piece. Signed,
// Unsigned and Oct texts come back unchanged, however long they are.
TEST(BitsTextTest, HexAndBinAreShownInGroupsOfFour) {
  EXPECT_EQ(BitsLineShown("FF", TKelBitsLine::Hex), "FF");
  EXPECT_EQ(BitsLineShown("00FF", TKelBitsLine::Hex), "00FF");
  EXPECT_EQ(BitsLineShown("000000000000ABCD", TKelBitsLine::Hex), "0000 0000 0000 ABCD");
  EXPECT_EQ(BitsLineShown("00110100", TKelBitsLine::Bin), "0011 0100");
  // 64 digits make 16 groups with 15 blanks between them.
  EXPECT_EQ(BitsLineShown(Ones(64), TKelBitsLine::Bin).size(), 64u + 15u);
  EXPECT_EQ(BitsLineShown("-32768", TKelBitsLine::Signed), "-32768");
  EXPECT_EQ(BitsLineShown("18446744073709551615", TKelBitsLine::Unsigned), "18446744073709551615");
  EXPECT_EQ(BitsLineShown("1777777777777777777777", TKelBitsLine::Oct), "1777777777777777777777");
}

// The word the panel shows is the one the engine's display stands for, in every state the
// display can be in.
TEST(BitsTextTest, TheWordOfTheDisplay) {
  struct TCase {
    TEngineSetup Setup;
    const char* Keys;
    bool Readable;
    TKelUInt128 Word;
  };
  const TKelUInt128 wide = TKelUInt128(0x123456789ABCDEF0) << 64 | 0xFEDCBA9876543210;
  // The keys of a digit string, one by one.
  auto typed = [](const std::string& digits) {
    std::string keys;
    for (char d : digits) keys += std::string(keys.empty() ? "" : " ") + d;
    return keys;
  };
  const std::string hex128 = typed("123456789ABCDEF0FEDCBA9876543210");
  const std::string bin65 = typed("1" + std::string(63, '0') + "1");
  const std::string oct128 = typed("3" + std::string(42, '7'));
  const TCase cases[] = {
      {{}, "", true, 0},
      // A number being typed, before any operator.
      {{bdHex, eb8Bits}, "F F", true, 0xFF},
      {{bdDec, eb64Bits}, "'- 5", true, uint64_t(-5)},
      {{bdDec, eb64Bits}, "'-", true, 0},
      // Truncate keeps the stored value and shows its low bits.
      {{bdHex, eb16Bits, psNone, true, true, pscTruncate}, "1 2 3 4 = #8", true, 0x34},
      {{bdHex, eb16Bits, psNone, true, true, pscTruncate}, "1 2 3 4 #8", true, 0x34},
      {{bdHex, eb8Bits, psNone, true, true, pscExtend}, "F F #16", true, 0x807F},
      // Grouped displays and the widest octal word.
      {{bdBin, eb16Bits, psByte}, "1 0 1 +", true, 5},
      {{bdHex, eb64Bits, psByte}, "V=-1", true, ~uint64_t{0}},
      {{bdOct, eb64Bits}, "V=-1", true, ~uint64_t{0}},
      {{bdOct, eb8Bits}, "V=-1", true, 0xFF},
      // A pending operator across a base change shows zero, whatever waits on the stack.
      {{}, "5 + @Oct", true, 0},
      {{}, "1 / 0 =", false, 0},
      // All 128 bits of a typed number, in every base that types them.
      {{bdHex, eb128Bits}, hex128.c_str(), true, wide},
      {{bdBin, eb128Bits}, bin65.c_str(), true, TKelUInt128(1) << 64 | 1},
      {{bdOct, eb128Bits}, oct128.c_str(), true, ~TKelUInt128(0)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Keys);
    auto e = MakeEngine(c.Setup);
    Feed(*e, c.Keys);
    TKelUInt128 word = 12345;
    EXPECT_EQ(e->GetDisplayWord(word), c.Readable);
    if (c.Readable) {
      EXPECT_TRUE(word == c.Word) << uint64_t(word >> 64) << " " << uint64_t(word);
    }
  }
}

// Below 64 bits the result is never negative: flipping bit 7 of 0 at 8 bits gives 128, not -128.
// At 64 bits the top bit is the sign of int64_t, so bit 63 gives INT64_MIN.
TEST(BitsTextTest, FlippingABitGivesTheValueATypedWordReadsAs) {
  EXPECT_EQ(FlipWordBit(0, 0, eb8Bits), 1);
  EXPECT_EQ(FlipWordBit(0, 7, eb8Bits), 128);
  EXPECT_EQ(FlipWordBit(0xFF, 7, eb8Bits), 0x7F);
  EXPECT_EQ(FlipWordBit(0, 15, eb16Bits), 0x8000);
  EXPECT_EQ(FlipWordBit(0, 31, eb32Bits), int64_t{0x80000000});
  EXPECT_EQ(FlipWordBit(0, 63, eb64Bits), INT64_MIN);
  EXPECT_EQ(FlipWordBit(~uint64_t{0}, 0, eb64Bits), -2);
  // Bits above the word are not kept; a bit outside the word changes nothing.
  EXPECT_EQ(FlipWordBit(0x1234, 0, eb8Bits), 0x35);
  // An 8-bit word has bits 0 to 7, so 8 is the first index past it.
  EXPECT_EQ(FlipWordBit(0x12, 8, eb8Bits), 0x12);
  EXPECT_EQ(FlipWordBit(0x12, -1, eb8Bits), 0x12);
}

// Typed into an engine, the keys give the value, as the engine reads a typed number.
TEST(BitsTextTest, TheTypedKeysOfAValueEnterIt) {
  struct TCase {
    int64_t Value;
    TKelBaseDisplay Base;
    TKelBitSize Size;
    const char* Keys;
    bool Unsigned = false;
  };
  const TCase cases[] = {
      {0, bdHex, eb8Bits, "0"},
      {1, bdHex, eb16Bits, "1"},
      {0x80, bdHex, eb8Bits, "80"},
      {0xFFFF, bdOct, eb16Bits, "177777"},
      {5, bdBin, eb8Bits, "101"},
      {0x80000000, bdBin, eb32Bits, "10000000000000000000000000000000"},
      {INT64_MIN, bdHex, eb64Bits, "8000000000000000"},
      {-1, bdOct, eb64Bits, "1777777777777777777777"},
      {42, bdDec, eb64Bits, "42"},
      {-6, bdDec, eb64Bits, "6-\b6"},
      {-68, bdDec, eb64Bits, "6-8"},
      {INT64_MIN, bdDec, eb64Bits, "922337203685477580-8"},
      {-1, bdDec, eb64Bits, "18446744073709551615", true},
      {INT64_MIN, bdDec, eb64Bits, "9223372036854775808", true},
      {0x80, bdHex, eb8Bits, "80", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Value));
    EXPECT_EQ(BitsTypedKeys(c.Value, c.Base, c.Size, c.Unsigned), c.Keys);
    TEngineSetup setup{c.Base, c.Size};
    setup.Unsigned = c.Unsigned;
    auto e = MakeEngine(setup);
    Feed(*e, "5 +");
    e->ClearDisplay();
    for (char k : BitsTypedKeys(c.Value, c.Base, c.Size, c.Unsigned)) {
      if (k == kBitsBackspace)
        e->InputBackspace();
      else
        e->InputDigit(char16_t(k));
    }
    EXPECT_EQ(e->GetDisplayValue(), c.Value);
    // Typed as a number is: shown without leading zeros, and what follows is an operator.
    const std::string shown = e->GetDisplayStr();
    EXPECT_TRUE(shown == "0" || shown[shown[0] == '-' ? 1 : 0] != '0') << shown;
    e->DoAdd();
    EXPECT_EQ(e->GetLastHistoryEntry(), "+");
  }
}

TEST(BitsTextTest, TheNumberAFlipReplacesLeavesTheExpression) {
  struct TCase {
    const char* Eqn;
    size_t Number;  // the recorder's NumberAtEnd
    TKelBaseDisplay Base;
    bool Negative;
    const char* Left;
  };
  const TCase cases[] = {
      {"bits64  Hex 1F", 2, bdHex, false, "bits64  Hex "},
      {"bits64  Hex FF AND 1f", 2, bdHex, false, "bits64  Hex FF AND "},
      {"bits8  Bin 0001", 4, bdBin, false, "bits8  Bin "},
      {"bits8  Oct 5*17", 2, bdOct, false, "bits8  Oct 5*"},
      {"bits64  Dec 5+12", 2, bdDec, false, "bits64  Dec 5+"},
      // Typed digits and the value entered after them are one number.
      {"bits64  Hex 12FF", 4, bdHex, false, "bits64  Hex "},
      // A negative number takes its sign along; a minus that was an operator stays.
      {"bits64  Dec 5+-12", 2, bdDec, true, "bits64  Dec 5+"},
      {"bits64  Dec 5+-12", 3, bdDec, true, "bits64  Dec 5+"},
      {"bits64  Dec 5-12", 2, bdDec, false, "bits64  Dec 5-"},
      // Nothing to take after an operator, a word or a result.
      {"bits64  Hex 5 AND ", 0, bdHex, false, "bits64  Hex 5 AND "},
      {"bits64  Hex 5 SHL 3 ", 0, bdHex, false, "bits64  Hex 5 SHL 3 "},
      {"bits64  Dec 3-5=", 0, bdDec, true, "bits64  Dec 3-5="},
      {"", 0, bdHex, false, ""},
      // An edited text's end is no recorded number, whatever its letters: the word stays
      // whole and the value follows it after a blank.
      {"bits64  Hex 5 and", 0, bdHex, false, "bits64  Hex 5 and "},
      {"bits64  Hex 5 dec", 0, bdHex, false, "bits64  Hex 5 dec "},
      {"bits64  Bin 1F", 0, bdBin, false, "bits64  Bin 1F "},
      {"bits64  Hex 5+12", 0, bdHex, false, "bits64  Hex 5+12 "},
      // Digits typed after such a word are the number, and only they go.
      {"bits64  Hex 5 and1", 1, bdHex, false, "bits64  Hex 5 and "},
      {"bits64  Hex 5 andFE", 2, bdHex, false, "bits64  Hex 5 and "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Eqn);
    EXPECT_EQ(BitsEqnWithoutNumber(c.Eqn, c.Number, c.Base, c.Negative), c.Left);
  }
}

TEST(BitsTextTest, TheWeightOfABit) {
  EXPECT_EQ(BitWeightText(0), "bit 0 = 0x1 = 1");
  EXPECT_EQ(BitWeightText(12), "bit 12 = 0x1000 = 4096");
  EXPECT_EQ(BitWeightText(63), "bit 63 = 0x8000000000000000 = 9223372036854775808");
  EXPECT_EQ(BitWeightText(64), "bit 64 = 0x10000000000000000 = 18446744073709551616");
  EXPECT_EQ(BitWeightText(127),
            "bit 127 = 0x80000000000000000000000000000000 = "
            "170141183460469231731687303715884105728");
  EXPECT_EQ(BitWeightText(128), "");
}

TEST(BitsTextTest, WordBits) {
  EXPECT_EQ(WordBits(eb8Bits), 8);
  EXPECT_EQ(WordBits(eb64Bits), 64);
  // The bits above the word are cleared, not filled with the sign. The 64-bit case matters by
  // itself, because shifting a 64-bit integer by 64 to build a mask is undefined in C++.
  EXPECT_EQ(WordPattern(-1, eb8Bits), 0xFFu);
  EXPECT_EQ(WordPattern(-1, eb32Bits), 0xFFFFFFFFu);
  EXPECT_EQ(WordPattern(-1, eb64Bits), ~uint64_t{0});
}

}  // namespace
