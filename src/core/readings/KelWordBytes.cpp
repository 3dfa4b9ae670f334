// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readings/KelWordBytes.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace {

// The word's bytes, most significant first.
std::vector<uint8_t> BytesFromTop(TKelUInt128 Bits, TKelBitSize Size) {
  const int count = WordBits(Size) / 8;
  std::vector<uint8_t> bytes(static_cast<size_t>(count));
  // i counts from the least significant byte, which goes to the end of the vector: 0x1234 at 16
  // bits becomes 12, 34.
  for (int i = 0; i < count; ++i) bytes[size_t(count - 1 - i)] = uint8_t(Bits >> (8 * i));
  return bytes;
}

void AppendHexByte(std::string& Out, uint8_t B) {
  Out.push_back("0123456789ABCDEF"[B >> 4]);
  Out.push_back("0123456789ABCDEF"[B & 15]);
}

// The format characters (Cf) of Unicode 15 and the line and paragraph separators.
struct TRange {
  // Both ends belong to the range.
  char32_t First, Last;
};
constexpr TRange kEscapedAbove9F[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Does not check C: surrogates and values above 10FFFF are the caller's to keep out. 0x20AC gives
// E2 82 AC.
void AppendUtf8(std::string& Out, char32_t C) {
  if (C < 0x80) {
    Out.push_back(char(C));
  } else if (C < 0x800) {
    Out.push_back(char(0xC0 | (C >> 6)));
    Out.push_back(char(0x80 | (C & 0x3F)));
  } else if (C < 0x10000) {
    Out.push_back(char(0xE0 | (C >> 12)));
    Out.push_back(char(0x80 | ((C >> 6) & 0x3F)));
    Out.push_back(char(0x80 | (C & 0x3F)));
  } else {
    Out.push_back(char(0xF0 | (C >> 18)));
    Out.push_back(char(0x80 | ((C >> 12) & 0x3F)));
    Out.push_back(char(0x80 | ((C >> 6) & 0x3F)));
    Out.push_back(char(0x80 | (C & 0x3F)));
  }
}

// The well-formed sequence at I: its length and code point, or length 0.
int DecodeAt(const std::vector<uint8_t>& B, size_t I, char32_t& C) {
  const uint8_t lead = B[I];
  if (lead < 0x80) {
    C = lead;
    return 1;
  }
  int length;
  uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    C = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    C = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    C = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong form
    if (lead == 0xF4) high = 0x8F;  // nothing above 10FFFF
  } else {
    // Continuation bytes 80 to BF cannot lead, C0 and C1 could start only overlong forms, and F5
    // upward would pass 10FFFF.
    return 0;
  }
  // A sequence cut off by the end of the word counts as malformed.
  if (I + size_t(length) > B.size()) return 0;
  for (int k = 1; k < length; ++k) {
    const uint8_t b = B[I + size_t(k)];
    if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
    C = (C << 6) | (b & 0x3F);
  }
  return length;
}

}  // namespace

std::string_view ByteOrderCaption(TKelByteOrder Order) {
  return Order == boBig ? "BE" : "LE";
}

std::string WordBytesText(TKelUInt128 Bits, TKelBitSize Size, TKelByteOrder Order) {
  std::vector<uint8_t> bytes = BytesFromTop(Bits, Size);
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out.push_back(' ');
    // The bytes are held from the top, so the other order reads them backwards: 0x1234 gives "12
    // 34" or "34 12".
    AppendHexByte(out, Order == boBig ? bytes[i] : bytes[bytes.size() - 1 - i]);
  }
  return out;
}

std::string WordBytesLine(TKelUInt128 Bits, TKelBitSize Size, TKelByteOrder Order) {
  return std::string(ByteOrderCaption(Order)) + " " + WordBytesText(Bits, Size, Order);
}

std::string WordAsciiText(TKelUInt128 Bits, TKelBitSize Size) {
  std::string out;
  // The test is on the byte's value, so control bytes and those from 0x7F up become points, and
  // the text has one character for each byte.
  for (uint8_t b : BytesFromTop(Bits, Size)) out.push_back(b >= 0x20 && b <= 0x7E ? char(b) : '.');
  return out;
}

bool Utf8CharEscaped(char32_t C) {
  // The control characters, with 7F; the table takes over above 9F.
  if (C < 0x20 || (C >= 0x7F && C <= 0x9F)) return true;
  for (const TRange& r : kEscapedAbove9F)
    if (C >= r.First && C <= r.Last) return true;
  return false;
}

std::vector<TKelUtf8Char> WordUtf8Chars(TKelUInt128 Bits, TKelBitSize Size) {
  const std::vector<uint8_t> bytes = BytesFromTop(Bits, Size);
  std::vector<TKelUtf8Char> out;
  for (size_t i = 0; i < bytes.size();) {
    TKelUtf8Char c;
    const int length = DecodeAt(bytes, i, c.CodePoint);
    if (length == 0) {
      // A malformed byte is taken alone and decoding resumes at the next one, so i moves on in
      // every case. The bytes E2 82 00 41 give two Invalid entries, an escaped 0 and a shown "A".
      c.Kind = TKelUtf8Char::Invalid;
      c.CodePoint = 0xFFFD;
      c.Bytes = 1;
    } else {
      c.Kind = Utf8CharEscaped(c.CodePoint) ? TKelUtf8Char::Escaped : TKelUtf8Char::Shown;
      c.Bytes = length;
    }
    out.push_back(c);
    i += size_t(c.Bytes);
  }
  return out;
}

std::string WordUtf8Text(TKelUInt128 Bits, TKelBitSize Size) {
  return Utf8CharsText(WordUtf8Chars(Bits, Size));
}

std::string Utf8CharsText(std::span<const TKelUtf8Char> Chars) {
  std::string out;
  bool lastEscaped = false;
  for (const TKelUtf8Char& c : Chars) {
    const bool escaped = c.Kind == TKelUtf8Char::Escaped;
    // A space parts an escape from its neighbours on both sides; without it, U+0000 before "A"
    // would read as "U+0000A".
    if (!out.empty() && (escaped || lastEscaped)) out.push_back(' ');
    if (escaped) {
      std::string hex;
      // Yields no digits for code point 0; the padding to four below makes that "U+0000". Longer
      // values keep their length, as in "U+E0001".
      for (char32_t v = c.CodePoint; v; v >>= 4)
        hex.insert(hex.begin(), "0123456789ABCDEF"[v & 15]);
      out += "U+" + std::string(hex.size() < 4 ? 4 - hex.size() : 0, '0') + hex;
    } else {
      // Invalid entries from WordUtf8Chars come here too and appear as the replacement character
      // FFFD.
      AppendUtf8(out, c.CodePoint);
    }
    lastEscaped = escaped;
  }
  return out;
}
