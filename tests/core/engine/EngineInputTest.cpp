// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing digits, whole values, the display string and the error state.
#include <gtest/gtest.h>

#include <ostream>

#include "core/engine/EngineDriver.h"
#include "core/text/KelKitDigits.h"

using namespace kel_test;

namespace {

const TEngineSetup kHex64{};
const TEngineSetup kHex64Byte{bdHex, eb64Bits, psByte};
const TEngineSetup kHex8{bdHex, eb8Bits};
const TEngineSetup kHex16Byte{bdHex, eb16Bits, psByte};
const TEngineSetup kDec{bdDec};
const TEngineSetup kOct8{bdOct, eb8Bits};
const TEngineSetup kBin8{bdBin, eb8Bits};
const TEngineSetup kBin32Word{bdBin, eb32Bits, psWord};

struct TDisplayCase {
  TEngineSetup Setup;
  const char* Keys;
  const char* Display;
};
// Test names show the keys rather than the bytes of the case.
void PrintTo(const TDisplayCase& c, std::ostream* os) {
  *os << c.Keys;
}

class DisplayAfterKeys : public ::testing::TestWithParam<TDisplayCase> {};

TEST_P(DisplayAfterKeys, ShowsExpectedText) {
  const TDisplayCase& c = GetParam();
  EXPECT_EQ(RunKeys(c.Setup, c.Keys).Display, c.Display) << c.Keys;
}

INSTANTIATE_TEST_SUITE_P(
    Input, DisplayAfterKeys,
    ::testing::Values(
        // Typed digits are grouped as they come; after an operator the word form shows.
        TDisplayCase{kHex64Byte, "1", "1"}, TDisplayCase{kHex64Byte, "1F", "1F"},
        TDisplayCase{kHex64Byte, "1F3", "1 F3"},
        TDisplayCase{kHex64Byte, "1F3 +", "00 00 00 00 00 00 01 F3"},
        // The digit limit of the word, and 20 characters in Dec with the sign.
        TDisplayCase{kHex8, "1F3", "1F"},
        TDisplayCase{kDec, "123456789012345678901", "1234567890123456789"},  // then past 64 bits
        TDisplayCase{kDec, "- 12345678901234567890", "-1234567890123456789"},
        // Letters are taken in upper case; digits of another base change nothing.
        TDisplayCase{kHex64, "a", "A"}, TDisplayCase{kOct8, "8", "000"},
        TDisplayCase{kBin8, "2", "00000000"}, TDisplayCase{kBin8, "1 2", "1"},
        // Leading zeros.
        TDisplayCase{kHex64, "0 0 0", "0"}, TDisplayCase{kHex64, "0 5", "5"},
        // Signs in Dec.
        TDisplayCase{kDec, "- -", "0"}, TDisplayCase{kDec, "+ -", "0"},
        TDisplayCase{kDec, "- +", "-"}, TDisplayCase{kDec, "- 0 0", "-00"},
        TDisplayCase{kDec, "- 0 5", "-05"},
        // Two plus signs would otherwise read as zero whatever follows.
        TDisplayCase{kDec, "+ + 5 =", "5"},
        // Whole values and the fixed-width word forms.
        TDisplayCase{kHex16Byte, "V=-1", "FF FF"}, TDisplayCase{kOct8, "V=255", "377"},
        TDisplayCase{kBin32Word, "V=5", "0000000000000000 0000000000000101"},
        TDisplayCase{kHex8, "V=-1 + V=300 =", "2B"},
        // Backspace over the last character leaves the zero text.
        TDisplayCase{kHex64, "5 Back", "0000000000000000"}, TDisplayCase{kHex64, "12 Back", "1"},
        // Clearing the display keeps what is pending.
        TDisplayCase{kDec, "2 + 3 Clr 4 =", "6"}, TDisplayCase{kDec, "2 + 3 AllClr 4 =", "4"},
        TDisplayCase{kHex64Byte, "8 / 0 =", "Error!"}));

// What the number being typed stands for: its digits' word. A digit that would take the number
// past the word's range is not taken (the third octal digit of 8 bits, the top digit of 64);
// a text kept over a smaller word reads as its low bits.
TEST(EngineInput, TypedDigitsReadAsTheirWord) {
  struct TCase {
    TEngineSetup Setup;
    const char* Keys;
    int64_t Value;
    const char* Hex;
  };
  TEngineSetup hex16Truncate{bdHex, eb16Bits};
  hex16Truncate.SizeChange = pscTruncate;
  TEngineSetup decUnsigned{bdDec};
  decUnsigned.Unsigned = true;
  const TCase cases[] = {
      {kOct8, "377", 255, "FF"},
      {kOct8, "777", 63, "3F"},
      {TEngineSetup{bdOct}, "1777777777777777777777", -1, "FFFFFFFFFFFFFFFF"},
      {TEngineSetup{bdOct}, "3777777777777777777777", INT64_MAX / 2, "3FFFFFFFFFFFFFFF"},
      {kBin8, "10000001", 129, "81"},
      {hex16Truncate, "1234 #8", 0x34, "34"},
      {TEngineSetup{bdHex, eb32Bits}, "FEDCBA98", 0xFEDCBA98, "FEDCBA98"},
      {kDec, "- 5", -5, "FFFFFFFFFFFFFFFB"},
      {kDec, "9223372036854775808", 922337203685477580, "0CCCCCCCCCCCCCCC"},
      {kDec, "- 9223372036854775808", INT64_MIN, "8000000000000000"},
      {decUnsigned, "18446744073709551615", -1, "FFFFFFFFFFFFFFFF"},
  };
  for (const TCase& c : cases) {
    auto e = MakeEngine(c.Setup);
    Feed(*e, c.Keys);
    EXPECT_EQ(e->GetDisplayValueHex(), c.Hex) << c.Keys;
    EXPECT_EQ(e->GetDisplayValue(), c.Value) << c.Keys;
  }
}

TEST(EngineInput, CreationState) {
  auto e = std::make_shared<TKelVextalEngine>();
  EXPECT_EQ(e->GetDisplayStr(), "00000000");
  EXPECT_EQ(e->GetBaseDisplayStr(), "Hex");
  EXPECT_EQ(e->GetBitSizeStr(), "64 bits");
  EXPECT_EQ(e->GetSpacingStr(), "No Spacing");
  EXPECT_EQ(e->GetSizeChangeStr(), "Clear");
  EXPECT_TRUE(e->GetPrecedence());
  EXPECT_TRUE(e->GetPrefixFunctions());
  EXPECT_FALSE(e->GetMemoryHistory());
  EXPECT_EQ(e->GetMaxDisplayLength(), 26);
  EXPECT_EQ(e->GetHistoryLength(), 0);
  EXPECT_EQ(e->GetHistoryPosition(), -1);
  EXPECT_EQ(e->GetMemoryValue(), 0);
  e->AllClear();
  EXPECT_EQ(e->GetDisplayStr(), "0000000000000000");
}

TEST(EngineInput, DisplayValueAndItsThreeForms) {
  auto e = MakeEngine(kHex8);
  EXPECT_EQ(e->GetDisplayValue(), 0);
  EXPECT_EQ(e->GetDisplayValueHex(), "");
  Feed(*e, "FF");
  EXPECT_EQ(e->GetDisplayValue(), 255);

  // While typing: the word forms, grouped by each function's own base.
  e = MakeEngine(kHex64Byte);
  Feed(*e, "1F");
  EXPECT_EQ(e->GetDisplayValueHex(), "00 00 00 00 00 00 00 1F");
  EXPECT_EQ(e->GetDisplayValueOct(), "0 000 000 000 000 000 000 037");
  EXPECT_EQ(e->GetDisplayValueBin(),
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 00011111");
  // Not typing: the top operand's whole pattern without leading zeros.
  Feed(*e, "+");
  EXPECT_EQ(e->GetDisplayValueHex(), "1F");
  EXPECT_EQ(e->GetDisplayValueOct(), "037");
  EXPECT_EQ(e->GetDisplayValueBin(), "00011111");
  EXPECT_EQ(e->GetDisplayValue(), 31);
}

TEST(EngineInput, DecimalTextIsCutToTheMaximumLengthButTypedDigitsAreNot) {
  auto e = MakeEngine(kDec);
  e->SetMaxDisplayLength(3);
  EXPECT_EQ(Feed(*e, "12345"), "12345");
  EXPECT_EQ(Feed(*e, "="), "123");
}

TEST(EngineInput, InputStringPushesWithoutShowingOrWriting) {
  auto e = MakeEngine(kHex64);
  e->InputString("FF");
  EXPECT_EQ(e->GetDisplayStr(), "0000000000000000");
  EXPECT_EQ(e->GetHistoryLength(), 0);
  EXPECT_EQ(Feed(*e, "+ 1 ="), "0000000000000100");

  // A grouped text reads as its digits, not as the last few characters with a blank among them.
  e = MakeEngine(kHex16Byte);
  e->InputString("FF FF");
  EXPECT_EQ(Feed(*e, "Res"), "FF FF");
  EXPECT_EQ(e->GetDisplayValue(), 0xFFFF);

  // A "$" in front is skipped by the octal and binary conversions alike, so the text reads.
  e = MakeEngine(kHex8);
  e->InputString("$F");
  EXPECT_EQ(e->GetLastError(), "");
  EXPECT_EQ(Feed(*e, "Res"), "0F");

  // A character the base rejects goes through the error procedure and stays there.
  e = MakeEngine(TEngineSetup{bdBin});
  EXPECT_NO_THROW(e->InputString("102"));
  EXPECT_EQ(e->GetDisplayStr(), "Error!");
  EXPECT_EQ(e->GetLastError(), "Invalid character found during Base Conversion");
}

TEST(EngineInput, InputValueShowsPushesAndWritesItsDisplay) {
  TEngineRun r = RunKeys(kDec, "V=-5");
  EXPECT_EQ(r.Display, "-5");
  EXPECT_EQ(r.History, std::vector<std::string>{"-5"});
  r = RunKeys(TEngineSetup{bdHex, eb16Bits}, "V=-5 + 6 =");
  EXPECT_EQ(r.Display, "0001");
  EXPECT_EQ(r.History.front(), "FFFB");
}

// The expression line shows its result as the display will once the value is entered, in
// every base, word size, grouping and reading; and the value brings its flags along.
TEST(EngineInput, DisplayStrOfIsWhatInputValueShows) {
  TEngineSetup dec16{bdDec, eb16Bits};
  dec16.DecKeepsSize = true;
  const TEngineSetup setups[] = {
      kHex64,
      kHex64Byte,
      kHex8,
      kHex16Byte,
      kDec,
      kOct8,
      kBin8,
      kBin32Word,
      dec16,
      TEngineSetup{bdHex, eb128Bits, psDWord},
      TEngineSetup{bdDec, eb128Bits},
  };
  const TKelWord values[] = {0,
                             1,
                             -1,
                             300,
                             INT64_MIN,
                             INT64_MAX,
                             TKelWord(0x7FFF),
                             TKelWord::FromInt128(TKelInt128(1) << 100)};
  for (TEngineSetup setup : setups) {
    for (bool unsignedReading : {false, true}) {
      setup.Unsigned = unsignedReading;
      auto e = MakeEngine(setup);
      for (TKelWord v : values) {
        const std::string before = e->GetDisplayStr();
        const std::string shown = e->GetDisplayStrOf(v);
        EXPECT_EQ(e->GetDisplayStr(), before);  // asking changes nothing
        e->InputValue(v);
        EXPECT_EQ(shown, e->GetDisplayStr())
            << "base " << setup.Base << " size " << setup.Size << " unsigned " << unsignedReading
            << " value " << SignedDecText(v);
      }
    }
  }
  auto e = MakeEngine(kHex8);
  e->InputValue(0x80, TKelWordFlags{true, false});
  EXPECT_EQ(e->GetFlags(), (TKelWordFlags{true, false}));
  e->InputValue(1);
  EXPECT_EQ(e->GetFlags(), TKelWordFlags{});
}

TEST(EngineInput, ErrorStaysUntilAllClear) {
  auto e = MakeEngine(kHex64Byte);
  Feed(*e, "8 / 0 =");
  EXPECT_EQ(e->GetDisplayStr(), "Error!");
  EXPECT_EQ(e->GetLastError(), "Division by Zero");
  Feed(*e, "5 + 1 =");
  EXPECT_EQ(e->GetDisplayStr(), "00 00 00 00 00 00 00 06");
  EXPECT_EQ(e->GetLastError(), "Division by Zero");
  e->AllClear();
  EXPECT_EQ(e->GetLastError(), "");
}

}  // namespace
