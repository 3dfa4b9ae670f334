// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/KelHelpTopics.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

// Finds help pages by topic, by address or by words, all from one fixed table, and reads their
// HTML from the program's resources. Topics lead to a page directly or through a section, which
// adds an anchor to the address; HelpPageForUrl leads from an address back to its page. The index
// and the search texts are each built at first use and then kept for the run. Table order matters:
// the first entry is the home page, and search hits with equal counts keep this order.
const TKelHelpPage kPages[] = {
    {"index.html", "Welcome to KelVextal Pro", 0, 0},
    {"main.html", "The calculator window", 0, 100050},
    {"numbers.html", "Bases, word sizes and grouping", 1, 0},
    {"operators.html", "Operators and precedence", 1, 0},
    {"memory.html", "Memory and the last ten results", 1, 0},
    {"layouts.html", "Register layouts", 1, 100060},
    {"papertrail.html", "The paper trail", 0, 100100},
    {"comments.html", "Paper comments", 1, 100240},
    {"expression.html", "Expression editing", 0, 100225},
    {"clanguage.html", "C expressions", 0, kHelpCLanguageTopic},
    {"keyboard.html", "Keyboard shortcuts", 0, 100235},
    {"options.html", "Options", 0, 100130},
    {"options-display.html", "Display", 1, 100135},
    {"options-colours.html", "Colours", 1, 100140},
    {"options-papertrail.html", "Paper Trail", 1, 100145},
    {"options-tooltips.html", "Tool Tips", 1, 100150},
    {"options-updates.html", "Updates", 1, 100155},
    {"options-misc.html", "Misc", 1, 100230},
    {"update.html", "Checking for a newer version", 0, 100000},
    {"configuration.html", "The configuration file", 0, 0},
    {"info.html", "The information menu", 0, 1040},
    {"lasterror.html", "Last Error", 1, 1050},
    {"readme.html", "Readme and What's New", 1, 1060},
    {"about.html", "About KelVextal Pro", 1, 1070},
};

// Topics that lead to a place inside a page. The file name must be spelled as in kPages, since the
// page is found by comparing the names.
const TKelHelpSection kSections[] = {
    {kHelpBitsPanelTopic, "main.html", "bits"},
    {kHelpPaperFindTopic, "papertrail.html", "find"},
    {kHelpBitsReadingsTopic, "main.html", "readings"},
    {kHelpLayoutsPanelTopic, "layouts.html", "panel"},
};

const TKelHelpPage* PageForFile(const QString& file) {
  for (const TKelHelpPage& page : kPages)
    if (file == QLatin1String(page.File)) return &page;
  return nullptr;
}

const TKelHelpSection* SectionForTopic(int topic) {
  for (const TKelHelpSection& section : kSections)
    if (section.Topic == topic) return &section;
  return nullptr;
}

const QString kScheme = QStringLiteral("qrc");
const QString kFolder = QStringLiteral("/help/");

// Drops tags, decodes entities and makes each run of white space one blank: "Bits &amp;
// <b>bytes</b>" becomes "Bits & bytes".
QString PlainText(const QString& html) {
  return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// Each page's text as the reader sees it, read once.
const QHash<const TKelHelpPage*, QString>& PageTexts() {
  static const QHash<const TKelHelpPage*, QString> texts = [] {
    QHash<const TKelHelpPage*, QString> t;
    for (const TKelHelpPage& page : kPages) {
      QTextDocument doc;
      doc.setHtml(HelpPageHtml(page));
      // The key is the address of the table's own entry, so a lookup with a copy of a page would
      // find nothing. A page whose file does not open gets an empty text and matches no search.
      t.insert(&page, doc.toPlainText());
    }
    return t;
  }();
  return texts;
}

}  // namespace

std::span<const TKelHelpPage> HelpPages() {
  return kPages;
}

std::span<const TKelHelpSection> HelpSections() {
  return kSections;
}

const TKelHelpPage* HelpPageForTopic(int topic) {
  // Several pages carry topic 0 for having none; without this test a request for 0 would find the
  // first of them.
  if (topic <= 0) return nullptr;
  for (const TKelHelpPage& page : kPages)
    if (page.Topic == topic) return &page;
  if (const TKelHelpSection* section = SectionForTopic(topic))
    return PageForFile(QLatin1String(section->File));
  return nullptr;
}

QUrl HelpTopicUrl(int topic) {
  const TKelHelpPage* page = HelpPageForTopic(topic);
  if (!page) return {};
  QUrl url = HelpPageUrl(*page);
  // A section's topic gets its anchor as the fragment, as in qrc:/help/main.html#bits; without a
  // section the address is that of the page's top.
  if (const TKelHelpSection* section = SectionForTopic(topic))
    url.setFragment(QLatin1String(section->Anchor));
  return url;
}

const TKelHelpPage* HelpPageForUrl(const QUrl& url) {
  if (url.scheme() != kScheme || !url.path().startsWith(kFolder)) return nullptr;
  // path() leaves the fragment out, so a section's address finds its page too:
  // /help/main.html#bits gives main.html. A name that is not in the table gives nullptr.
  return PageForFile(url.path().mid(kFolder.size()));
}

QUrl HelpPageUrl(const TKelHelpPage& page) {
  QUrl url;
  url.setScheme(kScheme);
  url.setPath(kFolder + QLatin1String(page.File));
  return url;
}

