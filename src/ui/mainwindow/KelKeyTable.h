// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad and the paper trail's buttons as one table: each row is one button with its
// object name, its spoken name, its place and look, its keys in the keyboard map and its
// action. The window
// builds its buttons from it, the key map reads it, and the window finds a button by its key.
#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <cstddef>
#include <optional>

#include "core/engine/KelKitOperations.h"

class TKelCalcForm;

// Every button. The digits come first, in the order of their values; then the window's own
// keys; then one key for each operation of the catalogue, named as it is (TKelKey::Add).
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
  AllClear,
  BackSpace,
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
#define KEL_OP_KEY(Name, ...) Name,
  KEL_OPERATIONS(KEL_OP_KEY)
#undef KEL_OP_KEY
      Count
};

constexpr size_t kKelKeyCount = static_cast<size_t>(TKelKey::Count);

// The digit key of a value 0 to 15.
constexpr TKelKey DigitKey(int digit) {
  return static_cast<TKelKey>(static_cast<int>(TKelKey::Zero) + digit);
}

// The key of an operation.
constexpr TKelKey KelKeyOf(TKelEqnOp op) {
  return static_cast<TKelKey>(static_cast<int>(kKelKeyCount - kKelOpCount) + static_cast<int>(op));
}

// The keypad, the paper trail's column, and the row of bit operations on the bits panel.
enum class TKelKeyPanel { Main, Paper, Bits };

// A key with its exact set of Shift, Ctrl and Alt; a function key acts with none of them or
// with any set other than Ctrl, Shift, Alt and Ctrl+Alt.
struct TKelStroke {
  int Key = 0;  // a Qt::Key; 0 for none
  Qt::KeyboardModifiers Mods = Qt::NoModifier;
  bool FunctionKey = false;
};

// Spoken, Caption and Hint are English, marked for translation in the context "KelKeys"; the
// window shows them through KelKeyText. The operators' captions ("and", "shl") are the words
// the expression records and stay as they are in every language.
struct TKelKeyDef {
  TKelKey Key;
  const char* Name;    // the object name ("AddBtn")
  const char* Spoken;  // what a screen reader calls it ("Multiply", "Shift left")
  TKelKeyPanel Panel;
  int Tag;              // colour group 1 to 3
  const char* Caption;  // empty for a picture key
  const char* Icon;     // a picture under :/icons, or empty
  int X, Y, W, H;       // in its panel, at 96 dpi; the bits panel's row places its keys itself
  const char* Hint;
  std::array<char16_t, 2> Chars;  // the characters that click it (capitals), 0 for none
  std::array<TKelStroke, 2> Strokes;
  // The action: a digit, or an engine operation with the word it records, or a handler of the
  // window (none: the key does nothing yet).
  char Digit = 0;
  std::optional<TKelEqnOp> Op = std::nullopt;
  void (TKelCalcForm::*Handler)() = nullptr;
  bool ShowsMemory = false;  // the memory keys show the memory afterwards
  bool KeepsFocus = false;   // a press leaves the focus where it is (backspace, options)
};

// One row per key, in no particular order: each key has exactly one row, which the compiler
// checks.
using TKelKeyTable = std::array<TKelKeyDef, kKelKeyCount>;

const TKelKeyTable& KelKeyTable();

// The keys the window handles itself, which are no button of the table (FormKeyDown acts on
// them by this list). No row of the table may take one: the compiler checks.
enum class TKelWindowKey {
  BaseBin,
  BaseDec,
  BaseOct,
  BaseHex,
  Close,
  Find,
  ExprLine,
  Unsigned,
  Undo,
  Redo,
  RedoShifted,
  CopyAsHex,
  Minimise,
  Paper,
  Bits,
  BitsGrid
};
struct TKelWindowStroke {
  TKelWindowKey Action;
  TKelStroke Stroke;
};
inline constexpr TKelWindowStroke kKelWindowStrokes[] = {
    {TKelWindowKey::BaseBin, {Qt::Key_B, Qt::ControlModifier}},
    {TKelWindowKey::BaseDec, {Qt::Key_D, Qt::ControlModifier}},
    {TKelWindowKey::BaseOct, {Qt::Key_O, Qt::ControlModifier}},
    {TKelWindowKey::BaseHex, {Qt::Key_H, Qt::ControlModifier | Qt::AltModifier}},
    {TKelWindowKey::Close, {Qt::Key_X, Qt::ControlModifier}},
    {TKelWindowKey::Find, {Qt::Key_F, Qt::ControlModifier}},
    {TKelWindowKey::ExprLine, {Qt::Key_L, Qt::ControlModifier}},
    {TKelWindowKey::Unsigned, {Qt::Key_U, Qt::ControlModifier}},
    {TKelWindowKey::Undo, {Qt::Key_Z, Qt::ControlModifier}},
    {TKelWindowKey::Redo, {Qt::Key_Y, Qt::ControlModifier}},
    {TKelWindowKey::RedoShifted, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}},
    {TKelWindowKey::CopyAsHex, {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier}},
    {TKelWindowKey::Minimise, {Qt::Key_M, Qt::AltModifier}},
    {TKelWindowKey::Paper, {Qt::Key_P, Qt::AltModifier}},
    {TKelWindowKey::Bits, {Qt::Key_B, Qt::AltModifier}},
    {TKelWindowKey::BitsGrid, {Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier}},
};
// A text of a row in the user's language.
QString KelKeyText(const char* text);
const TKelKeyDef& KelKeyDef(TKelKey key);
