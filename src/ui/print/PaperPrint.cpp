// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/PaperPrint.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

// Lays a list of lines out on paper and draws it page by page. Geometry turns the layout and the
// printer's resolution into device pixels. PaperLinesPerPage and PrintPaperLines both start from
// it, so a page count worked out beforehand agrees with the print as long as layout and printer
// stay the same. Either call leaves the printer in full-page mode.
struct TPageGeometry {
  QFont Font;
  int LineHeight = 1;
  int Top = 0;
  int TextBottom = 0;  // lines end here; the footer follows
  int FooterTop = 0;
  int Left = 0;
  int Right = 0;
  int Gap = 2;  // from the right edge, as on screen
  int LinesPerPage = 1;
};

// Margins are kept within the page so that odd settings still print something.
TPageGeometry Geometry(QPrinter& printer, const TKelPaperPrintLayout& layout) {
  // Coordinates then start at the paper's corner instead of the printable area, as margins
  // measured from the edge need.
  printer.setFullPage(true);
  TPageGeometry g;
  const double scale = printer.resolution() / 96.0;
  const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
  g.Font = QFont(layout.FontName);
  g.Font.setPointSizeF(std::max(1, layout.FontSize));
  const QFontMetrics fm(g.Font, &printer);
  g.LineHeight = std::max(1, fm.lineSpacing());
  const int h = paper.height();
  const int w = paper.width();
  const int minText = g.LineHeight;
  const int footer = g.LineHeight + g.LineHeight / 2;
  // The upper bounds leave room for one text line and the footer, and are held at 0 or more
  // because std::clamp needs an unreversed range. With a height of 1000, lines of 20 and both
  // margins 50 after scaling, Top is 50, FooterTop 930 and TextBottom 920, and (920 - 50) / 20
  // gives 43 lines.
  g.Top = std::clamp(int(layout.MarginTop * scale), 0, std::max(0, h - minText - footer));
  const int bottomMargin =
      std::clamp(int(layout.MarginBottom * scale), 0, std::max(0, h - g.Top - minText - footer));
  g.FooterTop = h - bottomMargin - g.LineHeight;
  g.TextBottom = g.FooterTop - g.LineHeight / 2;
  // At most a quarter of the width on either side, so half the paper stays for text.
  const int side = std::clamp(int(layout.MarginSide * scale), 0, std::max(0, w / 4));
  g.Left = side;
  g.Right = w - side;
  g.Gap = std::max(1, int(2 * scale));
  g.LinesPerPage = std::max(1, (g.TextBottom - g.Top) / g.LineHeight);
  return g;
}

}  // namespace

int PaperLinesPerPage(QPrinter& printer, const TKelPaperPrintLayout& layout) {
  return Geometry(printer, layout).LinesPerPage;
}

bool PrintPaperLines(QPrinter& printer, const QStringList& lines,
                     const TKelPaperPrintLayout& layout, QString* error) {
  const TPageGeometry g = Geometry(printer, layout);
  const int count = static_cast<int>(lines.size());
  // Rounds up: 87 lines at 43 a page give 3 pages, and an empty list still gives 1.
  const int pages = std::max(1, (count + g.LinesPerPage - 1) / g.LinesPerPage);
  const QString& date = layout.DateText;

  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error)
      *error = QCoreApplication::translate("KelPaperPrint", "The printer could not be started.");
    return false;
  }
  painter.setFont(g.Font);
  painter.setPen(Qt::black);
  const QFontMetrics fm(g.Font, &printer);
  const int width = g.Right - g.Left - g.Gap;

  for (int page = 0; page < pages; ++page) {
    // The first page is already open once the painter has begun.
    if (page > 0 && !printer.newPage()) {
      painter.end();
      if (error)
        *error = QCoreApplication::translate("KelPaperPrint", "A new page could not be started.");
      return false;
    }
    const int first = page * g.LinesPerPage;
    const int last = std::min(count, first + g.LinesPerPage);
    for (int i = first; i < last; ++i) {
      const QString& line = lines.at(i);
      if (line.isEmpty()) continue;
      // A line wider than the page keeps its end, which holds the value.
      const QString text = fm.elidedText(line, Qt::ElideLeft, width);
      const int w = fm.horizontalAdvance(text);
      // Counted from the page's first line, so a skipped empty line still keeps its row.
      const int y = g.Top + (i - first) * g.LineHeight;
      painter.drawText(QRect(g.Right - g.Gap - w, y, w + g.Gap, g.LineHeight),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    const QRect footer(g.Left, g.FooterTop, g.Right - g.Left, g.LineHeight);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, date);
    painter.drawText(
        footer, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
        QCoreApplication::translate("KelPaperPrint", "Page %1 of %2").arg(page + 1).arg(pages));
  }
  return painter.end();
}
