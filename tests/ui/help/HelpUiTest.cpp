// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help: every topic the program carries has a page, every link of the pages leads
// somewhere, the worked examples are what the calculator and its window do, and F1 opens the
// page of the control that has the focus. The help window is made only when help is asked for,
// works beside a modal dialog, and follows a dark palette.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <map>
#include <optional>
#include <set>

#include "core/engine/EngineDriver.h"
#include "core/expression/KelEqnReplay.h"
#include "core/text/KelKitDigits.h"
#include "support/MarkingTranslator.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/exprline/KelExprLine.h"
#include "ui/help/KelHelp.h"
#include "ui/help/KelHelpTopics.h"
#include "ui/help/KelHelpViewer.h"
#include "ui/options/CalcPref.h"
#include "ui/papertrail/KelPaperFind.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/papertrail/PaperComments.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/platform/KelKitProgramFiles.h"
#include "ui/settings/KelCalcData.h"
#include "ui/update/VersionCheck.h"

namespace {

// Checks the built-in help against the program it describes. The page, index and search tests work
// on the help data alone, following topics, anchors and links to their ends. The example tests
// read check, eqn and window comments out of the pages, run them through the engine, the
// expression evaluator or a real calculator window, and compare the results, so that text and
// behaviour cannot drift apart unnoticed. The remaining tests send F1, clicks and menu actions to
// real widgets and ask the one shared help window which page it shows, mostly through PageFile,
// which also turns a null page into readable text.
QString PageFile(const TKelHelpPage* page) {
  return page ? QString::fromUtf8(page->File) : QStringLiteral("(none)");
}

// Every topic number an object or any of its children carries, widgets and menu items alike.
std::set<int> TopicsUnder(const QObject* root) {
  std::set<int> topics;
  // The root is put in by hand because findChildren returns descendants only. An object without
  // the property gives an invalid QVariant and is skipped, and the set folds together controls
  // that share a topic.
  QList<const QObject*> objects{root};
  for (const QObject* o : root->findChildren<QObject*>()) objects << o;
  for (const QObject* o : objects) {
    const QVariant v = o->property("helpContext");
    if (v.isValid()) topics.insert(v.toInt());
  }
  return topics;
}

// The help window's page after the F1 key reached `target`.
const TKelHelpPage* PageAfterF1(QWidget* target) {
  // The key goes straight to the given widget, whether or not it has the focus. The viewer is
  // looked up only afterwards, because the first F1 of a test is what creates it.
  QTest::keyClick(target, Qt::Key_F1);
  return HelpViewer() ? HelpViewer()->CurrentPage() : nullptr;
}

}  // namespace

TEST(HelpPages, EveryTopicOfTheProgramHasItsPage) {
  const std::pair<int, const char*> topics[] = {
      {100050, "main.html"},
      {100100, "papertrail.html"},
      {100130, "options.html"},
      {100135, "options-display.html"},
      {100140, "options-colours.html"},
      {100145, "options-papertrail.html"},
      {100150, "options-tooltips.html"},
      {100230, "options-misc.html"},
      {100225, "expression.html"},
      {kHelpCLanguageTopic, "clanguage.html"},
      {100235, "keyboard.html"},
      {100240, "comments.html"},
      {100000, "update.html"},
      {1040, "info.html"},
      {1050, "lasterror.html"},
      {1060, "readme.html"},
      {1070, "about.html"},
  };
  for (const auto& [topic, file] : topics)
    EXPECT_EQ(PageFile(HelpPageForTopic(topic)), file) << topic;
  EXPECT_EQ(HelpPageForTopic(0), nullptr);
  EXPECT_EQ(HelpPageForTopic(4711), nullptr);
  // A topic of a section leads to its page, at its anchor.
  EXPECT_EQ(PageFile(HelpPageForTopic(kHelpBitsPanelTopic)), "main.html");
  EXPECT_EQ(HelpTopicUrl(kHelpBitsPanelTopic).toString(), "qrc:/help/main.html#bits");
  EXPECT_EQ(HelpTopicUrl(100050).toString(), "qrc:/help/main.html");
  EXPECT_EQ(HelpTopicUrl(4711), QUrl());
}

TEST(HelpPages, EachPageIsCompiledInAndNoTopicIsAnsweredTwice) {
  // Both loops share this set, so a section that reuses a page's number fails just as two pages
  // with the same number do. The second member of insert's result is false for a number already
  // present.
  std::set<int> topics;
  for (const TKelHelpPage& page : HelpPages()) {
    const QString html = HelpPageHtml(page);
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>"))) << page.File;
    // Compares addresses, not contents: the lookup has to hand back the very element of
    // HelpPages() that the address was made from.
    EXPECT_EQ(HelpPageForUrl(HelpPageUrl(page)), &page) << page.File;
    // Pages without a topic are left out, since two of them would otherwise count as a repeated
    // zero.
    if (page.Topic) {
      EXPECT_TRUE(topics.insert(page.Topic).second) << page.Topic;
    }
  }
  for (const TKelHelpSection& section : HelpSections()) {
    EXPECT_TRUE(topics.insert(section.Topic).second) << section.Topic;
    const TKelHelpPage* page = HelpPageForTopic(section.Topic);
    ASSERT_NE(page, nullptr) << section.Topic;
    EXPECT_TRUE(HelpPageHtml(*page).contains(QStringLiteral("<a name=\"%1\">").arg(section.Anchor)))
        << section.Anchor;
  }
}

TEST(HelpPages, LinksLeadToPagesAndTheirAnchors) {
  static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
  int checked = 0;
  for (const TKelHelpPage& page : HelpPages()) {
    const QUrl base = HelpPageUrl(page);
    for (auto it = href.globalMatch(HelpPageHtml(page)); it.hasNext();) {
      // Links are resolved as a browser would do it: from qrc:/help/main.html, "keyboard.html"
      // becomes qrc:/help/keyboard.html, while a bare "#bits" keeps the page and only adds the
      // fragment.
      const QUrl url = base.resolved(QUrl(it.next().captured(1)));
      const TKelHelpPage* target = HelpPageForUrl(url);
      // Must stop the test here, because target is dereferenced below when the link has a
      // fragment.
      ASSERT_NE(target, nullptr) << page.File << " -> " << url.toString().toStdString();
      if (url.hasFragment()) {
        EXPECT_TRUE(
            HelpPageHtml(*target).contains(QStringLiteral("<a name=\"%1\">").arg(url.fragment())))
            << page.File << " -> " << url.toString().toStdString();
      }
      ++checked;
    }
  }
  // A floor under the count: if the pattern stopped matching, the loop would check nothing and the
  // test would pass in silence.
  EXPECT_GT(checked, 40);
}

