// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bits/KelBitsText.h"

#include <algorithm>

#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"

TKelBitsLines BitsLines(TKelWord V, TKelBitSize Size) {
  const TKelUInt128 word = WordPattern(V, Size);
  TKelBitsLines lines;
  lines.Digits[int(TKelBitsLine::Hex)] = WordDigits(V, bdHex, Size);
  lines.Digits[int(TKelBitsLine::Signed)] = SignedDecText(WordValue(V, Size));
  lines.Digits[int(TKelBitsLine::Unsigned)] = DigitsOf(word, bdDec);
  lines.Digits[int(TKelBitsLine::Oct)] = WordDigits(V, bdOct, Size);
  lines.Digits[int(TKelBitsLine::Bin)] = WordDigits(V, bdBin, Size);
  return lines;
}

std::string BitsLineShown(const std::string& Digits, TKelBitsLine Line) {
  // Hex by 16-bit words, Bin by the bits of one hex digit.
  if (Line == TKelBitsLine::Hex) return GroupedDigits(Digits, DigitGroupSize(bdHex, psWord));
  if (Line == TKelBitsLine::Bin) return GroupedDigits(Digits, BitsPerDigit(bdHex));
  return Digits;
}

std::string_view BitsLineCaption(TKelBitsLine Line) {
  static constexpr std::string_view captions[kKelBitsLineCount] = {"Hex", "Signed", "Unsigned",
                                                                   "Oct", "Bin"};
  return captions[int(Line)];
}

TKelWord FlipWordBit(TKelUInt128 Word, int Bit, TKelBitSize Size) {
  const int bits = WordBits(Size);
  Word &= WordMask(bits);
  if (Bit >= 0 && Bit < bits) Word ^= TKelUInt128{1} << Bit;
  return KelWordFit(TKelWord::FromBits(Word), Size);
}

std::string BitsTypedKeys(TKelWord Value, TKelBaseDisplay Base, TKelBitSize Size, bool Unsigned) {
  const TKelUInt128 word = WordPattern(Value, Size);
  switch (Base) {
    case bdBin:
    case bdOct:
    case bdHex:
      return DigitsOf(word, Base);
    default: {
      if (Unsigned) return DigitsOf(word, bdDec);
      std::string text = SignedDecText(Value);
      if (text.front() != '-') return text;
      // The sign goes in front of digits typed before it, and a digit after it leaves a digit
      // as the last input, as for any number typed, so that a "+" or "-" that follows is an
      // operator and not another sign. The last digit comes after the sign, so that the most
      // negative number, whose digits alone pass the word, can be typed.
      const std::string digits = text.substr(1);
      if (digits.size() == 1) return digits + '-' + kBitsBackspace + digits;
      return digits.substr(0, digits.size() - 1) + '-' + digits.back();
    }
  }
}

std::string BitsEqnWithoutNumber(std::string_view Eqn, size_t NumberAtEnd, TKelBaseDisplay Base,
                                 bool NegativeShown) {
  size_t end = Eqn.size() - std::min(NumberAtEnd, Eqn.size());
  if (end < Eqn.size() && Base == bdDec && NegativeShown && end > 0 && Eqn[end - 1] == '-') --end;
  std::string left(Eqn.substr(0, end));
  // The tokeniser ends a word at a blank or an operator's sign, and nowhere else.
  const auto inWord = [](unsigned char c) {
    return c > ' ' && std::string_view("()*+-/=\\").find(char(c)) == std::string_view::npos;
  };
  if (!left.empty() && inWord(static_cast<unsigned char>(left.back()))) left += ' ';
  return left;
}

std::string BitWeightText(int Bit) {
  if (Bit < 0 || Bit >= kKelMaxWordBits) return std::string();
  const TKelUInt128 weight = TKelUInt128{1} << Bit;
  return "bit " + std::to_string(Bit) + " = 0x" + DigitsOf(weight, bdHex) + " = " +
         DigitsOf(weight, bdDec);
}
