// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every message of the C expression language as an English format with %1, %2 ... for its
// parts: the texts of the expression it quotes, its numbers and names. Each variant of a
// sentence is a format of its own (the base's name, a hint in brackets), so that a translator
// always has a whole sentence and the window never glues words together. The window
// translates the format and fills in the parts; the English text is the format filled in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/readings/KelFloatText.h"
#include "core/word/KelWordErrors.h"

// The hint of a number that begins with 0b in Hex.
#define KEL_CEXPR_HEX_HINT \
  " (0b starts a binary number in every base: write 0x%2 for the hexadecimal one)"
// The hint of a name written in capitals.
#define KEL_CEXPR_CASE_HINT " (the names are in small letters: %2)"

// Each message once: its name, its format.
#define KEL_CEXPR_MESSAGES(X)                                                                  \
  X(TooLong, "the expression is too long")                                                     \
  X(Empty, "the expression is empty")                                                          \
  X(NumberMissingAfter, "a number is missing after '%1'")                                      \
  X(NumberMissingBefore, "a number is missing before '%1'")                                    \
  X(OperatorMissingBefore, "an operator is missing before '%1'")                               \
  X(Assigns, "'=' would assign, and there is nothing to assign to: == compares")               \
  X(NotAnInteger, "the numbers are integers: a float's bits come from f32(1.5) and the like")  \
  X(NotOfTheLanguage, "'%1' is not part of the language")                                      \
  X(NeverClosed, "this '(' is never closed")                                                   \
  X(CloseWithoutOpen, "')' without its '('")                                                   \
  X(QuestionWithoutColon, "'?' is missing its ':'")                                            \
  X(ColonWithoutQuestion, "':' without its '?'")                                               \
  X(CommaOutsideCall, "',' stands only between a function's arguments")                        \
  X(UnknownFunction, "unknown function '%1'")                                                  \
  X(UnknownFunctionCase, "unknown function '%1'" KEL_CEXPR_CASE_HINT)                          \
  X(TakesOneArgument, "%1() takes one argument")                                               \
  X(TakesTwoArguments, "%1() takes two arguments: %1(x, n)")                                   \
  X(CallNeverClosed, "%1( is never closed")                                                    \
  X(TakesFloatConstant, "%1() takes a floating constant, such as %1(1.5)")                     \
  X(NotAvailable, "%1() is not available yet")                                                 \
  X(NeedsWiderWord, "%1() needs a word of %2 bits or more")                                    \
  X(IsAFunction, "'%1' is a function: write %1(x)")                                            \
  X(IsAType, "'%1' is a type: write (%1)x")                                                    \
  X(NoNameBinary, "'%1' is no name and no binary number")                                      \
  X(NoNameOctal, "'%1' is no name and no octal number")                                        \
  X(NoNameDecimal, "'%1' is no name and no decimal number")                                    \
  X(NoNameHexadecimal, "'%1' is no name and no hexadecimal number")                            \
  X(NoNameBinaryCase, "'%1' is no name and no binary number" KEL_CEXPR_CASE_HINT)              \
  X(NoNameOctalCase, "'%1' is no name and no octal number" KEL_CEXPR_CASE_HINT)                \
  X(NoNameDecimalCase, "'%1' is no name and no decimal number" KEL_CEXPR_CASE_HINT)            \
  X(NoNameHexadecimalCase, "'%1' is no name and no hexadecimal number" KEL_CEXPR_CASE_HINT)    \
  X(PlainChar,                                                                                 \
    "a plain char is signed on x86-64 and unsigned on AArch64: write signed char or unsigned " \
    "char")                                                                                    \
  X(NoAns, "ans has no value here (there is no last result)")                                  \
  X(NoMem, "mem has no value here (there is no memory)")                                       \
  X(NotBinaryDigit, "'%1' is not a binary digit")                                              \
  X(NotOctalDigit, "'%1' is not an octal digit")                                               \
  X(NotDecimalDigit, "'%1' is not a decimal digit")                                            \
  X(NotHexadecimalDigit, "'%1' is not a hexadecimal digit")                                    \
  X(NotBinaryDigitHex, "'%1' is not a binary digit" KEL_CEXPR_HEX_HINT)                        \
  X(NeedsBinaryDigits, "'%1' needs binary digits after it")                                    \
  X(NeedsOctalDigits, "'%1' needs octal digits after it")                                      \
  X(NeedsHexadecimalDigits, "'%1' needs hexadecimal digits after it")                          \
  X(NeedsBinaryDigitsHex, "'%1' needs binary digits after it" KEL_CEXPR_HEX_HINT)              \
  X(NoSuffix, "'%1' is no suffix of C: u, l, ll, ul, lu, ull or llu")                          \
  X(NoSuffixHex, "'%1' is no suffix of C: u, l, ll, ul, lu, ull or llu" KEL_CEXPR_HEX_HINT)    \
  X(AfterNumber, "'%1' after the number %2")                                                   \
  X(AfterNumberHex,                                                                            \
    "'%1' after the number %2 (0b starts a binary number in every base: write 0x%3 for the "   \
    "hexadecimal one)")                                                                        \
  X(OctalOrDecimal,                                                                            \
    "'%1' begins with 0, which C reads as octal: write 0o%2 for octal or %2 for decimal")      \
  X(NotOctal, "'%1' begins with 0, which C reads as octal: write %2")                          \
  X(Separator, "a separator %1 stands between two digits")                                     \
  X(TooWide, "the number is wider than 128 bits")                                              \
  X(Unclosed, "this character constant is missing its closing '")                              \
  X(EmptyCharacter, "an empty character constant")                                             \
  X(OneCharacter, "a character constant holds one ASCII character or a C escape")              \
  X(EscapeAbove255, "the escape's code is above 255 ('%1')")                                   \
  X(NoEscape, "'\\%1' is no escape of C")                                                      \
  X(NoFloatConstant, "this is no floating constant")                                           \
  X(FloatNoNumber, KelFloatTexts::kNoNumber)                                                   \
  X(FloatNotANumber, KelFloatTexts::kNotANumber)                                               \
  X(FloatNoDigits, KelFloatTexts::kNoDigits)                                                   \
  X(FloatNoExponentDigits, KelFloatTexts::kNoExponentDigits)                                   \
  X(FloatTextAfterNumber, KelFloatTexts::kTextAfterNumber)                                     \
  X(FloatBadPayload, KelFloatTexts::kBadPayload)                                               \
  X(FloatUnclosedPayload, KelFloatTexts::kUnclosedPayload)                                     \
  X(FloatPayloadTooLarge, "NaN payload too large, at most %1")                                 \
  X(FloatZeroSignalling, KelFloatTexts::kZeroSignalling)                                       \
  /* A floating constant reader's own text, which the language does not know. */               \
  X(ReaderMessage, "%1")                                                                       \
  X(DivisionByZero, KelWordTexts::kDivisionByZero)                                             \
  X(NegativeShift, "the shift count %1 is negative")

enum class TKelCExprMessage : uint8_t {
#define KEL_CEXPR_NAME(Name, Format) Name,
  KEL_CEXPR_MESSAGES(KEL_CEXPR_NAME)
#undef KEL_CEXPR_NAME
};

// The English formats, in the order of TKelCExprMessage.
inline constexpr std::array kKelCExprMessageFormats = {
#define KEL_CEXPR_FORMAT(Name, Format) std::string_view(Format),
    KEL_CEXPR_MESSAGES(KEL_CEXPR_FORMAT)
#undef KEL_CEXPR_FORMAT
};
inline constexpr size_t kKelCExprMessageCount = kKelCExprMessageFormats.size();

constexpr std::string_view KelCExprMessageFormat(TKelCExprMessage Kind) {
  return kKelCExprMessageFormats[size_t(Kind)];
}

// The error's place before its message: "column 3: a number is missing after '+'".
inline constexpr std::string_view kKelCExprColumnFormat = "column %1: %2";

// Format with each %1 ... %9 replaced by its part, left to right; a part's own text is not
// read again, so a part that holds "%2" stays as it is. The one way a message's English text
// is made from its format.
std::string KelCExprFill(std::string_view Format, const std::vector<std::string>& Parts);
