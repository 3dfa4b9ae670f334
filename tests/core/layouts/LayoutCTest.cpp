// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Layouts read from C: structs with bit-fields as GCC lays them out, #define pairs, the small
// constants as the C expression language reads them, and the refusals with their lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clang/KelCExprMessages.h"
#include "core/layouts/KelLayoutC.h"
#include "core/layouts/KelLayoutRead.h"
#include "core/text/KelKitDigits.h"

namespace {

// Flattens the errors to their full texts, so one comparison checks wording, count and order
// together; an empty vector means that nothing was refused.
std::vector<std::string> Messages(const std::vector<TKelLayoutError>& Errors) {
  std::vector<std::string> m;
  for (const TKelLayoutError& e : Errors) m.push_back(e.Text());
  return m;
}

// "NAME hi:lo[s]" for each field, as a short picture of a layout.
std::string Picture(const TKelLayout& Layout) {
  // A layout without fields still gives its name and a colon. Reserved bits show up here only as
  // gaps between the ranges, because an unnamed bit-field makes no entry in Fields.
  std::string s = Layout.Name + ":";
  for (const TKelLayoutField& f : Layout.Fields)
    s += " " + f.Name + "=" + KelBitsText(f) + (f.Signed ? "s" : "");
  return s;
}

// Keeps the order in which the reader returned the layouts, so the comparisons below also fix that
// order.
std::vector<std::string> Pictures(const TKelLayoutRead& Read) {
  std::vector<std::string> p;
  for (const TKelLayout& l : Read.Layouts) p.push_back(Picture(l));
  return p;
}

// Turns either outcome into one string, so that a table row can expect a value or a refusal in the
// same column. Value decides which it is; Error is read only when Value is empty.
std::string Eval(std::string_view Text) {
  const TKelConstValue v = KelEvalConstant(Text);
  return v.Value ? "0x" + DigitsOf(*v.Value, bdHex) : "error: " + v.Error;
}

// A header's constants go through the C expression language as a compiler reads them:
// decimal unless prefixed, a leading 0 octal, C's own type words as casts, 128 bits unsigned.
TEST(LayoutCTest, ConstantsAsHeadersWriteThem) {
  // The values are 128 bits wide whatever the cast. (int8_t)0x80 is cut to 8 bits and then
  // sign-extended to 32 hexadecimal digits, and a 64-bit type word does not stop 1 << 100. -1 >>
  // 120 shifts in zeros: of 128 ones 8 are left, 0xFF. In 0b1010 ^ 012 both sides are ten, hence
  // 0.
  struct TCase {
    const char* Text;
    const char* Value;
  } cases[] = {
      {"(0x7UL << 4U)", "0x70"},
      {"((uint32_t)0x00000010)", "0x10"},
      {"(1ull<<63)", "0x8000000000000000"},
      {"(uint8_t)~0u", "0xFF"},
      {"(int8_t)0x80", "0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF80"},
      {"(unsigned long)(3 | 4) & 6", "0x6"},
      {"(unsigned char)0x1FF", "0xFF"},
      {"(long long unsigned int)1 << 100", "0x10000000000000000000000000"},
      {"0b1010 ^ 012", "0x0"},
      {"0777", "0x1FF"},
      {"10", "0xA"},
      {"1'000'000", "0xF4240"},
      {"-1 >> 120", "0xFF"},
      {"0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
      {"0x100000000000000000000000000000000", "error: the number is wider than 128 bits"},
      {"4 / (2 - 2)", "error: Division by Zero"},
      {"(1 << 3", "error: this '(' is never closed"},
      {"FOO_Pos", "error: 'FOO_Pos' is no name and no decimal number"},
      {"08", "error: '8' is not an octal digit"},
      {"(char)1",
       "error: a plain char is signed on x86-64 and unsigned on AArch64: write signed "
       "char or unsigned char"},
      {"", "error: the expression is empty"},
  };
  // The source text is the label of a failure, since many rows differ only in one prefix or cast.
  for (const TCase& c : cases) EXPECT_EQ(Eval(c.Text), c.Value) << c.Text;
  // Nesting is the language's own: deep, and without the machine's stack.
  EXPECT_EQ(Eval(std::string(100000, '(') + "1" + std::string(100000, ')')), "0x1");
}

// Covers what has to be got right at once: the place of each field, names taken from a typedef or
// a tag, widths given by a #define, and text between the structs that must be passed over without
// an error.
TEST(LayoutCTest, StructsAreLaidOutAsTheCompilerDoes) {
  const TKelLayoutRead r = ReadKelCStructs(R"(
// A header with comments, /* of both kinds */ and strings "struct X {"
#include <stdint.h>
#define WIDTH 3
typedef struct {
  uint32_t EN : 1;           /* bit 0 */
  uint32_t MODE : WIDTH;     // 3:1
  uint32_t : 4;              // reserved 7:4
  volatile uint32_t DIV : 8, PRE : 4;
  int32_t TEMP : 12;         // 31:20, signed
} CTRL_t;

struct status {
  unsigned ready : 1;
  signed level : 3;
  int plain : 4;
  unsigned char byte;        // the next byte: 15:8
  _Bool flag : 1;
  unsigned short half;       // 47:32, the next multiple of 16 after the flag
  long long wide;            // 127:64 after the padding to 64
};

struct fwd;                  /* only declared */
struct fwd *pointer;
static int f(void) { struct local { u8 a : 2; __s16 b : 14; } x; return sizeof(struct local); }

typedef union {
  struct {
    uint16_t LO : 8;
    uint16_t HI : 8;
  } b;
  uint16_t w;
} HALVES;

typedef struct tag { unsigned __int128 all : 100; __uint128_t rest : 28; } big_t;

#define __RW volatile
typedef struct {
  __IO uint32_t RDY : 1;     /* the access macros of microcontroller headers */
  __IM uint32_t ERR : 1;
  __RW uint32_t BUSY : 1;
} STAT_Type;
)",
                                           "r.h");
  // The forward declaration, the pointer, the function around a struct and the access macros must
  // all pass silently; none of them may leave an error behind.
  EXPECT_EQ(Messages(r.Errors), std::vector<std::string>{});
  // In status the flag ends at bit 16, so the 16-bit half starts at 32 and ends at 47, and the
  // 64-bit wide starts at 64. In big_t 100 + 28 bits fill the 128 exactly, and the typedef's name
  // is used rather than the tag. HALVES takes its fields from the struct inside the union; the
  // plain member w adds none.
  EXPECT_EQ(Pictures(r), (std::vector<std::string>{
                             "CTRL_t: EN=0 MODE=3:1 DIV=15:8 PRE=19:16 TEMP=31:20s",
                             "status: ready=0 level=3:1s plain=7:4s byte=15:8 flag=16 half=47:32 "
                             "wide=127:64s",
                             "local: a=1:0 b=15:2s",
                             "HALVES: LO=7:0 HI=15:8",
                             "big_t: all=99:0 rest=127:100",
                             "STAT_Type: RDY=0 ERR=1 BUSY=2",
                         }));
  // Stops the test here if the count is wrong, because the next lines index into the vector.
  ASSERT_EQ(r.Layouts.size(), 6u);
  // A layout carries the line where its declaration starts and a field the line of its own member.
  EXPECT_EQ(r.Layouts[0].Line, 5);
  EXPECT_EQ(r.Layouts[0].Fields[1].Line, 7);
}

// One bad member refuses its whole struct with exactly one message, and the reader then goes on
// with the next struct.
TEST(LayoutCTest, RefusalsNameTheLine) {
  // The unit rows are sums: 5 + 4 bits is 9, past the 8-bit unit, and 12 + 8 is 20, past the
  // 16-bit one, where an unnamed field counts as well. Two 64-bit members use up bits 0 to 127, so
  // a third starts at 128. Field names that differ only in case, a and A, count as the same name.
  struct TCase {
    const char* Body;  // the members of "struct R {" on line 1; they start on line 2
    const char* Message;
  } cases[] = {
      {"unsigned a : 1;\nunsigned : 0;\nunsigned b : 1;",
       "c.h:3: a bit-field of width 0 is not read: it moves the next field to another unit"},
      {"unsigned a : 1;\nunsigned b : 0;",
       "c.h:3: a bit-field of width 0 is not read: it moves the next field to another unit"},
      {"uint8_t a : 5;\nuint8_t b : 4;",
       "c.h:3: field b crosses the 8-bit unit of its type: the compiler would move it to the next "
       "one"},
      {"uint16_t a : 12;\nuint16_t : 8;",
       "c.h:3: field (unnamed) crosses the 16-bit unit of its type: the compiler would move it to "
       "the next one"},
      {"uint8_t a : 9;", "c.h:2: field a is 9 bits wide, wider than its 8-bit type"},
      {"_Bool a : 2;", "c.h:2: field a is 2 bits wide, wider than its 1-bit type"},
      {"float f;", "c.h:2: 'float' is not an integer type a register field can have"},
      {"enum mode m : 2;", "c.h:2: 'enum mode' is not an integer type a register field can have"},
      {"unsigned long short x;",
       "c.h:2: 'unsigned long short' is not an integer type a register field can have"},
      {"char c : 3;",
       "c.h:2: a plain char is signed on x86-64 and unsigned on AArch64: write signed char or "
       "unsigned char"},
      {"uint8_t bytes[4];", "c.h:2: cannot read this member: uint8_t bytes [ 4 ]"},
      {"unsigned *p;", "c.h:2: cannot read this member: unsigned * p"},
      {"unsigned a : 1 __attribute__((aligned(4)));",
       "c.h:2: cannot read this member: unsigned a : 1 __attribute__ ( ( aligned ( 4 ) ) )"},
      {"unsigned a : 1;\nunsigned b : 1 __attribute__((packed));",
       "c.h:3: a packed struct is not read: packing lets its fields cross their units"},
      {"struct { unsigned x : 1; } inner;", "c.h:2: a struct or union inside a struct is not read"},
      {"unsigned w : WIDTH;",
       "c.h:2: the width of w is not a constant: 'WIDTH' is no name and no decimal number"},
      {"uint64_t a;\nuint64_t b;\nuint8_t c;", "c.h:4: c: bits 135:128 go past bit 127"},
      {"unsigned a : 1;\nunsigned A : 1;", "c.h:3: field A appears twice (first at line 2)"},
  };
  // The trace prints the members with any failure inside the loop, since the checks themselves do
  // not name the row.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Body);
    const std::string text =
        std::string("struct R {\n") + c.Body + "\n};\nstruct OK { unsigned x : 3; };\n";
    const TKelLayoutRead r = ReadKelCStructs(text, "c.h");
    // Must be an ASSERT: the next check reads Errors[0], which exists only if the list has its one
    // message.
    ASSERT_EQ(Messages(r.Errors), std::vector<std::string>{c.Message});
    EXPECT_EQ(r.Errors[0].Layout, "R");
    // R is missing here altogether; a refused struct is not returned with the fields that could be
    // read.
    EXPECT_EQ(Pictures(r), std::vector<std::string>{"OK: x=2:0"});
  }
}

