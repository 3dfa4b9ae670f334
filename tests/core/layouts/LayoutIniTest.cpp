// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// layouts.ini: what its lines may hold, every kind of bad line with its line number, the
// writer read back, and a file written back around what could not be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/layouts/KelLayoutIni.h"

namespace {

// Feeds layouts.ini text to the reader as string literals and compares the layouts and error
// messages that come back with values built by hand. The messages are turned into plain strings,
// so a failed comparison prints what the reader said. Two small builders make the expected
// layouts, and later tests pass such layouts to the writer and the merger, whose text goes through
// the reader again. No file is touched: the file name handed to the reader only shows up in the
// messages.
std::vector<std::string> Messages(const TKelLayoutRead& Read) {
  std::vector<std::string> m;
  for (const TKelLayoutError& e : Read.Errors) m.push_back(e.Text());
  return m;
}

// Takes Hi before Lo and leaves Line at its default. The comparisons with read layouts still hold,
// because equality of layouts and fields does not look at line numbers; those are checked on their
// own. Values are bit patterns of the field's width, not signed numbers: COLD=-40 in 8 bits is
// given as 0xD8, which is 256 - 40.
TKelLayoutField F(std::string Name, int Hi, int Lo, bool Signed = false,
                  std::vector<TKelLayoutValue> Values = {}) {
  TKelLayoutField f;
  f.Name = std::move(Name);
  f.Hi = Hi;
  f.Lo = Lo;
  f.Signed = Signed;
  f.Values = std::move(Values);
  return f;
}

TKelLayout L(std::string Name, std::vector<TKelLayoutField> Fields) {
  TKelLayout l;
  l.Name = std::move(Name);
  l.Fields = std::move(Fields);
  return l;
}

TEST(LayoutIniTest, ReadsWhatTheLinesMayHold) {
  const TKelLayoutRead r = ReadKelLayoutsIni(
      "\xEF\xBB\xBF; registers of the board\r\n"
      "[CTRL]\r\n"
      "EN=0\r\n"
      "MODE=3:1 OFF=0 SLOW=1 FAST=3\r\n"
      "  DIV = 4:7   ; reversed, and a comment\n"
      "TEMP=15:8 signed COLD=-40 HOT=0x7F\r"
      "FLAGS = 31:24 unsigned ALL = 0b11111111\n"
      "# another comment\n"
      "\n"
      "[ Wide Register ]\n"
      "LOW=63:0\n"
      "TOP=127:64 MAX=0xFFFFFFFFFFFFFFFF\n"
      "[Empty]\n",
      "layouts.ini");
  ASSERT_EQ(Messages(r), std::vector<std::string>{});
  // DIV is written 4:7 but expected as Hi 7, Lo 4: the reader puts the larger bit first. [Empty]
  // still gives a layout, one with no fields.
  const std::vector<TKelLayout> expected = {
      L("CTRL", {F("EN", 0, 0), F("MODE", 3, 1, false, {{"OFF", 0}, {"SLOW", 1}, {"FAST", 3}}),
                 F("DIV", 7, 4), F("TEMP", 15, 8, true, {{"COLD", 0xD8}, {"HOT", 0x7F}}),
                 F("FLAGS", 31, 24, false, {{"ALL", 0xFF}})}),
      L("Wide Register", {F("LOW", 63, 0), F("TOP", 127, 64, false, {{"MAX", ~uint64_t{0}}})}),
      L("Empty", {})};
  EXPECT_EQ(r.Layouts, expected);
  // The lines below index into the list, so a wrong count has to stop the test here.
  ASSERT_EQ(r.Layouts.size(), 3u);
  EXPECT_EQ(r.Layouts[0].Line, 2);
  EXPECT_EQ(r.Layouts[0].Fields[3].Line, 6);  // a lone CR ends a line too
  EXPECT_EQ(r.Layouts[1].Line, 10);
}

// Each bad line keeps its layout out, names the file and the line, and leaves the other
// layouts as they are.
TEST(LayoutIniTest, BadLinesKeepTheirLayoutOutWithFileAndLine) {
  struct TCase {
    const char* Lines;  // the lines of the section [R] after its header, line 3 on
    const char* Message;
  } cases[] = {
      {"EN=0\nEN2", "f.ini:4: cannot read this line: EN2"},
      {"2EN=0",
       "f.ini:3: '2EN' is not a field name (letters, digits and _, not starting with a digit)"},
      {"MODE-SEL=3:1",
       "f.ini:3: 'MODE-SEL' is not a field name (letters, digits and _, not starting with a "
       "digit)"},
      {"EN=", "f.ini:3: EN: '' is not a bit or a range hi:lo"},
      {"EN=x", "f.ini:3: EN: 'x' is not a bit or a range hi:lo"},
      {"EN=3:", "f.ini:3: EN: '3:' is not a bit or a range hi:lo"},
      {"EN=-1", "f.ini:3: EN: '-1' is not a bit or a range hi:lo"},
      {"EN=128", "f.ini:3: EN: bits 128 go past bit 127"},
      {"EN=130:120", "f.ini:3: EN: bits 130:120 go past bit 127"},
      {"EN=0 FAST", "f.ini:3: EN: 'FAST' is not a value name NAME=NUMBER"},
      {"EN=0 ON=yes", "f.ini:3: EN: 'ON=yes' is not a value name NAME=NUMBER"},
      {"EN=0 1ON=1", "f.ini:3: EN: '1ON=1' is not a value name NAME=NUMBER"},
      {"MODE=3:1 FAST=8", "f.ini:3: MODE: the value FAST=8 does not fit its 3 bits"},
      {"MODE=3:1 LOW=-1", "f.ini:3: MODE: the value LOW=-1 does not fit its 3 bits"},
      {"T=3:0 signed LOW=-9", "f.ini:3: T: the value LOW=-9 does not fit its 4 bits"},
      {"T=0 MAX=0x1_0", "f.ini:3: T: 'MAX=0x1_0' is not a value name NAME=NUMBER"},
      {"T=0 HUGE=340282366920938463463374607431768211456",
       "f.ini:3: T: 'HUGE=340282366920938463463374607431768211456' is not a value name "
       "NAME=NUMBER"},
      {"MODE=3:1 ON=1 on=2", "f.ini:3: MODE: the value name on appears twice"},
      {"EN=0\nMODE=1\nen=5", "f.ini:5: field en appears twice (first at line 3)"},
      {"EN=0\nMODE=3:1\nDIV=7:2", "f.ini:5: fields MODE (3:1) and DIV (7:2) overlap"},
      {"A=7:0\nB=3", "f.ini:4: fields A (7:0) and B (3) overlap"},
  };
  for (const TCase& c : cases) {
    // Names the case in any failure below, as all cases share the same checks.
    SCOPED_TRACE(c.Lines);
    // [R] is line 2: the cases' lines count from 3.
    const std::string text = std::string("[GOOD]\n[R]\n") + c.Lines + "\n[AFTER]\nY=1:0\n";
    // The bad section sits between two good ones, so a reader that stops at the error loses AFTER,
    // and one that discards too much loses GOOD.
    const TKelLayoutRead r = ReadKelLayoutsIni(text, "f.ini");
    const std::vector<std::string> m = Messages(r);
    ASSERT_FALSE(m.empty());
    const std::string expected = c.Message;
    // Compared before the count of errors, so that a wrong message is still printed when there are
    // also too many of them.
    EXPECT_EQ(m[0], expected);
    // One bad line gives one message. In the case "EN=0, MODE=1, en=5" the third line is reported
    // as a repeated name, found without regard to case, and nothing else is said about it.
    ASSERT_EQ(r.Errors.size(), 1u);
    EXPECT_EQ(r.Errors[0].Layout, "R");
    ASSERT_EQ(r.Layouts.size(), 2u);
    // GOOD has no fields at all and is still kept; being empty is not an error.
    EXPECT_EQ(r.Layouts[0].Name, "GOOD");
    EXPECT_EQ(r.Layouts[1].Name, "AFTER");
  }
}

TEST(LayoutIniTest, LinesOutsideALayoutAndBadHeaders) {
  // A header that cannot be read still ends the section above it. The line "[ok] trailing"
  // therefore leaves the earlier [ok] intact, and [OK] is then refused as its duplicate, the case
  // of the letters making no difference.
  const TKelLayoutRead r = ReadKelLayoutsIni(
      "EN=0\n"
      "garbage\n"
      "[A:B]\n"
      "X=0\n"
      "[open\n"
      "Y=1\n"
      "[ok] ; fine\n"
      "Z=2\n"
      "[ok] trailing\n"
      "[OK]\n"
      "W=0\n",
      "f.ini");
  EXPECT_EQ(Messages(r),
            (std::vector<std::string>{
                "f.ini:1: field EN comes before the first [layout]",
                "f.ini:2: cannot read this line: garbage",
                "f.ini:3: 'A:B' is not a layout name (printable characters without [, ] and :)",
                "f.ini:5: cannot read this line: [open",
                "f.ini:9: cannot read this line: [ok] trailing",
                "f.ini:10: layout OK appears twice (first at line 7)",
            }));
  // The lines under a header that cannot be read are its own, not fields outside a layout.
  ASSERT_EQ(r.Layouts.size(), 1u);
  // Z alone: X, Y and W went with their refused headers and were not added to a neighbouring
  // layout.
  EXPECT_EQ(r.Layouts[0], L("ok", {F("Z", 2, 2)}));
}

TEST(LayoutIniTest, ControlBytesAndLongLinesAreQuotedAsOneShortLine) {
  // The bad line is 208 characters long, well over what the message may quote.
  const TKelLayoutRead r =
      ReadKelLayoutsIni("[R]\nbad\x01line" + std::string(200, 'x') + "\n", "f.ini");
  ASSERT_EQ(r.Errors.size(), 1u);
  const std::string m = r.Errors[0].Text();
  EXPECT_EQ(m.find('\x01'), std::string::npos);
  EXPECT_TRUE(m.ends_with("...")) << m;
  // The limit covers the whole message, with the file name, line number and fixed wording, not
  // just the quoted part.
  EXPECT_LT(m.size(), 120u);
}

// The writer's text reads back as the same layouts, every kind of field among them.
TEST(LayoutIniTest, WrittenLayoutsReadBackTheSame) {
  // Picks the edges of the format: a field of all 128 bits, single bits at 5 and 127, a signed
  // field one bit wide, the largest value of a 127-bit field, and a layout without fields.
  const std::vector<TKelLayout> layouts = {
      L("CTRL", {F("EN", 0, 0), F("MODE", 3, 1, false, {{"OFF", 0}, {"SLOW", 1}, {"FAST", 3}}),
                 F("TEMP", 15, 8, true, {{"COLD", 0xD8}, {"WARM", 0x19}}), F("Div_2", 31, 16)}),
      L("Wide Register", {F("ALL", 127, 0, true, {{"MINUS_ONE", ~TKelUInt128{0}}})}),
      L("bit", {F("BIT", 5, 5, true, {{"SET", 1}})}),
      L("Top", {F("UP", 127, 127), F("U", 126, 0, false, {{"BIG", WordMask(127)}})}),
      L("Nothing", {}),
  };
  const std::string text = WriteKelLayoutsIni(layouts);
  const TKelLayoutRead back = ReadKelLayoutsIni(text, "w.ini");
  EXPECT_EQ(Messages(back), std::vector<std::string>{});
  EXPECT_EQ(back.Layouts, layouts);
  // Pins the form as well as the meaning: a single bit is written without a colon, signed values
  // come out as signed decimals (0xD8 as -40), and unsigned fields carry no keyword. Reading back
  // alone would not notice a change in any of these.
  EXPECT_NE(text.find("[CTRL]\nEN=0\nMODE=3:1 OFF=0 SLOW=1 FAST=3\nTEMP=15:8 signed COLD=-40 "
                      "WARM=25\nDiv_2=31:16\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ALL=127:0 signed MINUS_ONE=-1\n"), std::string::npos) << text;
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(LayoutIniTest, WritingBackKeepsWhatWasNotReadAndWhatDidNotChange) {
  // Each section stands for one fate: KEEP stays untouched, BROKEN cannot be read because 0:1
  // covers bit 0 of EN, CHANGE gets new bits, GONE is dropped and tail follows the gap.
  const std::string old =
      "; my registers\n"
      "\n"
      "[KEEP]\n"
      "; the enable bit\n"
      "EN=0\n"
      "\n"
      "[BROKEN]\n"
      "EN=0\n"
      "MODE=0:1\n"
      "\n"
      "[CHANGE]\n"
      "; lost with the change\n"
      "A=0\n"
      "\n"
      "\n"
      "[GONE]\n"
      "B=1\n"
      "[tail]\n"
      "C=3:2\n";
  const TKelLayoutRead first = ReadKelLayoutsIni(old, "f.ini");
  ASSERT_EQ(first.Layouts.size(), 4u);  // KEEP, CHANGE, GONE, tail
  ASSERT_EQ(first.Errors.size(), 1u);   // BROKEN's overlap

  // Index 2, GONE, is left out, which is how a layout is deleted. The name "change" differs from
  // the file's CHANGE only in case, so it must replace that section rather than be added as a new
  // one.
  std::vector<TKelLayout> now = {first.Layouts[0], L("change", {F("A", 1, 0)}), first.Layouts[3],
                                 L("NEW", {F("N", 7, 0)})};
  const std::string merged = MergeKelLayoutsIni(old, now);
  // The changed section is rewritten in its old place with the new spelling of its name. Its inner
  // comment goes, but the two blank lines after it stay. NEW goes to the end after a blank line.
  EXPECT_EQ(merged,
            "; my registers\n"
            "\n"
            "[KEEP]\n"
            "; the enable bit\n"
            "EN=0\n"
            "\n"
            "[BROKEN]\n"
            "EN=0\n"
            "MODE=0:1\n"
            "\n"
            "[change]\n"
            "A=1:0\n"
            "\n"
            "\n"
            "[tail]\n"
            "C=3:2\n"
            "\n"
            "[NEW]\n"
            "N=7:0\n");
  // What the window holds is what the file now reads as, and what it could not read stays.
  const TKelLayoutRead back = ReadKelLayoutsIni(merged, "f.ini");
  EXPECT_EQ(back.Layouts, now);
  EXPECT_EQ(Messages(back), Messages(first));

  // Nothing changed: the file stays byte for byte (but its line ends).
  EXPECT_EQ(MergeKelLayoutsIni(old, first.Layouts), old);
  // A new file gets the note of its form.
  EXPECT_EQ(MergeKelLayoutsIni("", now), WriteKelLayoutsIni(now));
  EXPECT_EQ(ReadKelLayoutsIni(MergeKelLayoutsIni("", now), "n.ini").Layouts, now);
}

}  // namespace