// The pages' examples carry the keys and what the calculator shows as comments:
// <!-- check: <base> [<bits>] [prec-off] [prefix-on|prefix-off] [Clear|Truncate|Extend]
// [%<spacing>] [unsigned] [logical|arithmetic] | <keys> | <display> [| <last error>] --> and
// <!-- eqn: <expression> | <decimal value or "refused"> -->.
TEST(HelpPages, WorkedExamplesAreWhatTheCalculatorDoes) {
  static const QRegularExpression check(QStringLiteral("<!-- check: (.*?) -->"));
  static const QRegularExpression eqn(QStringLiteral("<!-- eqn: (.*?) -->"));
  int checks = 0, eqns = 0;
  for (const TKelHelpPage& page : HelpPages()) {
    const QString html = HelpPageHtml(page);
    for (auto it = check.globalMatch(html); it.hasNext();) {
      const QStringList parts = it.next().captured(1).split(QLatin1Char('|'));
      ASSERT_GE(parts.size(), 3) << page.File;
      kel_test::TEngineSetup setup;
      for (const QString& w : parts[0].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const std::string s = w.toStdString();
        if (s == "Bin" || s == "Dec" || s == "Hex" || s == "Oct")
          setup.Base = kel_test::BaseNamed(s);
        else if (s == "8" || s == "16" || s == "32" || s == "64")
          setup.Size = kel_test::SizeNamed(s);
        else if (s == "prec-off")
          setup.Precedence = false;
        else if (s == "prefix-on" || s == "prefix-off")
          setup.PrefixFunctions = s == "prefix-on";
        else if (s == "Clear" || s == "Truncate" || s == "Extend")
          setup.SizeChange = s == "Clear" ? pscClear : s == "Truncate" ? pscTruncate : pscExtend;
        else if (s.size() == 2 && s[0] == '%')
          setup.Spacing = static_cast<TKelProgSpacing>(s[1] - '0');
        else if (s == "unsigned")
          setup.Unsigned = true;
        else if (s == "logical" || s == "arithmetic")
          setup.ShiftMode = s == "logical" ? smLogical : smArithmetic;
        else
          ADD_FAILURE() << page.File << ": unknown setup word " << s;
      }
      const std::string keys = parts[1].trimmed().toStdString();
      const kel_test::TEngineRun run = kel_test::RunKeys(setup, keys);
      EXPECT_EQ(run.Display, parts[2].trimmed().toStdString()) << page.File << ": " << keys;
      if (parts.size() > 3) {
        EXPECT_EQ(run.LastError, parts[3].trimmed().toStdString()) << page.File << ": " << keys;
      }
      ++checks;
    }
    for (auto it = eqn.globalMatch(html); it.hasNext();) {
      const QStringList parts = it.next().captured(1).split(QLatin1Char('|'));
      ASSERT_EQ(parts.size(), 2) << page.File;
      // The text as typed into the dialog; the comment's own blank before the bar aside.
      std::string text = parts[0].toStdString();
      if (!text.empty() && text.back() == ' ') text.pop_back();
      std::string unknown;
      const std::string tokens = TokeniseStr(text, unknown);
      const std::string want = parts[1].trimmed().toStdString();
      if (want == "refused") {
        EXPECT_FALSE(unknown.empty()) << page.File << ": " << text;
      } else {
        ASSERT_TRUE(unknown.empty()) << page.File << ": " << text << " refused at " << unknown;
        EXPECT_EQ(SignedDecText(ComputeTokens(tokens, false, true).Value), want)
            << page.File << ": " << text;
      }
      ++eqns;
    }
  }
  EXPECT_GT(checks, 60);
  EXPECT_GT(eqns, 15);
}

TEST(HelpIndex, HeadingsAndKeywordsLeadToTheirPlace) {
  const QList<TKelHelpIndexEntry>& index = HelpIndex();
  // Matches the text exactly, case included, and gives the entry's first place. A missing entry,
  // or one without places, yields an empty QUrl, so the comparison fails with a readable message
  // instead of reading past a list.
  auto find = [&](const QString& text) -> QUrl {
    for (const TKelHelpIndexEntry& e : index)
      if (e.Text == text) return e.Urls.value(0);
    return {};
  };
  EXPECT_EQ(find(QStringLiteral("Sign Extend")).toString(), "qrc:/help/numbers.html#extend");
  EXPECT_EQ(find(QStringLiteral("Precedence")).toString(), "qrc:/help/operators.html#precedence");
  EXPECT_EQ(find(QStringLiteral("kelvextalprover.txt")).toString(), "qrc:/help/update.html");
  EXPECT_EQ(find(QStringLiteral("Keyboard shortcuts")).toString(), "qrc:/help/keyboard.html");
  EXPECT_EQ(find(QStringLiteral("The bits panel")).toString(), "qrc:/help/main.html#bits");
  EXPECT_EQ(find(QStringLiteral("Bits Visible")).toString(), "qrc:/help/configuration.html");
  EXPECT_EQ(find(QStringLiteral("Update URL")).toString(), "qrc:/help/update.html");
  EXPECT_EQ(find(QStringLiteral("Operators on the Same Line?")).toString(),
            "qrc:/help/options-papertrail.html#sameline");
  // Neighbours that differ only in case compare as 0 and pass here; the next test is the one that
  // rejects them. Starting at 1 also copes with an empty index.
  for (qsizetype i = 1; i < index.size(); ++i)
    EXPECT_LE(QString::compare(index[i - 1].Text, index[i].Text, Qt::CaseInsensitive), 0)
        << index[i].Text.toStdString();
}

// Each word once, whatever its case, with every place it stands for; a section stands for
// its page.
TEST(HelpIndex, OneEntryPerWordLeadingToAllItsPlaces) {
  const QList<TKelHelpIndexEntry>& index = HelpIndex();
  std::set<QString> words;
  for (const TKelHelpIndexEntry& e : index) {
    // Case folding makes "F1" and "f1" the same key, so the second of them would fail to insert.
    EXPECT_TRUE(words.insert(e.Text.toCaseFolded()).second) << e.Text.toStdString();
    ASSERT_FALSE(e.Urls.isEmpty()) << e.Text.toStdString();
    // Two passes are needed because a bare page may come before its section in the list. The first
    // collects the pages reached through a section: main.html#bits puts main.html into pages, and
    // a separate place main.html then fails in the second.
    std::set<QString> pages, places;
    for (const QUrl& url : e.Urls) {
      EXPECT_TRUE(places.insert(url.toString()).second) << e.Text.toStdString();
      if (url.hasFragment()) pages.insert(url.adjusted(QUrl::RemoveFragment).toString());
    }
    for (const QUrl& url : e.Urls) {
      if (!url.hasFragment()) {
        EXPECT_FALSE(pages.count(url.toString())) << e.Text.toStdString();
      }
    }
    // A heading is indexed by what it is about, never by a whole sentence.
    EXPECT_FALSE(e.Text.contains(QLatin1String(": "))) << e.Text.toStdString();
  }
  // Gathers the places of all entries that match without regard to case, in index order; an
  // unknown word gives an empty list.
  auto places = [&](const QString& text) {
    QStringList found;
    for (const TKelHelpIndexEntry& e : index)
      if (e.Text.compare(text, Qt::CaseInsensitive) == 0)
        for (const QUrl& url : e.Urls) found << url.toString();
    return found;
  };
  for (const char* word :
       {"F1", "F10", "Esc", "Error!", "Check for Updates", "Alt+B", "bit grid", "base", "clear"})
    EXPECT_GE(places(QLatin1String(word)).size(), 2) << word;
  EXPECT_TRUE(places(QStringLiteral("F1")).contains("qrc:/help/keyboard.html"));
  EXPECT_TRUE(places(QStringLiteral("F1")).contains("qrc:/help/index.html"));
  // Compares the whole list, so a second place for this word would fail as well as a wrong one.
  EXPECT_EQ(places(QStringLiteral("Sign Extend")), QStringList{"qrc:/help/numbers.html#extend"});
}

