// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/KelCliCalc.h"

#include <algorithm>
#include <array>
#include <exception>

#include "cli/KelCliLayout.h"
#include "core/bits/KelBitsText.h"
#include "core/engine/KelKitOperations.h"
#include "core/engine/KelKitVextalEngine.h"
#include "core/expression/KelEqnRecorder.h"
#include "core/expression/KelEqnReplay.h"
#include "core/expression/KelEqnWords.h"
#include "core/readings/KelFloatFormats.h"
#include "core/readings/KelFloatText.h"
#include "core/readings/KelWordBytes.h"
#include "core/text/KelKitConvert.h"
#include "core/text/KelKitDigits.h"

namespace {

// The only place that names the engine's type.
using TKelEngine = TKelVextalEngine;
// A fresh engine with the window's settings at their first defaults, but for those the
// options choose: each option that sets a mode of the engine sets it here. Nobody reads its
// history lines, so it writes none.
void MakeFresh(TKelEngine& Engine, const TKelCliSettings& Settings) {
  TKelEngineModes fresh = TKelCliSettings::KelCliFreshModes();
  fresh.Precedence = Settings.Modes.Precedence;
  fresh.DecKeepsSize = Settings.Modes.DecKeepsSize;
  Engine.SetModes(fresh);
  Engine.SetKeepHistory(false);
}

// The tokens of the base and size words, and of the operators that take the number shown as
// their left (or only) operand, each made by the tokeniser from the words the keypad records.
struct TKelTokenKinds {
  std::array<bool, 256> Mode{};
  std::array<bool, 256> TakesShown{};
  std::string Recall;  // the memory recall word's
  TKelTokenKinds() {
    std::string unknown;
    Recall = TokeniseStr(EqnText(TKelEqnOp::MemoryRecall), unknown);
    const auto mark = [&](std::array<bool, 256>& set, std::string_view word) {
      for (char c : TokeniseStr(word, unknown))
        if (c != ' ') set[static_cast<unsigned char>(c)] = true;
    };
    for (const TKelModeWordDef& m : kKelModeWords) mark(Mode, m.Recorded);
    // Every operation but the brackets, the memory keys and C acts on the number shown.
    for (const TKelOpDef& op : kKelOps)
      TakesShown[static_cast<unsigned char>(op.Token)] =
          op.Op != TKelEqnOp::LeftBracket && op.Op != TKelEqnOp::RightBracket &&
          op.Op != TKelEqnOp::MemoryClear && op.Op != TKelEqnOp::MemoryAdd &&
          op.Op != TKelEqnOp::MemorySubtract && op.Op != TKelEqnOp::MemoryRecall &&
          op.Op != TKelEqnOp::Clear;
  }
};
const TKelTokenKinds& TokenKinds() {
  static const TKelTokenKinds kinds;
  return kinds;
}

// Characters that end a word for the tokeniser: blanks and the operator characters.
bool EndsWord(char c) {
  return static_cast<unsigned char>(c) <= 32 ||
         std::string_view("()*+-/=\\").find(c) != std::string_view::npos;
}

// Every word "ans" (any case) replaced by the memory recall word.
std::string WithAnsRecalled(std::string_view Line) {
  std::string s;
  s.reserve(Line.size() + 8);
  for (size_t i = 0; i < Line.size();) {
    const bool starts = i == 0 || EndsWord(Line[i - 1]);
    if (starts && i + 3 <= Line.size() && (i + 3 == Line.size() || EndsWord(Line[i + 3])) &&
        (Line[i] | 0x20) == 'a' && (Line[i + 1] | 0x20) == 'n' && (Line[i + 2] | 0x20) == 's') {
      s += EqnText(TKelEqnOp::MemoryRecall);
      i += 3;
    } else {
      s += Line[i++];
    }
  }
  return s;
}

constexpr const char* kRefusedMessage = "Unable to evaluate Expression!";

// The word as the value display shows it: every digit of the word in Hex, Oct and Bin,
// grouped by the spacing; in Dec the word at its size, signed or unsigned.
void AppendWordText(std::string& Out, TKelUInt128 Bits, const TKelEngineModes& Modes) {
  char buffer[2 * kKelMaxWordBits + 2];
  char* const end = buffer + sizeof buffer;
  char* p = end;
  const TKelBitSize size = Modes.Size;
  if (Modes.Base == bdDec) {
    const TKelWord signedWord = WordValue(TKelWord::FromBits(Bits), size);
    const bool negative = !Modes.Unsigned && signedWord.IsNegative();
    TKelUInt128 v = negative ? TKelUInt128(0) - signedWord.Bits() : Bits;
    if (uint64_t(v >> 64) == 0) {
      uint64_t w = uint64_t(v);
      do *--p = char('0' + w % 10);
      while ((w /= 10) != 0);
    } else {
      do *--p = char('0' + unsigned(v % 10));
      while ((v /= 10) != 0);
    }
    if (negative) *--p = '-';
    Out.append(p, size_t(end - p));
    return;
  }
  const int shift = BitsPerDigit(Modes.Base), digits = WordDigitCount(Modes.Base, size);
  const int group = DigitGroupSize(Modes.Base, Modes.Spacing);
  const unsigned digitMask = (1u << shift) - 1;
  for (int i = 0; i < digits; ++i) {
    if (group > 0 && i > 0 && i % group == 0) *--p = ' ';
    *--p = "0123456789ABCDEF"[unsigned(Bits >> (i * shift)) & digitMask];
  }
  Out.append(p, size_t(end - p));
}

// A line of the prompt's mode words alone, for the C language: the bases', the sizes' and the
// reading's, in any case. Applied to Modes when it is one.
bool ApplyModeLine(std::string_view Line, TKelEngineModes& Modes) {
  TKelEngineModes m = Modes;
  bool any = false;
  for (size_t i = 0; i < Line.size();) {
    while (i < Line.size() && static_cast<unsigned char>(Line[i]) <= 32) ++i;
    size_t j = i;
    while (j < Line.size() && static_cast<unsigned char>(Line[j]) > 32) ++j;
    if (i == j) break;
    std::string word(Line.substr(i, j - i));
    for (char& c : word) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    i = j;
    bool known = false;
    for (const TKelBaseRow& b : kKelBases)
      if (b.ModeWord == word) m.Base = b.Base, known = true;
    for (const TKelWordSizeRow& z : kKelWordSizes)
      if (z.ModeWord == word) m.Size = z.Size, known = true;
    for (const TKelModeWordDef& w : kKelModeWords)
      if (w.Set == KelSetUnsignedWord && w.Word == word) m.Unsigned = w.Value != 0, known = true;
    if (!known) return false;
    any = true;
  }
  if (any) Modes = m;
  return any;
}

// The --all lines: the bits panel's lines of the word, then its readings that apply at its
// size (the floats of the size, the byte orders of a word of more than one byte, the
// characters), each under its own first word.
void AppendAllLines(std::string& Out, TKelUInt128 Bits, TKelBitSize Size) {
  const auto line = [&Out](std::string_view Caption, const std::string& Text) {
    Out += PadRightTo(std::string(Caption), ' ', 10);
    Out += Text;
    Out += '\n';
  };
  const TKelBitsLines lines = BitsLines(TKelWord::FromBits(Bits), Size);
  for (int i = 0; i < kKelBitsLineCount; ++i)
    line(BitsLineCaption(TKelBitsLine(i)), BitsLineShown(lines.Digits[i], TKelBitsLine(i)));
  const TKelUInt128 word = WordPattern(TKelWord::FromBits(Bits), Size);
  for (const TKelFloatFormatRow& f : FloatFormatsAt(Size))
    line(f.Caption, FloatBitsToText(word, f.Format));
  if (WordBits(Size) > 8)
    for (const TKelByteOrder order : {boLittle, boBig})
      line(ByteOrderCaption(order), WordBytesText(word, Size, order));
  line(kKelAsciiCaption, WordAsciiText(word, Size));
  line(kKelUtf8Caption, WordUtf8Text(word, Size));
}

}  // namespace

