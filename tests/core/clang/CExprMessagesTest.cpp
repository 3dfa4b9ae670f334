// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C expression language's messages as formats with parts: an expression for every format,
// its parts the texts of the expression, and the English message always the format filled in.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/clang/KelCExpr.h"

namespace {

using M = TKelCExprMessage;

// A floating constant reader whose refusal is chosen by its argument: a digit picks one of
// the float reader's own texts, "-" gives none, anything else a text of its own.
bool ChosenRefusal(std::string_view Text, TKelUInt128&, std::string& Message) {
  // The order counts: the digit in a row such as "f32(3)" is the index here, so a moved entry
  // breaks the row of kCases that names its message. Entry 7 ends in a limit, which must come back
  // as the message's part "0x3FFFFF".
  static const std::string kTexts[] = {
      KelFloatTexts::kNoNumber,        KelFloatTexts::kNotANumber,
      KelFloatTexts::kNoDigits,        KelFloatTexts::kNoExponentDigits,
      KelFloatTexts::kTextAfterNumber, KelFloatTexts::kBadPayload,
      KelFloatTexts::kUnclosedPayload, std::string(KelFloatTexts::kPayloadTooLarge) + "0x3FFFFF",
      KelFloatTexts::kZeroSignalling,
  };
  // The upper bound '8' is the last index of the nine texts. For "-" Message stays as it was
  // passed in, which is how the row "f32(-)" reaches NoFloatConstant.
  if (Text.size() == 1 && Text[0] >= '0' && Text[0] <= '8')
    Message = kTexts[Text[0] - '0'];
  else if (Text != "-")
    Message = "no float: " + std::string(Text);
  // Refusing each text means that the word parameter is never written, so it has no name.
  return false;
}
// The null function makes "f64(1)" a known name that is not available, as opposed to an unknown
// function. The size beside each name is the word it needs.
constexpr TKelCFloatFunction kRefusing[] = {{"f32", eb32Bits, ChosenRefusal},
                                            {"f64", eb64Bits, nullptr}};

// One expression and the one message it must give; Parts holds the texts for %1, %2 and so on, in
// that order.
struct TCase {
  const char* Text;
  M Kind;
  std::vector<std::string> Parts;
  TKelBaseDisplay Base = bdDec;
  TKelBitSize Size = eb64Bits;
  bool Refusing = false;  // the floating constants of kRefusing
};

// Each message except TooLong needs at least one row here, or the loop at the end of the test
// names it as never given; further rows for the same message are welcome. Base is part of the
// case: the same "0b" gives NeedsBinaryDigits in Dec and NeedsBinaryDigitsHex in Hex, where b is
// also a digit.
const TCase kCases[] = {
    {"", M::Empty, {}},
    {"1 +", M::NumberMissingAfter, {"+"}},
    {"(u8)", M::NumberMissingAfter, {"(u8)"}},
    {"* 2", M::NumberMissingBefore, {"*"}},
    {"2 foo", M::OperatorMissingBefore, {"foo"}},
    {"1 =", M::Assigns, {}},
    {"1.5", M::NotAnInteger, {}},
    {"1 + \xC3\xA9", M::NotOfTheLanguage, {"\xC3\xA9"}},
    {"1 \x7F", M::NotOfTheLanguage, {"\\x7F"}},
    {"(1", M::NeverClosed, {}},
    {"1)", M::CloseWithoutOpen, {}},
    {"1 ? 2", M::QuestionWithoutColon, {}},
    {"1 : 2", M::ColonWithoutQuestion, {}},
    {"1, 2", M::CommaOutsideCall, {}},
    {"foo(1)", M::UnknownFunction, {"foo"}},
    {"Rol(1, 2)", M::UnknownFunctionCase, {"Rol", "rol"}},
    {"popcount(1, 2)", M::TakesOneArgument, {"popcount"}},
    {"ror(1)", M::TakesTwoArguments, {"ror"}},
    {"popcount(1", M::CallNeverClosed, {"popcount"}},
    {"f32(1.5", M::CallNeverClosed, {"f32"}},
    {"f32( )", M::TakesFloatConstant, {"f32"}},
    {"f64(1)", M::NotAvailable, {"f64"}, bdDec, eb64Bits, true},
    {"f32(1.5)", M::NeedsWiderWord, {"f32", "32"}, bdDec, eb16Bits},
    {"clz", M::IsAFunction, {"clz"}},
    {"int8_t", M::IsAType, {"int8_t"}},
    {"foo", M::NoNameBinary, {"foo"}, bdBin},
    {"foo", M::NoNameOctal, {"foo"}, bdOct},
    {"foo", M::NoNameDecimal, {"foo"}},
    {"xyz", M::NoNameHexadecimal, {"xyz"}, bdHex},
    {"ANS", M::NoNameBinaryCase, {"ANS", "ans"}, bdBin},
    {"Mem", M::NoNameOctalCase, {"Mem", "mem"}, bdOct},
    {"POPCOUNT", M::NoNameDecimalCase, {"POPCOUNT", "popcount"}},
    {"ANS", M::NoNameHexadecimalCase, {"ANS", "ans"}, bdHex},
    {"(char)5", M::PlainChar, {}},
    {"ans", M::NoAns, {}},
    {"mem", M::NoMem, {}},
    {"2", M::NotBinaryDigit, {"2"}, bdBin},
    {"0o18", M::NotOctalDigit, {"8"}, bdHex},
    {"1e3", M::NotDecimalDigit, {"e"}},
    {"0x1G", M::NotHexadecimalDigit, {"G"}},
    {"0b12", M::NotBinaryDigit, {"2"}},
    {"0B1F", M::NotBinaryDigitHex, {"F", "0B1F"}, bdHex},
    {"0b", M::NeedsBinaryDigits, {"0b"}},
    {"0O", M::NeedsOctalDigits, {"0O"}, bdHex},
    {"0x", M::NeedsHexadecimalDigits, {"0x"}},
    {"'\\x'", M::NeedsHexadecimalDigits, {"\\x"}},
    {"0b", M::NeedsBinaryDigitsHex, {"0b", "0b"}, bdHex},
    {"1lul", M::NoSuffix, {"lul"}},
    {"0b1uu", M::NoSuffixHex, {"uu", "0b1uu"}, bdHex},
    {"1ulx", M::AfterNumber, {"x", "1ul"}},
    {"0b1ux", M::AfterNumberHex, {"x", "0b1u", "0b1ux"}, bdHex},
    {"1 + 0'17u", M::OctalOrDecimal, {"0'17", "17"}},
    {"000", M::OctalOrDecimal, {"000", "0"}},
    {"0189", M::NotOctal, {"0189", "189"}},
    {"1__0", M::Separator, {"_"}},
    {"1''0", M::Separator, {"'"}},
    {"0x1'0000'0000'0000'0000'0000'0000'0000'0000", M::TooWide, {}},
    {"'a", M::Unclosed, {}},
    {"''", M::EmptyCharacter, {}},
    {"'ab'", M::OneCharacter, {}},
    {"'\\400'", M::EscapeAbove255, {"\\377"}},
    {"'\\x1FF'", M::EscapeAbove255, {"\\xFF"}},
    {"'\\%'", M::NoEscape, {"%"}},
    {"f32(-)", M::NoFloatConstant, {}, bdDec, eb64Bits, true},
    {"f32(0)", M::FloatNoNumber, {}, bdDec, eb64Bits, true},
    {"f32(1)", M::FloatNotANumber, {}, bdDec, eb64Bits, true},
    {"f32(2)", M::FloatNoDigits, {}, bdDec, eb64Bits, true},
    {"f32(3)", M::FloatNoExponentDigits, {}, bdDec, eb64Bits, true},
    {"f32(4)", M::FloatTextAfterNumber, {}, bdDec, eb64Bits, true},
    {"f32(5)", M::FloatBadPayload, {}, bdDec, eb64Bits, true},
    {"f32(6)", M::FloatUnclosedPayload, {}, bdDec, eb64Bits, true},
    {"f32(7)", M::FloatPayloadTooLarge, {"0x3FFFFF"}, bdDec, eb64Bits, true},
    {"f32(8)", M::FloatZeroSignalling, {}, bdDec, eb64Bits, true},
    {"f32(x %2)", M::ReaderMessage, {"no float: x %2"}, bdDec, eb64Bits, true},
    // The float reader's own refusals reach the same formats.
    {"f32(1.5x)", M::FloatTextAfterNumber, {}, bdDec, eb32Bits},
    {"f32(nan(0x400000))", M::FloatPayloadTooLarge, {"0x3fffff"}, bdDec, eb32Bits},
    {"7 % (3 - 3)", M::DivisionByZero, {}},
    {"1 >> (0 - 3)", M::NegativeShift, {"-3"}},
};

TEST(CExprMessages, EveryMessageIsItsFormatFilledWithTheExpressionsTexts) {
  // Indexed by the message's enum value, the same index that kKelCExprMessageFormats uses below.
  std::array<bool, kKelCExprMessageCount> hit{};
  // Marked by hand, since no row can reasonably hold such a text.
  hit[size_t(M::TooLong)] = true;  // a text of 4 GiB
  for (const TCase& c : kCases) {
    TKelCExprRequest request;
    request.Modes = {c.Size, false, c.Base};
    // The request is new for each row, so the refusing functions do not carry over and the later
    // f32 rows meet the default reader.
    if (c.Refusing) request.FloatFunctions = kRefusing;
    const TKelCExprResult r = KelCExprEvaluate(c.Text, request);
    SCOPED_TRACE(std::string("'") + c.Text + "': " + r.ErrorText());
    // A row that evaluates without error ends the whole test here, before the format and parts of
    // a message it does not have are compared.
    ASSERT_FALSE(r.Ok());
    // Three checks that belong together: the right format, the right parts, and a message that is
    // nothing but the two combined. "Rol(1, 2)" must give the parts "Rol" and "rol", the name as
    // written and the name as known.
    EXPECT_EQ(r.Format, KelCExprMessageFormat(c.Kind));
    EXPECT_EQ(r.Parts, c.Parts);
    EXPECT_EQ(r.Message, KelCExprFill(r.Format, r.Parts));
    hit[size_t(c.Kind)] = true;
  }
  for (size_t i = 0; i < kKelCExprMessageCount; ++i)
    EXPECT_TRUE(hit[i]) << "no expression gives '" << kKelCExprMessageFormats[i] << "'";

  // The column goes before the message in the same way; a result without error has none.
  const TKelCExprResult r = KelCExprEvaluate("1 + 'x' +", {});
  // Columns count from 1, and 'x' takes three of them, so the last '+' with no number after it
  // stands in column 9.
  EXPECT_EQ(r.ErrorText(), KelCExprFill(kKelCExprColumnFormat, {"9", r.Message}));
  const TKelCExprResult ok = KelCExprEvaluate("1", {});
  EXPECT_TRUE(ok.Format.empty() && ok.Parts.empty() && ok.Message.empty());
}

TEST(CExprMessages, FillingPutsEachPartInOnceAndLeavesThePartsAlone) {
  // A placeholder used twice is filled both times from the same part.
  EXPECT_EQ(KelCExprFill("%1() takes two arguments: %1(x, n)", {"rol"}),
            "rol() takes two arguments: rol(x, n)");
  // The text put in for %1 is itself "%2" and must stay so; filling in repeated passes would turn
  // it into x.
  EXPECT_EQ(KelCExprFill("'%1' after %2", {"%2", "x"}), "'%2' after x");
  // A % without a digit after it is plain text, and a placeholder beyond the last part becomes
  // empty.
  EXPECT_EQ(KelCExprFill("100% of '%3'", {"a"}), "100% of ''");
}

}  // namespace
