// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator behind the terminal twin: an expression is tokenised and replayed on a fresh
// engine exactly as the window's expression dialog does, and its result is shown as the
// window's value display shows it after Compute.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cli/KelCliOptions.h"
#include "core/expression/KelEqnReplay.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// Exit statuses.
constexpr int kCliRefused = 1;      // a word the tokeniser does not know
constexpr int kCliEngineError = 2;  // division by zero, overflow
constexpr int kCliUsage = 64;       // a bad option
constexpr int kCliIoError = 74;     // reading or writing failed

class TKelCliCalc {
 public:
  explicit TKelCliCalc(const TKelCliSettings& Settings);
  ~TKelCliCalc();

  // One expression in the modes of the options, as the expression dialog computes it. Appends
  // the result to Out (a line, or the --all lines, each ended by a newline) and returns 0, or
  // returns kCliRefused or kCliEngineError with the message in Message.
  int Evaluate(std::string_view Expression, std::string& Out, std::string& Message);

  // One line at the prompt. A line of base and size words only changes the modes for the lines
  // after it and prints nothing. The word "ans" stands for the last result, and a line that
  // begins with an operator works on it, as the window's keys do after "=".
  int EvaluateLine(std::string_view Line, std::string& Out, std::string& Message);

  // The modes the next line starts in.
  const TKelEngineModes& Modes() const { return fModes; }

 private:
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
  struct TEngines;
  std::unique_ptr<TEngines> fEngines;
};
