// The words of the expression text, read from the operation catalogue (KelKitOperations):
// what each keypad operation and each mode change writes into the text, the token the
// tokeniser makes of it, and the engine call the replay runs for that token. The recorder and
// the replay both read the catalogue's rows, so the words a button writes and the words the
// replay understands cannot drift apart.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/KelKitGlobals.h"
#include "core/engine/KelKitOperations.h"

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
// " Bits8 " ... " Bits64 ", as a size change records it.
std::string_view EqnBitsText(TKelBitSize Size);
// The opening word of a new text: the size's word in small letters and one blank, "bits64 ".
std::string EqnOpeningBitsText(TKelBitSize Size);
// " Unsigned " or " Signed ", as a change of the reading records it.
std::string_view EqnUnsignedText(bool Unsigned);
// " ShrDesigned ", " ShrLogical " or " ShrArithmetic ", as a change of the shift mode records it.
std::string_view EqnShiftModeText(TKelShiftMode Mode);
// The mode word whose token this is; nullptr for any other character.
const TKelModeWordDef* EqnModeOfToken(char Token);
// The token of the mode word that Set(engine, Value) runs.
char EqnModeToken(void (*Set)(TKelVextalEngine&, int), int Value);

// The tokeniser's word list: the token of a word in small letters, ' ' and Known false for a
// word that is not in it; the empty word gives ' ' and counts as known.
char EqnWordToken(std::string_view Word, bool& Known);
// True for a character that is its own token in the text: "(", "+", "\" and the like.
bool EqnIsTokenChar(char Ch);
// True for the token of a shift or rotation, which a count character follows.
bool EqnTokenTakesCount(char Token);

// Runs the token of an operator character, a word or a mode on an engine, as the replay does;
// `Count` is the count character's code after a shift or rotation token. False when the token
// is none of those (digits and blanks are the replay's own business).
bool RunEqnToken(TKelVextalEngine& Engine, char Token, int32_t Count);
