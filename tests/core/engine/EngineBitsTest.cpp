// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bit operations in the engine (what they take, show, push and write) and the carry and
// overflow flags each step leaves; the word arithmetic itself is WordBitsTest's.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/engine/EngineDriver.h"

using namespace kel_test;

namespace {

TEngineSetup Modes(TKelBaseDisplay Base, TKelBitSize Size, bool Prefix = false) {
  TEngineSetup s;
  s.Base = Base;
  s.Size = Size;
  s.PrefixFunctions = Prefix;
  return s;
}

struct TBitCase {
  TEngineSetup Setup;
  const char* Keys;
  const char* Display;
};
void PrintTo(const TBitCase& c, std::ostream* os) {
  *os << c.Keys;
}

class BitOperations : public ::testing::TestWithParam<TBitCase> {};

TEST_P(BitOperations, ActOnTheNumberShown) {
  const TBitCase& c = GetParam();
  EXPECT_EQ(RunKeys(c.Setup, c.Keys).Display, c.Display);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, BitOperations,
    ::testing::Values(
        TBitCase{Modes(bdHex, eb8Bits), "F0 POPCNT", "04"},
        TBitCase{Modes(bdHex, eb16Bits), "1234 BSWAP", "3412"},
        TBitCase{Modes(bdHex, eb8Bits), "F0 BSWAP", "F0"},  // one byte: nothing to swap
        TBitCase{Modes(bdHex, eb16Bits), "1234 BITREV", "2C48"},
        TBitCase{Modes(bdHex, eb32Bits), "80000000 BITREV BITREV", "80000000"},
        TBitCase{Modes(bdHex, eb64Bits), "0123456789ABCDEF BSWAP BSWAP", "0123456789ABCDEF"},
        // With nothing typed the number shown is 0: its zero bits are the word.
        TBitCase{Modes(bdHex, eb8Bits), "CLZ", "08"},
        TBitCase{Modes(bdHex, eb32Bits), "CTZ", "00000020"},
        TBitCase{Modes(bdHex, eb64Bits), "POPCNT", "0000000000000000"},
        TBitCase{Modes(bdHex, eb16Bits), "BITREV", "0000"},
        // NOT keeps its own way: of nothing it shows 0, not all ones.
        TBitCase{Modes(bdHex, eb8Bits), "NOT", "00"},
        // -1 and the most negative word, in Dec at 64 bits and at 8 bits.
        TBitCase{Modes(bdDec, eb64Bits), "-1 POPCNT", "64"},
        TBitCase{Modes(bdDec, eb64Bits), "-1 CLZ", "0"},
        TBitCase{Modes(bdHex, eb8Bits), "80 CLZ", "00"},
        TBitCase{Modes(bdHex, eb8Bits), "80 CTZ", "07"},
        TBitCase{Modes(bdHex, eb64Bits), "8000000000000000 CTZ", "000000000000003F"},
        TBitCase{Modes(bdHex, eb8Bits), "80 BITREV", "01"},
        // Right after an operator they act on the number before it, and their result is
        // the operator's second number, as NOT's is.
        TBitCase{Modes(bdHex, eb8Bits), "2 + F0 POPCNT =", "06"},
        TBitCase{Modes(bdHex, eb8Bits), "5 + POPCNT =", "07"},
        TBitCase{Modes(bdHex, eb8Bits, true), "F0 POPCNT", "04"},  // never a prefix function
        // In the error state the number shown is no number: zero.
        TBitCase{Modes(bdHex, eb8Bits), "1 / 0 = CTZ", "08"},
        // Their result ends typing: the next digit starts a new number.
        TBitCase{Modes(bdHex, eb8Bits), "F0 POPCNT 1", "1"}));

TEST(BitOperations, WriteTheValueLineAndTheirWord) {
  const TEngineRun run = RunKeys(Modes(bdHex, eb16Bits), "1234 BSWAP 0F0F CLZ CTZ POPCNT BITREV");
  EXPECT_EQ(run.History,
            (std::vector<std::string>{"1234", "BSWAP", "0F0F", "CLZ", "CTZ", "POPCNT", "BITREV"}));
}

std::string FlagsText(TKelWordFlags f) {
  return std::string(f.Carry ? "C" : "-") + (f.Overflow ? "V" : "-");
}

struct TFlagCase {
  TEngineSetup Setup;
  const char* Keys;
  const char* Flags;  // C for carry, V for overflow, - for clear
};
void PrintTo(const TFlagCase& c, std::ostream* os) {
  *os << c.Keys;
}

class Flags : public ::testing::TestWithParam<TFlagCase> {};

TEST_P(Flags, SayWhatWrappedInTheLastOperation) {
  const TFlagCase& c = GetParam();
  auto e = MakeEngine(c.Setup);
  Feed(*e, c.Keys);
  EXPECT_EQ(FlagsText(e->GetFlags()), c.Flags) << e->GetDisplayStr();
}

INSTANTIATE_TEST_SUITE_P(
    Engine, Flags,
    ::testing::Values(
        // The word's edges at 8 bits.
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 =", "-V"},
        TFlagCase{Modes(bdHex, eb8Bits), "FF + 1 =", "C-"},
        TFlagCase{Modes(bdHex, eb8Bits), "0 - 1 =", "C-"},
        TFlagCase{Modes(bdHex, eb8Bits), "80 - 1 =", "-V"},
        TFlagCase{Modes(bdHex, eb8Bits), "80 * FF =", "CV"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 0 =", "--"},
        TFlagCase{Modes(bdHex, eb64Bits), "8000000000000000 * FFFFFFFFFFFFFFFF =", "CV"},
        TFlagCase{Modes(bdHex, eb32Bits), "FFFFFFFF + 1 =", "C-"},
        TFlagCase{Modes(bdDec, eb64Bits), "9223372036854775807 + 1 =", "-V"},
        // SHL: a one bit shifted out is a carry; the word size shifts out every bit.
        TFlagCase{Modes(bdHex, eb8Bits), "40 SHL1", "-V"},
        TFlagCase{Modes(bdHex, eb8Bits), "80 SHL1", "CV"},
        TFlagCase{Modes(bdHex, eb8Bits), "01 SHL8", "CV"},
        TFlagCase{Modes(bdHex, eb8Bits), "00 SHL8", "--"},
        TFlagCase{Modes(bdHex, eb64Bits), "1 SHL63", "-V"},
        TFlagCase{Modes(bdHex, eb64Bits), "1 SHL64", "CV"},
        TFlagCase{Modes(bdHex, eb8Bits), "80 SHR1", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "80 ROL1", "--"},
        // Division never wraps into a flag: its one overflow is the error, which clears.
        TFlagCase{Modes(bdHex, eb32Bits), "80000000 / FFFFFFFF =", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = / 0 =", "--"},
        // An operator reduces what is pending: its flags are those of that reduction.
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 +", "-V"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 + 1 =", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 2 * 1 =", "-V"},  // any reduction of one step
        TFlagCase{Modes(bdHex, eb8Bits), "( 7F + 1 )", "-V"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 M+", "-V"},  // evaluated as "=" would
        // Cleared by AC, C, a new number and an operation that did not wrap.
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = AllClr", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = Clr", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = 5", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = V=3", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = NOT", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = POPCNT", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = =", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = MR", "--"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = #16", "--"},
        // Showing the same word another way keeps them; Dec is another word (64 bits).
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = %1", "-V"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = @Bin", "-V"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = MC", "-V"},
        TFlagCase{Modes(bdHex, eb8Bits), "7F + 1 = @Dec", "--"},
        // A digit the base refuses changes nothing.
        TFlagCase{Modes(bdBin, eb8Bits), "1111111 + 1 = '2", "-V"}));

}  // namespace
