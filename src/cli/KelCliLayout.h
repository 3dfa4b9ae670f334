// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --layout FILE:NAME: the register layout read before the run, and its fields printed after
// each result.
#pragma once

#include <string>

#include "core/layouts/KelLayout.h"
#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

// The layout NAME of FILE (split at the last colon), a layouts file or C told apart as
// KelLayoutRead does. False with Messages, one a line ("regs.h:12: ..."), when the argument,
// the file or the layout cannot be read.
bool LoadCliLayout(const std::string& Arg, TKelLayout& Layout, std::string& Messages);

// One line a field of the layout for the value's word at the size, from the top field down.
void AppendCliLayoutLines(const TKelLayout& Layout, TKelWord Value, TKelBitSize Size,
                          std::string& Out);