TEST(LayoutCTest, PackedStructsAndOpenEndsAreRefused) {
  // Each literal is one line of the header, so the numbers at the right are the ones the messages
  // must give.
  const TKelLayoutRead r = ReadKelCStructs(
      "struct __attribute__((packed)) A { unsigned a : 3; };\n"              // 1
      "typedef struct { unsigned b : 3; } __attribute__((__packed__)) B;\n"  // 2
      "#pragma pack(push, 1)\n"                                              // 3
      "struct C { unsigned c : 3; };\n"                                      // 4
      "#pragma pack(pop)\n"                                                  // 5
      "struct D { unsigned d : 3; };\n"                                      // 6
      "struct D { unsigned e : 3; };\n"                                      // 7
      "struct E { unsigned e : 3;\n",                                        // 8
      "p.h");
  EXPECT_EQ(Messages(r.Errors),
            (std::vector<std::string>{
                "p.h:1: a packed struct is not read: packing lets its fields cross their units",
                "p.h:2: a packed struct is not read: packing lets its fields cross their units",
                "p.h:4: a packed struct is not read: packing lets its fields cross their units",
                "p.h:7: layout D appears twice (first at line 6)",
                "p.h:8: E has no closing }",
            }));
  // Of the two structs named D the first one stays and only the second is refused, so the field is
  // d and not e.
  EXPECT_EQ(Pictures(r), std::vector<std::string>{"D: d=2:0"});
}

