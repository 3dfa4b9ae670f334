// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The operand and operator stacks, the binary operators with precedence and brackets, the
// evaluation, and the unary, shift and rotate operations. What an operation gives at a word
// size is KelKitWordMath's; this file decides when it is applied and to what.
#include "core/engine/KelKitVextalEngine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/engine/KelKitEngineTexts.h"
#include "core/engine/KelKitOperations.h"
#include "core/text/KelKitConvert.h"
#include "core/word/KelKitWordMath.h"
#include "core/word/KelKitWordModes.h"

using namespace KelEngineTexts;

namespace {

// Turns keys into an evaluated expression with two stacks, one of operands and one of operator
// codes, whose tops are fOperandN and fOperatorN. A typed number stays text until CommitValue
// pushes it. A binary operator then reduces the pending ones that its own precedence does not
// outrank, and waits on the stack for its right operand. Brackets and DoResult drive the same
// ReduceTop, down to the "(" or to the bottom. Unary operations and shifts skip the operator
// stack, except a prefix NOT: they take the typed number or the top operand and push their result
// at once. Operations clear fFlags before they reduce, because reductions only add to them.
bool IsBinaryCode(char16_t Code) {
  return Code != u'(' && Code != u'~' && IsOperatorEntered(Code);
}

}  // namespace

// ---- Stacks and evaluation ----------------------------------------------------------------------

void TKelVextalEngine::PushOperand(TKelWord V) {
  if (fOperandN >= static_cast<int32_t>(fOperandStack.size()) - 1)
    fOperandStack.resize(static_cast<size_t>(fOperandN) + 5);
  fOperandStack[++fOperandN] = V;
}

void TKelVextalEngine::PushOperator(char16_t Code) {
  if (fOperatorN >= static_cast<int32_t>(fOperatorStack.size()) - 1)
    fOperatorStack.resize(static_cast<size_t>(fOperatorN) + 5, u' ');
  fOperatorStack[++fOperatorN] = Code;
}

// Moves the typed number to the operand stack and writes its line. It must run before any
// reduction, since the typed number is the right operand of the operator on top. With nothing
// typed it does nothing, so calling it twice pushes once.
void TKelVextalEngine::CommitValue() {
  if (fValue.empty()) return;
  ParseValue();
  PushOperand(fValue64);
  AddHistoryValue(fValue64);
  fValue.clear();
}

// True lets New wait on top of Top; false makes DoOperator reduce Top first. In 2 + 3 * 4 the *
// waits, so 3 * 4 is reduced first. Equal rank gives false, so 10 - 3 - 2 runs left to right. A
// pending ~ is never outranked, so NOT 5 + 3 is (NOT 5) + 3.
bool TKelVextalEngine::HigherPrecedence(char16_t New, char16_t Top) const {
  // An open bracket shields everything beneath it, even with precedence switched off.
  if (Top == u'(') return true;
  if (!fPrecedence) return false;
  if ((New == u'*' || New == u'/') && (Top == u'+' || Top == u'-')) return true;
  if ((New == u'%' || New == u'^') && (Top == u'*' || Top == u'+' || Top == u'-' || Top == u'/'))
    return true;
  return false;
}

void TKelVextalEngine::ReduceTop() {
  Guarded([&] {
    if (fOperatorN < 0 || fOperandN < 0) return;
    const char16_t code = fOperatorStack[fOperatorN];
    // A the right (top) operand, B the left one.
    const TKelWord a = fOperandStack[fOperandN];
    const TKelWord b = fOperandN >= 1 ? fOperandStack[fOperandN - 1] : TKelWord(0);
    if (IsBinaryCode(code)) {
      // With a single operand B is 0, so a zero right operand of / and % still raises.
      const TKelWord r =
          fUnsigned ? WordOperateUnsigned(fBitSize, code, b, a) : WordOperate(fBitSize, code, b, a);
      if (fOperandN == 0) {
        // Without a left operand the result is dropped along with the single operand.
        fOperandN = -1;
        return;
      }
      // What wrapped in any reduction of one operation shows in its flags.
      const TKelWordFlags f = WordFlags(fBitSize, code, b, a);
      fFlags.Carry |= f.Carry;
      fFlags.Overflow |= f.Overflow;
      fOperandStack[fOperandN - 1] = r;
      --fOperandN;
    } else if (code == u'~') {
      fOperandStack[fOperandN] = WordNot(fBitSize, a);
    }
  });
  // After an error the stacks are already empty.
  if (fOperatorN >= 0) --fOperatorN;
}

