// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user pastes or transfers from the paper trail: the text read in the calculator's
// base by PastedTextToValue (a literal, or as the base reads its digits), in the engine's
// reading, then InputValue. A text that is refused
// must leave the engine exactly as it was; an accepted one must show a display that reads
// back, in the same base, as the same word, and that the trail line (the history entry)
// repeats. A text with nothing of a literal in it that reads gives what the display's reader gives;
// the unsigned reading refuses what the signed one refuses; every Copy As text of the value reads
// back as the same word.
//
// The first byte picks the base, the word size, the grouping and what the engine holds
// already; the rest is the text, and its length's parity whether the word reads unsigned.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/bits/KelBitsText.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitLiterals.h"

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Everything a user can see of an engine, the whole history included.
struct TSeen {
  std::string Display, Memory, LastError;
  TKelWord Value = 0;
  int Base = 0, Size = 0, Spacing = 0;
  std::vector<std::string> History;
  bool operator==(const TSeen&) const = default;
};

TSeen Seen(TKelVextalEngine& e) {
  TSeen s{e.GetDisplayStr(),  e.GetMemoryContents(), e.GetLastError(), e.GetDisplayValue(),
          e.GetBaseDisplay(), e.GetBitSize(),        e.GetSpacing(),   {}};
  for (int32_t i = 0; i < e.GetHistoryLength(); ++i) s.History.push_back(e.GetHistoryEntry(i));
  return s;
}

// The same start on every engine, so that two of them can be compared step for step.
void Prepare(TKelVextalEngine& e, uint8_t setup, bool unsignedReading) {
  e.SetUnsigned(unsignedReading);
  e.AllClear();
  e.SetBitSize(TKelBitSize((setup >> 2) & 3));  // the four sizes whose paste reads 64 bits
  e.SetBaseDisplay(TKelBaseDisplay(setup & 3));
  e.SetSpacing(TKelProgSpacing((setup >> 4) & 3));
  if (setup & 0x40) {  // an operand and an operator waiting
    e.InputDigit(u'1');
    e.DoAdd();
  }
  if (setup & 0x80) {  // a number half typed
    e.InputDigit(u'1');
    e.InputDigit(u'0');
  }
}

// A few keys after the paste, to show hidden state (stacks, typed text) through the display.
void Continue(TKelVextalEngine& e) {
  e.InputDigit(u'1');
  e.DoMultiply();
  e.InputRightBracket();
  e.DoEquals();
}

// The value a reader gives, or false when it refuses the text.
template <typename F>
bool Reads(F Read, TKelWord& Value) {
  try {
    Value = Read();
    return true;
  } catch (const EKelConvertError&) {
    return false;
  }
}

// Nothing of a literal: no prefix letter or mark, sign, separator, blank, suffix or trailing mark.
bool Plain(const std::string& Text) {
  return Text.find_first_of("xXoObB'_uUlL;,+-$ \t") == std::string::npos;
}

// Each Copy As text of the value, pasted in the base where it is meant to be read, gives the
// word back: prefixed forms in every base that takes the prefix, decimal ones in Dec, C's octal in
// Oct.
void CheckCopyAs(TKelWord Value, TKelBaseDisplay Base, TKelBitSize Size) {
  for (int form = 0; form < kKelCopyAsCount; ++form) {
    const TKelCopyAs f = TKelCopyAs(form);
    const bool decimal = f == TKelCopyAs::SignedDec || f == TKelCopyAs::UnsignedDec;
    // C's octal has no letter, only its leading 0, so it is meant for Oct alone.
    if ((decimal && Base != bdDec) || (f == TKelCopyAs::Bin && Base == bdHex) ||
        (f == TKelCopyAs::OctC && Base != bdOct))
      continue;
    const std::string text = WordLiteralText(Value, Size, f);
    if (text.front() == '(') continue;  // C's most negative word is a sum, not a number

    TKelWord back = 0;
    Check(Reads([&] { return PastedTextToValue(text, Base, true); }, back));
    Check(WordPattern(back, Size) == WordPattern(Value, Size));
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t setup = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  const bool unsignedReading = text.size() % 2 == 1;
  auto engine = std::make_shared<TKelVextalEngine>();
  TKelVextalEngine& e = *engine;
  Prepare(e, setup, unsignedReading);
  const TSeen before = Seen(e);
  const TKelBaseDisplay base = e.GetBaseDisplay();
  const TKelBitSize wordSize = e.GetBitSize();

  TKelWord value = 0, asUnsigned = 0, asBefore = 0;
  const bool read = Reads([&] { return PastedTextToValue(text, base); }, value);
  const bool readUnsigned = Reads([&] { return PastedTextToValue(text, base, true); }, asUnsigned);
  Check(read == readUnsigned);
  Check(!read || base == bdDec || asUnsigned == value);
  if (Plain(text) && read) {
    // Where the digits alone read, they read as the display's own reader reads them; the
    // paste refuses more (nothing, a stray letter) than that reader, which never fails.
    const bool readBefore = Reads([&] { return TextToValue(text, base); }, asBefore);
    // That reader keeps 64 bits, signed in Dec; digits past them read only with this one.
    const TKelUInt128 pattern = WordPattern(value, eb128Bits);
    const bool fits64 = base == bdDec ? KelWordFit(value, eb64Bits) == value : pattern >> 64 == 0;
    Check(!readBefore || !fits64 ||
          WordPattern(value, eb64Bits) == WordPattern(asBefore, eb64Bits));
  }
  if (!read) {
    // Nothing may have moved.
    Check(Seen(e) == before);
    auto twin = std::make_shared<TKelVextalEngine>();
    Prepare(*twin, setup, unsignedReading);
    Continue(e);
    Continue(*twin);
    Check(Seen(e) == Seen(*twin));
    return 0;
  }

  // What the window pastes in the engine's reading.
  const TKelWord pasted = unsignedReading ? asUnsigned : value;
  e.InputValue(pasted);
  const std::string display = e.GetDisplayStr();
  Check(display != "Error!");
  // The operand keeps all 64 bits below 128, also of a longer text.
  Check(WordPattern(e.GetDisplayValue(), eb64Bits) == WordPattern(pasted, eb64Bits));
  Check(int(e.GetBaseDisplay()) == before.Base && int(e.GetBitSize()) == before.Size);
  // Copy, then paste: the display text is accepted and gives the same word back.
  const TKelUInt128 word = WordPattern(pasted, wordSize);
  Check(WordPattern(PastedTextToValue(display, base, unsignedReading), wordSize) == word);
  // Transfer: the new trail line is the display, and reads back the same way.
  Check(e.GetHistoryLength() == int32_t(before.History.size()) + 1);
  const std::string line = e.GetLastHistoryEntry();
  Check(WordPattern(PastedTextToValue(line, base, unsignedReading), wordSize) == word);
  CheckCopyAs(pasted, base, wordSize);
  return 0;
}