QUrl HelpHomeUrl() {
  return HelpPageUrl(kPages[0]);
}

QString HelpPageHtml(const TKelHelpPage& page) {
  QFile file(QStringLiteral(":") + kFolder + QLatin1String(page.File));
  // A file that cannot be opened reads like an empty page; the index then still lists its title.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

namespace {

struct TKelHelpIndexWords {
  QList<TKelHelpIndexEntry> Entries;
  QHash<QUrl, QString> Headings;  // a section's heading, by its address
};

const TKelHelpIndexWords& IndexWords() {
  static const TKelHelpIndexWords words = [] {
    // Finds h2 and h3 headings that begin with a named anchor; others are passed over. The back
    // reference asks for a closing tag of the same level, and the dot matches line ends so that a
    // heading may run over several lines.
    static const QRegularExpression heading(
        QStringLiteral(R"re(<h([23])>\s*<a name="([^"]+)"></a>(.*?)</h\1>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression keywords(
        QStringLiteral(R"re(<meta name="keywords" content="([^"]*)")re"));
    TKelHelpIndexWords w;
    // Holds positions in Entries rather than pointers, because appending may move the entries in
    // memory.
    QHash<QString, qsizetype> byWord;  // case folded
    auto add = [&](const QString& text, const QUrl& url) {
      const QString folded = text.toCaseFolded();
      auto it = byWord.find(folded);
      if (it == byWord.end()) {
        byWord.insert(folded, w.Entries.size());
        // The first spelling met is the one shown: "memory" after "Memory" only adds its address
        // to that entry.
        w.Entries.append({text, {url}});
      } else if (!w.Entries[*it].Urls.contains(url)) {
        w.Entries[*it].Urls.append(url);
      }
    };
    for (const TKelHelpPage& page : kPages) {
      const QUrl url = HelpPageUrl(page);
      const QString html = HelpPageHtml(page);
      add(QString::fromUtf8(page.Title), url);
      for (auto it = heading.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QUrl at = url;
        at.setFragment(m.captured(2));
        const QString title = PlainText(m.captured(3));
        w.Headings.insert(at, title);
        // The index takes only the part before the first ": ", so "Memory: storing" is listed
        // under "Memory", while Headings keeps the whole heading for HelpPlaceTitle.
        add(title.section(QLatin1String(": "), 0, 0), at);
      }
      const QRegularExpressionMatch k = keywords.match(html);
      if (k.hasMatch())
        for (const QString& word : k.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
          add(PlainText(word), url);
    }
    // A page where the same word has a section of its own is found through the section.
    for (TKelHelpIndexEntry& e : w.Entries) {
      // The test below reads this copy, since removeIf shifts the list while it works. From
      // main.html, main.html#bits and numbers.html only the first is dropped, as the other page
      // has no section in the list.
      const QList<QUrl> all = e.Urls;
      e.Urls.removeIf([&](const QUrl& url) {
        return !url.hasFragment() && std::any_of(all.begin(), all.end(), [&](const QUrl& other) {
          return other.hasFragment() && other.adjusted(QUrl::RemoveFragment) == url;
        });
      });
    }
    // Must come after all calls of add: sorting moves the entries, and the positions in byWord no
    // longer hold.
    std::stable_sort(w.Entries.begin(), w.Entries.end(), [](const auto& a, const auto& b) {
      return QString::compare(a.Text, b.Text, Qt::CaseInsensitive) < 0;
    });
    return w;
  }();
  return words;
}

}  // namespace

const QList<TKelHelpIndexEntry>& HelpIndex() {
  return IndexWords().Entries;
}

// An address outside the help is given back as text. One with a fragment that no heading has gets
// the page's title alone, since Headings is looked up by the whole address.
QString HelpPlaceTitle(const QUrl& url) {
  const TKelHelpPage* page = HelpPageForUrl(url);
  if (!page) return url.toString();
  const QString title = QString::fromUtf8(page->Title);
  const QString heading = IndexWords().Headings.value(url);
  return heading.isEmpty() ? title : title + QStringLiteral(": ") + heading;
}

QStringList HelpSearchWords(const QString& query) {
  return query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A page is a hit only when each word occurs in it, and its count is the sum over the words. For
// "word size", 5 and 3 finds give 8, while a page with 20 of "word" and no "size" is left out.
// Parts of words count too, so "bit" is found in "bits".
QList<TKelHelpHit> SearchHelp(const QString& query) {
  const QStringList words = HelpSearchWords(query);
  QList<TKelHelpHit> hits;
  // Without words the loop below would find nothing missing and list every page with a count of 0.
  if (words.isEmpty()) return hits;
  const auto& texts = PageTexts();
  for (const TKelHelpPage& page : kPages) {
    const QString& text = texts.value(&page);
    int total = 0;
    bool all = true;
    for (const QString& word : words) {
      const int n = int(text.count(word, Qt::CaseInsensitive));
      if (n == 0) {
        all = false;
        break;
      }
      total += n;
    }
    if (all) hits.append({&page, total});
  }
  // Most finds first; the stable sort is what keeps pages with equal counts in table order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const TKelHelpHit& a, const TKelHelpHit& b) { return a.Count > b.Count; });
  return hits;
}
