// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's string table and its operator codes, for the engine's own files only: every
// text the engine shows or writes to the history is compared character for character, so each
// is written once, here or, for an operation's own line, in the operation catalogue.
#pragma once

#include <string>

#include "core/word/KelWordErrors.h"

namespace KelEngineTexts {

inline const std::string kErrorDisplay = "Error!";
inline const std::string kErrorLine = "- - - - ERROR - - - -";
inline const std::string kPaperLine = "- - - - - - - - - - -";
inline const std::string kBlank = " ";
inline const std::string kUnsignedLine = "Unsigned";
inline const std::string kSignedLine = "Signed";
using KelWordTexts::kDivisionByZero;
using KelWordTexts::kIntegerOverflow;

// By the ordinals of the mode enumerations.
inline constexpr const char* kBaseTexts[] = {"Bin", "Dec", "Hex", "Oct"};
inline constexpr const char* kSpacingTexts[] = {"No Spacing", "Byte Spacing", "Word Spacing",
                                                "DWord Spacing"};
inline constexpr const char* kSizeChangeTexts[] = {"Clear", "Truncate", "Extend"};

// The operators and "(" mark the last input as an operator for the sign rule and the base
// change.
inline bool IsOperatorEntered(char16_t Ch) {
  switch (Ch) {
    case u'!':
    case u'#':
    case u'%':
    case u'&':
    case u'(':
    case u'*':
    case u'+':
    case u'-':
    case u'/':
    case u'?':
    case u'^':
    case u'|':
    case u'~':
      return true;
    default:
      return false;
  }
}

}  // namespace KelEngineTexts
