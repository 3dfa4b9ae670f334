// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "core/readings/KelFloatFormats.h"
#include "core/readings/KelFloatText.h"

namespace {

// Checks the reading of number texts into the bits of each floating format and the writing of
// those bits back to text. Tables of cases drive most tests: Q builds 128-bit patterns, Read
// converts a text and reports a refusal, and Hex turns both sides of a comparison into digits that
// a failure can show. Values with a fixed text are checked both ways, other accepted forms only
// from text to bits. Refused texts are checked for their message and position. The locale test
// changes process-wide state and puts it back at the end.
constexpr TKelUInt128 Q(uint64_t High, uint64_t Low) {
  // High is widened before the shift, because shifting a 64-bit value by 64 is undefined in C++.
  return (TKelUInt128(High) << 64) | Low;
}

// Takes the lowest four bits at a time and puts each digit in front, so 0x3C00 gives "3C00"
// without leading zeros. The test after the body lets zero still give one digit, "0".
std::string Hex(TKelUInt128 V) {
  std::string s;
  do {
    s.insert(s.begin(), "0123456789ABCDEF"[unsigned(V & 15)]);
    V >>= 4;
  } while (V);
  return s;
}

// Uses EXPECT rather than ASSERT because a fatal assertion can only stand in a function that
// returns void. After a refusal the caller therefore still gets r.Bits and goes on to its own
// comparison.
TKelUInt128 Read(std::string_view Text, TKelFloatFormat Format) {
  const TKelFloatReading r = FloatTextToBits(Text, Format);
  EXPECT_TRUE(r.Ok()) << Text << ": " << r.Error;
  return r.Bits;
}

TEST(FloatTextTest, TheTableDescribesEachFormat) {
  EXPECT_EQ(FloatFormatsAt(eb8Bits).size(), 0u);
  // The size is asserted before the rows are indexed, so a shorter table ends the test instead of
  // being read past its end.
  ASSERT_EQ(FloatFormatsAt(eb16Bits).size(), 2u);
  EXPECT_EQ(FloatFormatsAt(eb16Bits)[0].Format, ffHalf);
  EXPECT_EQ(FloatFormatsAt(eb16Bits)[1].Format, ffBFloat16);
  ASSERT_EQ(FloatFormatsAt(eb32Bits).size(), 1u);
  EXPECT_EQ(FloatFormatsAt(eb32Bits)[0].Caption, "Float");
  EXPECT_EQ(FloatFormatsAt(eb64Bits)[0].TrailWord, "F64");
  EXPECT_EQ(FloatFormatsAt(eb128Bits)[0].Function, "f128");
  EXPECT_EQ(FloatFormatOfFunction("bf16"), ffBFloat16);
  EXPECT_EQ(FloatFormatOfFunction("f32"), ffSingle);
  // Function names are matched with their case: "f32" is known, "F32" gives no format.
  EXPECT_EQ(FloatFormatOfFunction("F32"), std::nullopt);
  // The bias is 2^(exponent bits - 1) - 1: 15 exponent bits give 16383, and the 8 of ffBFloat16
  // give 127.
  EXPECT_EQ(FloatFormat(ffQuad).Bias(), 16383);
  EXPECT_EQ(FloatFormat(ffBFloat16).Bias(), 127);
  // The quiet bit is the top bit of the fraction. ffHalf has 10 fraction bits, so it is 1 << 9 =
  // 0x200.
  EXPECT_EQ(FloatFormat(ffHalf).QuietBit(), 0x200u);
}

// Text must be exactly what the writer produces, since it is compared as output as well as read as
// input. Other spellings of the same value belong in TReadCase.
struct TDefinitionCase {
  TKelFloatFormat Format;
  TKelUInt128 Bits;
  const char* Text;
};

// 1, -2, the smallest subnormal, the largest finite number, the infinities, a quiet and a
// signalling NaN and -0 of each format, as their definitions give the bits, both ways.
TEST(FloatTextTest, EachFormatsDefiningValuesBothWays) {
  // The expected text has just enough digits to read back to the same bits. For ffHalf, 0x3555 is
  // 0.33325195: "0.333" would be nearer to its neighbour 0x3554 (0.33300781), so a fourth digit is
  // needed.
  const TDefinitionCase cases[] = {
      {ffHalf, 0x3C00, "1"},
      {ffHalf, 0xC000, "-2"},
      {ffHalf, 0x0001, "6e-08"},  // 2^-24
      {ffHalf, 0x7BFF, "65504"},
      {ffHalf, 0x7C00, "inf"},
      {ffHalf, 0xFC00, "-inf"},
      {ffHalf, 0x7E00, "nan"},
      {ffHalf, 0x7C01, "snan(0x1)"},
      {ffHalf, 0x8000, "-0"},
      {ffHalf, 0x3555, "0.3333"},
      {ffBFloat16, 0x3F80, "1"},
      {ffBFloat16, 0xC000, "-2"},
      {ffBFloat16, 0x0001, "9e-41"},  // 2^-133 = 9.18e-41: nearer than 1e-40
      {ffBFloat16, 0x7F7F, "3.39e+38"},
      {ffBFloat16, 0x7F80, "inf"},
      {ffBFloat16, 0xFF80, "-inf"},
      {ffBFloat16, 0x7FC0, "nan"},
      {ffBFloat16, 0x7F81, "snan(0x1)"},
      {ffBFloat16, 0x8000, "-0"},
      {ffBFloat16, 0x47C3, "99840"},  // the exact whole number, as short as "1e+05"
      {ffSingle, 0x3F800000, "1"},
      {ffSingle, 0xC0000000, "-2"},
      {ffSingle, 0x00000001, "1e-45"},
      {ffSingle, 0x7F7FFFFF, "3.4028235e+38"},
      {ffSingle, 0x7F800000, "inf"},
      {ffSingle, 0xFF800000, "-inf"},
      {ffSingle, 0x7FC00000, "nan"},
      {ffSingle, 0x7F800001, "snan(0x1)"},
      {ffSingle, 0x80000000, "-0"},
      {ffDouble, 0x3FF0000000000000, "1"},
      {ffDouble, 0xC000000000000000, "-2"},
      {ffDouble, 0x0000000000000001, "5e-324"},
      {ffDouble, 0x7FEFFFFFFFFFFFFF, "1.7976931348623157e+308"},
      {ffDouble, 0x7FF0000000000000, "inf"},
      {ffDouble, 0xFFF0000000000000, "-inf"},
      {ffDouble, 0x7FF8000000000000, "nan"},
      {ffDouble, 0x7FF0000000000001, "snan(0x1)"},
      {ffDouble, 0x8000000000000000, "-0"},
      {ffQuad, Q(0x3FFF000000000000, 0), "1"},
      {ffQuad, Q(0xC000000000000000, 0), "-2"},
      {ffQuad, Q(0, 1), "6e-4966"},  // 2^-16494
      {ffQuad, Q(0x7FFEFFFFFFFFFFFF, ~0ull), "1.189731495357231765085759326628007e+4932"},
      {ffQuad, Q(0x7FFF000000000000, 0), "inf"},
      {ffQuad, Q(0xFFFF000000000000, 0), "-inf"},
      {ffQuad, Q(0x7FFF800000000000, 0), "nan"},
      {ffQuad, Q(0x7FFF000000000000, 1), "snan(0x1)"},
      {ffQuad, Q(0x8000000000000000, 0), "-0"},
      {ffQuad, Q(0x3FFB999999999999, 0x999999999999999A), "0.1"},
  };
  for (const TDefinitionCase& c : cases) {
    SCOPED_TRACE(std::string(FloatFormat(c.Format).Caption) + " " + c.Text);
    EXPECT_EQ(FloatBitsToText(c.Bits, c.Format), c.Text);
    // Both sides go through Hex, so a mismatch shows as bit patterns. Comparing bits also tells -0
    // from 0 and one NaN from another, which comparing floating values would not.
    EXPECT_EQ(Hex(Read(c.Text, c.Format)), Hex(c.Bits));
  }
}

// One direction only, because many texts share the same bits: "1.5", "+1.5" and "1.5E0" all give
// 0x3FC00000. Text comes before Bits here, the reverse of TDefinitionCase.
struct TReadCase {
  TKelFloatFormat Format;
  const char* Text;
  TKelUInt128 Bits;
};

TEST(FloatTextTest, TextsReadAsCorrectlyRoundedBits) {
  // In ffHalf the neighbours of 1 lie 2^-10 apart, so 1.00048828125 = 1 + 2^-11 is a tie between
  // 0x3C00 and 0x3C01 and goes to the even 0x3C00. 1.00146484375 = 1 + 3 * 2^-11 is the next tie
  // and goes up to 0x3C02. At the top, 65520 lies midway between 65504 and 65536, the first value
  // out of range, and becomes infinity.
  const TReadCase cases[] = {
      // halfway between two neighbours: to the even one, below and above it
      {ffHalf, "1.00048828125", 0x3C00},
      {ffHalf, "1.00146484375", 0x3C02},
      {ffHalf, "1.00048828125000000001", 0x3C01},  // a hair above the midpoint
      {ffHalf, "1.00048828124999999999", 0x3C00},
      {ffBFloat16, "1.00390625", 0x3F80},
      {ffBFloat16, "1.01171875", 0x3F82},
      {ffSingle, "1.000000059604644775390625", 0x3F800000},
      {ffSingle, "1.000000178813934326171875", 0x3F800002},
      {ffDouble, "1.00000000000000011102230246251565404236316680908203125", 0x3FF0000000000000},
      {ffDouble, "1.00000000000000033306690738754696212708950042724609375", 0x3FF0000000000002},
      {ffQuad,
       "1.00000000000000000000000000000000009629649721936179265279889712924636592690508241076940"
       "976199693977832794189453125",
       Q(0x3FFF000000000000, 0)},
      {ffQuad,
       "1.00000000000000000000000000000000028888949165808537795839669138773909778071524723230822"
       "928599081933498382568359375",
       Q(0x3FFF000000000000, 2)},
      // the forms of a number
      {ffSingle, "1.5", 0x3FC00000},
      {ffSingle, "-2e-3", 0xBB03126F},
      {ffSingle, "1e+10", 0x501502F9},
      {ffSingle, ".5", 0x3F000000},
      {ffSingle, "5.", 0x40A00000},
      {ffSingle, "+1.5", 0x3FC00000},
      {ffSingle, " \t1.5 \n", 0x3FC00000},
      {ffSingle, "1.5E0", 0x3FC00000},
      {ffSingle, "0x1.8p1", 0x40400000},
      {ffSingle, "0X1.8P+1", 0x40400000},
      {ffSingle, "0xff", 0x437F0000},
      {ffSingle, "0x.8", 0x3F000000},
      {ffSingle, "-0x1p-149", 0x80000001},
      {ffDouble, "-0x1p-1074", 0x8000000000000001},
      {ffDouble, "0x1.fffffffffffff8p0", 0x4000000000000000},  // a hex midpoint, to even
      {ffDouble, "0x1.fffffffffffff7ffffffp0", 0x3FFFFFFFFFFFFFFF},
      {ffHalf, "0x1.0028p0", 0x3C01},  // just above halfway
      {ffSingle, "INFINITY", 0x7F800000},
      {ffSingle, "-Inf", 0xFF800000},
      {ffSingle, "NaN", 0x7FC00000},
      {ffSingle, "-nan", 0xFFC00000},
      {ffSingle, "nan(0x1F)", 0x7FC0001F},
      {ffSingle, "nan(0x0)", 0x7FC00000},
      {ffSingle, "SNAN", 0x7F800001},
      {ffSingle, "-snan(0x3fffff)", 0xFFBFFFFF},
      {ffQuad, "nan(0x7fffffffffffffffffffffffffff)", Q(0x7FFFFFFFFFFFFFFF, ~0ull)},
      // past the range: infinity; below it: the nearest of zero and the smallest subnormal
      {ffHalf, "65519.99", 0x7BFF},
      {ffHalf, "65520", 0x7C00},
      {ffHalf, "-1e400", 0xFC00},
      {ffSingle, "1e39", 0x7F800000},
      {ffDouble, "1e309", 0x7FF0000000000000},
      {ffDouble, "1e99999999999999999999999", 0x7FF0000000000000},
      {ffDouble, "2.4703282292062328e-324", 1},
      {ffDouble, "2.4703282292062327e-324", 0},
      {ffDouble, "-1e-400", 0x8000000000000000},
      {ffDouble, "-0x1p-1080", 0x8000000000000000},
      {ffDouble, "0x1p1024", 0x7FF0000000000000},
      {ffSingle, "1e-99999999999999999999", 0},
      {ffHalf, "2.98023223876953125e-8", 0},  // half of 2^-24: to the even zero
      {ffHalf, "2.98023223876953126e-8", 1},
      {ffQuad, "1e4933", Q(0x7FFF000000000000, 0)},
      {ffQuad, "1e-4966", 0},
      {ffQuad, "0e99999999999", 0},
      {ffBFloat16, "3.3962e38", 0x7F80},
  };
  for (const TReadCase& c : cases) {
    SCOPED_TRACE(std::string(FloatFormat(c.Format).Caption) + " " + c.Text);
    EXPECT_EQ(Hex(Read(c.Text, c.Format)), Hex(c.Bits));
  }
}

TEST(FloatTextTest, LongTextsAreReadExactly) {
  // A megabyte of digits that end just past a midpoint, or hold the value above the range.
  const std::string zeros(1000000, '0');
  // The digit that breaks the tie comes after a million zeros. A reader that kept a limited number
  // of digits and forgot the rest would see a plain tie and give 0x3C00, as the next check expects
  // without that digit.
  EXPECT_EQ(Read("1.00048828125" + zeros + "1", ffHalf), 0x3C01u);
  EXPECT_EQ(Read("1.00048828125" + zeros, ffHalf), 0x3C00u);
  EXPECT_EQ(Read("1.00000000000000011102230246251565404236316680908203125" + zeros + "1", ffDouble),
            0x3FF0000000000001u);
  EXPECT_EQ(Read("1.000000059604644775390625" + zeros + "1e0", ffSingle), 0x3F800001u);
  EXPECT_EQ(Hex(Read("1.0000000000000000000000000000000000962964972193617926527988971292463659269"
                     "0508241076940976199693977832794189453125" +
                         zeros + "1",
                     ffQuad)),
            Hex(Q(0x3FFF000000000000, 1)));
  // Here the zeros carry the size of the number: 10^-1000001 falls to zero, and 10^1000000 in the
  // next check rises to infinity.
  EXPECT_EQ(Read("0." + zeros + "1", ffBFloat16), 0u);
  EXPECT_EQ(Read("1" + zeros, ffHalf), 0x7C00u);
  // Leading zeros add nothing to the value, however many there are, so this is still 1.5.
  EXPECT_EQ(Read(zeros + "1.5", ffHalf), 0x3E00u);
  EXPECT_EQ(Read("0x1" + std::string(1000000, 'f'), ffSingle), 0x7F800000u);
  // Zeros in front of an exponent must not count towards its size: this is 1e-1, the ffSingle
  // nearest to 0.1.
  EXPECT_EQ(Read("1e-" + zeros + "1", ffSingle), 0x3DCCCCCDu);
  // The exponent itself has a million and one digits and fits no integer type. It has to end as
  // infinity with the sign kept, and its negative counterpart below as zero, not wrap round to a
  // small exponent.
  EXPECT_EQ(Read("-1e1" + zeros, ffDouble), 0xFFF0000000000000u);
  EXPECT_EQ(Read("1e-1" + zeros, ffQuad), 0u);
}

struct TRefusalCase {
  const char* Text;
  // A std::string, because the message for a payload that is too large is put together with the
  // format's limit at its end.
  std::string Error;
  // A byte offset from 0 into the whole text, leading blanks included: " 1e+" gives 4, the end of
  // the text, where the exponent's digits are awaited.
  size_t At;
};

TEST(FloatTextTest, OtherTextsAreRefusedWithWhatIsWrong) {
  namespace T = KelFloatTexts;
  const TRefusalCase cases[] = {
      {"", T::kNoNumber, 0},
      {"   ", T::kNoNumber, 3},
      {"-", T::kNoDigits, 1},
      {".", T::kNoDigits, 1},
      {"-.e5", T::kNoDigits, 2},
      {"0x", T::kNoDigits, 2},
      {"0x.p1", T::kNoDigits, 3},
      {"1e", T::kNoExponentDigits, 2},
      {" 1e+", T::kNoExponentDigits, 4},
      {"0x1p", T::kNoExponentDigits, 4},
      {"abc", T::kNotANumber, 0},
      {"--1", T::kNotANumber, 1},
      {"1.5x", T::kTextAfterNumber, 3},
      {"1.5 2", T::kTextAfterNumber, 3},
      {"1.2.3", T::kTextAfterNumber, 3},
      {"1'000", T::kTextAfterNumber, 1},
      {"1.5f", T::kTextAfterNumber, 3},
      {"infinit", T::kTextAfterNumber, 3},
      {"nan(", T::kBadPayload, 4},
      {"nan(12)", T::kBadPayload, 4},
      {"nan()", T::kBadPayload, 4},
      {"nan(0x)", T::kBadPayload, 4},
      {"nan(0x1", T::kUnclosedPayload, 7},
      {"nan(0x1 )", T::kUnclosedPayload, 7},
      {"nan(0x400000)", std::string(T::kPayloadTooLarge) + "0x3fffff", 6},
      {"nan(0x100000000000000000000000000000000)", std::string(T::kPayloadTooLarge) + "0x3fffff",
       6},
      {"snan(0x0)", T::kZeroSignalling, 7},
      {"1\xC3\xA9", T::kTextAfterNumber, 1},
  };
  for (const TRefusalCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // One format serves all cases because the payload limit in the expected messages depends on
    // it: ffSingle leaves 22 bits below the quiet bit, hence 0x3fffff.
    const TKelFloatReading r = FloatTextToBits(c.Text, ffSingle);
    EXPECT_EQ(r.Error, c.Error);
    EXPECT_EQ(r.ErrorAt, c.At);
  }
}

// The length is that of the longest start that is a number by itself. An unfinished tail is given
// back: "1e+)" counts only the "1", "0x)" only the "0", "infin" only "inf". Leading blanks give 0
// here, although FloatTextToBits skips them.
TEST(FloatTextTest, TheLengthOfANumberInALongerText) {
  const std::pair<const char*, size_t> cases[] = {
      {"1.5)", 3},     {"-2e-3+1", 5}, {"1e", 1},        {"1e+)", 1},    {"0x1.8p1)", 7},
      {"0x)", 1},      {"0xg", 1},     {"nan(0x1))", 8}, {"nan(0x1", 3}, {"snan)", 4},
      {"infinity", 8}, {"infin", 3},   {"-inf)", 4},     {".)", 0},      {"x", 0},
      {"", 0},         {"+", 0},       {" 1", 0},        {"5.", 2},      {".5e1x", 4},
  };
  for (const auto& [text, length] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FloatTextLength(text), length);
    const std::string_view number = std::string_view(text).substr(0, length);
    // A length of 0 means that no number starts here, and FloatTextToBits refuses an empty text,
    // so only real lengths are read back.
    if (length) {
      EXPECT_TRUE(FloatTextToBits(number, ffDouble).Ok());
    }
  }
}

