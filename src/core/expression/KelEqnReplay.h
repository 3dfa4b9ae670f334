// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression's tokeniser and its replay. The recorded (and user-edited) expression text
// becomes a string of one-character tokens, which is then run on an engine. No Qt here: the
// window only opens the dialog and copies the replay's result back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/KelKitEngineModes.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/word/KelKitGlobals.h"

// The token of a word ("and" -> 'j', "bits64" -> 'y', ...), compared exactly; the word must
// already be in small letters. A word not in the list gives a blank and is stored in
// `Unknown`; a known word leaves `Unknown` as it was; the empty word gives a blank and
// reports nothing.
char CheckFunction(std::string_view SubS, std::string& Unknown);

// Where the replay stands when it reaches the first token: a fresh engine's modes, unless
// tokens before these (the terminal twin's opening words) have changed them. The tokeniser
// follows the base, the word size, the reading and the decimal rule.
using TKelTokenStart = TKelEngineModes;

// The token string of an expression text. `Unknown` is empty on success and holds the first
// word that is not understood otherwise, and the result is then empty. A literal of code
// ("0xFF", "0b101", "1'000u" in Dec) becomes the digits of its word in the base, at the word
// size and in the reading the replay is in at that place, as if typed there: the tokeniser
// follows the text's mode words from Start. After a shift word it is the shift's count.
std::string TokeniseStr(std::string_view S, std::string& Unknown, const TKelTokenStart& Start = {});

// Runs a token string on `Engine`, token by token, then evaluates with DoEquals. An error
// that an engine operation lets out (the unguarded setters) is dropped and the replay goes
// on, as with the errors the engine handles itself.
// Without `KeepHistory` the replay writes no history lines (those the engine had stay).
void ReplayTokens(TKelVextalEngine& Engine, std::string_view R, bool KeepHistory = true);

struct TKelReplayResult {
  TKelWord Value = 0;
  TKelEngineModes Modes;  // as the replay ends
  std::string Error;      // the message of the error the replay ends in, if it ends in one
};

// Replays a token string on a fresh engine with the modes given (AllClear after them) and
// returns the value and the modes it ends with, and the first error.
TKelReplayResult ComputeTokens(std::string_view R, const TKelEngineModes& Fresh);
// The same on an engine with the defaults but for the two evaluation options.
TKelReplayResult ComputeTokens(std::string_view R, bool PrefixFunctions, bool Precedence);
