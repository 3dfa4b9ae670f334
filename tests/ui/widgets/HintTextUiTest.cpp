// The plain text of a hint, as a screen reader gets it, against the toolkit's own rich text
// reading of the same markup: every hint of the key table and the selectors, and the cases
// of blanks, line breaks and entities that the hints use.
#include <gtest/gtest.h>

#include <QTextDocumentFragment>

#include "support/UiTestSupport.h"
#include "ui/mainwindow/KelKeyTable.h"
#include "ui/widgets/KelHintStyle.h"

namespace {

QString ByTheToolkit(const QString& hint) {
  return QTextDocumentFragment::fromHtml(hint).toPlainText().trimmed();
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
