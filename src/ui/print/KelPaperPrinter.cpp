// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module's entry: the interface over PaperPrint and the system's print dialog.
#include "ui/print/KelPaperPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

#include "ui/print/PaperPrint.h"

namespace {

// Holds no data and has only const methods, so one instance can serve every caller.
class TKelPaperPrinter final : public IKelPaperPrinter {
 public:
  bool Print(QPrinter& printer, const QStringList& lines, const TKelPaperPrintLayout& layout,
             QString* error) const override {
    return PrintPaperLines(printer, lines, layout, error);
  }
  bool ChoosePrinter(QWidget* parent, const QString& docName,
                     const std::function<void(QPrinter&)>& print) const override {
    // The printer lives only for this call, so `print` must finish with it before returning and
    // keep no reference to it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    print(printer);
    return true;
  }
};

}  // namespace

// C linkage keeps the entry's name unmangled, so it can be looked up by name. A caller built for
// another interface version gets null instead of an object whose methods it would call wrongly.
extern "C" Q_DECL_EXPORT const void* KelPaperPrinterModule(int version) {
  static const TKelPaperPrinter printer;
  return version == IKelPaperPrinter::Version ? &printer : nullptr;
}