TEST(HelpSearch, PagesWithEveryWordMostHitsFirst) {
  // Case and surplus blanks must not count: this has to search for the two words "sign" and
  // "extend".
  const QList<TKelHelpHit> extend = SearchHelp(QStringLiteral("  SIGN   extend "));
  ASSERT_FALSE(extend.isEmpty());
  EXPECT_EQ(PageFile(extend[0].Page), "numbers.html");
  for (qsizetype i = 1; i < extend.size(); ++i) EXPECT_GE(extend[i - 1].Count, extend[i].Count);
  // The words are joined by "and": a page with just one of them is no hit, which leaves a single
  // page here.
  const QList<TKelHelpHit> both = SearchHelp(QStringLiteral("xnor Ctrl+M"));
  ASSERT_EQ(both.size(), 1);
  EXPECT_EQ(PageFile(both[0].Page), "keyboard.html");
  const QList<TKelHelpHit> grid = SearchHelp(QStringLiteral("shift+alt+b"));
  ASSERT_FALSE(grid.isEmpty());
  EXPECT_EQ(PageFile(grid[0].Page), "keyboard.html");
  // One word that no page holds empties the result, however common the other is. A search of
  // blanks alone finds nothing rather than every page.
  EXPECT_TRUE(SearchHelp(QStringLiteral("precedence zyzzyva")).isEmpty());
  EXPECT_TRUE(SearchHelp(QStringLiteral("   ")).isEmpty());
}

TEST(HelpTopicOf, TheNearestAncestorThatHasOne) {
  // The tree is window (100050) > panel (100100) > list, with plain and broken directly under the
  // window. The list has no topic of its own and takes the panel's, not that of the window further
  // up.
  QWidget window;
  window.setProperty("helpContext", 100050);
  auto* panel = new QWidget(&window);
  panel->setProperty("helpContext", 100100);
  auto* list = new QWidget(panel);
  auto* plain = new QWidget(&window);
  auto* broken = new QWidget(&window);
  // A value that does not convert to a number counts as no topic, so the search goes on to the
  // parent instead of ending with 0.
  broken->setProperty("helpContext", QStringLiteral("not a number"));
  EXPECT_EQ(HelpTopicOf(list), 100100);
  EXPECT_EQ(HelpTopicOf(panel), 100100);
  EXPECT_EQ(HelpTopicOf(plain), 100050);
  EXPECT_EQ(HelpTopicOf(broken), 100050);
  EXPECT_EQ(HelpTopicOf(nullptr), 0);
  QWidget orphan;
  EXPECT_EQ(HelpTopicOf(&orphan), 0);
}

TEST(HelpViewerTexts, TheWindowIsTranslatedAndThePagesAreNot) {
  // Declared before the viewer, so it is installed while the viewer is built and removed only
  // after the viewer is destroyed.
  const TKelMarkingTranslator translator;
  TKelHelpViewer v;
  // A pointer to the static function, which is then called like a plain one. The accelerator mark
  // stays inside the brackets: "&Index" becomes "[&Index]".
  const auto m = &TKelMarkingTranslator::Marked;
  EXPECT_EQ(v.windowTitle(), m("KelVextal Pro Help"));
  EXPECT_EQ(v.Panes->tabText(1), m("&Index"));
  EXPECT_EQ(v.HomeAction->text(), m("C&ontents"));
  EXPECT_EQ(v.SearchEdit->placeholderText(), m("Words to find, then Enter"));
  // The contents and the index are the pages' own words.
  EXPECT_EQ(v.ContentsTree->topLevelItem(0)->text(0), "Welcome to KelVextal Pro");
  v.IndexEdit->setText(QStringLiteral("Sign Extend"));
  ASSERT_NE(v.IndexList->currentItem(), nullptr);
  EXPECT_EQ(v.IndexList->currentItem()->text(), "Sign Extend");
  v.Search(QStringLiteral("precedence zyzzyva"));
  // A search without hits leaves one row that says so. That sentence belongs to the window, not to
  // a page, and so is translated.
  ASSERT_EQ(v.SearchList->count(), 1);
  EXPECT_EQ(v.SearchList->item(0)->text(), m("No page holds all of these words."));
}

class HelpWindowTest : public TKelFormTest {
 protected:
  void SetUp() override {
    TKelFormTest::SetUp();
    InstallHelpKey();
  }
  void TearDown() override {
    // The help window is not a member of the fixture. Left open, it would carry its page and its
    // history into the next test, so it is closed first, while the calculator form still exists.
    CloseHelpViewer();
    TKelFormTest::TearDown();
  }
};

