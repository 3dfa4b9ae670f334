// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression text is the user's to edit: tokenising and replaying any text must end,
// without a crash, and an unknown word must leave no tokens behind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/expression/KelEqnReplay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string unknown;
  const std::string tokens = TokeniseStr(text, unknown);
  if (!unknown.empty()) {
    if (!tokens.empty()) __builtin_trap();
    return 0;
  }
  (void)ComputeTokens(tokens, size & 1, size & 2);
  return 0;
}
