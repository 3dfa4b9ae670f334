// The words of the expression text in one place: what each keypad operation writes into the
// text, the token the tokeniser makes of it, and the engine call the replay runs for that
// token. The recorder and the replay both read these tables, so the words a button writes and
// the words the replay understands cannot drift apart.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/engine/KelKitGlobals.h"

class TKelVextalEngine;

// The keypad operations that record a word and make one engine call.
enum class TKelEqnOp {
  Add,
  Subtract,
  Multiply,
  Divide,
  Equals,
  LeftBracket,
  RightBracket,
  Mod,
  And,
  Or,
  Xor,
  Xnor,
  Nand,
  Nor,
  Not,
  Neg,
  Shl,
  Shr,
  Rol,
  Ror,
  MemoryClear,
  MemoryAdd,
  MemorySubtract,
  MemoryRecall,
};

// The text an operation appends ("+", " MOD ", " SHL "; a shift then adds its count and " ").
std::string_view EqnText(TKelEqnOp Op);
// The replay's token of the operation ('+', '\\', 'p' ...).
char EqnToken(TKelEqnOp Op);
// True for the shifts and rotations, which take a bit count.
bool EqnTakesCount(TKelEqnOp Op);
// Runs the operation on an engine; `Bits` is the count of a shift or rotation.
void RunEqnOp(TKelVextalEngine& Engine, TKelEqnOp Op, int32_t Bits = 0);

// " Bin " ... " Oct ", as a base change records it.
std::string_view EqnBaseText(TKelBaseDisplay Base);
// " Bits8 " ... " Bits64 " as a size change records it; the opening word of a new text is in
// small letters with one blank after it: "bits64 ".
std::string_view EqnBitsText(TKelBitSize Size, bool Opening = false);

// The tokeniser's word list: the token of a word in small letters, ' ' and Known false for a
// word that is not in it; the empty word gives ' ' and counts as known.
char EqnWordToken(std::string_view Word, bool& Known);

// Runs the token of an operator character, a word or a mode on an engine, as the replay does;
// `Count` is the count character's code after a shift or rotation token. False when the token
// is none of those (digits and blanks are the replay's own business).
bool RunEqnToken(TKelVextalEngine& Engine, char Token, int32_t Count);