void TKelVextalEngine::DoOperator(char16_t Code, const TKelOpDef& Op) {
  // In Dec a + or - with no number before it, or right after an operator, is a sign and goes into
  // the typed text: 5 * - 3 multiplies by -3. It writes no operator line.
  if (fBaseDisplay == bdDec && (Code == u'+' || Code == u'-') &&
      ((fValue.empty() && fOperandN < 0) || IsOperatorEntered(fLastCh))) {
    InputChar(Code);
    return;
  }
  fFlags = {};
  Guarded([&] {
    // The number goes in before the loop so that it can serve as right operand, and its history
    // line comes before the operator's.
    CommitValue();
    while (fOperatorN >= 0 && !HigherPrecedence(Code, fOperatorStack[fOperatorN])) ReduceTop();
    PushOperator(Code);
    ShowTop();
  });
  AddHistory(Op);
  fLastCh = Code;
}

void TKelVextalEngine::DoAdd() {
  DoOperator(u'+', KelOp(TKelEqnOp::Add));
}
void TKelVextalEngine::DoSubtract() {
  DoOperator(u'-', KelOp(TKelEqnOp::Subtract));
}
void TKelVextalEngine::DoMultiply() {
  DoOperator(u'*', KelOp(TKelEqnOp::Multiply));
}
void TKelVextalEngine::DoDivide() {
  DoOperator(u'/', KelOp(TKelEqnOp::Divide));
}
void TKelVextalEngine::DoMod() {
  DoOperator(u'%', KelOp(TKelEqnOp::Mod));
}
void TKelVextalEngine::DoAnd() {
  DoOperator(u'&', KelOp(TKelEqnOp::And));
}
void TKelVextalEngine::DoOr() {
  DoOperator(u'|', KelOp(TKelEqnOp::Or));
}
void TKelVextalEngine::DoXor() {
  DoOperator(u'^', KelOp(TKelEqnOp::Xor));
}
void TKelVextalEngine::DoXnor() {
  DoOperator(u'!', KelOp(TKelEqnOp::Xnor));
}
void TKelVextalEngine::DoNor() {
  DoOperator(u'?', KelOp(TKelEqnOp::Nor));
}
void TKelVextalEngine::DoNand() {
  DoOperator(u'#', KelOp(TKelEqnOp::Nand));
}

void TKelVextalEngine::InputLeftBracket() {
  // A minus sign typed just before a bracket negates the bracket.
  if (fValue == "-") {
    // Completes the sign to "-1" and multiplies, so -(2 + 3) is evaluated as -1 * (2 + 3).
    InputDigit(u'1');
    DoMultiply();
  }
  fFlags = {};
  fValue.clear();
  // Pushed without reducing anything: all that is pending waits below until the bracket closes.
  PushOperator(u'(');
  ShowTop();
  AddHistory(KelOp(TKelEqnOp::LeftBracket));
  fLastCh = u'(';
}

void TKelVextalEngine::InputRightBracket() {
  fFlags = {};
  CommitValue();
  while (fOperatorN >= 0 && fOperatorStack[fOperatorN] != u'(') ReduceTop();
  // Removes the "(" at which the loop stopped. The bracket's value stays on the operand stack for
  // the operator outside it.
  if (fOperatorN >= 0) --fOperatorN;
  ShowTop();
  AddHistory(KelOp(TKelEqnOp::RightBracket));
  fLastCh = u')';
}

// Leaves fFlags to the caller, so a caller that wants only this evaluation's flags clears them
// first, as DoEquals does.
void TKelVextalEngine::DoResult() {
  Guarded([&] {
    CommitValue();
    while (fOperatorN >= 0) ReduceTop();
    // More than one operand can remain, for instance after two InputValue calls with no operator
    // between. The newest wins and moves to the bottom, ready to be the left operand of what
    // follows.
    if (fOperandN > 0) {
      fOperandStack[0] = fOperandStack[fOperandN];
      fOperandN = 0;
    }
    if (fOperandN >= 0)
      SetCurrentValue(fOperandStack[0]);
    else if (fDisplayValue.find(kErrorDisplay) == std::string::npos)
      DisplayZero();
  });
}

void TKelVextalEngine::DoEquals() {
  fFlags = {};
  DoResult();
  AddHistory(KelOp(TKelEqnOp::Equals));
  // The error text is marked hkMark, because value lines are regrouped when read.
  if (fKeepHistory) AddHistory(fDisplayValue, fDisplayValue == kErrorDisplay ? hkMark : hkValue);
  fLastCh = u'=';
}

