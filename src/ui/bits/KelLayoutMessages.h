// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout readers' messages in the user's language: the core's format of each, translated,
// with its parts filled in.
#pragma once

#include <QString>
#include <span>

#include "core/layouts/KelLayout.h"

// "file:line: message", or the message alone without WithPlace.
QString KelLayoutMessageText(const TKelLayoutError& Error, bool WithPlace = true);
// The English formats as the translation tools read them, in the order of TKelLayoutMessage.
std::span<const char* const> KelLayoutMessageSources();
