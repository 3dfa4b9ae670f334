// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C expression language's messages in the user's language: the core's format of each,
// translated in the context "KelCExprMessages", with its parts filled in. The terminal twin
// keeps the English text of the core.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/clang/KelCExpr.h"

// A message as its format and parts (TKelCExprResult::Format and Parts, or a constant's
// refusal that a register layout's message carries). A format the list does not hold is
// shown in English.
QString KelCExprMessageText(std::string_view Format, const std::vector<std::string>& Parts);
// "column 3: a number is missing after '+'" in the user's language; empty without an error.
QString KelCExprErrorText(const TKelCExprResult& Result);

// The English formats as the translation tools read them, in the order of TKelCExprMessage,
// and the column's.
std::span<const char* const> KelCExprMessageSources();
const char* KelCExprColumnSource();
