// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word read through a layout, as text: Copy As "Fields" and the C initializer, the terminal
// twin's lines, the paper trail's line of an edited field, and a typed field value. Fields
// above the word (a 32-bit layout on a 16-bit word) have no value: the copies leave them out
// and the twin's lines show "-".
#pragma once

#include <string>

#include "core/layouts/KelLayout.h"
#include "core/word/KelKitGlobals.h"

// "EN=1 MODE=FAST DIV=4": each field in the layout's order, its name as written and its value
// by its value name, else in decimal (signed for a signed field).
std::string KelLayoutFieldsText(const TKelLayout& Layout, TKelUInt128 Word, int WordBits);
// "{ .en = 1, .mode = 3, .div = 4 }": a C designated initializer, values in decimal; "{ 0 }"
// when no field lies in the word.
std::string KelLayoutInitializerText(const TKelLayout& Layout, TKelUInt128 Word, int WordBits);
// One line a field, from the top field down, each ended by a newline: two blanks, then name,
// bits, value in decimal (right-aligned) and value name, in columns two blanks apart:
// "  MODE  3:1  3  FAST".
std::string KelLayoutLines(const TKelLayout& Layout, TKelUInt128 Word, int WordBits);
// The paper trail's line of a field set to a value: "MODE = FAST (3)", or "DIV = 4".
std::string KelFieldEditText(const TKelLayoutField& Field, TKelUInt128 Pattern);

// A typed field value: one of its value names (in ASCII case), or a number read as a pasted
// number is in the base ("0xA" or "10" in Dec; digits that fill 64 bits are their pattern),
// which must fit the field.
enum class TKelFieldInput { Read, NotANumber, DoesNotFit };
TKelFieldInput KelReadFieldValue(const TKelLayoutField& Field, const std::string& Text,
                                 TKelBaseDisplay Base, TKelUInt128& Pattern);
