// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "core/text/KelKitConvert.h"
#include "core/word/KelKitMath.h"

namespace {

// Checks the conversions between texts and integers in several bases, and the rotations, grouping
// and string helpers around them. The large table stores each call as a function, runs it in a
// loop and turns a result or a conversion error into text to compare; the other tests look at one
// rule each. The thousand separator provider and the two switches are shared by the whole process,
// so the fixture sets the separator before each test and resets all three afterwards.
constexpr int64_t kMin64 = INT64_MIN;
constexpr int64_t kMax64 = INT64_MAX;

// Restores the process-wide settings whatever a test did to them.
class ConvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed comma makes texts such as "1,234" mean the same on every machine.
    SetThousandSeparatorProvider([] { return std::string(","); });
  }
  // Runs after a failed assertion as well, so a test may change the provider and the switches
  // without putting them back itself.
  void TearDown() override {
    SetThousandSeparatorProvider({});
    BlankZeroSwitch = false;
    PlusSignSwitch = false;
  }
};

// Stands for "a conversion error is expected" in the place of a result.
struct TThrows {};
using TResult = std::variant<int64_t, std::string, TThrows>;

struct TCase {
  const char* Call;
  // Kept as a function so that the call happens inside the loop's try block. Called while the
  // table is being built, one throwing case would end the whole test.
  std::function<TResult()> Run;
  TResult Expected;
};

// Wraps a call that gives text. The result is made a std::string, so that the variant holds a text
// whatever string type the call returns.
template <typename F>
std::function<TResult()> Text(F f) {
  return [f]() -> TResult { return std::string(f()); };
}
// Wraps a call that gives a number. The cast widens the small unsigned results of the rotations to
// int64_t, so 0xC0 from RotateRight8 is compared as 192.
template <typename F>
std::function<TResult()> Num(F f) {
  return [f]() -> TResult { return static_cast<int64_t>(f()); };
}

// The quotes keep the text "31" apart from the number 31, so a call that returns the wrong kind of
// result does not pass.
std::string Show(const TResult& r) {
  if (std::holds_alternative<int64_t>(r)) return std::to_string(std::get<int64_t>(r));
  if (std::holds_alternative<std::string>(r)) return "\"" + std::get<std::string>(r) + "\"";
  return "<conversion error>";
}

