// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the paper trail: one printed line per trail line, right-aligned as on screen,
// paginated, with "Page n of m" and the layout's date at the foot of every page.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/print/KelPaperPrinter.h"

class QPrinter;

// Lines that fit on one page with this layout on this printer (at least 1).
int PaperLinesPerPage(QPrinter& printer, const TKelPaperPrintLayout& layout);

// Prints every line, also when there are none (one page with its footer). False with a
// reason when the printer cannot be started or a page cannot be begun.
bool PrintPaperLines(QPrinter& printer, const QStringList& lines,
                     const TKelPaperPrintLayout& layout, QString* error = nullptr);
