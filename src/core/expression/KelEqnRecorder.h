// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression text as the keypad writes it: it begins with a bit size word and a base word
// and grows by the words of each operation (KelEqnWords), digits, shift counts and entered
// values; C and backspace trim the digits they take away. No length limit. It knows how much
// of its end is the number recorded last, so that a number replaced takes nothing else along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/expression/KelEqnWords.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// A picture of the text for undo. The text may be megabytes long (an expression pasted into
// the dialog), and a step mostly adds a few characters at its end: a picture shares what
// begins it with the pictures before it and holds only the rest.
class TKelEqnState {
 public:
  size_t Size() const { return fKept + fTail.size(); }
  // The characters this picture holds of its own.
  size_t OwnSize() const { return fTail.size(); }
  std::string Text() const;
  bool operator==(const TKelEqnState& Other) const;

 private:
  friend class TKelEqnRecorder;
  std::shared_ptr<const std::string> fBase;  // an earlier text, never changed
  size_t fKept = 0;                          // how much of it the text begins with
  std::string fTail;                         // what follows
  size_t fNumber = 0;                        // the recorder's NumberAtEnd
};

class TKelEqnRecorder {
 public:
  const std::string& Text() const { return fText; }
  // The edited text, as the expression dialog gives it back. Its end is no number of the
  // keys' (NumberAtEnd is 0), whatever it reads like.
  void SetText(std::string Text);
  // How many characters at the end are the number recorded last: the digits typed since the
  // last word or operator and the values entered after them (a "-" of a value's own
  // included); 0 when the text ends in anything else.
  size_t NumberAtEnd() const { return fNumber; }

  TKelEqnState SaveState();
  void RestoreState(const TKelEqnState& State);

  // A new text: "bits64 " then " Hex ", by the engine's size and base; then the words of a
  // reading and a shift mode other than the defaults (" Unsigned ", " ShrLogical "), so that
  // a replay starts as the calculator does.
  void Clear(TKelBitSize Size, TKelBaseDisplay Base, bool Unsigned = false,
             TKelShiftMode Shift = smAsDesigned);
  void AddOp(TKelEqnOp Op, int32_t Bits = 0);  // a shift also records its count and " "
  void AddDigit(char Digit);
  // The value in the base, without blanks: hex or octal digits of the 64-bit pattern, binary
  // four digits per hex digit, signed decimal; with Unsigned, the word of the size read as
  // unsigned in decimal, as the display shows it.
  void AddValue(TKelWord Value, TKelBaseDisplay Base, bool Unsigned = false,
                TKelBitSize Size = eb64Bits);
  void AddBaseWord(TKelBaseDisplay Base);
  void AddBitsWord(TKelBitSize Size);
  void AddUnsignedWord(bool Unsigned);
  void AddShiftModeWord(TKelShiftMode Mode);
  // C: the decimal digits and number separators at the end go; the letters A to F stay, as
  // they may end a word.
  void TrimByClear(std::string_view Thousands, std::string_view Decimal);
  // Backspace: one decimal digit at the end goes.
  void TrimByBackspace();

 private:
  void Cut(size_t Size);  // the text shortened to Size

  std::string fText;
  // The text begins with the first fBaseKept characters of fBase, which the pictures share.
  std::shared_ptr<const std::string> fBase;
  size_t fBaseKept = 0;
  size_t fNumber = 0;
};
