// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/readings/KelWordBytes.h"

namespace {

constexpr TKelUInt128 Q(uint64_t High, uint64_t Low) {
  return (TKelUInt128(High) << 64) | Low;
}

TEST(WordBytesTest, BytesInMemoryOrderAtEachSize) {
  EXPECT_EQ(WordBytesLine(0x12345678, eb32Bits, boLittle), "LE 78 56 34 12");
  EXPECT_EQ(WordBytesLine(0x12345678, eb32Bits, boBig), "BE 12 34 56 78");
  EXPECT_EQ(WordBytesText(0x12345678, eb32Bits, boLittle), "78 56 34 12");
  EXPECT_EQ(WordBytesText(0xAB, eb8Bits, boLittle), "AB");
  EXPECT_EQ(WordBytesText(0x00AB, eb16Bits, boLittle), "AB 00");
  EXPECT_EQ(WordBytesText(0x0123456789ABCDEF, eb64Bits, boLittle), "EF CD AB 89 67 45 23 01");
  EXPECT_EQ(WordBytesText(Q(0x0011223344556677, 0x8899AABBCCDDEEFF), eb128Bits, boBig),
            "00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF");
  // Only the word's bits: a negative value's sign extension is not a byte of it.
  EXPECT_EQ(WordBytesText(~TKelUInt128(0) << 8 | 0x7F, eb16Bits, boBig), "FF 7F");
  EXPECT_EQ(ByteOrderCaption(boLittle), "LE");
  EXPECT_EQ(ByteOrderCaption(boBig), "BE");
}

TEST(WordBytesTest, AsciiShowsPrintableBytesAndDotsInHexOrder) {
  EXPECT_EQ(WordAsciiText(0x48690A21, eb32Bits), "Hi.!");
  EXPECT_EQ(WordAsciiText(0x2041, eb16Bits), " A");
  EXPECT_EQ(WordAsciiText(0x7E7F801F, eb32Bits), "~...");
  EXPECT_EQ(WordAsciiText(0, eb64Bits), "........");
  EXPECT_EQ(WordAsciiText(Q(0x4B656C5665787461, 0x6C2050726F210000), eb128Bits),
            "KelVextal Pro!..");
}

struct TUtf8Case {
  TKelUInt128 Bits;
  TKelBitSize Size;
  const char* Text;
};

TEST(WordBytesTest, Utf8DecodesMarksFaultsAndNeverPrintsControls) {
  const TUtf8Case cases[] = {
      {0x48690A21, eb32Bits, "Hi U+000A !"},
      {0x41, eb32Bits, "U+0000 U+0000 U+0000 A"},
      {0xC3A9, eb16Bits, "\xC3\xA9"},  // é
      {0xE282AC41, eb32Bits,
       "\xE2\x82\xAC"
       "A"},                                           // € A
      {0xF09F9880, eb32Bits, "\xF0\x9F\x98\x80"},      // U+1F600
      {0xE282, eb16Bits, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short by the word
      {0x41E2, eb16Bits, "A\xEF\xBF\xBD"},             // a lead byte at the end
      {0x80BF, eb16Bits, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // stray continuations
      {0xC0AF, eb16Bits, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong "/"
      {0xE080AF41, eb32Bits,
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
       "A"},
      {0xEDA08041, eb32Bits,
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
       "A"},                                                                       // a surrogate
      {0xF4908080, eb32Bits, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // > 10FFFF
      {0xFF, eb8Bits, "\xEF\xBF\xBD"},
      {0x1B5B324A, eb32Bits, "U+001B [2J"},  // an escape sequence
      {0x7F, eb8Bits, "U+007F"},
      {0xC285, eb16Bits, "U+0085"},        // NEL, a C1 control
      {0xC29B, eb16Bits, "U+009B"},        // CSI
      {0xE280AE41, eb32Bits, "U+202E A"},  // right-to-left override
      {0xE280AA, eb32Bits, "U+0000 U+202A"},
      {0xE281A6, eb32Bits, "U+0000 U+2066"},
      {0xE281A9, eb32Bits, "U+0000 U+2069"},
      {0xE2808E, eb32Bits, "U+0000 U+200E"},
      {0xD89C, eb16Bits, "U+061C"},
      {0xE280A8, eb32Bits, "U+0000 U+2028"},
      {0xEFBBBF, eb32Bits, "U+0000 U+FEFF"},
      {0xC2AD, eb16Bits, "U+00AD"},
      {0xF3A08181, eb32Bits, "U+E0041"},            // a tag character
      {0xC2A0, eb16Bits, "\xC2\xA0"},               // no-break space: shown
      {0xEFBFBD, eb32Bits, "U+0000 \xEF\xBF\xBD"},  // the character itself
  };
  for (const TUtf8Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(WordUtf8Text(c.Bits, c.Size), c.Text);
  }
}

TEST(WordBytesTest, Utf8CharactersSayWhatEachByteBecame) {
  const std::vector<TKelUtf8Char> chars = WordUtf8Chars(0x00E282AC80, eb64Bits);
  const std::vector<TKelUtf8Char> want = {
      {TKelUtf8Char::Escaped, 0, 1},    {TKelUtf8Char::Escaped, 0, 1},
      {TKelUtf8Char::Escaped, 0, 1},    {TKelUtf8Char::Escaped, 0, 1},
      {TKelUtf8Char::Shown, 0x20AC, 3}, {TKelUtf8Char::Invalid, 0xFFFD, 1},
  };
  EXPECT_EQ(chars, want);
}

TEST(WordBytesTest, NoWordPrintsAControlOrFormatCharacter) {
  // Every 16-bit word and every 3-byte sequence with the lead bytes of the bidirectional
  // controls and of U+FEFF: no byte below 20, no DEL, and no C1 control's or format
  // character's encoding in what is printed.
  // What is printed is well-formed UTF-8 (checked by the decoding) with none of the controls
  // and bidirectional marks that a terminal acts on.
  auto clean = [](const std::string& s) {
    for (size_t i = 0; i < s.size();) {
      const unsigned char b = static_cast<unsigned char>(s[i]);
      const int n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
      if (n == 0 || i + size_t(n) > s.size()) return false;
      char32_t c = n == 1 ? b : b & (0x7F >> n);
      for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      i += size_t(n);
      if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x61C || c == 0x200E || c == 0x200F ||
          (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
        return false;
    }
    return true;
  };
  for (unsigned w = 0; w < 0x10000; ++w) ASSERT_TRUE(clean(WordUtf8Text(w, eb16Bits))) << w;
  for (unsigned lead : {0xE2u, 0xEFu})
    for (unsigned w = lead << 16; w < (lead + 1) << 16; ++w)
      ASSERT_TRUE(clean(WordUtf8Text(w, eb32Bits))) << w;
  EXPECT_TRUE(Utf8CharEscaped(0x2067));
  EXPECT_FALSE(Utf8CharEscaped(0x20));
  EXPECT_FALSE(Utf8CharEscaped(0xA0));
  EXPECT_FALSE(Utf8CharEscaped(0x1F600));
}

}  // namespace