// The window's process runs in the user's locale, where the decimal point may be a comma
// and the letters' case may not be ASCII's: the texts stay the same.
TEST(FloatTextTest, TheSameTextsInAGermanOrTurkishLocale) {
  // Copied into a string because the pointer from setlocale may be overwritten by the next call to
  // it.
  const std::string old = std::setlocale(LC_ALL, nullptr);
  for (const char* locale : {"de_DE.UTF-8", "tr_TR.UTF-8"}) {
    // Debian's locales-all has them (scripts/install-deps.sh).
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << " is not installed";
    for (const TKelFloatFormatRow& f : kKelFloatFormats) {
      SCOPED_TRACE(std::string(locale) + " " + std::string(f.Caption));
      // -1.5 is exact in binary and needs one fraction bit, so the same text must come back from
      // each format in the table.
      const TKelUInt128 bits = Read("-1.5", f.Format);
      EXPECT_EQ(FloatBitsToText(bits, f.Format), "-1.5");
      EXPECT_EQ(Read("1.5e1", f.Format), Read("15", f.Format));
      EXPECT_EQ(FloatBitsToText(Read("INFINITY", f.Format), f.Format), "inf");
      EXPECT_EQ(FloatBitsToText(Read("NAN(0X1)", f.Format), f.Format), "nan(0x1)");
      EXPECT_EQ(FloatBitsToText(Read("0.001", f.Format), f.Format), "0.001");
    }
  }
  std::setlocale(LC_ALL, old.c_str());
}

}  // namespace
