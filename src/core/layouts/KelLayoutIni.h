// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// layouts.ini: the register layouts the user keeps, one section a layout, one key a field.
//
//   ; a comment                       a line whose first character (after blanks) is ; or #
//   [CTRL]                            a layout's name: printable ASCII, blanks inside only,
//                                     no [ ] or :, unique in the file (in ASCII case)
//   EN=0                              a field: a C identifier, "=", then its bits, each field
//   MODE=3:1 OFF=0 SLOW=1 FAST=3      once a layout (in ASCII case); bits are one bit (0 to
//   TEMP=15:8 signed COLD=-40         127) or a range hi:lo (either order), in decimal
//
// After the bits, separated by blanks and in any order: the word "signed" (the field reads
// as two's complement of its width; "unsigned", the default, may be written too), and value
// names NAME=NUMBER (a C identifier, each once a field in ASCII case; the number in decimal,
// with "-" for a signed field, or 0x hexadecimal or 0b binary digits, and within the field's
// bits). Blanks around any "=" are allowed; a ";" or "#" after a blank starts a comment.
// Lines end with LF, CR LF or CR; byte order marks at the start are skipped. Anything else is
// an error naming the line, and the layout it stands in is kept out whole, as is a layout
// whose fields overlap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/layouts/KelLayout.h"

// Where each section of the file stands, for writing the file back around what could not be
// read.
struct TKelLayoutIniSection {
  std::string Name;   // as its header spells it
  int First = 0;      // the header's line, from 1
  int End = 0;        // the line after its last
  bool Read = false;  // it became a layout
};

TKelLayoutRead ReadKelLayoutsIni(std::string_view Text, const std::string& File,
                                 std::vector<TKelLayoutIniSection>* Sections = nullptr);

// The file's text for the layouts (lines ended by LF): a short note of the form, then each
// layout's section, a blank line between them. It reads back as the same layouts.
std::string WriteKelLayoutsIni(const std::vector<TKelLayout>& Layouts);
// One field's key line, "MODE=3:1 OFF=0 SLOW=1 FAST=3".
std::string KelLayoutIniLine(const TKelLayoutField& Field);

// The file Old with its layouts replaced by Layouts: the lines before the first section,
// every section that could not be read and every layout unchanged stay as they were (their
// comments with them); a changed layout is written anew in its place; a layout that is gone
// from Layouts is left out; new layouts go at the end.
std::string MergeKelLayoutsIni(std::string_view Old, const std::vector<TKelLayout>& Layouts);

// The lines of a text, as every reader of the program splits them: at LF, CR LF or CR.
std::vector<std::string_view> KelSplitLines(std::string_view Text);