TEST_F(HelpWindowTest, MadeOnlyWhenHelpIsAskedFor) {
  form->show();
  EXPECT_EQ(HelpViewer(), nullptr);
  // Looks through the real top-level widgets too, since a help window could exist without
  // HelpViewer() knowing of it.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_EQ(qobject_cast<TKelHelpViewer*>(w), nullptr);
  EXPECT_TRUE(ShowHelpTopic(100235));
  ASSERT_NE(HelpViewer(), nullptr);
  EXPECT_TRUE(HelpViewer()->isVisible());
  EXPECT_EQ(PageFile(HelpViewer()->CurrentPage()), "keyboard.html");
  // The same window answers the next request; an unknown topic shows the welcome page.
  TKelHelpViewer* first = HelpViewer();
  // The result tells whether the topic was known, not whether help was shown: here it is false
  // although the window changes its page.
  EXPECT_FALSE(ShowHelpTopic(4711));
  EXPECT_EQ(HelpViewer(), first);
  EXPECT_EQ(PageFile(HelpViewer()->CurrentPage()), "index.html");
  // Closing the calculator must end the program even while its help is open.
  EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(HelpWindowTest, EveryTopicOfTheWindowAndItsDialogsResolves) {
  form->Controls();  // the menus are made when first needed
  std::set<int> topics = TopicsUnder(form.get());
  // The dialogs are made but never shown, as the topic numbers can be read without that. They come
  // after the form's own topics were gathered, so each dialog is searched separately below.
  TAboutForm about(form.get());
  TEqnEditForm eqn(form.get());
  TPaperCommentsForm comments(form.get());
  TCalcPrefForm options(form.get());
  TVersionCheckForm notice(form.get());
  for (const QObject* dialog :
       std::initializer_list<const QObject*>{&about, &eqn, &comments, &options, &notice})
    for (int t : TopicsUnder(dialog)) topics.insert(t);
  // The two checks complete each other. This one proves that the expected topics are really
  // carried by some object; alone it would miss a new control with an unknown number.
  for (int t : {100050, 100100, 1040, 1050, 1060, 1070, 100225, 100240, 100130, 100135, 100140,
                100145, 100150, 100000, 100230})
    EXPECT_TRUE(topics.count(t)) << t;
  // Everything found must have a page; alone this would pass on an empty set. A control that
  // carried 0 would fail here, as 0 has no page.
  for (int t : topics) EXPECT_NE(HelpPageForTopic(t), nullptr) << t;
}

TEST_F(HelpWindowTest, F1OpensThePageOfTheFocusedControl) {
  const TKelCalcControls& c = form->Controls();
  form->show();
  EXPECT_EQ(PageFile(PageAfterF1(c.BitSpin)), "main.html");
  EXPECT_EQ(PageFile(PageAfterF1(c.PaperPanel->List())), "papertrail.html");
  // The bits panel has a section of the window's page, where F1 on its grid leads.
  form->BitsBtnClick();
  // The returned page is ignored because main.html would be right for the window too. Only the
  // fragment in the address tells the section from the page.
  PageAfterF1(c.BitsPanel->Grid());
  EXPECT_EQ(HelpViewer()->Browser->source().toString(), "qrc:/help/main.html#bits");
  // The address alone does not show that the view moved; a position above zero does.
  EXPECT_GT(HelpViewer()->Browser->verticalScrollBar()->value(), 0);

  TPaperCommentsForm comments(form.get());
  comments.show();
  EXPECT_EQ(PageFile(PageAfterF1(comments.Title)), "comments.html");
  TEqnEditForm eqn(form.get());
  eqn.show();
  EXPECT_EQ(PageFile(PageAfterF1(eqn.Eqn)), "expression.html");

  // An open menu: the highlighted item's topic, else the menu's; the menu closes.
  c.InfoPM->popup(QPoint(0, 0));
  // The item is found by its object name, which does not depend on the shown text. Making it
  // active stands in for highlighting it with the mouse or the arrow keys.
  for (QAction* a : c.InfoPM->actions())
    if (a->objectName() == QLatin1String("AboutItem")) c.InfoPM->setActiveAction(a);
  EXPECT_EQ(PageFile(PageAfterF1(c.InfoPM)), "about.html");
  EXPECT_FALSE(c.InfoPM->isVisible());
  c.InfoPM->popup(QPoint(0, 0));
  c.InfoPM->setActiveAction(nullptr);
  EXPECT_EQ(PageFile(PageAfterF1(c.InfoPM)), "info.html");
  c.InfoPM->close();

  // Only F1 alone: Ctrl+F1 opens nothing in the calculator.
  HelpViewer()->ShowHome();
  // The welcome page was put up first because F1 on this control leads to main.html: had Ctrl+F1
  // counted as F1, the page would have changed.
  QTest::keyClick(c.BitSpin, Qt::Key_F1, Qt::ControlModifier);
  EXPECT_EQ(PageFile(HelpViewer()->CurrentPage()), "index.html");
}

// Each tab's controls lead to the tab's page; the Updates tab carries the update check's
// topic, whose page leads on to the tab's. The row of tabs stands for the tab shown.
TEST_F(HelpWindowTest, F1InTheOptionsDialogAndTheVersionNotice) {
  TCalcPrefForm options(form.get());
  options.Load(form->CurrentPrefs());
  options.show();
  // Controls of different tabs get the key without their tab being chosen first. The tab bar,
  // listed last, has no fixed page and must answer for the tab on show.
  const std::pair<QWidget*, const char*> controls[] = {
      {options.DisplayPage->CalcFontSize, "options-display.html"},
      {options.ColoursPage->FocusCB, "options-colours.html"},
      {options.PaperPage->OperatorSameLineCB, "options-papertrail.html"},
      {options.PaperPage->MarginLeft, "options-papertrail.html"},
      {options.ToolTipsPage->TTPause, "options-tooltips.html"},
      {options.UpdatesPage->ProxyName, "options-updates.html"},
      {options.MiscPage->PrecedenceCB, "options-misc.html"},
      {options.PC->tabBar(), "options-display.html"},
  };
  for (const auto& [control, file] : controls)
    EXPECT_EQ(PageFile(PageAfterF1(control)), file) << control->objectName().toStdString();
  EXPECT_TRUE(HelpPageHtml(*HelpPageForTopic(100000))
                  .contains(QStringLiteral("href=\"options-updates.html\"")));
  options.hide();

  TVersionCheckForm notice(form.get());
  notice.show();
  EXPECT_EQ(PageFile(PageAfterF1(notice.CheckBtn)), "update.html");
}

// Right after a tab is chosen, by a click or by Ctrl+Tab, F1 opens that tab's page.
TEST_F(HelpWindowTest, F1RightAfterChoosingAnOptionsTab) {
  TCalcPrefForm options(form.get());
  options.Load(form->CurrentPrefs());
  options.show();
  QApplication::setActiveWindow(&options);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
  const char* const pages[] = {"options-display.html",    "options-colours.html",
                               "options-papertrail.html", "options-tooltips.html",
                               "options-updates.html",    "options-misc.html"};
  // Sends F1 where a real key press would go: to the focused widget, or to the dialog when nothing
  // has the focus. The focus is read at the call, after the choice of a tab may have moved it.
  auto f1 = [&] {
    QWidget* focus = QApplication::focusWidget();
    return PageFile(PageAfterF1(focus ? focus : &options));
  };
  QTabBar* tabs = options.PC->tabBar();
  // Each of the six tabs once, out of order, ending on tab 3, from where the Ctrl+Tab loop below
  // carries on.
  for (int i : {1, 5, 2, 0, 4, 3}) {
    SCOPED_TRACE(pages[i]);
    // The F1 of the round before opened or changed the help window, which may have become the
    // active one, so the dialog is made active again.
    QApplication::setActiveWindow(&options);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    ASSERT_EQ(options.PC->currentIndex(), i);
    EXPECT_EQ(f1(), pages[i]);
  }
  // From tab 3, Ctrl+Tab goes to 4 and 5 and then wraps to 0 and 1: for i = 6, 6 % 6 = 0. The loop
  // thus covers the step from the last tab to the first.
  for (int i = 4; i < 8; ++i) {
    SCOPED_TRACE(pages[i % 6]);
    QApplication::setActiveWindow(&options);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &options, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(options.PC->currentIndex(), i % 6);
    EXPECT_EQ(f1(), pages[i % 6]);
  }
}

// A field of a layout by its name as written.
static const TKelLayoutField* FieldNamed(const TKelLayout& layout, const QString& name) {
  for (const TKelLayoutField& f : layout.Fields)
    if (QString::fromStdString(f.Name) == name) return &f;
  return nullptr;
}

// The pages' examples of the window itself (the bits panel, the joined trail lines):
// <!-- window: <base> [<bits>] [same-line] [layout:<name>] | <steps> | <what>=<shown> ... -->;
// layout:<name> chooses that layout of the layouts file the page shows (its
// <pre class="layouts">). Steps are
// separated by blanks: a letter with any of Shift+, Ctrl+ and Alt+ before it (Shift+Alt+B,
// Ctrl+Z, Ctrl+U), a key's name (Space, Left, Right, Up, Down, Home, End, Tab, Enter,
// Shift+Enter, Esc), bit<n> (a click on cell n of the bit grid), hover<n> (the mouse on it),
// band<n> (the mouse on the band over it), pick:<format> (the button that picks the 16-bit
// fields), float:<format>=<text> (the text typed into that float line, then Enter),
// field:<name>=<text> (a click on the layout's field's value, the text typed, then Enter),
// paste:<text> (the text pasted with Ctrl+V); anything else is typed character by character.
// What is shown: display, trail (the lines written, " ; " between them), Hex, Signed,
// Unsigned, Oct, Bin (the bits panel's integer lines), Half, BFloat16, Float, Double, Quad
// (its float lines), LE, BE, Chars, UTF-8 (its byte
// lines), tip (the grid's tool tip), focus ("grid" while the grid has it), panel ("shown" or
// "hidden"), replay (the decimal value the recorded expression works out to), clipboard, flags
// (C or -, then V or -, as the bits panel's flags are lit), find (what the paper trail's find
// bar says), selected (the trail's selected line), line (the expression line's text, or
// "closed"), result (what shows under the expression line), value:<name> (what the layout's
// list shows as the field's value, as a screen reader reads it).
TEST_F(HelpWindowTest, WindowExamplesAreWhatTheWindowShows) {
  static const QRegularExpression example(QStringLiteral("<!-- window: (.*?) -->"));
  static const QRegularExpression chord(QStringLiteral("^((?:Shift\\+|Ctrl\\+|Alt\\+)+)([A-Z])$"));
  static const QRegularExpression layoutsFile(QStringLiteral("<pre class=\"layouts\">(.*?)</pre>"),
                                              QRegularExpression::DotMatchesEverythingOption);
  static const std::map<QString, Qt::Key> named = {
      {"Space", Qt::Key_Space}, {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},
      {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down}, {"Home", Qt::Key_Home},
      {"End", Qt::Key_End},     {"Tab", Qt::Key_Tab},   {"Enter", Qt::Key_Return},
      {"Esc", Qt::Key_Escape}};
  static const std::map<QString, TKelBitsLine> lines = {{"Hex", TKelBitsLine::Hex},
                                                        {"Signed", TKelBitsLine::Signed},
                                                        {"Unsigned", TKelBitsLine::Unsigned},
                                                        {"Oct", TKelBitsLine::Oct},
                                                        {"Bin", TKelBitsLine::Bin}};
  static const std::map<QString, TKelBitsByteLine> byteLines = {{"LE", TKelBitsByteLine::Little},
                                                                {"BE", TKelBitsByteLine::Big},
                                                                {"Chars", TKelBitsByteLine::Ascii},
                                                                {"UTF-8", TKelBitsByteLine::Utf8}};
  auto formatNamed = [](const QString& caption) -> std::optional<TKelFloatFormat> {
    for (const TKelFloatFormatRow& row : kKelFloatFormats)
      if (caption == QLatin1String(row.Caption.data(), qsizetype(row.Caption.size())))
        return row.Format;
    return std::nullopt;
  };
  int examples = 0;
  QTemporaryDir dmDir;
  std::unique_ptr<TKelCalcDM> dm;
  for (const TKelHelpPage& page : HelpPages()) {
    for (auto it = example.globalMatch(HelpPageHtml(page)); it.hasNext();) {
      const QString text = it.next().captured(1);
      SCOPED_TRACE(std::string(page.File) + ": " + text.toStdString());
      const QStringList parts = text.split(QLatin1Char('|'));
      ASSERT_GE(parts.size(), 3);
      // A fresh window from no settings for each example.
      form.reset();
      dm.reset();
      ForgetSettings();
      form = std::make_unique<TKelCalcForm>();
      form->show();
      form->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
      const TKelCalcControls& c = form->Controls();
      for (const QString& w : parts[0].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const std::string word = w.toStdString();
        if (word == "Bin" || word == "Dec" || word == "Hex" || word == "Oct")
          c.BaseCombo->setCurrentIndex(kel_test::BaseNamed(word));
        else if (word == "8" || word == "16" || word == "32" || word == "64" || word == "128")
          c.BitsCombo->setCurrentIndex(kel_test::SizeNamed(word));
        else if (word == "same-line")
          ChangePrefs([](TKelCalcSettings& p) { p.OperatorsSameLine = true; });
        else if (w.startsWith("layout:")) {
          const QRegularExpressionMatch file = layoutsFile.match(HelpPageHtml(page));
          ASSERT_TRUE(file.hasMatch()) << "no layouts file on the page";
          // The layouts live beside a configuration file, which a data module places.
          TKelConfigSources src;
          src.ProgramFolder = src.AppDataFolder = dmDir.path();
          src.LoginName = "user1";
          dm = std::make_unique<TKelCalcDM>(src);
          QFile ini(dm->ConfigFolder() + QStringLiteral("layouts.ini"));
          ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
          ini.write(file.captured(1).trimmed().toUtf8() + '\n');
          ini.close();
          const std::string name = w.mid(7).toStdString();
          ChangePrefs([&](TKelCalcSettings& p) { p.BitsLayout = name; });
        } else
          ADD_FAILURE() << "unknown setup word " << word;
      }
      form->ClearPaperBtnClick();

      // Asked for when a step needs it: the panel is made when first shown.
      auto grid = [&] { return form->BitsPanel()->Grid(); };
      for (const QString& step : parts[1].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != form.get()) target = form.get();
        bool ok = false;
        if (const QRegularExpressionMatch m = chord.match(step); m.hasMatch()) {
          Qt::KeyboardModifiers mods;
          if (m.captured(1).contains(QLatin1String("Shift"))) mods |= Qt::ShiftModifier;
          if (m.captured(1).contains(QLatin1String("Ctrl"))) mods |= Qt::ControlModifier;
          if (m.captured(1).contains(QLatin1String("Alt"))) mods |= Qt::AltModifier;
          QTest::keyClick(target, Qt::Key(Qt::Key_A + (m.captured(2)[0].unicode() - 'A')), mods);
        } else if (step.startsWith("field:")) {
          const qsizetype eq = step.indexOf(QLatin1Char('='));
          ASSERT_GT(eq, 0) << step.toStdString();
          const TKelLayout* layout = form->BitsPanel()->ShownLayout();
          ASSERT_NE(layout, nullptr);
          const TKelLayoutField* f = FieldNamed(*layout, step.mid(6, eq - 6));
          ASSERT_NE(f, nullptr) << step.toStdString();
          TKelFieldValueEdit* edit =
              form->BitsPanel()->FieldList()->ValueEdit(int(f - layout->Fields.data()));
          QTest::mouseClick(edit, Qt::LeftButton);
          QTest::keyClicks(edit, step.mid(eq + 1));
          QTest::keyClick(edit, Qt::Key_Return);
        } else if (step.startsWith("paste:")) {
          QGuiApplication::clipboard()->setText(step.mid(6));
          QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else if (step == QLatin1String("Shift+Enter")) {
          QTest::keyClick(target, Qt::Key_Return, Qt::ShiftModifier);
        } else if (const auto key = named.find(step); key != named.end()) {
          QTest::keyClick(target, key->second);
        } else if (const int bit = step.mid(3).toInt(&ok); step.startsWith("bit") && ok) {
          QTest::mouseClick(grid(), Qt::LeftButton, {}, grid()->CellRect(bit).center());
        } else if (const int cell = step.mid(5).toInt(&ok); step.startsWith("hover") && ok) {
          QTest::mouseMove(grid(), grid()->CellRect(cell).center());
        } else if (const int band = step.mid(4).toInt(&ok); step.startsWith("band") && ok) {
          QTest::mouseMove(grid(), grid()->BandRect(band).center());
        } else if (step.startsWith("pick:")) {
          const std::optional<TKelFloatFormat> format = formatNamed(step.mid(5));
          ASSERT_TRUE(format) << step.toStdString();
          QTest::mouseClick(form->BitsPanel()->FieldsButton(*format), Qt::LeftButton);
        } else if (step.startsWith("float:")) {
          const qsizetype eq = step.indexOf(QLatin1Char('='));
          const std::optional<TKelFloatFormat> format = formatNamed(step.mid(6, eq - 6));
          ASSERT_TRUE(format && eq > 0) << step.toStdString();
          TKelBitsFloatEdit* line = form->BitsPanel()->FloatLine(*format);
          QTest::mouseClick(line, Qt::LeftButton);
          line->selectAll();
          QTest::keyClicks(line, step.mid(eq + 1));
          QTest::keyClick(line, Qt::Key_Return);
        } else {
          QTest::keyClicks(target, step);
        }
      }

      for (qsizetype i = 2; i < parts.size(); ++i) {
        const QString field = parts[i].trimmed();
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        ASSERT_GT(eq, 0) << field.toStdString();
        const QString what = field.left(eq);
        QString shown;
        if (what == "display") {
          shown = c.ValueDisplay->text();
        } else if (what == "trail") {
          QStringList written = form->PaperLines();
          while (!written.isEmpty() && written.first().isEmpty()) written.removeFirst();
          shown = written.join(QStringLiteral(" ; "));
        } else if (what == "find") {
          const TKelPaperFindBar* bar = c.PaperPanel->FindBar();
          shown = bar ? bar->CountText() : QString();
        } else if (what == "line") {
          shown = form->ExprLineOpen() ? c.ExprLine->Edit()->text() : QStringLiteral("closed");
        } else if (what == "result") {
          shown = c.ExprLine ? c.ExprLine->ResultText() : QString();
        } else if (what == "selected") {
          const TKelPaperList* list = c.PaperPanel->List();
          shown = list->Line(list->ItemIndex());
        } else if (what == "tip") {
          shown = grid()->toolTip();
        } else if (what == "focus") {
          shown = grid()->hasFocus() ? QStringLiteral("grid") : QStringLiteral("elsewhere");
        } else if (what == "panel") {
          shown = form->BitsVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
        } else if (what == "replay") {
          std::string unknown;
          const std::string tokens = TokeniseStr(form->Eqn(), unknown);
          EXPECT_EQ(unknown, "") << form->Eqn();
          shown = QString::fromStdString(
              SignedDecText(ComputeTokens(tokens, form->Engine().GetPrefixFunctions(),
                                          form->Engine().GetPrecedence())
                                .Value));
        } else if (what == "clipboard") {
          shown = QGuiApplication::clipboard()->text();
        } else if (what == "flags") {
          shown = QString(form->BitsPanel()->CarryFlag()->On() ? "C" : "-") +
                  (form->BitsPanel()->OverflowFlag()->On() ? "V" : "-");
        } else if (what.startsWith("value:")) {
          const TKelLayout* layout = form->BitsPanel()->ShownLayout();
          ASSERT_NE(layout, nullptr);
          const TKelLayoutField* f = FieldNamed(*layout, what.mid(6));
          ASSERT_NE(f, nullptr) << what.toStdString();
          shown = form->BitsPanel()->FieldList()->ValueEdit(int(f - layout->Fields.data()))->text();
        } else if (const auto line = lines.find(what); line != lines.end()) {
          shown = form->BitsPanel()->Line(line->second)->text();
        } else if (const auto bytes = byteLines.find(what); bytes != byteLines.end()) {
          shown = form->BitsPanel()->ByteLine(bytes->second)->Digits();
        } else if (const std::optional<TKelFloatFormat> format = formatNamed(what)) {
          shown = form->BitsPanel()->FloatLine(*format)->text();
        } else {
          ADD_FAILURE() << "unknown field " << what.toStdString();
        }
        EXPECT_EQ(shown, field.mid(eq + 1)) << what.toStdString();
      }
      ++examples;
    }
  }
  form.reset();
  dm.reset();
  EXPECT_GE(examples, 10);
}

TEST_F(HelpWindowTest, HelpButtonsShiftF1AndTheKeyboardItem) {
  const TKelCalcControls& c = form->Controls();
  form->show();
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // A click on the help button moves the focus to the window first: the window's topic.
  c.PaperPanel->List()->setFocus(Qt::MouseFocusReason);
  QTest::mouseClick(form->Key(TKelKey::Help), Qt::LeftButton);
  EXPECT_EQ(PageFile(HelpViewer()->CurrentPage()), "main.html");
  // Shift+F1 clicks it from the keyboard, where the focused control's topic counts.
  form->activateWindow();
  QApplication::setActiveWindow(form.get());
  // The click on the help button moved the focus off the list, so it is set back before the
  // shortcut is tried.
  c.PaperPanel->List()->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(c.PaperPanel->List(), Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(PageFile(HelpViewer()->CurrentPage()), "papertrail.html");

  // The menu item is triggered directly, without opening the menu, so this tests the action and
  // not the menu's F1 handling.
  for (QAction* a : c.InfoPM->actions())
    if (a->objectName() == QLatin1String("KeyboardShortcuts1")) a->trigger();
  EXPECT_EQ(PageFile(HelpViewer()->CurrentPage()), "keyboard.html");

  TEqnEditForm eqn(form.get());
  eqn.show();
  eqn.HelpBtn->click();
  EXPECT_EQ(PageFile(HelpViewer()->CurrentPage()), "expression.html");
  TPaperCommentsForm comments(form.get());
  comments.show();
  comments.HelpBtn->click();
  EXPECT_EQ(PageFile(HelpViewer()->CurrentPage()), "comments.html");
}

TEST_F(HelpWindowTest, UsableBesideAModalDialogAndBackAfterIt) {
  TAboutForm about(form.get());
  // Made modal by hand and opened with show() instead of exec(), which would block here until the
  // dialog was closed. The assertion below confirms that Qt really treats it as modal.
  about.setWindowModality(Qt::ApplicationModal);
  about.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &about);
  EXPECT_TRUE(ShowContextHelp(&about));
  TKelHelpViewer* v = HelpViewer();
  EXPECT_EQ(PageFile(v->CurrentPage()), "about.html");
  // A window of the modal dialog is not blocked by it.
  EXPECT_EQ(v->parentWidget(), &about);
  EXPECT_TRUE(v->isWindow());
  about.hide();
  EXPECT_EQ(HelpViewer(), v);
  // The viewer has to let go of the dialog when the dialog hides. A Qt parent deletes its
  // children, so the help window would otherwise vanish with the dialog at the end of its scope.
  EXPECT_EQ(v->parentWidget(), nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(PageFile(v->CurrentPage()), "about.html");
}

TEST_F(HelpWindowTest, BackForwardContentsIndexAndSearch) {
  ShowHelpTopic(100050);
  TKelHelpViewer* v = HelpViewer();
  v->ShowUrl(QUrl(QStringLiteral("qrc:/help/numbers.html#extend")));
  EXPECT_EQ(PageFile(v->CurrentPage()), "numbers.html");
  // The contents follow the page and not the section: the fragment of the address plays no part in
  // finding the entry.
  EXPECT_EQ(v->ContentsTree->currentItem()->text(0), "Bases, word sizes and grouping");
  ASSERT_TRUE(v->BackAction->isEnabled());
  v->BackAction->trigger();
  EXPECT_EQ(PageFile(v->CurrentPage()), "main.html");
  ASSERT_TRUE(v->ForwardAction->isEnabled());
  v->ForwardAction->trigger();
  EXPECT_EQ(PageFile(v->CurrentPage()), "numbers.html");
  v->HomeAction->trigger();
  EXPECT_EQ(PageFile(v->CurrentPage()), "index.html");

  // A link of a page, followed as a click would.
  emit v->Browser->anchorClicked(QUrl(QStringLiteral("keyboard.html")));
  // The link was relative, so the viewer had to resolve it against the page on show before it
  // could find the target.
  EXPECT_EQ(PageFile(v->CurrentPage()), "keyboard.html");

  // A word of several places lists them all; any of them opens.
  v->IndexEdit->setText(QStringLiteral("f1"));
  ASSERT_NE(v->IndexList->currentItem(), nullptr);
  EXPECT_EQ(v->IndexList->currentItem()->text(), "F1");
  ASSERT_GE(v->IndexPlaces->count(), 2);
  EXPECT_EQ(v->IndexPlaces->item(0)->text(), "Welcome to KelVextal Pro");
  // Row 0 is the welcome page. A handler that opened the first place whatever row was chosen would
  // show index.html and fail below.
  v->IndexPlaces->setCurrentRow(1);
  emit v->IndexPlaces->itemActivated(v->IndexPlaces->currentItem());
  EXPECT_NE(PageFile(v->CurrentPage()), "index.html");
  v->IndexEdit->setText(QStringLiteral("the bits panel"));
  ASSERT_EQ(v->IndexPlaces->count(), 1);
  // A place inside a page is titled with the page and the section, separated by a colon.
  EXPECT_EQ(v->IndexPlaces->item(0)->text(), "The calculator window: The bits panel");

  // The beginning of a word is enough to select its entry, and Enter then opens that entry's
  // place, section included.
  v->IndexEdit->setText(QStringLiteral("sign ext"));
  ASSERT_NE(v->IndexList->currentItem(), nullptr);
  EXPECT_EQ(v->IndexList->currentItem()->text(), "Sign Extend");
  emit v->IndexEdit->returnPressed();
  EXPECT_EQ(v->Browser->source().toString(), "qrc:/help/numbers.html#extend");

  v->Search(QStringLiteral("paper comments"));
  ASSERT_GT(v->SearchList->count(), 0);
  v->SearchList->setCurrentRow(0);
  emit v->SearchList->itemActivated(v->SearchList->currentItem());
  EXPECT_NE(v->CurrentPage(), nullptr);
  EXPECT_GT(v->MarkedCount(), 1);  // both words, marked on the page
  v->Search(QStringLiteral("zyzzyva"));
  ASSERT_EQ(v->SearchList->count(), 1);
  // The row with the message is disabled, so it cannot be opened like a hit.
  EXPECT_FALSE(v->SearchList->item(0)->flags() & Qt::ItemIsEnabled);
}

// At its first size the help window shows every title of its contents whole.
TEST_F(HelpWindowTest, TheContentsShowEveryTitleWhole) {
  ShowHelpTopic(100050);
  QTreeWidget* tree = HelpViewer()->ContentsTree;
  // The width of the tree is only meaningful once the window is laid out and on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(HelpViewer()));
  const QFontMetrics fm(tree->font());
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    const QRect cell = tree->visualItemRect(*it);
    // The left edge already includes the indentation, so deeper titles have less room. With a left
    // edge of 40 and a viewport of 300 pixels, a title may be 256 wide: 300 - 4 - 40.
    EXPECT_LE(cell.left() + fm.horizontalAdvance((*it)->text(0)), tree->viewport()->width() - 4)
        << (*it)->text(0).toStdString();
  }
}

// Back and Forward return to the place each step came from, a section of the same page
// included: a link followed by a click leaves no mark on the link that Forward would scroll
// back to.
TEST_F(HelpWindowTest, BackAndForwardKeepTheirSections) {
  ShowHelpTopic(100050);
  TKelHelpViewer* v = HelpViewer();
  ASSERT_TRUE(QTest::qWaitForWindowActive(v));
  QTextBrowser* b = v->Browser;
  const QScrollBar* bar = b->verticalScrollBar();
  // A place is the address together with the scroll position, since the address can be right while
  // the view stands elsewhere on the page.
  auto at = [&] { return std::pair(b->source().toString(), bar->value()); };
  auto clickLink = [&](const QString& text) {
    QTextCursor link = b->document()->find(text);
    ASSERT_FALSE(link.isNull()) << text.toStdString();
    // The find leaves the text selected. The cursor is put one character into it, because the very
    // start lies on the border between the link and the text before it. The assertion above leaves
    // only this lambda, not the test.
    link.setPosition(link.selectionStart() + 1);
    QTest::mouseClick(b->viewport(), Qt::LeftButton, {}, b->cursorRect(link).center());
  };
  const auto top = at();
  clickLink(QStringLiteral("bits panel"));  // main.html#bits, further down the same page
  const auto bits = at();
  ASSERT_EQ(bits.first, "qrc:/help/main.html#bits");
  // The later comparisons need two different positions on the page: if the link had not scrolled
  // the view, returning to either would prove nothing.
  ASSERT_GT(bits.second, top.second);
  v->BackAction->trigger();
  EXPECT_EQ(at(), top);
  v->ForwardAction->trigger();
  EXPECT_EQ(at(), bits);
  v->ShowUrl(QUrl(QStringLiteral("qrc:/help/numbers.html#extend")));
  const auto extend = at();
  ASSERT_GT(extend.second, 0);
  v->ShowUrl(QUrl(QStringLiteral("qrc:/help/main.html#errors")));
  const auto errors = at();

  // The history is now top, bits, extend, errors, with errors on show. Three steps back reach top,
  // three forward reach errors again, and two more back end on bits, so each place between the
  // ends is entered from both sides.
  const std::pair<QAction*, std::pair<QString, int>> steps[] = {
      {v->BackAction, extend},  {v->BackAction, bits},      {v->BackAction, top},
      {v->ForwardAction, bits}, {v->ForwardAction, extend}, {v->ForwardAction, errors},
      {v->BackAction, extend},  {v->BackAction, bits},
  };
  int n = 0;
  for (const auto& [action, want] : steps) {
    // Puts the number of the step into a failure message, as the same place is expected several
    // times.
    SCOPED_TRACE(n++);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(at(), want);
  }
}

// Links of the credits and of the help pages go to the desktop, never into the browser pane.
class TUrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> Urls;
 public slots:
  // Must be a slot, because setUrlHandler is given its name as text and finds it through the
  // meta-object. That is also why the class has Q_OBJECT and the file includes its moc output at
  // the end.
  void Open(const QUrl& url) { Urls << url; }
};

