// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A header's constants ("(0x7UL << 4U)", "((uint32_t)0x00000010)") are read by the calculator's
// C expression language, as a compiler reads them: decimal unless prefixed, a leading 0 octal,
// in 128-bit unsigned arithmetic so that no mask of the widest word is cut.
#include "core/clang/KelCExpr.h"
#include "core/layouts/KelLayoutC.h"

TKelConstValue KelEvalConstant(std::string_view Expression) {
  TKelCExprRequest request;
  request.Modes = {.Size = eb128Bits, .Unsigned = true, .Base = bdDec};
  request.LeadingZeroOctal = true;
  const TKelCExprResult r = KelCExprEvaluate(Expression, request);
  if (!r.Ok()) return {std::nullopt, r.Message, r.Format, r.Parts};
  return {r.Bits, {}};
}
