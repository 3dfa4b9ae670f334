// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program and its printing module share: the page layout and the printing
// interface. Header-only, so that the module needs nothing of the program's code, and the
// program nothing of the printing libraries until Print is first used.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

struct TKelPaperPrintLayout {
  QString FontName = QStringLiteral("Courier New");
  int FontSize = 10;      // points
  int MarginTop = 50;     // pixels at 96 dpi, from the paper's edge
  int MarginBottom = 50;  // the footer sits just above it
  int MarginSide = 50;    // left and right
  QString DateText;       // the footer's date, as it is printed
};

class IKelPaperPrinter {
 public:
  // The module's file in the program's library folder, its entry and the version of this
  // interface; a change to the interface counts the version up.
  static constexpr const char* ModuleFile = "libkelprint.so";
  static constexpr const char* ModuleEntry = "KelPaperPrinterModule";
  static constexpr int Version = 1;

  // Prints every line, also when there are none (one page with its footer). False with a
  // reason when the printer cannot be started or a page cannot be begun.
  virtual bool Print(QPrinter& printer, const QStringList& lines,
                     const TKelPaperPrintLayout& layout, QString* error) const = 0;
  // The system's print dialog over `parent` for a document named `docName`; when the user
  // accepts, `print` runs on the printer chosen. False when the user cancelled.
  virtual bool ChoosePrinter(QWidget* parent, const QString& docName,
                             const std::function<void(QPrinter&)>& print) const = 0;

 protected:
  ~IKelPaperPrinter() = default;
};
