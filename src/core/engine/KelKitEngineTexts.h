// The engine's string table and its operator codes, for the engine's own files only: every
// text the engine shows or writes to the history is compared character for character, so each
// is written once, here.
#pragma once

#include <string>

namespace KelEngineTexts {

inline const std::string kErrorDisplay = "Error!";
inline const std::string kErrorLine = "- - - - ERROR - - - -";
inline const std::string kPaperLine = "- - - - - - - - - - -";
inline const std::string kBlank = " ";
inline constexpr const char* kDivisionByZero = "Division by Zero";
inline constexpr const char* kIntegerOverflow = "Integer overflow";

// By the ordinals of the mode enumerations.
inline constexpr const char* kBaseTexts[] = {"Bin", "Dec", "Hex", "Oct"};
inline constexpr const char* kBitSizeTexts[] = {"8 bits", "16 bits", "32 bits", "64 bits"};
inline constexpr const char* kSpacingTexts[] = {"No Spacing", "Byte Spacing", "Word Spacing",
                                                "DWord Spacing"};
inline constexpr const char* kSizeChangeTexts[] = {"Clear", "Truncate", "Extend"};

// Texts that begin like a number but are words; the history readers leave them alone.
inline constexpr const char* kWordLines[] = {"8 bits", "16 bits", "32 bits", "64 bits",
                                             "AND",    "Bin",     "Dec",     "Error!"};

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

// The history text of an operator code.
inline const char* OperatorText(char16_t Code) {
  switch (Code) {
    case u'+':
      return "+";
    case u'-':
      return "-";
    case u'*':
      return "*";
    case u'/':
      return "/";
    case u'%':
      return "MOD";
    case u'&':
      return "AND";
    case u'|':
      return "OR";
    case u'^':
      return "XOR";
    case u'!':
      return "XNOR";
    case u'?':
      return "NOR";
    case u'#':
      return "NAND";
    case u'~':
      return "NOT";
    default:
      return "(";
  }
}

}  // namespace KelEngineTexts
