// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages: which page answers which topic number, the contents in reading order,
// an index of keywords and a word search over the pages. The pages are HTML compiled into
// the program under :/help/.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <span>

struct TKelHelpPage {
  const char* File;   // under :/help/
  const char* Title;  // as the contents shows it
  int Level;          // 0 at the top of the contents, 1 under the page above it
  int Topic;          // the topic number it answers, 0 for a page only the contents reaches
};

// A part of a page with a topic of its own: F1 there opens the page at the section.
struct TKelHelpSection {
  int Topic;
  const char* File;    // the page, as in TKelHelpPage
  const char* Anchor;  // the section heading's <a name>
};
constexpr int kHelpBitsPanelTopic = 100055;
constexpr int kHelpPaperFindTopic = 100105;
constexpr int kHelpBitsReadingsTopic = 100056;  // the panel's float and byte lines
constexpr int kHelpCLanguageTopic = 100250;     // the expression line's page
constexpr int kHelpLayoutsPanelTopic = 100061;  // the bits panel's register layout

// Every page, in the order of the contents; the first is the welcome page.
std::span<const TKelHelpPage> HelpPages();
std::span<const TKelHelpSection> HelpSections();
// The page that answers `topic` (a section's topic included), nullptr when there is none.
const TKelHelpPage* HelpPageForTopic(int topic);
// Where `topic` is shown: its page, at the section's anchor for a section; empty for none.
QUrl HelpTopicUrl(int topic);
// The page behind an address of the viewer (its fragment ignored), nullptr for none.
const TKelHelpPage* HelpPageForUrl(const QUrl& url);
QUrl HelpPageUrl(const TKelHelpPage& page);
QUrl HelpHomeUrl();
// The page's HTML as compiled in; empty when the resource is missing.
QString HelpPageHtml(const TKelHelpPage& page);

struct TKelHelpIndexEntry {
  QString Text;      // the keyword, heading or title, as it first appears in the contents
  QList<QUrl> Urls;  // every place, in the order of the contents; a section with its anchor
};
// Page titles, section headings (a heading "About: details" by what it is about) and each
// page's keywords: one entry per word whatever its case, sorted without regard to case. A
// word found in a section of a page leads to the section rather than to the page too.
const QList<TKelHelpIndexEntry>& HelpIndex();
// How a place of the index reads: the page's title, and the section's heading after it.
QString HelpPlaceTitle(const QUrl& url);

struct TKelHelpHit {
  const TKelHelpPage* Page;
  int Count;  // how often the words occur on the page
};
// The pages that hold every word of `query` (any case), most hits first.
QList<TKelHelpHit> SearchHelp(const QString& query);
// The words of a query as the search takes them.
QStringList HelpSearchWords(const QString& query);