// A pair is a position and a mask, ending in _Pos and _Msk or in _SHIFT and _MASK. The mask is the
// one already shifted into place: 0x30 with shift 4 is bits 5:4, not a width of its own.
TEST(LayoutCTest, DefinePairsMakeLayoutsByTheirPrefix) {
  const std::string header = R"(
#define USART_CR1_UE_Pos      (0U)
#define USART_CR1_UE_Msk      (0x1UL << USART_CR1_UE_Pos)   /*!< 0x00000001 */
#define USART_CR1_UE          USART_CR1_UE_Msk
#define USART_CR1_M0_Pos      (12U)
#define USART_CR1_M0_Msk      (0x1UL << USART_CR1_M0_Pos)
#define USART_CR1_DEDT_Pos    (16U)
#define USART_CR1_DEDT_Msk    (0x1FUL << \
                               USART_CR1_DEDT_Pos)
#define USART_CR2_STOP_Pos    (12U)
#define USART_CR2_STOP_Msk    (0x3UL << USART_CR2_STOP_Pos)
#define TIMER_CTRL_MODE_SEL_SHIFT 4
#define TIMER_CTRL_MODE_SEL_MASK  0x30
#define TIMER_CTRL_EN_SHIFT   0
#define TIMER_CTRL_EN_MASK    0x1
#define LONE_FIELD_Pos 3
#define LONE_FIELD_Msk (1u << 3)
#define MACRO(x) ((x) << 2)
)";
  // Without a prefix the reader splits the names itself. USART_CR1_UE, which has no suffix, and
  // MACRO, which takes a parameter, are passed over without a message.
  const TKelLayoutRead all = ReadKelCDefines(header, "d.h");
  EXPECT_EQ(Messages(all.Errors), std::vector<std::string>{});
  // The three-word and longer names here split after the second word, so MODE_SEL stays one field,
  // while LONE_FIELD splits after the first. Fields keep the order of the header and are not
  // sorted by bit: MODE_SEL comes before EN.
  EXPECT_EQ(Pictures(all), (std::vector<std::string>{
                               "USART_CR1: UE=0 M0=12 DEDT=20:16",
                               "USART_CR2: STOP=13:12",
                               "TIMER_CTRL: MODE_SEL=5:4 EN=0",
                               "LONE: FIELD=3",
                           }));
  // A prefix given takes every pair below it.
  EXPECT_EQ(Pictures(ReadKelCDefines(header, "d.h", KelEvalConstant, "USART_CR2")),
            std::vector<std::string>{"USART_CR2: STOP=13:12"});
  // A shorter prefix moves the rest of the name into the field: TIMER leaves CTRL_MODE_SEL.
  EXPECT_EQ(Pictures(ReadKelCDefines(header, "d.h", KelEvalConstant, "TIMER")),
            std::vector<std::string>{"TIMER: CTRL_MODE_SEL=5:4 CTRL_EN=0"});
  // With USART both registers fall into one layout, where M0 at bit 12 meets STOP at 13:12. The
  // message goes to the later of the two fields.
  EXPECT_EQ(Messages(ReadKelCDefines(header, "d.h", KelEvalConstant, "USART").Errors),
            std::vector<std::string>{"d.h:10: fields CR1_M0 (12) and CR2_STOP (13:12) overlap"});
  // A prefix equal to a pair's full name leaves nothing to name a field with, so no layout comes
  // out.
  EXPECT_TRUE(ReadKelCDefines(header, "d.h", KelEvalConstant, "USART_CR1_UE").Layouts.empty());
}

