// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives an engine with key sequences written the way a user would say them: "2 + 3 * 4 =".
//
// Keys are separated by blanks. Operations: the history line of each operation of the catalogue
// (+ - * / MOD AND OR XOR XNOR NOR NAND NOT NEG ( ) = MC M+ M- MR ...), with the count right
// after the name for a shift or rotation (SHL3 SHR1 ROL9 ROR1); Res (DoResult), Back
// (backspace), Clr (ClearDisplay), AllClr, Paper. Modes: @Bin @Dec @Hex @Oct (SetBaseDisplay),
// ~Bin ... (SetBaseDisplay2), #8 #16 #32 #64 (SetBitSize), ~8 ... (SetBitSize2), %0..%3
// (SetSpacing by ordinal), U+ and U- (SetUnsigned). Values: V=-5 (InputValue, decimal), S=FF
// (InputString). 'c types the single character c with InputDigit. Anything else is typed digit
// by digit with InputDigit.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/KelKitOperations.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/expression/KelEqnWords.h"

namespace kel_test {

using TEngineSetup = TKelEngineModes;

// A fresh engine in the given modes, cleared, with an empty history. The modes are set as the
// keys set them, the size after the base, so that a test may hold Dec at another size.
inline std::shared_ptr<TKelVextalEngine> MakeEngine(const TEngineSetup& Setup = {}) {
  auto e = std::make_shared<TKelVextalEngine>();
  e->AllClear();
  e->SetDecKeepsSize(Setup.DecKeepsSize);
  e->SetBaseDisplay(Setup.Base);
  e->SetBitSize(Setup.Size);
  e->SetSpacing(Setup.Spacing);
  e->SetPrecedence(Setup.Precedence);
  e->SetPrefixFunctions(Setup.PrefixFunctions);
  e->SetSizeChange(Setup.SizeChange);
  e->SetUnsigned(Setup.Unsigned);
  e->SetShiftMode(Setup.ShiftMode);
  e->AllClear();
  return e;
}

inline bool StartsWith(const std::string& s, const std::string& p) {
  return s.rfind(p, 0) == 0;
}

inline TKelBaseDisplay BaseNamed(const std::string& Name) {
  for (const TKelBaseRow& b : kKelBases)
    if (Name == b.Text) return b.Base;
  throw std::invalid_argument("unknown base " + Name);
}

inline TKelBitSize SizeNamed(const std::string& Name) {
  for (const TKelWordSizeRow& z : kKelWordSizes)
    if (Name == std::to_string(z.Bits)) return z.Size;
  throw std::invalid_argument("unknown word size " + Name);
}

// Runs the operation of the catalogue whose history line the key is ("MOD", "M+"), or whose
// line begins the key with a count after it ("SHL3"). False for any other key.
inline bool RunCatalogueKey(TKelVextalEngine& e, const std::string& k) {
  for (const TKelOpDef& op : kKelOps) {
    if (op.History.empty()) continue;
    if (!op.TakesCount() && k == op.History) {
      RunEqnOp(e, op.Op);
      return true;
    }
    if (op.TakesCount() && k.size() > op.History.size() && StartsWith(k, std::string(op.History))) {
      RunEqnOp(e, op.Op, std::stoi(k.substr(op.History.size())));
      return true;
    }
  }
  return false;
}

inline void Key(TKelVextalEngine& e, const std::string& k) {
  using Op = void (TKelVextalEngine::*)();
  static const std::vector<std::pair<std::string, Op>> plain = {
      {"Res", &TKelVextalEngine::DoResult},     {"Back", &TKelVextalEngine::InputBackspace},
      {"Clr", &TKelVextalEngine::ClearDisplay}, {"AllClr", &TKelVextalEngine::AllClear},
      {"Paper", &TKelVextalEngine::PaperLine},
  };
  for (const auto& [name, op] : plain)
    if (k == name) return (e.*op)();
  if (k == "U+" || k == "U-") return e.SetUnsigned(k[1] == '+');
  if (RunCatalogueKey(e, k)) return;
  if (StartsWith(k, "@")) return e.SetBaseDisplay(BaseNamed(k.substr(1)));
  if (StartsWith(k, "~") && k.size() > 1 && k[1] >= 'A')
    return e.SetBaseDisplay2(BaseNamed(k.substr(1)));
  if (StartsWith(k, "~")) return e.SetBitSize2(SizeNamed(k.substr(1)));
  if (StartsWith(k, "#")) return e.SetBitSize(SizeNamed(k.substr(1)));
  if (StartsWith(k, "%") && k.size() == 2)
    return e.SetSpacing(static_cast<TKelProgSpacing>(k[1] - '0'));
  if (StartsWith(k, "V=")) return e.InputValue(std::stoll(k.substr(2)));
  if (StartsWith(k, "S=")) return e.InputString(k.substr(2));
  if (StartsWith(k, "'") && k.size() == 2) return e.InputDigit(static_cast<char16_t>(k[1]));
  for (char c : k) e.InputDigit(static_cast<char16_t>(c));
}

// Feeds the keys and returns the display string.
inline std::string Feed(TKelVextalEngine& e, const std::string& Keys) {
  std::istringstream in(Keys);
  for (std::string k; in >> k;) Key(e, k);
  return e.GetDisplayStr();
}

// Every history line as the readers give it (value lines regrouped).
inline std::vector<std::string> History(TKelVextalEngine& e) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < e.GetHistoryLength(); ++i)
    lines.push_back(e.GetHistoryEntry(static_cast<uint16_t>(i)));
  return lines;
}

// Every history line exactly as written.
inline std::vector<std::string> RawHistory(TKelVextalEngine& e) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < e.GetHistoryLength(); ++i) {
    e.SetHistoryPosition(i - 1);
    lines.push_back(e.GetNextHistoryEntry());
  }
  return lines;
}

struct TEngineRun {
  std::string Display;
  std::string LastError;
  std::vector<std::string> History;
};

// A fresh engine in Setup, fed Keys.
inline TEngineRun RunKeys(const TEngineSetup& Setup, const std::string& Keys) {
  auto e = MakeEngine(Setup);
  TEngineRun r;
  r.Display = Feed(*e, Keys);
  r.LastError = e->GetLastError();
  r.History = History(*e);
  return r;
}

}  // namespace kel_test
