// What the user pastes or transfers from the paper trail, the way the window enters it: the
// text read in the calculator's base, then InputValue. A text the base rejects must leave the
// engine exactly as it was; an accepted one must show a display that reads back, in the same
// base, as the same word, and that the trail line (the history entry) repeats.
//
// The first byte picks the base, the word size, the grouping and what the engine holds
// already; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/bits/KelBitsText.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/text/KelKitConvert.h"

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Everything a user can see of an engine, the whole history included.
struct TSeen {
  std::string Display, Memory, LastError;
  int64_t Value = 0;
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
void Prepare(TKelVextalEngine& e, uint8_t setup) {
  e.AllClear();
  e.SetBitSize(TKelBitSize((setup >> 2) & 3));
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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t setup = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  auto engine = std::make_shared<TKelVextalEngine>();
  TKelVextalEngine& e = *engine;
  Prepare(e, setup);
  const TSeen before = Seen(e);
  const TKelBaseDisplay base = e.GetBaseDisplay();
  const TKelBitSize wordSize = e.GetBitSize();

  int64_t value = 0;
  try {
    value = TextToValue(text, base);
  } catch (const EKelConvertError&) {
    // Only binary and octal text can be refused, and then nothing may have moved.
    Check(base == bdBin || base == bdOct);
    Check(Seen(e) == before);
    auto twin = std::make_shared<TKelVextalEngine>();
    Prepare(*twin, setup);
    Continue(e);
    Continue(*twin);
    Check(Seen(e) == Seen(*twin));
    return 0;
  }

  e.InputValue(value);
  const std::string display = e.GetDisplayStr();
  Check(display != "Error!");
  Check(e.GetDisplayValue() == value);  // the operand keeps all 64 bits
  Check(int(e.GetBaseDisplay()) == before.Base && int(e.GetBitSize()) == before.Size);
  // Copy, then paste: the display text is accepted and gives the same word back.
  Check(WordPattern(TextToValue(display, base), wordSize) == WordPattern(value, wordSize));
  // Transfer: the new trail line is the display, and reads back the same way.
  Check(e.GetHistoryLength() == int32_t(before.History.size()) + 1);
  const std::string line = e.GetLastHistoryEntry();
  Check(WordPattern(TextToValue(line, base), wordSize) == WordPattern(value, wordSize));
  return 0;
}