TEST(LayoutCTest, DefinePairRefusals) {
  // 0x50 has bits 4 and 6 set with a gap between them, and 0x7 is one run but starts at bit 0
  // instead of 4, so both miss their position. Mask 0x3 of A covers bits 1:0 and so includes bit 1
  // of B.
  const TKelLayoutRead r = ReadKelCDefines(
      "#define R_A_Pos 0\n"               // 1
      "#define R_B_Pos 1\n"               // 2
      "#define R_C_Msk 0x4\n"             // 3
      "#define R_D_Pos 200\n"             // 4
      "#define R_D_Msk 1\n"               // 5
      "#define R_E_Pos 4\n"               // 6
      "#define R_E_Msk 0x50\n"            // 7
      "#define R_F_Pos 4\n"               // 8
      "#define R_F_Msk 0x7\n"             // 9
      "#define R_G_Pos 4\n"               // 10
      "#define R_G_Msk (UNKNOWN << 4)\n"  // 11
      "#define R_A_Msk 0x3\n"             // 12
      "#define R_B_Msk 0x2\n"             // 13
      "#define S_X_SHIFT 0\n"             // 14
      "#define S_X_MASK 0xF\n"            // 15
      "#define S_Y_SHIFT 2\n"             // 16
      "#define S_Y_MASK 0xC\n",           // 17
      "d.h");
  // A fault of the position is reported at the position's line, a fault of the mask at the mask's.
  // R_D gives one message only, for its position 200.
  EXPECT_EQ(Messages(r.Errors),
            (std::vector<std::string>{
                "d.h:2: fields A (1:0) and B (1) overlap",
                "d.h:3: R_C_Msk has no R_C_Pos",
                "d.h:4: R_D_Pos is not a bit from 0 to 127: 200",
                "d.h:7: R_E_Msk = 0x50 is not one run of ones starting at bit 4",
                "d.h:9: R_F_Msk = 0x7 is not one run of ones starting at bit 4",
                "d.h:11: R_G_Msk is not a constant: 'UNKNOWN' is no name and no decimal number",
                "d.h:16: fields X (3:0) and Y (3:2) overlap",
            }));
  // S has a good field X, yet the overlap with Y takes the whole layout out, as one bad field does
  // in a struct.
  EXPECT_TRUE(r.Layouts.empty());
  EXPECT_EQ(Messages(ReadKelCDefines("#define Q_A_Pos 0\n", "d.h").Errors),
            std::vector<std::string>{"d.h:1: Q_A_Pos has no Q_A_Msk"});
  // Macros that expand without end are stopped.
  std::string bomb = "#define B0 1\n";
  // Every macro names the one before it twice, so the text doubles at each step and B39 would hold
  // 2 to the power of 39 ones. Only a limit on the expanded size ends this in reasonable time.
  for (int i = 1; i < 40; ++i)
    bomb += "#define B" + std::to_string(i) + " (B" + std::to_string(i - 1) + "|B" +
            std::to_string(i - 1) + ")\n";
  bomb +=
      "#define Z_A_Pos 0\n#define Z_A_Msk B39\n#define SELF_A_Pos SELF_A_Pos\n"
      "#define SELF_A_Msk 1\n";
  // The macro that names itself does not loop: its name is left standing, as the C preprocessor
  // does, and is then refused like any unknown name.
  EXPECT_EQ(Messages(ReadKelCDefines(bomb, "b.h").Errors),
            (std::vector<std::string>{
                "b.h:42: Z_A_Msk is not a constant: the macros expand to more than 64 KiB",
                "b.h:43: SELF_A_Pos is not a bit from 0 to 127: 'SELF_A_Pos' is no name and no "
                "decimal number",
            }));
}