TEST_F(ConvertTest, EdgeCasesTable) {
  // Some rules behind the values: 9223372036854775808 still wraps to the minimum, but of twenty
  // nines only eighteen are kept. Hex keeps the first 16 digits after any leading zeros. Base
  // changes keep the width of the input: "1F" is 8 bits, so it gives three octal digits, "037",
  // and "17" is 6 bits, so it gives two hex digits, "0F". Int32ToZeroPadText also cuts: 123 at
  // width 2 is "12".
  const TCase cases[] = {
      {"Dec 1,234", Num([] { return DecTextToInt64("1,234"); }), int64_t{1234}},
      {"Dec 12abc", Num([] { return DecTextToInt64("12abc"); }), int64_t{12}},
      {"Dec 1 000", Num([] { return DecTextToInt64("1 000"); }), int64_t{1}},
      {"Dec empty", Num([] { return DecTextToInt64(""); }), int64_t{0}},
      {"Dec --5", Num([] { return DecTextToInt64("--5"); }), int64_t{0}},
      {"Dec -0", Num([] { return DecTextToInt64("-0"); }), int64_t{0}},
      {"Dec $FF", Num([] { return DecTextToInt64("$FF"); }), int64_t{255}},
      {"Dec 0x10", Num([] { return DecTextToInt64("0x10"); }), int64_t{16}},
      {"Dec x1f", Num([] { return DecTextToInt64("x1f"); }), int64_t{31}},
      {"Dec max", Num([] { return DecTextToInt64("9223372036854775807"); }), kMax64},
      {"Dec max+1", Num([] { return DecTextToInt64("9223372036854775808"); }), kMin64},
      {"Dec max+2", Num([] { return DecTextToInt64("9223372036854775809"); }), kMin64 + 1},
      {"Dec 20 nines", Num([] { return DecTextToInt64("99999999999999999999"); }),
       int64_t{999999999999999999}},
      {"Hex 0x1f", Num([] { return HexTextToInt64("0x1f"); }), int64_t{31}},
      {"Hex ff ff", Num([] { return HexTextToInt64("ff ff"); }), int64_t{65535}},
      {"Hex all F", Num([] { return HexTextToInt64("FFFFFFFFFFFFFFFF"); }), int64_t{-1}},
      {"Hex top bit", Num([] { return HexTextToInt64("8000000000000000"); }), kMin64},
      {"Hex 17 digits", Num([] { return HexTextToInt64("10000000000000000"); }),
       int64_t{0x1000000000000000}},
      {"Hex leading 0", Num([] { return HexTextToInt64("0123456789ABCDEF1"); }),
       int64_t{0x123456789ABCDEF1}},
      {"Hex -1", Num([] { return HexTextToInt64("-1"); }), int64_t{0}},
      {"Hex G1", Num([] { return HexTextToInt64("G1"); }), int64_t{0}},
      {"Hex empty", Num([] { return HexTextToInt64(""); }), int64_t{0}},
      {"BinToHex 11111", Text([] { return BinToHexText("11111"); }), std::string("1F")},
      {"BinToHex grouped", Text([] { return BinToHexText("0000 0001"); }), std::string("01")},
      {"BinToHex empty", Text([] { return BinToHexText(""); }), std::string("")},
      {"BinToHex 102", Text([] { return BinToHexText("102"); }), TThrows{}},
      {"BinToOct 11111", Text([] { return BinToOctText("11111"); }), std::string("37")},
      {"HexToBin 1F", Text([] { return HexToBinText("1F"); }), std::string("00011111")},
      {"HexToBin $A", Text([] { return HexToBinText("$A"); }), std::string("1010")},
      {"HexToBin 0x3", Text([] { return HexToBinText("0x3"); }), std::string("0011")},
      {"HexToBin 0", Text([] { return HexToBinText("0"); }), std::string("0000")},
      {"HexToBin 1G", Text([] { return HexToBinText("1G"); }), TThrows{}},
      {"HexToOct 1F", Text([] { return HexToOctText("1F"); }), std::string("037")},
      {"HexToOct 0", Text([] { return HexToOctText("0"); }), std::string("00")},
      {"HexToOct all F", Text([] { return HexToOctText("FFFFFFFFFFFFFFFF"); }),
       std::string("1777777777777777777777")},
      {"OctToHex 17", Text([] { return OctToHexText("17"); }), std::string("0F")},
      {"OctToHex max", Text([] { return OctToHexText("1777777777777777777777"); }),
       std::string("0FFFFFFFFFFFFFFFF")},
      {"OctToBin 8", Text([] { return OctToBinText("8"); }), TThrows{}},
      {"Int64ToHex -1", Text([] { return Int64ToHexText(-1); }), std::string("FFFFFFFFFFFFFFFF")},
      {"Int64ToHex 0", Text([] { return Int64ToHexText(0); }), std::string("0")},
      {"Int32ToHex -1", Text([] { return Int32ToHexText(-1); }), std::string("FFFFFFFF")},
      {"Int64ToDec min", Text([] { return Int64ToDecText(kMin64); }),
       std::string("-9223372036854775808")},
      {"ZeroPad 5,2", Text([] { return Int32ToZeroPadText(5, 2); }), std::string("05")},
      {"ZeroPad -5,3", Text([] { return Int32ToZeroPadText(-5, 3); }), std::string("-05")},
      {"ZeroPad 0,2", Text([] { return Int32ToZeroPadText(0, 2); }), std::string("00")},
      {"ZeroPad 123,2", Text([] { return Int32ToZeroPadText(123, 2); }), std::string("12")},
      {"Group 8 by 3", Text([] { return GroupFromRight("12345678", 3, " "); }),
       std::string("12 345 678")},
      {"Group 6 by 3", Text([] { return GroupFromRight("123456", 3, " "); }),
       std::string("123 456")},
      {"Group 4 by 4", Text([] { return GroupFromRight("1234", 4, " "); }), std::string("1234")},
      {"Group 5 by 4", Text([] { return GroupFromRight("10110", 4, " "); }), std::string("1 0110")},
      {"DeleteAllOf aabb", Text([] { return DeleteAllOf("aabb", "ab"); }), std::string("")},
      {"Ror8 81", Num([] { return RotateRight8(0x81, 1); }), int64_t{0xC0}},
      {"Rol8 81", Num([] { return RotateLeft8(0x81, 1); }), int64_t{0x03}},
      {"Rol16 8001", Num([] { return RotateLeft16(0x8001, 4); }), int64_t{0x0018}},
      {"Ror64", Num([] { return RotateRight64(0x8000000000000001ull, 4); }),
       int64_t{0x1800000000000000}},
      {"IntDef 12abc", Num([] { return TextToIntDef("12abc", 7); }), int64_t{7}},
      {"IntDef 3e9", Num([] { return TextToIntDef("3000000000", 7); }), int64_t{7}},
      {"IntDef spaced", Num([] { return TextToIntDef(" 42 ", 7); }), int64_t{42}},
  };
  for (const TCase& c : cases) {
    TResult got;
    try {
      got = c.Run();
    } catch (const EKelConvertError& e) {
      // The message is checked along with the type. An exception of another type is not caught
      // here and fails the test.
      EXPECT_STREQ(e.what(), "Invalid character found during Base Conversion") << c.Call;
      got = TThrows{};
    }
    // TThrows has no equality operator, so the variants can't be compared directly. Their texts
    // can, and they also read well in a failure.
    EXPECT_EQ(Show(got), Show(c.Expected)) << c.Call;
  }
}