std::string CliCaretLines(std::string_view Text, int Column) {
  std::string s = "  ";
  for (char c : Text) s += static_cast<unsigned char>(c) < 32 ? ' ' : c;
  s += "\n  ";
  s.append(size_t(Column > 1 ? Column - 1 : 0), ' ');
  s += "^\n";
  return s;
}

// The engines of a run, made once. Each replay starts on a copy of the fresh engine, which is
// the state of one made anew, in buffers that are already there. Shown stands for the
// window's own engine, which takes the replay's result with the quiet setters and shows it in
// its value display grouped by its spacing; what it shows depends on nothing but the value
// and the modes, so there is one for each base, which then never converts its number.
struct TKelCliCalc::TEngines {
  explicit TEngines(const TKelCliSettings& Settings) {
    MakeFresh(Fresh, Settings);
    for (int base = 0; base < kKelBaseCount; ++base) {
      TKelEngine& e = Shown[base].Engine;
      MakeFresh(e, Settings);
      e.SetSpacing(Settings.Modes.Spacing);
      e.SetBaseDisplay2(TKelBaseDisplay(base));
    }
  }
  TKelEngine Fresh, Replay;
  struct {
    TKelEngine Engine;
    unsigned Count = 0;
  } Shown[kKelBaseCount];
};

