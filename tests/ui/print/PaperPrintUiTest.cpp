// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the paper trail to a PDF and reading it back with the poppler tools: pages,
// the lines on each page, right alignment, the footer, and a printer that cannot start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "support/MarkingTranslator.h"
#include "support/UiTestSupport.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/print/PaperPrint.h"

namespace {

// Each test prints into a PDF in the fixture's temporary folder and then inspects it from outside
// with command-line tools. Run starts a tool and returns its output, from which PageCount,
// PageText and WordRightEdges extract what the tests compare. Some tests print through the form's
// PrintPaper, which also collects messages, and others call PrintPaperLines directly with lines
// and a layout of their own.
QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  // A tool that fails to start or runs past 30 seconds gives an empty string, which later shows as
  // a page count of -1 or as missing text.
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

int PageCount(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(R"(Pages:\s+(\d+))").match(Run("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PageText(const QString& pdf, int page) {
  const QString n = QString::number(page);
  // Equal -f and -l limit the output to one page, and the final "-" sends it to standard output,
  // where Run collects it.
  return Run("pdftotext", {"-layout", "-f", n, "-l", n, pdf, "-"});
}

// Right edge of every word on a page, by word text.
QMap<QString, double> WordRightEdges(const QString& pdf, int page) {
  const QString n = QString::number(page);
  const QString html = Run("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"});
  QMap<QString, double> edges;
  static const QRegularExpression word(R"re(<word [^>]*xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // A word that occurs more than once on the page keeps the edge of its last occurrence.
    edges[m.captured(2)] = m.captured(1).toDouble();
  }
  return edges;
}

class PaperPrintTest : public TKelFormTest {
 protected:
  QTemporaryDir dir;

  void SetUp() override {
    // The skip returns from SetUp at once, so neither the base set-up nor the test body runs
    // without the tools.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() ||
        QStandardPaths::findExecutable("pdftotext").isEmpty())
      GTEST_SKIP() << "poppler-utils are not installed";
    TKelFormTest::SetUp();
  }
  std::unique_ptr<QPrinter> PdfPrinter(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    // A fixed A4 page keeps the expected positions in points independent of the machine's default
    // paper.
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
  }
};

}  // namespace

TEST_F(PaperPrintTest, PrintsAHiddenThreePageTrailWithItsFooters) {
  // The click toggles the trail, so it has to start visible for the click to hide it.
  ChangePrefs([](TKelCalcSettings& p) { p.PaperVisible = true; });
  form->PaperBtnClick();  // hidden: it still prints
  ASSERT_FALSE(form->PaperVisible());

  const QString pdf = dir.filePath("trail.pdf");
  auto printer = PdfPrinter(pdf);
  const TKelPaperPrintLayout layout = form->PrintLayout();
  const int perPage = PaperLinesPerPage(*printer, layout);
  ASSERT_GT(perPage, 10);

  ChangePrefs([](TKelCalcSettings& p) { p.PaperLines = 0; });
  // Lines already on the trail would shift the numbering, and L0001 would no longer open page 1.
  form->ClearPaperBtnClick();
  // Two full pages and three lines more: with 50 lines a page that is 103, so page 3 holds 101 to
  // 103.
  const int total = 2 * perPage + 3;
  // Four padded digits keep one label from being found inside another, as L1 would be in L10.
  for (int i = 1; i <= total; ++i) form->AddLB(QStringLiteral("L%1").arg(i, 4, 10, QChar('0')));

  ASSERT_TRUE(form->PrintPaper(*printer));
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(PageCount(pdf), 3);
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const QString text = PageText(pdf, page);
    const int first = (page - 1) * perPage + 1;
    // With 50 lines a page, page 2 runs from 51 to 100, while page 3 is cut from 150 to the total
    // of 103.
    const int last = std::min(total, page * perPage);
    EXPECT_TRUE(text.contains(QStringLiteral("L%1").arg(first, 4, 10, QChar('0'))));
    EXPECT_TRUE(text.contains(QStringLiteral("L%1").arg(last, 4, 10, QChar('0'))));
    if (last < total) {
      EXPECT_FALSE(text.contains(QStringLiteral("L%1").arg(last + 1, 4, 10, QChar('0'))));
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of 3").arg(page)));
  }
}

TEST_F(PaperPrintTest, LinesEndAtTheSameRightEdgeAsOnScreen) {
  const QString pdf = dir.filePath("align.pdf");
  auto printer = PdfPrinter(pdf);
  // Only the font departs from the default layout. The last check below works out to 595.3 - 37.5
  // - 1.5 = 556.3 points.
  TKelPaperPrintLayout layout;
  layout.FontName = "DejaVu Sans";  // proportional, so the test means something
  ASSERT_TRUE(PrintPaperLines(*printer, {"1", "", "FFFFFFFFFFFFFFFF", "Precedence"}, layout));
  const QMap<QString, double> edges = WordRightEdges(pdf, 1);
  // Looking up a missing word gives 0.0, so two missing words would pass as aligned without this
  // check.
  ASSERT_TRUE(edges.contains("1") && edges.contains("FFFFFFFFFFFFFFFF") &&
              edges.contains("Precedence"));
  EXPECT_NEAR(edges["1"], edges["FFFFFFFFFFFFFFFF"], 2.0);  // glyph bearings differ a little
  EXPECT_NEAR(edges["1"], edges["Precedence"], 2.0);
  // 50 pixels at 96 dpi from the right edge of an A4 page (595 points wide).
  EXPECT_NEAR(edges["1"], 595.3 - 50 * 72.0 / 96 - 2 * 72.0 / 96, 2.0);
}

TEST_F(PaperPrintTest, APrinterThatCannotStartIsReported) {
  // Nothing creates missing-folder, so the PDF cannot be opened for writing.
  auto printer = PdfPrinter(dir.filePath("missing-folder/trail.pdf"));
  EXPECT_FALSE(form->PrintPaper(*printer));
  // This must stop the test on failure, because messages[0] is read next.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].Text.startsWith("Unable to print the Paper Trail."));
  EXPECT_FALSE(QFile::exists(dir.filePath("missing-folder/trail.pdf")));
}

TEST_F(PaperPrintTest, TheFooterAndTheErrorsAreTranslatedAndTheLinesAreNot) {
  const TKelMarkingTranslator translator;
  const QString pdf = dir.filePath("marked.pdf");
  auto printer = PdfPrinter(pdf);
  ASSERT_TRUE(PrintPaperLines(*printer, {"Precedence is ON", "Unsigned"}, {}));
  const QString text = PageText(pdf, 1);
  EXPECT_TRUE(text.contains("[Page 1 of 1]")) << text.toStdString();
  EXPECT_TRUE(text.contains("Precedence is ON"));
  // The marking translator puts translated text in square brackets, so an opening bracket before a
  // trail line would mean that it had been translated.
  EXPECT_FALSE(text.contains("[Precedence") || text.contains("[Unsigned"));
  QString error;
  auto missing = PdfPrinter(dir.filePath("missing-folder/trail.pdf"));
  EXPECT_FALSE(PrintPaperLines(*missing, {"1"}, {}, &error));
  EXPECT_EQ(error, TKelMarkingTranslator::Marked("The printer could not be started."));
}