// The engine moves between bases through 16 hex digits and cuts by position, so the digit
// counts must be exact and no leading zero may be lost.
TEST_F(ConvertTest, WordFormsKeepEveryDigit) {
  for (const char* hex : {"0000000000000000", "0000000000000001", "7FFFFFFFFFFFFFFF",
                          "8000000000000000", "FFFFFFFFFFFFFFFF", "0123456789ABCDEF"}) {
    const std::string bin = HexToBinText(hex);
    const std::string oct = HexToOctText(hex);
    // 16 hex digits of 4 bits make 64. These sizes are asserted because the checks below index
    // into the texts.
    ASSERT_EQ(bin.size(), 64u) << hex;
    ASSERT_EQ(oct.size(), 22u) << hex;
    // 22 octal digits hold 66 bits, two more than the word. The first digit therefore has a single
    // bit of the word and can't pass 1.
    EXPECT_LE(oct[0], '1') << hex;
    EXPECT_EQ(BinToHexText(bin), hex);
    EXPECT_EQ(BinToOctText(bin), oct);
    const std::string back = OctToHexText(oct);
    // The 66 bits of the octal text need 17 hex digits. The first holds just the top two bits, so
    // it is at most 3, and RightPart removes it to get the word back.
    ASSERT_EQ(back.size(), 17u) << hex;
    EXPECT_LE(back[0], '3') << hex;
    EXPECT_EQ(RightPart(back, 16), hex);
    EXPECT_EQ(HexTextToInt64(RightPart(back, 16)), HexTextToInt64(hex));
  }
  EXPECT_EQ(HexTextToInt64("FEDCBA9876543210"), static_cast<int64_t>(0xFEDCBA9876543210ull));
}