TKelCliCalc::TKelCliCalc(const TKelCliSettings& Settings)
    : fSettings(Settings), fModes(Settings.Modes) {
  if (!Settings.Keys) return;  // C needs no engine
  fEngines.reset(new TEngines(Settings));
  // As the base selector does, decimal brings 64 bits.
  fModes.Size = KelSizeInBase(fModes.Size, fModes.Base, fModes.DecKeepsSize);
}

TKelCliCalc::~TKelCliCalc() = default;

// The tokens of the words the window records after AC in the current modes. The tokeniser
// ends them as it starts (no word, no pending count, a last word that is no shift), so their
// tokens followed by an expression's are the tokens of the two texts one after the other.
const std::string& TKelCliCalc::OpeningTokens() {
  if (fOpening.empty() || !(fOpeningModes == fModes)) {
    TKelEqnRecorder opening;
    opening.Clear(fModes.Size, fModes.Base, fModes.Unsigned, fModes.ShiftMode);
    std::string unknown;
    fOpening = TokeniseStr(opening.Text(), unknown, fEngines->Fresh.GetModes());
    fOpeningModes = fModes;
  }
  return fOpening;
}

TKelReplayResult TKelCliCalc::Replay(std::string_view Own, bool RecallFirst,
                                     const TKelWord* Memory) {
  fTokens = OpeningTokens();
  if (RecallFirst) fTokens += TokenKinds().Recall;
  fTokens += Own;

  TKelReplayResult r;
  TKelEngine& engine = fEngines->Replay;
  engine = fEngines->Fresh;
  if (Memory) engine.SetMemory(*Memory);
  // The replay goes on after an error, as in the window; the first error is the answer.
  engine.OnError = [&r](auto& e) {
    if (r.Error.empty()) r.Error = e.GetLastError();
  };
  ReplayTokens(engine, fTokens, false);
  try {
    r.Value = engine.GetDisplayValue();
  } catch (const std::exception&) {
    r.Value = 0;
  }
  r.Modes = engine.GetModes();
  engine.OnError = {};
  return r;
}

void TKelCliCalc::Show(const TKelReplayResult& Result, std::string& Out) {
  ShowValue(Result, Out);
  if (fSettings.Layout)
    AppendCliLayoutLines(*fSettings.Layout, Result.Value, Result.Modes.Size, Out);
}

void TKelCliCalc::ShowValue(const TKelReplayResult& Result, std::string& Out) {
  if (fSettings.All) {
    AppendAllLines(Out, Result.Value.Bits(), Result.Modes.Size);
    return;
  }
  auto& shown = fEngines->Shown[KelClampBase(Result.Modes.Base)];
  TKelEngine& e = shown.Engine;
  e.SetBitSize2(Result.Modes.Size);
  e.SetUnsigned(Result.Modes.Unsigned);
  e.InputValue(Result.Value);
  Out += e.GetDisplayStr();
  Out += '\n';
  // Each value stays on its stack; nobody reads it.
  if (++shown.Count % 4096 == 0) e.AllClear();
}

int TKelCliCalc::Evaluate(std::string_view Expression, std::string& Out, std::string& Message) {
  fErrorColumn = 0;
  if (!fSettings.Keys) return EvaluateC(Expression, false, Out, Message);
  return EvaluateKeys(Expression, Out, Message);
}

