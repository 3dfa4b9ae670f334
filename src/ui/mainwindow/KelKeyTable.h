// The keypad and the paper trail's buttons as one table: each row is one button with its
// design name, its place and look, its keys in the keyboard map and its action. The window
// builds its buttons from it, the key map reads it, and the window finds a button by its key.
#pragma once

#include <Qt>
#include <array>
#include <cstddef>
#include <optional>

#include "core/expression/KelEqnWords.h"

class TKelCalcForm;

enum class TKelKey {
  Zero,
  One,
  Two,
  Three,
  Four,
  Five,
  Six,
  Seven,
  Eight,
  Nine,
  A,
  B,
  C,
  D,
  E,
  F,
  Add,
  Subtract,
  Multiply,
  Divide,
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
  LeftBracket,
  RightBracket,
  Equals,
  AllClear,
  Clear,
  BackSpace,
  MemoryClear,
  MemoryAdd,
  MemorySubtract,
  MemoryRecall,
  Copy,
  Paste,
  CopyMemory,
  History,
  About,
  Help,
  Options,
  Print,
  Expression,
  ClearPaper,
  CopySel,
  CopyAll,
  Transfer,
  Save,
  PaperComments,
  Count
};

constexpr size_t kKelKeyCount = static_cast<size_t>(TKelKey::Count);

// The digit key of a value 0 to 15.
constexpr TKelKey DigitKey(int digit) {
  return static_cast<TKelKey>(static_cast<int>(TKelKey::Zero) + digit);
}

enum class TKelKeyPanel { Main, Paper };

// A key with its exact set of Shift, Ctrl and Alt; a function key acts with none of them or
// with any set other than Ctrl, Shift, Alt and Ctrl+Alt.
struct TKelStroke {
  int Key = 0;  // a Qt::Key; 0 for none
  Qt::KeyboardModifiers Mods = Qt::NoModifier;
  bool FunctionKey = false;
};

struct TKelKeyDef {
  TKelKey Key;
  const char* Name;  // the object name ("AddBtn")
  TKelKeyPanel Panel;
  int Tag;              // colour group 1 to 3
  const char* Caption;  // empty for a picture key
  const char* Icon;     // a picture under :/icons, or empty
  int X, Y, W, H;       // in its panel, at 96 dpi
  const char* Hint;
  std::array<char16_t, 2> Chars;  // the characters that click it (capitals), 0 for none
  std::array<TKelStroke, 2> Strokes;
  // The action: a digit, or an engine operation with the word it records, or a handler of the
  // window (none: the key does nothing yet).
  char Digit;
  std::optional<TKelEqnOp> Op;
  void (TKelCalcForm::*Handler)();
  bool ShowsMemory;  // the memory keys show the memory afterwards
  bool KeepsFocus;   // a press leaves the focus where it is (backspace, options)
};

using TKelKeyTable = std::array<TKelKeyDef, kKelKeyCount>;

// Row i is the key TKelKey(i).
const TKelKeyTable& KelKeyTable();
inline const TKelKeyDef& KelKeyDef(TKelKey key) {
  return KelKeyTable()[static_cast<size_t>(key)];
}
// What a screen reader calls the key ("Multiply", "Shift left").
const char* KelKeyAccessibleName(TKelKey key);