TEST_F(ConvertTest, DecimalWrapsAndMinimumTexts) {
  // The magnitude wraps to the minimum, and negating the minimum gives the minimum again.
  EXPECT_EQ(DecTextToInt64("-9223372036854775808"), kMin64);
  // One further, the magnitude wraps to the minimum plus 1, whose negative is the maximum.
  EXPECT_EQ(DecTextToInt64("-9223372036854775809"), kMax64);
  EXPECT_EQ(DecTextToInt64("+9223372036854775807"), kMax64);
  EXPECT_EQ(DecTextToInt64("18446744073709551615"), 1844674407370955161);  // 19 digits kept
  EXPECT_EQ(DecTextToInt64("-$8000000000000000"), kMin64);
  EXPECT_EQ(Int64ToDecText(DecTextToInt64(Int64ToDecText(kMin64))), "-9223372036854775808");
  EXPECT_EQ(Int64ToHexText(kMin64), "8000000000000000");
  EXPECT_EQ(Int32ToDecText(INT32_MIN), "-2147483648");
  // The full text is "-2147483648". Cutting it to width 4 keeps the left end, sign included.
  EXPECT_EQ(Int32ToZeroPadText(INT32_MIN, 4), "-214");
  EXPECT_EQ(TextToInt32Clamped("9223372036854775808"), INT32_MIN);  // wrapped, then clamped
  // This fits in 64 bits, so nothing wraps and the clamp works on the true value, unlike in the
  // check above.
  EXPECT_EQ(TextToInt32Clamped("3000000000"), INT32_MAX);
  EXPECT_EQ(TextToInt32Clamped("-3000000000"), INT32_MIN);
}

TEST_F(ConvertTest, TextToIntDefNeedsOneWholeNumberInRange) {
  // Each of these must give the default and not a partial, wrapped or clamped value: "1 2" is not
  // 1, and 2147483648 is not INT32_MAX.
  for (const char* bad : {"", "-", "+", "$", "0x", "1 2", "12-", "2147483648", "-2147483649",
                          "9223372036854775808", "-9223372036854775808", "x"}) {
    // -3 is not a value that a partial reading of these texts could give, so it can only come from
    // the default.
    EXPECT_EQ(TextToIntDef(bad, -3), -3) << '"' << bad << '"';
  }
  EXPECT_EQ(TextToIntDef("2147483647", 0), INT32_MAX);
  EXPECT_EQ(TextToIntDef("-2147483648", 0), INT32_MIN);
  EXPECT_EQ(TextToIntDef("1,000", 0), 1000);
  EXPECT_EQ(TextToIntDef("-$10", 0), -16);
}

TEST_F(ConvertTest, ThousandSeparatorIsAskedAtEveryCall) {
  std::string sep = ".";
  // The lambda holds sep by reference, so the assignment further down changes the separator
  // without a new provider.
  SetThousandSeparatorProvider([&sep] { return sep; });
  EXPECT_EQ(DecTextToInt64("1.234.567"), 1234567);
  sep = "\xC2\xA0";  // a no-break space, as some locales group
  // The literal is split because a hex escape takes in every hex digit that follows: "\xA0234"
  // would be read as one escape.
  EXPECT_EQ(DecTextToInt64("1\xC2\xA0"
                           "234"),
            1234);
  // The dot is no longer the separator, so reading stops there and leaves 1.
  EXPECT_EQ(DecTextToInt64("1.234"), 1);
  // Removes the provider while sep still exists, as its lambda refers to that local. Without a
  // provider the comma is dropped again, as the next check shows.
  SetThousandSeparatorProvider({});
  EXPECT_EQ(CleanNumberText("\t 1,2,3 \n"), "123");
}

TEST_F(ConvertTest, SwitchesShapeTheIntegerTexts) {
  BlankZeroSwitch = true;
  EXPECT_EQ(Int64ToDecText(0), "");
  EXPECT_EQ(Int64ToHexText(0), "");
  // A blanked zero still fills its width, with spaces in place of digits.
  EXPECT_EQ(Int32ToZeroPadText(0, 3), "   ");
  PlusSignSwitch = true;
  EXPECT_EQ(Int64ToDecText(5), "+5");
  EXPECT_EQ(Int64ToDecText(-5), "-5");
  // Hex texts show the bit pattern and take no plus sign.
  EXPECT_EQ(Int64ToHexText(5), "5");
  // The sign is part of the width: "+05" is three characters, not a plus in front of three digits.
  EXPECT_EQ(Int32ToZeroPadText(5, 3), "+05");
}