int TKelCliCalc::EvaluateLine(std::string_view Line, std::string& Out, std::string& Message) {
  fErrorColumn = 0;
  if (fSettings.Keys) return EvaluateKeysLine(Line, Out, Message);
  const std::string_view text = TrimBlanks(Line);
  if (ApplyModeLine(text, fModes)) return 0;
  return EvaluateC(text, true, Out, Message);
}

int TKelCliCalc::EvaluateC(std::string_view Text, bool AtPrompt, std::string& Out,
                           std::string& Message) {
  TKelCExprRequest request;
  request.Modes = {fModes.Size, fModes.Unsigned, fModes.Base};
  if (AtPrompt) {
    request.Ans = &fLast;
    request.CarryOn = true;
  }
  const TKelCExprResult r = fC.Evaluate(Text, request);
  if (!r.Ok()) {
    Message = r.ErrorText();
    fErrorColumn = r.Column;
    return r.Error == TKelCExprError::Unreadable ? kCliRefused : kCliEngineError;
  }
  ShowC(r, Out);
  if (AtPrompt) fLast = r.Word();
  return 0;
}

void TKelCliCalc::ShowC(const TKelCExprResult& Result, std::string& Out) const {
  ShowCValue(Result, Out);
  if (fSettings.Layout)
    AppendCliLayoutLines(*fSettings.Layout, TKelWord::FromBits(Result.Bits), Result.Size, Out);
}

void TKelCliCalc::ShowCValue(const TKelCExprResult& Result, std::string& Out) const {
  if (!fSettings.All) {
    AppendWordText(Out, Result.Bits, fModes);
    Out += '\n';
    return;
  }
  AppendAllLines(Out, Result.Bits, Result.Size);
  Out += "Flags     Carry ";
  Out += Result.Flags.Carry ? '1' : '0';
  Out += " Overflow ";
  Out += Result.Flags.Overflow ? '1' : '0';
  Out += '\n';
}

int TKelCliCalc::EvaluateKeys(std::string_view Expression, std::string& Out, std::string& Message) {
  std::string unknown;
  const std::string own = TokeniseStr(Expression, unknown, fModes);
  if (!unknown.empty()) {
    Message = kRefusedMessage;
    return kCliRefused;
  }
  const TKelReplayResult r = Replay(own, false, nullptr);
  if (!r.Error.empty()) {
    Message = r.Error;
    return kCliEngineError;
  }
  Show(r, Out);
  return 0;
}

int TKelCliCalc::EvaluateKeysLine(std::string_view Line, std::string& Out, std::string& Message) {
  std::string unknown;
  const std::string own = TokeniseStr(WithAnsRecalled(TrimBlanks(Line)), unknown, fModes);
  if (!unknown.empty()) {
    Message = kRefusedMessage;
    return kCliRefused;
  }
  const TKelTokenKinds& kinds = TokenKinds();
  bool modesOnly = !own.empty();
  for (char c : own) modesOnly = modesOnly && kinds.Mode[static_cast<unsigned char>(c)];

  // The last result is in the memory, where "ans" recalls it from; a leading operator
  // recalls it first.
  const bool recall = fHasLast && !modesOnly && !own.empty() &&
                      kinds.TakesShown[static_cast<unsigned char>(own[0])];
  const TKelReplayResult r = Replay(own, recall, fHasLast ? &fLast : nullptr);
  if (modesOnly) {
    fModes.Base = r.Modes.Base;
    fModes.Size = r.Modes.Size;
    fModes.Unsigned = r.Modes.Unsigned;
    fModes.ShiftMode = r.Modes.ShiftMode;
    // As the window's size selector is locked in Dec.
    const TKelBitSize inBase = KelSizeInBase(fModes.Size, fModes.Base, fModes.DecKeepsSize);
    if (inBase != fModes.Size) {
      fModes.Size = inBase;
      Message = "decimal works at 64 bits; the word size stays 64 bits";
    }
    return 0;
  }
  if (!r.Error.empty()) {
    Message = r.Error;
    return kCliEngineError;
  }
  Show(r, Out);
  fLast = r.Value;
  fHasLast = true;
  return 0;
}
