// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout readers' messages in the user's language: the core's format of each, translated,
// with its parts filled in.
#pragma once

#include <QString>
#include <span>

#include "core/layouts/KelLayout.h"
#include "core/layouts/KelLayoutTexts.h"

// "file:line: message", or the message alone without WithPlace.
QString KelLayoutMessageText(const TKelLayoutError& Error, bool WithPlace = true);
// The English formats as the translation tools read them, in the order of TKelLayoutMessage.
std::span<const char* const> KelLayoutMessageSources();
// Why a text typed as a field's value was refused: "MODE: 'FASTER' is not a number or a value
// name", "MODE: 8 does not fit its 3 bits".
QString KelFieldInputMessage(const TKelLayoutField& Field, const QString& Text,
                             TKelFieldInput Result);
