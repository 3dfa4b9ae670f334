// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The plain text of a hint, as a screen reader gets it, against the toolkit's own rich text
// reading of the same markup: every hint of the key table and the selectors, and the cases
// of blanks, line breaks and entities that the hints use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

#include "support/UiTestSupport.h"
#include "ui/mainwindow/KelKeyTable.h"
#include "ui/options/CalcPref.h"
#include "ui/widgets/KelHintStyle.h"
#include "ui/widgets/KelKitFontComboBox.h"

namespace {

QString ByTheToolkit(const QString& hint) {
  return QTextDocumentFragment::fromHtml(hint).toPlainText().trimmed();
}

// The tool tip `w` shows now: its text laid out as its label lays it out, line by line.
struct TShownHint {
  QStringList Lines;
  QRect Frame;
};
TShownHint AskHint(QWidget* w) {
  QToolTip::hideText();
  const QPoint at = w->mapToGlobal(QPoint(2, 2));
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), at);
  QApplication::sendEvent(w, &help);
  TShownHint shown;
  // The tip is a window of the control's, so no top level one.
  for (QWidget* top : QApplication::allWidgets()) {
    auto* tip = qobject_cast<QLabel*>(top);
    if (!tip || !top->inherits("QTipLabel") || !top->isVisible()) continue;
    QTextDocument doc;
    doc.setDefaultFont(tip->font());
    doc.setDocumentMargin(0);
    doc.setHtml(tip->text());
    doc.setTextWidth(tip->contentsRect().width());
    doc.size();  // lays it out
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      const QTextLayout* layout = b.layout();
      for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        shown.Lines << b.text().mid(line.textStart(), line.textLength());
      }
    }
    shown.Frame = tip->frameGeometry();
  }
  QToolTip::hideText();
  return shown;
}

}  // namespace

TEST(HintTextTest, EveryKeyHintReadsAsTheToolkitReadsIt) {
  for (const TKelKeyDef& def : KelKeyTable()) {
    const QString hint = QString::fromUtf8(def.Hint);
    EXPECT_EQ(HintPlainText(hint), ByTheToolkit(hint)) << def.Name;
  }
}

TEST(HintTextTest, BlanksBreaksAndEntities) {
  const char* const cases[] = {
      "<b>Base</b> to use<br>for calculations.",
      "a  b <br> c",            // blanks run together; none starts a line
      "<br>first<br><br>last",  // empty lines stay
      "x &lt;&lt; 1 &#124; y &gt; &amp;&quot;",
      "  <b> spaced </b>  ",    // trimmed at both ends
      "&unknown; &#; & alone",  // what is no entity stays as written
      "<B>Bold</B><BR>Shout",
  };
  for (const char* c : cases) EXPECT_EQ(HintPlainText(c), ByTheToolkit(c)) << c;
}

// A hint breaks where it has "<br>" and nowhere else, keeps its blanks, and stays on the
// screen: in the main window and in the dialogs alike.
class HintLayoutTest : public TKelFormTest {};

TEST_F(HintLayoutTest, AHintBreaksOnlyAtItsBreaksAndKeepsItsBlanks) {
  form->show();
  TCalcPrefForm options(form.get(), true);
  options.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
  struct {
    const char* name;
    QWidget* control;
    const char* firstLine;
  } const cases[] = {
      {"PaperCB", options.PaperPage->PaperCB, "If checked, then the Paper Trail appears"},
      {"PrecedenceCB", options.MiscPage->PrecedenceCB, "If checked, then 5  + 2 * 3 = 11."},
      {"PrinterFCB", options.PaperPage->PrinterFCB, "Choose Font to use when"},
      {"DefaultsBtn", options.DefaultsBtn, "Use the Enhanced Defaults."},
      {"ExpressionBtn", form->Key(TKelKey::Expression), "Displays a Dialog with"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TShownHint shown = AskHint(c.control);
    ASSERT_FALSE(shown.Lines.isEmpty());
    EXPECT_EQ(shown.Lines.size(), c.control->toolTip().count(QStringLiteral("<br>")) + 1)
        << shown.Lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shown.Lines.first().trimmed(), QString::fromUtf8(c.firstLine));
  }
}

// A line wider than the screen has to break; it does so at a blank, and the hint fits.
TEST_F(HintLayoutTest, ALineWiderThanTheScreenBreaksAtABlank) {
  TCalcPrefForm options(form.get(), true);
  options.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
  QWidget* prefix = options.MiscPage->PrefixFnCB;
  const QRect screen = prefix->screen()->availableGeometry();
  QFontMetrics fm(QToolTip::font());
  ASSERT_GT(fm.horizontalAdvance(prefix->toolTip()), screen.width());
  const TShownHint shown = AskHint(prefix);
  ASSERT_GT(shown.Lines.size(), 1);
  EXPECT_LE(shown.Frame.width(), screen.width());
  EXPECT_EQ(shown.Lines.join(QLatin1Char(' ')).simplified(), HintPlainText(prefix->toolTip()));
}
