#include "core/expression/KelEqnWords.h"

#include <array>

#include "core/engine/KelKitVextalEngine.h"

namespace {

struct TKelEqnOpDef {
  TKelEqnOp Op;
  std::string_view Text;
  char Token;
  void (TKelVextalEngine::*Call)();
  void (TKelVextalEngine::*Shift)(int32_t);
};

using E = TKelVextalEngine;

// In the order of TKelEqnOp.
constexpr std::array<TKelEqnOpDef, 24> kOps{{
    {TKelEqnOp::Add, "+", '+', &E::DoAdd, nullptr},
    {TKelEqnOp::Subtract, "-", '-', &E::DoSubtract, nullptr},
    {TKelEqnOp::Multiply, "*", '*', &E::DoMultiply, nullptr},
    {TKelEqnOp::Divide, "/", '/', &E::DoDivide, nullptr},
    {TKelEqnOp::Equals, "=", '=', &E::DoEquals, nullptr},
    {TKelEqnOp::LeftBracket, " (", '(', &E::InputLeftBracket, nullptr},
    {TKelEqnOp::RightBracket, ") ", ')', &E::InputRightBracket, nullptr},
    {TKelEqnOp::Mod, " MOD ", '\\', &E::DoMod, nullptr},
    {TKelEqnOp::And, " AND ", 'j', &E::DoAnd, nullptr},
    {TKelEqnOp::Or, " OR ", 'z', &E::DoOr, nullptr},
    {TKelEqnOp::Xor, " XOR ", 'l', &E::DoXor, nullptr},
    {TKelEqnOp::Xnor, " XNOR ", 'i', &E::DoXnor, nullptr},
    {TKelEqnOp::Nand, " NAND ", 'g', &E::DoNand, nullptr},
    {TKelEqnOp::Nor, " NOR ", 'h', &E::DoNor, nullptr},
    {TKelEqnOp::Not, " NOT ", 'k', &E::DoNot, nullptr},
    {TKelEqnOp::Neg, " Neg ", 'q', &E::DoNeg, nullptr},
    {TKelEqnOp::Shl, " SHL ", 'p', nullptr, &E::DoShl},
    {TKelEqnOp::Shr, " SHR ", 'o', nullptr, &E::DoShr},
    {TKelEqnOp::Rol, " ROL ", 'm', nullptr, &E::DoRol},
    {TKelEqnOp::Ror, " ROR ", 'n', nullptr, &E::DoRor},
    {TKelEqnOp::MemoryClear, " MC  ", 'G', &E::MemoryClear, nullptr},
    {TKelEqnOp::MemoryAdd, " MAdd ", 'I', &E::MemoryAdd, nullptr},
    {TKelEqnOp::MemorySubtract, " MSub ", 'J', &E::MemorySubtract, nullptr},
    {TKelEqnOp::MemoryRecall, " MR ", 'H', &E::MemoryRecall, nullptr},
}};

const TKelEqnOpDef& Def(TKelEqnOp Op) {
  return kOps[static_cast<size_t>(Op)];
}

struct TKelWordToken {
  std::string_view Word;
  char Token;
};

// The words the tokeniser knows, compared exactly with the word in small letters.
constexpr std::array<TKelWordToken, 28> kWords{{
    {"x", '*'},     {"mod", '\\'},   {"nand", 'g'},   {"nor", 'h'},    {"nxor", 'i'}, {"xnor", 'i'},
    {"and", 'j'},   {"not", 'k'},    {"xor", 'l'},    {"rol", 'm'},    {"ror", 'n'},  {"shr", 'o'},
    {"shl", 'p'},   {"neg", 'q'},    {"hex", 'r'},    {"dec", 's'},    {"bin", 't'},  {"oct", 'u'},
    {"bits8", 'v'}, {"bits16", 'w'}, {"bits32", 'x'}, {"bits64", 'y'}, {"or", 'z'},   {"mc", 'G'},
    {"mr", 'H'},    {"madd", 'I'},   {"msub", 'J'},   {"clear", 'K'},
}};

constexpr std::string_view kBaseTexts[] = {" Bin ", " Dec ", " Hex ", " Oct "};
constexpr std::string_view kBitsTexts[] = {" Bits8 ", " Bits16 ", " Bits32 ", " Bits64 "};
constexpr std::string_view kOpeningBitsTexts[] = {"bits8 ", "bits16 ", "bits32 ", "bits64 "};

// The operation of each token character, or -1: built once from the table above.
struct TKelTokenOps {
  std::array<int8_t, 128> Op;
  TKelTokenOps() {
    Op.fill(-1);
    for (size_t i = 0; i < kOps.size(); ++i) Op[static_cast<size_t>(kOps[i].Token)] = int8_t(i);
  }
};

}  // namespace

std::string_view EqnText(TKelEqnOp Op) {
  return Def(Op).Text;
}

char EqnToken(TKelEqnOp Op) {
  return Def(Op).Token;
}

bool EqnTakesCount(TKelEqnOp Op) {
  return Def(Op).Shift != nullptr;
}

void RunEqnOp(TKelVextalEngine& Engine, TKelEqnOp Op, int32_t Bits) {
  const TKelEqnOpDef& d = Def(Op);
  if (d.Shift)
    (Engine.*d.Shift)(Bits);
  else
    (Engine.*d.Call)();
}

std::string_view EqnBaseText(TKelBaseDisplay Base) {
  const int b = static_cast<int>(Base);
  return b >= 0 && b < 4 ? kBaseTexts[b] : std::string_view();
}

std::string_view EqnBitsText(TKelBitSize Size, bool Opening) {
  const int s = static_cast<int>(Size);
  if (s < 0 || s >= 4) return {};
  return Opening ? kOpeningBitsTexts[s] : kBitsTexts[s];
}

char EqnWordToken(std::string_view Word, bool& Known) {
  Known = true;
  if (Word.empty()) return ' ';
  for (const auto& w : kWords)
    if (w.Word == Word) return w.Token;
  Known = false;
  return ' ';
}

bool RunEqnToken(TKelVextalEngine& Engine, char Token, int32_t Count) {
  static const TKelTokenOps ops;
  const auto c = static_cast<unsigned char>(Token);
  if (c < ops.Op.size() && ops.Op[c] >= 0) {
    RunEqnOp(Engine, kOps[static_cast<size_t>(ops.Op[c])].Op, Count);
    return true;
  }
  switch (Token) {
    case 'K':
      Engine.ClearDisplay();
      return true;
    case 'r':
      Engine.SetBaseDisplay(bdHex);
      return true;
    case 's':
      Engine.SetBaseDisplay(bdDec);
      return true;
    case 't':
      Engine.SetBaseDisplay(bdBin);
      return true;
    case 'u':
      Engine.SetBaseDisplay(bdOct);
      return true;
    case 'v':
      Engine.SetBitSize(eb8Bits);
      return true;
    case 'w':
      Engine.SetBitSize(eb16Bits);
      return true;
    case 'x':
      Engine.SetBitSize(eb32Bits);
      return true;
    case 'y':
      Engine.SetBitSize(eb64Bits);
      return true;
    default:
      return false;
  }
}
