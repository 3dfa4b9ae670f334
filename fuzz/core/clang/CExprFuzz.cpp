// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C expression language reads what a user types and what a header defines: any text, in
// any modes, must end with a word or an error, never both, never a crash; an error names a
// place inside the text, its message is one of the language's formats filled with its parts,
// and the same text gives the same answer twice.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/clang/KelCExpr.h"

namespace {

void Check(bool Ok) {
  if (!Ok) __builtin_trap();
}

// A floating constant's reader that takes any text without an "x".
bool AnyFloat(std::string_view Text, TKelUInt128& Bits, std::string& Message) {
  if (Text.find('x') != std::string_view::npos) {
    Message = "no x";
    return false;
  }
  Bits = Text.size();
  return true;
}

constexpr TKelCFloatFunction kFloats[] = {{"f32", eb32Bits, AnyFloat}, {"f64", eb64Bits, nullptr}};

}  // namespace

// Input: one byte of modes, then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 4096) return 0;
  const uint8_t modes = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  TKelCExprRequest request;
  request.Modes = {TKelBitSize(modes % 5), (modes & 8) != 0, TKelBaseDisplay((modes >> 4) % 4)};
  const TKelWord ans = -3;
  if (modes & 64) request.Ans = &ans;
  request.CarryOn = (modes & 128) != 0;
  if (modes & 32) request.FloatFunctions = kFloats;

  TKelCExprEvaluator evaluator;
  const TKelCExprResult r = evaluator.Evaluate(text, request);
  const TKelUInt128 mask = WordMask(WordBits(request.Modes.Size));
  if (r.Ok()) {
    Check((r.Bits & ~mask) == 0 && r.Message.empty() && r.Format.empty() && r.Parts.empty() &&
          r.Column == 0);
  } else {
    size_t characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    Check(!r.Message.empty() && r.Bits == 0 && r.Flags == TKelWordFlags{});
    Check(r.Column >= 1 && size_t(r.Column) <= characters + 1 && r.Offset <= text.size());
    Check(std::find(kKelCExprMessageFormats.begin(), kKelCExprMessageFormats.end(), r.Format) !=
              kKelCExprMessageFormats.end() &&
          r.Message == KelCExprFill(r.Format, r.Parts));
  }
  const TKelCExprResult again = evaluator.Evaluate(text, request);
  Check(again.Error == r.Error && again.Bits == r.Bits && again.Column == r.Column &&
        again.Message == r.Message && again.Flags == r.Flags);
  return 0;
}