TEST_F(HelpWindowTest, WebAndMailLinksGoToTheDesktop) {
  TUrlCatcher catcher;
  for (const char* scheme : {"https", "http", "mailto", "file"})
    QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "Open");

  TAboutForm about(form.get());
  const QString credits = TAboutForm::CreditsHtml();
  for (const char* name :
       {"Qt 6", "QtKeychain", "libcurl", "libedit", "GoogleTest", "Google Benchmark", "libFuzzer",
        "LGPL-3.0-only", "BSD-3-Clause", "Apache-2.0", "GCC-exception-3.1", "LLVM-exception"})
    EXPECT_TRUE(credits.contains(QLatin1String(name))) << name;
  about.OpenLink(QUrl(QStringLiteral("https://www.qt.io/")));
  about.OpenLink(QUrl(QStringLiteral("mailto:") + TAboutForm::FeedbackAddress()));
  about.OpenLink(QUrl(QStringLiteral("file:///etc/passwd")));
  // The licence is named, and its link opens its text.
  EXPECT_TRUE(about.LicenceLabel->text().contains("GPL-3.0-or-later"));
  EXPECT_TRUE(about.LicenceLabel->text().contains("GNU General Public License"));
  emit about.LicenceLabel->linkActivated(QStringLiteral("licence"));

  ShowHelpTopic(1070);
  emit HelpViewer()->Browser->anchorClicked(QUrl(QStringLiteral("https://example.org/x")));
  EXPECT_EQ(PageFile(HelpViewer()->CurrentPage()), "about.html");

  for (const char* scheme : {"https", "http", "mailto", "file"})
    QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  ASSERT_EQ(catcher.Urls.size(), 4);
  EXPECT_EQ(catcher.Urls[0].toString(), "https://www.qt.io/");
  EXPECT_EQ(catcher.Urls[1].toString(), "mailto:" + TAboutForm::FeedbackAddress());
  const QString licence = LicenceFile();
  EXPECT_EQ(catcher.Urls[2].toString(),
            licence.isEmpty() ? QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")
                              : QUrl::fromLocalFile(licence).toString());
  EXPECT_EQ(catcher.Urls[3].toString(), "https://example.org/x");
}

