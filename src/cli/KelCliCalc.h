// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator behind the terminal twin. In the C expression language (the default) an
// expression is read and computed by the core's C reader at the options' word size and shown
// in their base; with --keys it is tokenised and replayed on a fresh engine exactly as the
// window's expression dialog does, and its result is shown as the window's value display shows
// it after Compute.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cli/KelCliOptions.h"
#include "core/clang/KelCExpr.h"
#include "core/expression/KelEqnReplay.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// Exit statuses.
constexpr int kCliRefused = 1;      // a text that cannot be read
constexpr int kCliEngineError = 2;  // division by zero, overflow
constexpr int kCliUsage = 64;       // a bad option
constexpr int kCliIoError = 74;     // reading or writing failed

class TKelCliCalc {
 public:
  explicit TKelCliCalc(const TKelCliSettings& Settings);
  ~TKelCliCalc();

  // One expression in the modes of the options. Appends the result to Out (a line, or the
  // --all lines, each ended by a newline) and returns 0, or returns kCliRefused or
  // kCliEngineError with the message in Message.
  int Evaluate(std::string_view Expression, std::string& Out, std::string& Message);

  // One line at the prompt. A line of mode words (base, size, the reading) only changes the
  // modes for the lines after it and prints nothing. The name "ans" stands for the last result
  // (0 before the first), and a line that begins with a binary operator other than "-" works on
  // it, as the window's keys do after "=".
  int EvaluateLine(std::string_view Line, std::string& Out, std::string& Message);

  // The modes the next line starts in.
  const TKelEngineModes& Modes() const { return fModes; }

  // The column of the last failure's place in its text (C only; 0 when it has none).
  int ErrorColumn() const { return fErrorColumn; }

 private:
  int EvaluateC(std::string_view Text, bool AtPrompt, std::string& Out, std::string& Message);
  // The result as its text (or --all's lines), then the layout's lines.
  void ShowC(const TKelCExprResult& Result, std::string& Out) const;
  void ShowCValue(const TKelCExprResult& Result, std::string& Out) const;
  int EvaluateKeys(std::string_view Expression, std::string& Out, std::string& Message);
  int EvaluateKeysLine(std::string_view Line, std::string& Out, std::string& Message);
  const std::string& OpeningTokens();
  // Replays the opening words, MR when RecallFirst, then the expression's own tokens.
  TKelReplayResult Replay(std::string_view Own, bool RecallFirst, const TKelWord* Memory);
  // The result as the value display shows it (or --all's lines), then the layout's lines.
  void Show(const TKelReplayResult& Result, std::string& Out);
  void ShowValue(const TKelReplayResult& Result, std::string& Out);

  TKelCliSettings fSettings;
  TKelEngineModes fModes;
  std::string fOpening;  // OpeningTokens, for the modes below
  TKelEngineModes fOpeningModes;
  std::string fTokens;
  bool fHasLast = false;
  TKelWord fLast = 0;
  int fErrorColumn = 0;
  TKelCExprEvaluator fC;
  struct TEngines;
  std::unique_ptr<TEngines> fEngines;
};

// What follows a message about a place in a text on a terminal: the text, and a caret under
// the column (control characters shown as blanks, so that the caret stays under its place).
std::string CliCaretLines(std::string_view Text, int Column);
