// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// C text as the layout readers need it: its tokens with their lines (comments, strings and
// preprocessor lines left out), its object-like #defines, and where "#pragma pack" is in
// force. Nothing is compiled: this is enough to find structs and #define pairs in a header.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/layouts/KelLayoutC.h"

struct TKelCToken {
  enum TKind { Ident, Number, Punct, Literal } Kind = Punct;
  std::string_view Text;
  int Line = 0;
  bool Packed = false;  // a "#pragma pack" is in force here
};

struct TKelCDefine {
  std::string Name;
  std::string Body;  // comments taken out, lines joined
  int Line = 0;
};

// The tokens point into the text scanned, which must outlive them.
struct TKelCText {
  std::vector<TKelCToken> Tokens;
  std::vector<TKelCDefine> Defines;  // in the order of the text, #undef applied
};

TKelCText ScanKelC(std::string_view Text);

// An integer type from its words ("unsigned", "long", "uint32_t", "u8"): its width and
// signedness. PlainChar is set for "char" alone, whose signedness the two targets differ on.
struct TKelCType {
  int Bits = 0;
  bool Signed = false;
  bool Bool = false;
  bool PlainChar = false;
};
std::optional<TKelCType> KelCIntegerType(const std::vector<std::string_view>& Words);
// Whether a word is one of an integer type's words: a keyword (KelIsCTypeKeyword: "long"),
// or a type name that stands alone ("uint32_t").
bool KelIsCTypeWord(std::string_view Word);
bool KelIsCTypeKeyword(std::string_view Word);

// The object-like macros of a text by name, for expanding constant expressions.
using TKelCMacros = std::unordered_map<std::string, const TKelCDefine*>;
TKelCMacros KelCMacros(const TKelCText& Text);
// The expression with every object-like macro replaced by its body, as the preprocessor
// does (a macro is not expanded inside itself); false with Error when it grows past reason.
bool KelExpandMacros(std::string_view Expression, const TKelCMacros& Macros, std::string& Out,
                     std::string& Error);
// Expanded, then evaluated.
TKelConstValue KelEvalWithMacros(std::string_view Expression, const TKelCMacros& Macros,
                                 const TKelConstEvaluator& Eval);
