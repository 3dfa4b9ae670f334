// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word read and written through a layout, and the texts made of it: Copy As, the twin's
// lines, the trail's line of an edit, a typed field value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layouts/KelLayoutIni.h"
#include "core/layouts/KelLayoutTexts.h"

namespace {

// EN bit 0, MODE 3:1 with names, DIV 11:4, TEMP 19:12 signed, TOP 63:60.
TKelLayout Ctrl() {
  // Goes through the reader, so the fields keep the order of the text: EN 0, MODE 1, DIV 2, TEMP
  // 3, TOP 4. The tests pick fields by these indexes, and a line added in the middle would shift
  // them.
  const TKelLayoutRead r = ReadKelLayoutsIni(
      "[CTRL]\nEN=0\nMODE=3:1 OFF=0 SLOW=1 FAST=3\nDIV=11:4\nTEMP=19:12 signed COLD=-40\n"
      "TOP=63:60\n",
      "t.ini");
  // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
  // function that returns one. If no layout was read, at(0) below throws instead of reading past
  // the end.
  EXPECT_TRUE(r.Errors.empty());
  return r.Layouts.at(0);
}

TEST(LayoutTextsTest, FieldsAreReadAndWrittenInTheWord) {
  const TKelLayout l = Ctrl();
  const TKelLayoutField &mode = l.Fields[1], &temp = l.Fields[3];
  // Bit 20 is set too and belongs to no field, so the writes below also show that bits outside the
  // layout survive.
  const TKelUInt128 word = 0x1D8047;  // EN 1, MODE 3, DIV 4, TEMP 0xD8 (-40)
  EXPECT_EQ(uint64_t(KelFieldPattern(mode, word)), 3u);
  EXPECT_EQ(uint64_t(KelFieldPattern(temp, word)), 0xD8u);
  EXPECT_EQ(KelFieldNumber(temp, 0xD8), TKelWord(-40));
  EXPECT_EQ(KelFieldDecText(temp, 0xD8), "-40");
  EXPECT_EQ(KelFieldDecText(mode, 7), "7");
  // Only bits 3:1 change: the low digit 7 (0111) becomes 3 (0011), with EN still 1 in bit 0.
  EXPECT_EQ(uint64_t(KelWithField(mode, word, 1)), 0x1D8043u);
  EXPECT_EQ(uint64_t(KelWithField(mode, word, 0xFF)), 0x1D804Fu);  // only the field's bits
  EXPECT_EQ(KelValueOf(mode, 3)->Name, "FAST");
  EXPECT_EQ(KelValueOf(mode, 2), nullptr);

  TKelLayoutField wide;
  wide.Name = "ALL";
  wide.Hi = 127;
  wide.Lo = 0;
  const TKelUInt128 ones = ~TKelUInt128{0};
  // At a width of 128 a mask made as (1 << width) - 1 would shift by the full width, which C++
  // leaves undefined, so this width needs its own check.
  EXPECT_EQ(KelFieldPattern(wide, ones), ones);
  EXPECT_EQ(KelFieldDecText(wide, ones), "340282366920938463463374607431768211455");
  wide.Signed = true;
  EXPECT_EQ(KelFieldDecText(wide, ones), "-1");
}

TEST(LayoutTextsTest, NumbersFitTheirFieldInEitherReading) {
  TKelLayoutField f;
  // Bits 3:1 make a field 3 bits wide. The position plays no part here: the patterns expected are
  // unshifted, as in -4 giving 4 (100) and -1 giving 7 (111).
  f.Hi = 3;
  f.Lo = 1;
  struct TCase {
    // A signed field accepts both readings of its bits, so 3 bits take -4 to 7, while an unsigned
    // one takes 0 to 7.
    bool Signed;
    int64_t Number;
    bool Fits;
    uint64_t Pattern;
  } cases[] = {
      {false, 0, true, 0},   {false, 7, true, 7},  {false, 8, false, 0},
      {false, -1, false, 0}, {true, -4, true, 4},  {true, -1, true, 7},
      {true, 7, true, 7},    {true, -5, false, 0}, {true, 8, false, 0},
  };
  for (const TCase& c : cases) {
    f.Signed = c.Signed;
    // Starts at a value no case expects, so a fit reported without a pattern being stored is
    // caught.
    TKelUInt128 p = 99;
    EXPECT_EQ(KelNumberFits(f, TKelWord(c.Number), p), c.Fits) << c.Signed << " " << c.Number;
    if (c.Fits) {
      EXPECT_EQ(uint64_t(p), c.Pattern) << c.Number;
    }
  }
}

TEST(LayoutTextsTest, CopyAsTexts) {
  const TKelLayout l = Ctrl();
  const TKelUInt128 word = 0x1D8047;
  EXPECT_EQ(KelLayoutFieldsText(l, word, 64), "EN=1 MODE=FAST DIV=4 TEMP=COLD TOP=0");
  // The low digit 5 (0101) puts 2 in MODE, which has no name, so the number stands in its place.
  EXPECT_EQ(KelLayoutFieldsText(l, 0x1D8045, 64), "EN=1 MODE=2 DIV=4 TEMP=COLD TOP=0");
  // Takes numbers even where a value has a name, and TEMP as its signed number.
  EXPECT_EQ(KelLayoutInitializerText(l, word, 64),
            "{ .EN = 1, .MODE = 3, .DIV = 4, .TEMP = -40, .TOP = 0 }");
  // Above the word nothing is copied.
  EXPECT_EQ(KelLayoutFieldsText(l, word, 16), "EN=1 MODE=FAST DIV=4");
  // In an 8-bit word DIV (11:4) is only partly inside and is left out whole, not cut down to the
  // bits that exist.
  EXPECT_EQ(KelLayoutInitializerText(l, word, 8), "{ .EN = 1, .MODE = 3 }");
  TKelLayout high;
  high.Fields = {l.Fields[4]};
  // With no field left the initializer is still one that C accepts, while the plain text is simply
  // empty.
  EXPECT_EQ(KelLayoutInitializerText(high, word, 32), "{ 0 }");
  EXPECT_EQ(KelLayoutFieldsText(high, word, 32), "");

  // Names as written, in the layout's order.
  const TKelLayout lower = ReadKelLayoutsIni("[c]\nen=0\nmode=3:1\ndiv=11:4\n", "t").Layouts.at(0);
  EXPECT_EQ(KelLayoutInitializerText(lower, 0x47, 32), "{ .en = 1, .mode = 3, .div = 4 }");
}

TEST(LayoutTextsTest, TheTwinsLinesFromTheTopFieldDown) {
  const TKelLayout l = Ctrl();
  EXPECT_EQ(KelLayoutLines(l, 0x1D8047, 64),
            "  TOP   63:60    0\n"
            "  TEMP  19:12  -40  COLD\n"
            "  DIV   11:4     4\n"
            "  MODE  3:1      3  FAST\n"
            "  EN    0        1\n");
  // Unlike the copied texts, fields above the word keep their line and show a dash. The number
  // column shrinks to one character, because its width follows what is shown and -40 no longer is.
  EXPECT_EQ(KelLayoutLines(l, 0x1D8047, 16),
            "  TOP   63:60  -\n"
            "  TEMP  19:12  -\n"
            "  DIV   11:4   4\n"
            "  MODE  3:1    3  FAST\n"
            "  EN    0      1\n");
  TKelLayout one;
  one.Fields = {l.Fields[1]};
  EXPECT_EQ(KelLayoutLines(one, 6, 32), "  MODE  3:1  3  FAST\n");
  EXPECT_EQ(KelLayoutLines(TKelLayout{}, 6, 32), "");
}

TEST(LayoutTextsTest, TheTrailsLineOfAnEdit) {
  const TKelLayout l = Ctrl();
  EXPECT_EQ(KelFieldEditText(l.Fields[1], 3), "MODE = FAST (3)");
  EXPECT_EQ(KelFieldEditText(l.Fields[2], 4), "DIV = 4");
  EXPECT_EQ(KelFieldEditText(l.Fields[3], 0xD8), "TEMP = COLD (-40)");
  // 0xFF has no name in TEMP, so the signed number stands alone without brackets.
  EXPECT_EQ(KelFieldEditText(l.Fields[3], 0xFF), "TEMP = -1");
}

TEST(LayoutTextsTest, TypedValues) {
  const TKelLayout l = Ctrl();
  const TKelLayoutField &mode = l.Fields[1], &temp = l.Fields[3];
  TKelLayoutField wide;
  wide.Name = "W";
  wide.Hi = 63;
  wide.Lo = 0;
  struct TCase {
    const TKelLayoutField* Field;
    const char* Text;
    TKelBaseDisplay Base;
    TKelFieldInput Result;
    // Compared only when the result is Read; the zeros in the refused cases are fillers.
    uint64_t Pattern;
  } cases[] = {
      {&mode, "FAST", bdDec, TKelFieldInput::Read, 3},
      {&mode, " slow ", bdHex, TKelFieldInput::Read, 1},
      {&mode, "5", bdDec, TKelFieldInput::Read, 5},
      {&mode, "0x5", bdDec, TKelFieldInput::Read, 5},
      {&mode, "5", bdHex, TKelFieldInput::Read, 5},
      {&mode, "101", bdBin, TKelFieldInput::Read, 5},
      {&mode, "8", bdDec, TKelFieldInput::DoesNotFit, 0},
      {&mode, "-1", bdDec, TKelFieldInput::DoesNotFit, 0},
      {&mode, "FASTER", bdDec, TKelFieldInput::NotANumber, 0},
      {&mode, "FASTER", bdHex, TKelFieldInput::NotANumber, 0},
      {&mode, "", bdDec, TKelFieldInput::NotANumber, 0},
      {&mode, "2", bdBin, TKelFieldInput::NotANumber, 0},
      {&temp, "-40", bdDec, TKelFieldInput::Read, 0xD8},
      {&temp, "cold", bdDec, TKelFieldInput::Read, 0xD8},
      {&temp, "D8", bdHex, TKelFieldInput::Read, 0xD8},
      {&temp, "-129", bdDec, TKelFieldInput::DoesNotFit, 0},
      {&wide, "FFFFFFFFFFFFFFFF", bdHex, TKelFieldInput::Read, ~uint64_t{0}},
      {&wide, "-1", bdDec, TKelFieldInput::DoesNotFit, 0},
  };
  // Names are matched whole, ignoring case and outer spaces. FASTER is refused even in hex, where
  // its first letters are digits. D8 is taken for the signed TEMP although 216 is above 127, as it
  // fits the 8 bits as a pattern.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TKelUInt128 p = 0;
    EXPECT_EQ(KelReadFieldValue(*c.Field, c.Text, c.Base, p), c.Result);
    if (c.Result == TKelFieldInput::Read) {
      EXPECT_EQ(uint64_t(p), c.Pattern);
    }
  }
  // A field of all 128 bits takes all 128 typed; bit 127 makes no negative number of it.
  TKelLayoutField whole;
  whole.Name = "ALL";
  whole.Hi = 127;
  whole.Lo = 0;
  TKelUInt128 p = 0;
  // 32 hex digits of 4 bits each fill the field exactly.
  EXPECT_EQ(KelReadFieldValue(whole, std::string(32, 'F'), bdHex, p), TKelFieldInput::Read);
  EXPECT_TRUE(p == ~TKelUInt128{0});
  // Sets bit 127 alone. Read as a signed number it would be negative, and an unsigned field
  // refuses those, as the -1 case above shows.
  EXPECT_EQ(KelReadFieldValue(whole, "8" + std::string(31, '0'), bdHex, p), TKelFieldInput::Read);
  EXPECT_TRUE(p == TKelUInt128{1} << 127);
}

}  // namespace