TEST_F(ConvertTest, RotationsTakeTheCountModuloTheWidth) {
  EXPECT_EQ(RotateLeft8(0x81, 0), 0x81);
  EXPECT_EQ(RotateLeft8(0x81, 8), 0x81);
  EXPECT_EQ(RotateLeft8(0x81, 12), RotateLeft8(0x81, 4));
  // A negative count turns the other way.
  EXPECT_EQ(RotateRight8(0x81, -1), RotateLeft8(0x81, 1));
  EXPECT_EQ(RotateLeft16(0x8001, 16), 0x8001);
  // 33 modulo 32 is 1: the low bit moves to the top and the old top bit moves one down, which
  // gives 0xC0000000.
  EXPECT_EQ(RotateRight32(0x80000001u, 33), 0xC0000000u);
  EXPECT_EQ(RotateLeft64(0x8000000000000001ull, 64), 0x8000000000000001ull);
  EXPECT_EQ(RotateLeft64(0x8000000000000001ull, 65), 0x3ull);
  // INT32_MIN can't be negated in 32 bits, so a rotation that flips the sign of its count has to
  // handle this value on its own.
  EXPECT_EQ(RotateRight64(1, INT32_MIN), 1u);  // INT32_MIN is a multiple of 64
  // Left by 63 is right by 1: the pattern of -2 has only its lowest bit clear, and that zero moves
  // to the top.
  EXPECT_EQ(RotateLeft64(static_cast<uint64_t>(int64_t{-2}), 63), static_cast<uint64_t>(kMax64));
  // The narrow rotations see only their low bits.
  EXPECT_EQ(RotateLeft8(static_cast<uint8_t>(0x1FF), 1), 0xFF);
}

TEST_F(ConvertTest, DeleteAllOfRemovesWhatRemovalUncovers) {
  // Each removal joins a new pair: "aaabbb", "aabb", "ab", then nothing. A single pass from left
  // to right would leave "aabb".
  EXPECT_EQ(DeleteAllOf("aaabbb", "ab"), "");
  EXPECT_EQ(DeleteAllOf("xabcabcy", "abc"), "xy");
  EXPECT_EQ(DeleteAllOf("aaaa", "aa"), "");
  EXPECT_EQ(DeleteAllOf("aaa", "aa"), "a");
  EXPECT_EQ(DeleteAllOf("ababbb", "abb"), "");  // the removal uncovers another
  // The first "aab" goes and leaves "aabb", whose first three letters go in turn, so one "b"
  // remains.
  EXPECT_EQ(DeleteAllOf("aabaabb", "aab"), "b");
  EXPECT_EQ(DeleteAllOf("1F 3A 00", " "), "1F3A00");
  // An empty pattern occurs everywhere, so it has to leave the text as it is instead of being
  // removed for ever.
  EXPECT_EQ(DeleteAllOf("abc", ""), "abc");
  EXPECT_EQ(DeleteAllOf("ab", "abc"), "ab");
}

TEST_F(ConvertTest, GroupingAndDigitStringsOnLongTexts) {
  EXPECT_EQ(GroupFromRight("-123456", 3, ","), "-,123,456");  // a sign counts as a digit
  EXPECT_EQ(GroupFromRight("12345", 1, "--"), "1--2--3--4--5");
  // A group size of 0 means no grouping.
  EXPECT_EQ(GroupFromRight("12345", 0, " "), "12345");
  // 4001 bits, one more than a multiple of four. Grouped from the right they give 1 + 1000 hex
  // digits.
  const std::string bin = std::string(4000, '1') + "0";
  const std::string hex = BinToHexText(bin);
  ASSERT_EQ(hex.size(), 1001u);
  EXPECT_EQ(hex.front(), '1');  // the one bit left over
  EXPECT_EQ(hex.back(), 'E');
  // The search starts after the leading 1. Digits 1 to 999 are F, so the first other digit is the
  // final E at index 1000.
  EXPECT_EQ(hex.find_first_not_of('F', 1), 1000u);
}

