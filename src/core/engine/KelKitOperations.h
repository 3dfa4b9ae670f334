// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The operation catalogue: every keypad operation once, with the engine call that runs it,
// the line it writes to the history and that line's kind, the word the expression records,
// the replay's token and the tokeniser's words; and the mode words the selectors record. The
// engine, the recorder, the tokeniser, the replay, the key table, the tests and the fuzz
// targets read these two tables, so a new operation is one row of KEL_OPERATIONS.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/engine/KelKitVextalEngine.h"
#include "core/word/KelKitBases.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelKitWordBits.h"
#include "core/word/KelKitWordMath.h"
#include "core/word/KelWord.h"

// How the engine runs an operation: by the one of the three that Kind names.
struct TKelOpCall {
  enum TKind { kPlain, kCounted, kWord } Kind = kPlain;
  void (TKelVextalEngine::*Plain)() = nullptr;
  void (TKelVextalEngine::*Counted)(int32_t) = nullptr;  // with the bit count box's count
  // A unary function of the word, run by DoWordFunction: it acts as NOT does without prefix
  // functions, writing the row's history text. CName is its name in the C expression
  // language ("popcount"), where it is called as a function of one word.
  TKelWordFunction Word = nullptr;
  std::string_view CName;
};

constexpr TKelOpCall KelPlain(void (TKelVextalEngine::*Call)()) {
  return {TKelOpCall::kPlain, Call, nullptr, nullptr, {}};
}
constexpr TKelOpCall KelCounted(void (TKelVextalEngine::*Call)(int32_t)) {
  return {TKelOpCall::kCounted, nullptr, Call, nullptr, {}};
}
constexpr TKelOpCall KelWord(TKelWordFunction Function, std::string_view CName) {
  return {TKelOpCall::kWord, nullptr, nullptr, Function, CName};
}
// A word row without its function is refused here: the sanitizer builds cannot compare a
// function's address at compile time.
TKelOpCall KelWord(std::nullptr_t, std::string_view) = delete;

// The tokeniser's words of a row, every place given a value.
constexpr std::array<std::string_view, 2> KelWords(std::string_view A = {},
                                                   std::string_view B = {}) {
  return {A, B};
}

// One row per operation: its name in the code, the text it appends to the expression (a
// counted one then appends its count and a blank), the replay's token character, the history
// line the engine writes for it (a counted one then adds a blank and its count) and that
// line's kind, the engine call, and the tokeniser's words for it in small letters.
//
// Tokens are single characters: a letter is made by the tokeniser from a word, any other
// character stands for itself in the text ("+", "(", "\"). Small hex digits, decimal digits,
// blanks and control characters are no tokens (capital letters are); a counted token is
// followed by a raw count character (1 to 99). The mode words take tokens too (the word
// sizes' in KelWord.h, the others in kKelModeWords): a token that this table or they use
// already stops the build, so the compiler says which are taken. So does a word or a C name
// used twice.
// clang-format off
#define KEL_OPERATIONS(X)                                                                      \
  /* name          recorded   token history kind    engine call                     words */ \
  X(Add,            "+",      '+',  "+",    hkOperator, KelPlain(&TKelVextalEngine::DoAdd))    \
  X(Subtract,       "-",      '-',  "-",    hkOperator,                                        \
    KelPlain(&TKelVextalEngine::DoSubtract))                                                   \
  X(Multiply,       "*",      '*',  "*",    hkOperator,                                        \
    KelPlain(&TKelVextalEngine::DoMultiply), "x")                                              \
  X(Divide,         "/",      '/',  "/",    hkOperator, KelPlain(&TKelVextalEngine::DoDivide)) \
  X(Equals,         "=",      '=',  "=",    hkOperator, KelPlain(&TKelVextalEngine::DoEquals)) \
  X(LeftBracket,    " (",     '(',  "(",    hkWord,                                            \
    KelPlain(&TKelVextalEngine::InputLeftBracket))                                             \
  X(RightBracket,   ") ",     ')',  ")",    hkWord,                                            \
    KelPlain(&TKelVextalEngine::InputRightBracket))                                            \
  X(Mod,            " MOD ",  '\\', "MOD",  hkOperator, KelPlain(&TKelVextalEngine::DoMod),    \
    "mod")                                                                                     \
  X(And,            " AND ",  'j',  "AND",  hkOperator, KelPlain(&TKelVextalEngine::DoAnd),    \
    "and")                                                                                     \
  X(Or,             " OR ",   'z',  "OR",   hkOperator, KelPlain(&TKelVextalEngine::DoOr),     \
    "or")                                                                                      \
  X(Xor,            " XOR ",  'l',  "XOR",  hkOperator, KelPlain(&TKelVextalEngine::DoXor),    \
    "xor")                                                                                     \
  X(Xnor,           " XNOR ", 'i',  "XNOR", hkOperator, KelPlain(&TKelVextalEngine::DoXnor),   \
    "xnor", "nxor")                                                                            \
  X(Nand,           " NAND ", 'g',  "NAND", hkOperator, KelPlain(&TKelVextalEngine::DoNand),   \
    "nand")                                                                                    \
  X(Nor,            " NOR ",  'h',  "NOR",  hkOperator, KelPlain(&TKelVextalEngine::DoNor),    \
    "nor")                                                                                     \
  X(Not,            " NOT ",  'k',  "NOT",  hkWord, KelPlain(&TKelVextalEngine::DoNot), "not") \
  X(Neg,            " Neg ",  'q',  "NEG",  hkWord, KelPlain(&TKelVextalEngine::DoNeg), "neg") \
  X(Shl,            " SHL ",  'p',  "SHL",  hkWord, KelCounted(&TKelVextalEngine::DoShl),      \
    "shl")                                                                                     \
  X(Shr,            " SHR ",  'o',  "SHR",  hkWord, KelCounted(&TKelVextalEngine::DoShr),      \
    "shr")                                                                                     \
  X(Rol,            " ROL ",  'm',  "ROL",  hkWord, KelCounted(&TKelVextalEngine::DoRol),      \
    "rol")                                                                                     \
  X(Ror,            " ROR ",  'n',  "ROR",  hkWord, KelCounted(&TKelVextalEngine::DoRor),      \
    "ror")                                                                                     \
  X(MemoryClear,    " MC  ",  'G',  "MC",   hkWord, KelPlain(&TKelVextalEngine::MemoryClear),  \
    "mc")                                                                                      \
  X(MemoryAdd,      " MAdd ", 'I',  "M+",   hkWord, KelPlain(&TKelVextalEngine::MemoryAdd),    \
    "madd")                                                                                    \
  X(MemorySubtract, " MSub ", 'J',  "M-",   hkWord,                                            \
    KelPlain(&TKelVextalEngine::MemorySubtract), "msub")                                       \
  X(MemoryRecall,   " MR ",   'H',  "MR",   hkWord, KelPlain(&TKelVextalEngine::MemoryRecall), \
    "mr")                                                                                      \
  /* C trims the expression instead of recording a word, and writes no line. */               \
  X(Clear,          "",       'K',  "",     hkNone, KelPlain(&TKelVextalEngine::ClearDisplay), \
    "clear")                                                                                   \
  /* Questions asked of the word, and its bits and bytes turned round. */                      \
  X(PopCount,       " POPCNT ", 'V', "POPCNT", hkWord,                                       \
    KelWord(WordPopCount, "popcount"), "popcnt")                                               \
  X(LeadingZeros,   " CLZ ",  'L',  "CLZ",  hkWord, KelWord(WordLeadingZeros, "clz"), "clz")   \
  X(TrailingZeros,  " CTZ ",  'M',  "CTZ",  hkWord, KelWord(WordTrailingZeros, "ctz"), "ctz")  \
  X(BitReverse,     " BITREV ", 'N', "BITREV", hkWord, KelWord(WordBitReverse, "bitrev"),      \
    "bitrev")                                                                                  \
  X(ByteSwap,       " BSWAP ", 'Z', "BSWAP", hkWord, KelWord(WordByteSwap, "bswap"), "bswap")
