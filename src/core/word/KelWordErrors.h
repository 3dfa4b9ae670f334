// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The errors of the word arithmetic, which the engine raises as its own: each carries the
// message that the user sees.
#pragma once

#include <stdexcept>

class EKelEngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace KelWordTexts {
inline constexpr const char* kDivisionByZero = "Division by Zero";
inline constexpr const char* kIntegerOverflow = "Integer overflow";
}  // namespace KelWordTexts