// A constant the C expression language refuses goes with its message's format and parts, for
// the window to translate; a refusal that is no message of the language goes without.
TEST(LayoutCTest, AConstantsRefusalKeepsTheLanguagesFormatAndParts) {
  // The width ends after the plus sign, so the message needs that sign as its one part.
  const TKelLayoutRead structs = ReadKelCStructs("struct R { unsigned w : 1 +; };", "c.h");
  // Three kinds of refusal: an unknown name, a division by zero whose message has no parts, and
  // 300, which evaluates well but is no bit position.
  const std::string pairs =
      "#define P_A_Pos X\n#define P_A_Msk 1\n"
      "#define P_B_Pos 1\n#define P_B_Msk (2 / 0)\n"
      "#define P_C_Pos 300\n#define P_C_Msk 1\n";
  const TKelLayoutRead defines = ReadKelCDefines(pairs, "d.h");
  ASSERT_EQ(structs.Errors.size(), 1u);
  // Both counts are asserted before the table is built, because its rows bind references to these
  // elements. The two results must stay alive as long as the table does.
  ASSERT_EQ(defines.Errors.size(), 3u);
  struct TCase {
    const TKelLayoutError& Error;
    TKelCExprMessage Kind;
    std::vector<std::string> Parts;
  } const cases[] = {
      {structs.Errors[0], TKelCExprMessage::NumberMissingAfter, {"+"}},
      {defines.Errors[0], TKelCExprMessage::NoNameDecimal, {"X"}},
      {defines.Errors[1], TKelCExprMessage::DivisionByZero, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Error.Text());
    EXPECT_EQ(c.Error.DetailFormat, KelCExprMessageFormat(c.Kind));
    EXPECT_EQ(c.Error.DetailParts, c.Parts);
    // The last argument is the finished detail text. Filling the format with the parts must give
    // the same text, or a translated message would say something else than the untranslated one.
    EXPECT_EQ(c.Error.Args.back(), KelCExprFill(c.Error.DetailFormat, c.Error.DetailParts));
  }
  // A position that is a number, and another evaluator's refusal.
  EXPECT_EQ(defines.Errors[2].Text(), "d.h:5: P_C_Pos is not a bit from 0 to 127: 300");
  // The evaluator is a parameter, so its refusal can be any text. This one leaves the value empty
  // for every input, which makes each pair fail at its position.
  const TKelLayoutRead other = ReadKelCDefines(pairs, "d.h", [](std::string_view) {
    return TKelConstValue{{}, "not today"};
  });
  ASSERT_EQ(other.Errors.size(), 3u);
  EXPECT_EQ(other.Errors[0].Text(), "d.h:1: P_A_Pos is not a bit from 0 to 127: not today");
  // Empty format and parts mark a detail that has to be shown as it is.
  for (const TKelLayoutError* e : {&defines.Errors[2], &other.Errors[0]})
    EXPECT_TRUE(e->DetailFormat.empty() && e->DetailParts.empty()) << e->Text();
}