// clang-format on

enum class TKelEqnOp {
#define KEL_OP_NAME(Name, ...) Name,
  KEL_OPERATIONS(KEL_OP_NAME)
#undef KEL_OP_NAME
};

struct TKelOpDef {
  TKelEqnOp Op;
  std::string_view Name;
  std::string_view Recorded;
  char Token;
  std::string_view History;
  TKelHistoryKind Kind;
  TKelOpCall Call;
  std::array<std::string_view, 2> Words;

  constexpr bool TakesCount() const { return Call.Kind == TKelOpCall::kCounted; }
};

// The rows in the order of TKelEqnOp.
inline constexpr TKelOpDef kKelOps[] = {
#define KEL_OP_ROW(Name, Recorded, Token, History, Kind, Call, ...) \
  {TKelEqnOp::Name, #Name, Recorded, Token, History, Kind, Call, KelWords(__VA_ARGS__)},
    KEL_OPERATIONS(KEL_OP_ROW)
#undef KEL_OP_ROW
};

inline constexpr size_t kKelOpCount = std::size(kKelOps);

constexpr const TKelOpDef& KelOp(TKelEqnOp Op) {
  return kKelOps[static_cast<size_t>(Op)];
}

// The mode words: what a base or bit size selector's change appends to the expression (and
// a change of the reading or of the shift mode), and what the replay runs for its token:
// Set(engine, Value).
struct TKelModeWordDef {
  std::string_view Word;  // the tokeniser's word, in small letters
  char Token;
  std::string_view Recorded;
  void (*Set)(TKelVextalEngine& Engine, int Value);
  int Value;
};

void KelSetBaseWord(TKelVextalEngine& Engine, int Base);
void KelSetBitsWord(TKelVextalEngine& Engine, int Size);
void KelSetUnsignedWord(TKelVextalEngine& Engine, int On);
void KelSetShiftWord(TKelVextalEngine& Engine, int Mode);

// The bases' and the word sizes' words come from their tables.
inline constexpr auto kKelModeWords = [] {
  std::array<TKelModeWordDef, kKelBaseCount + kKelWordSizeCount + 5> words{};
  size_t n = 0;
  for (const TKelBaseRow& b : kKelBases)
    words[n++] = {b.ModeWord, b.Token, b.Recorded, KelSetBaseWord, b.Base};
  for (const TKelWordSizeRow& z : kKelWordSizes)
    words[n++] = {z.ModeWord, z.Token, z.Recorded, KelSetBitsWord, z.Size};
  words[n++] = {"unsigned", 'U', " Unsigned ", KelSetUnsignedWord, 1};
  words[n++] = {"signed", 'Q', " Signed ", KelSetUnsignedWord, 0};
  words[n++] = {"shrdesigned", 'W', " ShrDesigned ", KelSetShiftWord, smAsDesigned};
  words[n++] = {"shrlogical", 'X', " ShrLogical ", KelSetShiftWord, smLogical};
  words[n++] = {"shrarithmetic", 'Y', " ShrArithmetic ", KelSetShiftWord, smArithmetic};
  return words;
}();

// The row of the mode word that Set(engine, Value) runs; nullptr when there is none.
constexpr const TKelModeWordDef* KelModeWord(void (*Set)(TKelVextalEngine&, int), int Value) {
  for (const TKelModeWordDef& m : kKelModeWords)
    if (m.Set == Set && m.Value == Value) return &m;
  return nullptr;
}
