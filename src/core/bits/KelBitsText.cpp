// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bits/KelBitsText.h"

#include <algorithm>

#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"

TKelBitsLines BitsLines(int64_t V, TKelBitSize Size) {
  const uint64_t word = WordPattern(V, Size);
  TKelBitsLines lines;
  lines.Digits[int(TKelBitsLine::Hex)] = WordDigits(V, bdHex, Size);
  lines.Digits[int(TKelBitsLine::Signed)] = Int64ToDecText(WordValue(int64_t(word), Size));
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

int64_t FlipWordBit(uint64_t Word, int Bit, TKelBitSize Size) {
  const int bits = WordBits(Size);
  Word = WordPattern(int64_t(Word), Size);
  if (Bit >= 0 && Bit < bits) Word ^= uint64_t{1} << Bit;
  return int64_t(Word);
}

std::string BitsTypedKeys(int64_t Value, TKelBaseDisplay Base, TKelBitSize Size, bool Unsigned) {
  const uint64_t word = WordPattern(Value, Size);
  switch (Base) {
    case bdBin:
    case bdOct:
    case bdHex:
      return DigitsOf(word, Base);
    default: {
      if (Unsigned) return DigitsOf(word, bdDec);
      std::string text = Int64ToDecText(Value);
      if (text.front() != '-') return text;
      // The sign goes in front of digits typed before it; the last digit typed again after
      // it leaves a digit as the last input, as for any number typed, so that a "+" or "-"
      // that follows is an operator and not another sign.
      const std::string digits = text.substr(1);
      return digits + '-' + kBitsBackspace + digits.back();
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
  if (Bit < 0 || Bit > 63) return std::string();
  const uint64_t weight = uint64_t{1} << Bit;
  return "bit " + std::to_string(Bit) + " = 0x" + DigitsOf(weight, bdHex) + " = " +
         DigitsOf(weight, bdDec);
}