// The twin's reading: a file of either kind, one layout by name, and what keeps it out.
TEST(LayoutCTest, OneLayoutByNameFromEitherKindOfFile) {
  // BAD stands between the good layouts on purpose: asking for CTRL or PIN must still give them.
  const std::string header =
      "typedef struct { unsigned EN : 1; unsigned MODE : 3; } CTRL;\n"
      "struct BAD { unsigned a : 0; };\n"
      "#define PIN_NUM_Pos 0\n#define PIN_NUM_Msk 0xF\n";
  EXPECT_EQ(Picture(*ReadKelLayoutNamed(header, "regs.h", "CTRL").Layout), "CTRL: EN=0 MODE=3:1");
  // The name is found whatever its case, and the picture shows the spelling of the header.
  EXPECT_EQ(Picture(*ReadKelLayoutNamed(header, "regs.h", "ctrl").Layout), "CTRL: EN=0 MODE=3:1");
  EXPECT_EQ(Picture(*ReadKelLayoutNamed(header, "regs.h", "PIN").Layout), "PIN: NUM=3:0");
  // Asking for the refused layout itself returns the reason it was refused, not that it is absent.
  EXPECT_EQ(Messages(ReadKelLayoutNamed(header, "regs.h", "BAD").Errors),
            std::vector<std::string>{
                "regs.h:2: a bit-field of width 0 is not read: it moves the next field to another "
                "unit"});
  // A name found nowhere has no place to point at, so the message carries the file without a line.
  EXPECT_EQ(Messages(ReadKelLayoutNamed(header, "regs.h", "NONE").Errors),
            std::vector<std::string>{"regs.h: no layout NONE"});

  const std::string ini = "; layouts\n[CTRL]\nEN=0\n[Other]\nX=1:0\nY=0\n";
  EXPECT_EQ(Picture(*ReadKelLayoutNamed(ini, "anything", "ctrl").Layout), "CTRL: EN=0");
  EXPECT_EQ(Messages(ReadKelLayoutNamed(ini, "l.ini", "Other").Errors),
            std::vector<std::string>{"l.ini:6: fields X (1:0) and Y (0) overlap"});
  // In a layouts file a line of no layout is bad input whichever layout is asked for.
  EXPECT_EQ(Messages(ReadKelLayoutNamed("junk\n[CTRL]\nEN=0\n", "l.ini", "CTRL").Errors),
            std::vector<std::string>{"l.ini:1: cannot read this line: junk"});

  // The extension goes before the text, in any case of letters: regs.h is C even with a section in
  // it. Otherwise the first telling line decides, past blank lines and notes. A # may open a note
  // or a directive, so "# note" is skipped and "# define" means C. Empty text counts as C.
  struct TKind {
    const char* File;
    const char* Text;
    TKelLayoutSource Source;
  } kinds[] = {
      {"regs.h", "[CTRL]\n", TKelLayoutSource::C},
      {"layouts.INI", "struct X { unsigned a : 1; };", TKelLayoutSource::Ini},
      {"clipboard", "\n  ; note\n# note\n[CTRL]\n", TKelLayoutSource::Ini},
      {"clipboard", "#define A_B_Pos 1\n", TKelLayoutSource::C},
      {"clipboard", "# define A_B_Pos 1\n", TKelLayoutSource::C},
      {"clipboard", "/* x */ struct X { unsigned a : 1; };", TKelLayoutSource::C},
      {"some.txt", "", TKelLayoutSource::C},
  };
  for (const TKind& k : kinds)
    EXPECT_EQ(KelLayoutSourceOf(k.File, k.Text), k.Source) << k.File << ": " << k.Text;
}

// Structs and pairs are joined into one list, the structs first. A pair layout whose name a struct
// already has is dropped without an error, so CTRL shows en and not X.
TEST(LayoutCTest, AHeaderGivesItsStructsAndItsPairs) {
  const TKelLayoutRead r = ReadKelCHeader(
      "struct CTRL { unsigned en : 1; };\n"
      "#define CTRL_X_Pos 0\n#define CTRL_X_Msk 3\n"  // named as the struct: the struct wins
      "#define GPIO_PIN_Pos 0\n#define GPIO_PIN_Msk 0xF\n",
      "h.h");
  EXPECT_EQ(Messages(r.Errors), std::vector<std::string>{});
  EXPECT_EQ(Pictures(r), (std::vector<std::string>{"CTRL: en=0", "GPIO: PIN=3:0"}));
}

}  // namespace