TEST_F(ConvertTest, StringHelpersAtTheirBounds) {
  EXPECT_EQ(LeftPart("abc", 5), "abc");
  EXPECT_EQ(LeftPart("abc", -1), "");
  EXPECT_EQ(RightPart("abc", 2), "bc");
  EXPECT_EQ(RightPart("abc", 0), "");
  EXPECT_EQ(DropLeft("abc", 1), "bc");
  EXPECT_EQ(DropLeft("abc", 9), "");
  EXPECT_EQ(DropLeft("abc", -2), "abc");
  // Padding never shortens: a text longer than the width stays whole, unlike in
  // Int32ToZeroPadText.
  EXPECT_EQ(PadLeftTo("abc", '0', 2), "abc");
  EXPECT_EQ(PadRightTo("ab", '.', 4), "ab..");
  EXPECT_EQ(TrimLeadingChar("000", '0'), "");
  EXPECT_EQ(TrimTrailingChar("1200", '0'), "12");
  EXPECT_EQ(DeleteCharsInSet("a-b_c", "-_"), "abc");
  // Only ASCII letters change. The two bytes of the accented letter pass through untouched, so the
  // UTF-8 stays valid.
  EXPECT_EQ(UpperAsciiText("a\xC3\xA9z"), "A\xC3\xA9Z");
  // Positions count from 1 and 0 means not found. A start of 0 searches from the beginning.
  EXPECT_EQ(FindCharFrom('b', "abcb", 0), 2);
  EXPECT_EQ(FindCharFrom('b', "abcb", 3), 4);
  EXPECT_EQ(FindCharFrom('b', "abcb", 5), 0);
  // The count begins at the start position: from 3 on, "abcbb" has a 'b' at 4 and 5, so the second
  // is at 5.
  EXPECT_EQ(FindNthChar('b', "abcbb", 2, 3), 5);
  EXPECT_EQ(FindNthChar('b', "abcbb", 4, 1), 0);
  EXPECT_EQ(FindNthChar('b', "abcbb", 0, 1), 0);
  EXPECT_EQ(RepeatChar('x', -3), "");
}

// Read as unsigned, a decimal number goes up to the 64-bit unsigned top and stops before the
// digit that would pass it, as the signed reading stops before its own top.
TEST_F(ConvertTest, UnsignedDecimalReadsUpToTheUnsignedTop) {
  const struct {
    const char* Text;
    // The 64 result bits read as unsigned. "-1" is therefore all ones, and "-18446744073709551615"
    // is 1, because 0 - (2^64 - 1) wraps to 1.
    uint64_t Pattern;
  } cases[] = {
      {"18446744073709551615", 0xFFFFFFFFFFFFFFFF},
      {"18446744073709551614", 0xFFFFFFFFFFFFFFFE},
      {"18446744073709551616", 1844674407370955161},  // the last digit would pass the top
      {"18446744073709551620", 1844674407370955162},
      {"99999999999999999999", 9999999999999999999u},
      {"9223372036854775808", 0x8000000000000000},  // where the signed reading wraps
      {"12345678901234567890", 12345678901234567890u},
      {"18,446,744,073,709,551,615", 0xFFFFFFFFFFFFFFFF},  // grouping as in the signed reading
      {"-1", 0xFFFFFFFFFFFFFFFF},
      {"-18446744073709551615", 1},
      {"+255", 255},
      {"$FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFF},
      {" 42abc", 42},
      {"", 0},
      {"abc", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(uint64_t(UnsignedDecTextToInt64(c.Text)), c.Pattern) << c.Text;
    // The same cases go through TextToValue with its last argument true, so both ways in must
    // agree.
    EXPECT_EQ(uint64_t(TextToValue(c.Text, bdDec, true)), c.Pattern) << c.Text;
  }
  // Only Dec reads differently.
  EXPECT_EQ(TextToValue("FF", bdHex, true), 255);
  // The binary reading still refuses a digit 2 by throwing, where a decimal reading just stops at
  // a character it can't use.
  EXPECT_THROW(TextToValue("12", bdBin, true), EKelConvertError);
}

}  // namespace