// ---- Unary operations ---------------------------------------------------------------------------

bool TKelVextalEngine::TakeSource(TKelWord& Source) {
  if (!fValue.empty()) {
    ParseValue();
    AddHistoryValue(fValue64);
    Source = fValue64;
    return true;
  }
  if (fOperandN >= 0) {
    Source = fOperandStack[fOperandN];
    return true;
  }
  return false;
}

void TKelVextalEngine::FinishUnary(TKelWord R) {
  SetCurrentValue(R);
  fValue.clear();
  PushOperand(R);
}

void TKelVextalEngine::DoNeg() {
  fFlags = {};
  TKelWord source = 0;
  const TKelWord r = TakeSource(source)
                         ? KelWordFit(TKelWord::FromBits(TKelUInt128(0) - source.Bits()), fBitSize)
                         : TKelWord(0);
  FinishUnary(r);
  AddHistory(KelOp(TKelEqnOp::Neg));
  fLastCh = u' ';
}

void TKelVextalEngine::DoNot() {
  const TKelOpDef& op = KelOp(TKelEqnOp::Not);
  if (!fPrefixFunctions) return ApplyWordFunction(WordNot, op, false);
  fFlags = {};
  // The operand comes after a prefix NOT, so digits typed before it are dropped. ReduceTop applies
  // the ~ once the operand is in.
  fValue.clear();
  PushOperator(u'~');
  AddHistory(op);
  ShowTop();
  fLastCh = u' ';
}

void TKelVextalEngine::DoWordFunction(const TKelOpDef& Op) {
  ApplyWordFunction(Op.Call.Word, Op, true);
}

// NOT of nothing shows 0, not all ones; the other word functions ask their question of the
// zero shown.
void TKelVextalEngine::ApplyWordFunction(TKelWordFunction Function, const TKelOpDef& Op,
                                         bool ZeroWithoutSource) {
  fFlags = {};
  Guarded([&] {
    TKelWord source = 0;
    TKelWord r = 0;
    // The function is given the number's word value, sign-extended.
    if (TakeSource(source) || ZeroWithoutSource)
      r = Function(fBitSize, WordValue(source, fBitSize));
    FinishUnary(r);
  });
  AddHistory(Op);
  fLastCh = u' ';
}

void TKelVextalEngine::DoShift(const TKelOpDef& Op, TKelWord (*Shift)(TKelBitSize, TKelWord, int),
                               int32_t Bits, TKelWordFlags (*Flags)(TKelBitSize, TKelWord, int)) {
  const int n = std::clamp(Bits, 1, KelWordSize(fBitSize).MaxShift());
  fFlags = {};
  Guarded([&] {
    TKelWord source = 0;
    TKelWord r = 0;
    if (TakeSource(source)) {
      source = WordValue(source, fBitSize);
      r = Shift(fBitSize, source, n);
      if (Flags) fFlags = Flags(fBitSize, source, n);
    }
    FinishUnary(r);
  });
  if (fKeepHistory) {
    std::string line(Op.History);
    line += ' ';
    line += Int32ToDecText(n);
    AddHistory(std::move(line), Op.Kind);
  }
  fLastCh = u' ';
}

void TKelVextalEngine::DoShl(int32_t Bits) {
  DoShift(KelOp(TKelEqnOp::Shl), WordShl, Bits, WordShlFlags);
}
void TKelVextalEngine::DoShr(int32_t Bits) {
  using TShift = TKelWord (*)(TKelBitSize, TKelWord, int);
  static constexpr TShift kShr[kKelShiftModeCount] = {
      WordShr,
      [](TKelBitSize Size, TKelWord A, int n) { return WordShrMode(Size, A, n, smLogical); },
      [](TKelBitSize Size, TKelWord A, int n) { return WordShrMode(Size, A, n, smArithmetic); },
  };
  // Read as unsigned, the word has no sign to copy: the calculator's own shift is C's unsigned
  // shift then.
  const TKelShiftMode mode = fUnsigned && fShiftMode == smAsDesigned ? smLogical : fShiftMode;
  DoShift(KelOp(TKelEqnOp::Shr), kShr[mode], Bits);
}
void TKelVextalEngine::DoRol(int32_t Bits) {
  DoShift(KelOp(TKelEqnOp::Rol), WordRol, Bits);
}
void TKelVextalEngine::DoRor(int32_t Bits) {
  DoShift(KelOp(TKelEqnOp::Ror), WordRor, Bits);
}
