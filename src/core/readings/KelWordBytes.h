// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word read as bytes: in the order memory holds them, and as characters.
//
// Byte order: the word's bytes as two capital hexadecimal digits each, one blank between
// them, in the order a little-endian or big-endian machine stores them from the lowest
// address up: the 32-bit word 12345678 is "78 56 34 12" (LE) and "12 34 56 78" (BE).
//
// Characters: the word's bytes from the most significant, the order of its hexadecimal text
// (the 32-bit word 48690A21 is "H", "i", 0A, "!"), read
//   as ASCII  one character per byte: the byte itself from 20 to 7E, "." for every other
//   as UTF-8  the characters its bytes encode, each as its own UTF-8 bytes, except
//             - a byte that does not belong to a well-formed sequence (a stray continuation
//               byte, a lead byte without its continuation bytes, also when the word ends
//               first, an overlong form, a surrogate, a code point above 10FFFF): one
//               U+FFFD REPLACEMENT CHARACTER (the character itself) per such byte;
//             - the characters that could move, clear or redirect a terminal's output or
//               reorder a line: the controls C0 (00 to 1F, the zero byte included), DEL and
//               C1 (80 to 9F), the line and paragraph separators U+2028 and U+2029 and every
//               format character (general category Cf: the bidirectional marks, embeddings,
//               overrides and isolates U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to
//               U+2069, the zero-width and invisible ones such as U+00AD, U+200B to U+200D,
//               U+2060 to U+2064, U+FEFF, the tags U+E0001 and U+E0020 to U+E007F and the
//               rest of Cf as of Unicode 15): written as the text "U+" and four to six
//               capital hexadecimal digits ("U+0000", "U+202E", "U+E0041"), with a blank
//               between it and the characters next to it.
//             So nothing in the text is a control character or a format character.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

enum TKelByteOrder : int { boLittle = 0, boBig = 1 };

// "LE" or "BE", the first word of the line.
std::string_view ByteOrderCaption(TKelByteOrder Order);
// The bytes of the low word-size bits of Bits: "78 56 34 12".
std::string WordBytesText(TKelUInt128 Bits, TKelBitSize Size, TKelByteOrder Order);
// The caption, a blank and the bytes: "LE 78 56 34 12".
std::string WordBytesLine(TKelUInt128 Bits, TKelBitSize Size, TKelByteOrder Order);

// The first words of the character lines.
inline constexpr std::string_view kKelAsciiCaption = "Chars";
inline constexpr std::string_view kKelUtf8Caption = "UTF-8";

// The word's bytes as ASCII: one character per byte.
std::string WordAsciiText(TKelUInt128 Bits, TKelBitSize Size);

// One character of the UTF-8 reading.
struct TKelUtf8Char {
  enum TKind { Shown, Escaped, Invalid };
  TKind Kind = Shown;
  char32_t CodePoint = 0;  // U+FFFD for an invalid byte
  int Bytes = 1;           // of the word it takes
  bool operator==(const TKelUtf8Char&) const = default;
};
// The characters of the word's bytes, in order.
std::vector<TKelUtf8Char> WordUtf8Chars(TKelUInt128 Bits, TKelBitSize Size);
// The same as one text, as described above.
std::string WordUtf8Text(TKelUInt128 Bits, TKelBitSize Size);
// The text of some of them, written the same way (a run of the word's characters).
std::string Utf8CharsText(std::span<const TKelUtf8Char> Chars);
// Whether a code point is written as "U+XXXX".
bool Utf8CharEscaped(char32_t CodePoint);
