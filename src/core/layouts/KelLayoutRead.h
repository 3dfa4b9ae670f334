// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text of either kind, a layouts file or C, told apart by the file's extension (.ini and
// .cfg; .h, .hpp, .c and the like) or else by its first line that says something: a
// "[section]" is a layouts file, anything else C.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layouts/KelLayout.h"
#include "core/layouts/KelLayoutC.h"

enum class TKelLayoutSource { Ini, C };
TKelLayoutSource KelLayoutSourceOf(std::string_view FileName, std::string_view Text);

// Every layout of the text: a layouts file's, or a C text's structs and #define pairs.
TKelLayoutRead ReadKelLayoutText(std::string_view Text, const std::string& File,
                                 const TKelConstEvaluator& Eval = KelEvalConstant);

// The one layout Name (a section, a struct, a #define prefix), or what keeps it from being
// read: its own errors, and in a layouts file every line that belongs to no layout. A C text's
// other structs do not matter. Without either, the error "no layout Name".
struct TKelLayoutChoice {
  std::optional<TKelLayout> Layout;
  std::vector<TKelLayoutError> Errors;
};
TKelLayoutChoice ReadKelLayoutNamed(std::string_view Text, const std::string& File,
                                    std::string_view Name,
                                    const TKelConstEvaluator& Eval = KelEvalConstant);