// With a dark palette the dialogs and the help are dark, with light text on them.
TEST_F(HelpWindowTest, DialogsAndHelpFollowADarkPalette) {
  // The palette belongs to the whole application, so the old one is kept and put back at the end
  // for the tests that follow.
  const QPalette before = QApplication::palette();
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x55));
  dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
  QApplication::setPalette(dark);

  // The weights add up to 1000, so a grey keeps its own value: the window colour 0x2b gives 43 and
  // the text colour 0xee gives 238.
  auto luma = [](QRgb p) { return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000; };
  auto check = [&](QWidget& w, const char* what) {
    w.show();
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    qint64 sum = 0, light = 0;
    // Counted in 64 bits, as are the sums, so that a large image cannot overflow them.
    const qint64 n = qint64(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const int l = luma(image.pixel(x, y));
        sum += l;
        if (l > 170) ++light;
      }
    // The dark backgrounds set above lie between 30 and 53, well under 90, and the text at 238 is
    // well over 170. For an image of 400 by 300 pixels, more than 300 and fewer than 30000 must be
    // light: too few means unreadable text, too many a surface that stayed light.
    EXPECT_LT(sum / n, 90) << what;     // mostly dark
    EXPECT_GT(light, n / 400) << what;  // with readable light text
    EXPECT_LT(light, n / 4) << what;
  };
  {
    TAboutForm about;
    check(about, "About");
    // The second tab is checked separately, because the grab shows only the tab in front.
    about.Tabs->setCurrentIndex(1);
    check(about, "Credits");
  }
  {
    TEqnEditForm eqn;
    check(eqn, "Expression Editing");
  }
  {
    TPaperCommentsForm comments;
    check(comments, "Comments to add to Paper Trail");
  }
  ShowHelpTopic(100235);
  check(*HelpViewer(), "help on the keyboard page");
  // The page's style sheet has to name a colour of this palette, here #555555, which shows that it
  // was built from the palette and not from fixed colours.
  EXPECT_TRUE(HelpViewer()->Browser->document()->defaultStyleSheet().contains(
      dark.color(QPalette::Mid).name()));
  // The checks in this test do not end it when they fail, so the old palette is restored in that
  // case too.
  QApplication::setPalette(before);
}

#include "HelpUiTest.moc"
