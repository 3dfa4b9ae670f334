#include "core/bits/KelBitsText.h"

#include <charconv>

#include "core/text/KelKitConvert.h"

namespace {

// What the engine's display shows after an error; it stands for no value.
const char* const kErrorDisplay = "Error!";

std::string Digits(uint64_t Word, int Base, int Count) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, Word, Base).ptr;
  std::string text(buffer, end);
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return PadLeftTo(text, '0', Count);
}

}  // namespace

uint64_t WordPattern(int64_t V, TKelBitSize Size) {
  const int bits = WordBits(Size);
  const uint64_t u = uint64_t(V);
  return bits == 64 ? u : u & ((uint64_t{1} << bits) - 1);
}

TKelBitsLines BitsLines(int64_t V, TKelBitSize Size) {
  const int bits = WordBits(Size);
  const uint64_t word = WordPattern(V, Size);
  TKelBitsLines lines;
  lines.Digits[int(TKelBitsLine::Hex)] = Digits(word, 16, bits / 4);
  lines.Digits[int(TKelBitsLine::Signed)] = Int64ToDecText(WordValue(int64_t(word), Size));
  lines.Digits[int(TKelBitsLine::Unsigned)] = Digits(word, 10, 1);
  lines.Digits[int(TKelBitsLine::Oct)] = Digits(word, 8, (bits + 2) / 3);
  lines.Digits[int(TKelBitsLine::Bin)] = Digits(word, 2, bits);
  return lines;
}

std::string BitsLineShown(const std::string& Digits, TKelBitsLine Line) {
  if (Line == TKelBitsLine::Hex || Line == TKelBitsLine::Bin) return GroupFromRight(Digits, 4, " ");
  return Digits;
}

std::string_view BitsLineCaption(TKelBitsLine Line) {
  static constexpr std::string_view captions[kKelBitsLineCount] = {"Hex", "Signed", "Unsigned",
                                                                   "Oct", "Bin"};
  return captions[int(Line)];
}

bool DisplayedWord(const std::string& DisplayStr, TKelBaseDisplay Base, TKelBitSize Size,
                   uint64_t& Word) {
  if (DisplayStr == kErrorDisplay) return false;
  try {
    Word = WordPattern(TextToValue(DisplayStr, Base), Size);
  } catch (const EKelConvertError&) {
    return false;
  }
  return true;
}

int64_t FlipWordBit(uint64_t Word, int Bit, TKelBitSize Size) {
  const int bits = WordBits(Size);
  Word = WordPattern(int64_t(Word), Size);
  if (Bit >= 0 && Bit < bits) Word ^= uint64_t{1} << Bit;
  return int64_t(Word);
}

std::string BitsTypedKeys(int64_t Value, TKelBaseDisplay Base, TKelBitSize Size) {
  const uint64_t word = WordPattern(Value, Size);
  switch (Base) {
    case bdBin:
      return Digits(word, 2, 1);
    case bdOct:
      return Digits(word, 8, 1);
    case bdHex:
      return Digits(word, 16, 1);
    default: {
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

std::string BitsEqnWithoutNumber(std::string_view Eqn, TKelBaseDisplay Base, bool NegativeShown) {
  size_t end = Eqn.size();
  while (end > 0 && IsDigitOfBase(static_cast<unsigned char>(Eqn[end - 1]), Base)) --end;
  if (end < Eqn.size() && Base == bdDec && NegativeShown && end > 0 && Eqn[end - 1] == '-') --end;
  return std::string(Eqn.substr(0, end));
}

std::string BitWeightText(int Bit) {
  if (Bit < 0 || Bit > 63) return std::string();
  const uint64_t weight = uint64_t{1} << Bit;
  return "bit " + std::to_string(Bit) + " = 0x" + Digits(weight, 16, 1) + " = " +
         Digits(weight, 10, 1);
}
