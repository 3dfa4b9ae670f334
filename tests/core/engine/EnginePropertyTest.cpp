// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random key sequences with fixed seeds: no exception ever leaves the engine, and the display
// string is always "Error!" or the base's digits grouped exactly where the spacing says.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/engine/EngineDriver.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"
#include "core/text/KelKitNumberReader.h"
#include "core/word/KelKitWordMath.h"

using namespace kel_test;

namespace {

bool IsDigitOf(char c, TKelBaseDisplay Base) {
  switch (Base) {
    case bdBin:
      return c == '0' || c == '1';
    case bdOct:
      return c >= '0' && c <= '7';
    case bdHex:
      return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    default:
      return c >= '0' && c <= '9';
  }
}

// Empty when the display is well formed, else what is wrong with it.
std::string CheckDisplay(const std::string& d, TKelBaseDisplay Base, TKelProgSpacing Spacing) {
  if (d == "Error!") return {};
  const std::string digits = DeleteAllOf(d, " ");
  size_t i = 0;
  if (Base == bdDec && !digits.empty() && (digits[0] == '-' || digits[0] == '+')) i = 1;
  for (; i < digits.size(); ++i)
    if (!IsDigitOf(digits[i], Base)) return "stray character in \"" + d + "\"";
  if (GroupedDigits(digits, DigitGroupSize(Base, Spacing)) != d)
    return "blanks out of place in \"" + d + "\"";
  return {};
}

class TKeySource {
 public:
  TKeySource(uint32_t Seed, bool Modes) : fRandom(Seed), fModes(Modes) {}

  std::string Next() {
    // Every operation of the catalogue that takes no count, by its history line, with the
    // digits and the most common keys given more weight.
    static const std::vector<std::string> keys = [] {
      std::vector<std::string> k = {"0",   "1",     "2",  "3",  "4",  "5", "6", "7", "8",   "9",
                                    "A",   "B",     "C",  "D",  "E",  "F", "a", "f", "Res", "Back",
                                    "Clr", "Paper", "'-", "'+", "'x", "0", "1", "7", "F"};
      for (const TKelOpDef& op : kKelOps)
        if (!op.History.empty() && !op.TakesCount()) k.emplace_back(op.History);
      for (const char* often : {"=", "+", "-", "(", ")"}) k.emplace_back(often);
      return k;
    }();
    static const std::vector<std::string> modeKeys = {
        "@Bin", "@Dec", "@Hex", "@Oct", "~Bin", "~Dec", "~Hex", "~Oct", "#8", "#16",
        "#32",  "#64",  "~8",   "~16",  "~32",  "~64",  "%0",   "%1",   "%2", "%3"};
    const uint32_t pick = fRandom() % 100;
    if (pick < 4) return Shift();
    if (pick < 7) return "V=" + std::to_string(static_cast<int64_t>(fRandom64()));
    if (pick == 7) return "AllClr";
    if (fModes && pick < 18) return modeKeys[fRandom() % modeKeys.size()];
    return keys[fRandom() % keys.size()];
  }

  // Applies a key that the driver does not know: the size-change mode and the switches.
  bool Special(TKelVextalEngine& e) {
    if (!fModes || fRandom() % 40 != 0) return false;
    switch (fRandom() % 3) {
      case 0:
        e.SetSizeChange(static_cast<TKelProgSizeChange>(fRandom() % 3));
        break;
      case 1:
        e.SetPrecedence(fRandom() % 2 == 0);
        break;
      default:
        e.SetPrefixFunctions(fRandom() % 2 == 0);
        break;
    }
    return true;
  }

 private:
  // A shift or rotation of the catalogue with a count, also outside 1 to 64.
  std::string Shift() {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> n;
      for (const TKelOpDef& op : kKelOps)
        if (op.TakesCount()) n.emplace_back(op.History);
      return n;
    }();
    return names[fRandom() % names.size()] + std::to_string(static_cast<int>(fRandom() % 75) - 4);
  }

  std::mt19937 fRandom;
  std::mt19937_64 fRandom64{fRandom()};
  bool fModes;
};

// Feeds Count keys; returns the first fault found, with the keys that led to it.
std::string Exercise(TKelVextalEngine& e, TKeySource& Keys, int Count) {
  std::vector<std::string> trail;
  auto describe = [&](const std::string& What) {
    std::string s = What + " after:";
    const size_t from = trail.size() > 30 ? trail.size() - 30 : 0;
    for (size_t i = from; i < trail.size(); ++i) s += " " + trail[i];
    return s;
  };
  for (int i = 0; i < Count; ++i) {
    if (Keys.Special(e)) {
      trail.push_back("<setting>");
      continue;
    }
    const std::string k = Keys.Next();
    trail.push_back(k);
    try {
      Key(e, k);
      const std::string fault = CheckDisplay(e.GetDisplayStr(), e.GetBaseDisplay(), e.GetSpacing());
      if (!fault.empty()) return describe(fault);
      // The word the engine reports for its display is the one its text reads as.
      TKelUInt128 word = 0;
      const bool readable = e.GetDisplayWord(word);
      if (readable != (e.GetDisplayStr() != "Error!")) return describe("no word for the display");
      // A sign typed alone stands for 0.
      const std::string shown = e.GetDisplayStr();
      if (readable && shown != "-" && shown != "+" &&
          word != WordPattern(KelReadNumber(shown, e.GetBaseDisplay()), e.GetBitSize()))
        return describe("the word of \"" + e.GetDisplayStr() + "\" differs");
      e.GetDisplayValue();
      e.GetLastHistoryEntry();
      e.GetMemoryContents();
    } catch (const std::exception& ex) {
      return describe(std::string("exception \"") + ex.what() + "\"");
    }
  }
  return {};
}

TEST(EngineProperty, EveryWordSizeBaseAndGrouping) {
  uint32_t seed = 1;
  for (const TKelWordSizeRow& row : kKelWordSizes)
    for (TKelBaseDisplay base : {bdBin, bdDec, bdHex, bdOct})
      for (TKelProgSpacing spacing : {psNone, psByte, psWord, psDWord}) {
        TEngineSetup setup;
        setup.Base = base;
        setup.Size = row.Size;
        setup.Spacing = spacing;
        setup.Precedence = seed % 2 == 0;
        setup.PrefixFunctions = seed % 3 != 0;
        auto e = MakeEngine(setup);
        TKeySource keys(seed++, false);
        const std::string fault = Exercise(*e, keys, 400);
        EXPECT_EQ(fault, "") << row.Text << ", base " << base << ", spacing " << spacing;
      }
}

TEST(EngineProperty, WithModeChangesOnTheWay) {
  for (uint32_t seed = 1000; seed < 1040; ++seed) {
    TEngineSetup setup;
    setup.SizeChange = static_cast<TKelProgSizeChange>(seed % 3);
    auto e = MakeEngine(setup);
    e->SetMemoryHistory(seed % 2 == 0);
    TKeySource keys(seed, true);
    EXPECT_EQ(Exercise(*e, keys, 500), "") << "seed " << seed;
  }
}

}  // namespace
