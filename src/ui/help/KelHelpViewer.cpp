// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/KelHelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/platform/KelKitShellIO.h"

namespace {
// What is stored under this role differs by widget: a single QUrl in the contents, the places and
// the search results, but a QList of QUrl in the index. Readers must ask for the matching type.
constexpr int kUrlRole = Qt::UserRole;

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback, const QWidget* w) {
  return QIcon::fromTheme(QLatin1String(name), w->style()->standardIcon(fallback, nullptr, w));
}

// Where the text of a named anchor begins, -1 when the page has none of that name.
int AnchorPosition(const QTextDocument* doc, const QString& name) {
  // An anchor is a property of the character format, not an element of the document, so each
  // fragment of each block has to be asked. The first match in reading order wins.
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name)) return it.fragment().position();
  return -1;
}
}  // namespace

QString HelpStyleSheet(const QPalette& palette) {
  // Only lines and the header cells get colours of their own, both from the palette; text,
  // paper and links are the browser's, which follow the palette by themselves.
  const QString line = palette.color(QPalette::Mid).name();
  const QString head = palette.color(QPalette::AlternateBase).name();
  return QStringLiteral(
             "h1 { font-size: x-large; margin-bottom: 8px; }"
             "h2 { font-size: large; margin-top: 16px; margin-bottom: 4px; }"
             "h3 { font-size: medium; margin-top: 12px; margin-bottom: 2px; }"
             "table { border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }"
             "th { border: 1px solid %1; padding: 3px 6px; background-color: %2; "
             "text-align: left; }"
             "td { border: 1px solid %1; padding: 3px 6px; vertical-align: top; }"
             "code, kbd, pre { font-family: monospace; }"
             "pre { margin-left: 16px; }")
      .arg(line, head);
}

TKelHelpViewer::TKelHelpViewer(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(tr("KelVextal Pro Help"));
  // Closing the calculator ends the program even while its help is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  Browser = new QTextBrowser;
  Browser->setObjectName(QStringLiteral("HelpBrowser"));
  // The browser must not follow links by itself, because OpenLink first has to tell help pages
  // from outside addresses.
  Browser->setOpenLinks(false);
  Browser->setAccessibleName(tr("Help page"));
  connect(Browser, &QTextBrowser::anchorClicked, this, &TKelHelpViewer::OpenLink);
  connect(Browser, &QTextBrowser::sourceChanged, this, &TKelHelpViewer::PageShown);

  // The contents, in reading order.
  ContentsTree = new QTreeWidget;
  ContentsTree->setObjectName(QStringLiteral("HelpContents"));
  ContentsTree->setHeaderHidden(true);
  ContentsTree->setAccessibleName(tr("Contents"));
  QTreeWidgetItem* top = nullptr;
  for (const TKelHelpPage& page : HelpPages()) {
    auto* item = new QTreeWidgetItem(QStringList(QString::fromUtf8(page.Title)));
    item->setData(0, kUrlRole, HelpPageUrl(page));
    // A deeper page hangs under the last top-level item made, which is why the pages must come in
    // contents order. If there is no such item yet, the page goes to the top level, so it is not
    // lost.
    if (page.Level > 0 && top) {
      top->addChild(item);
    } else {
      ContentsTree->addTopLevelItem(item);
      top = item;
    }
  }
  ContentsTree->expandAll();
  // Activation covers the keyboard and a click covers the mouse. Some desktops send both for one
  // click; the second then asks for the address already shown, which ShowUrl allows for.
  connect(ContentsTree, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { ShowUrl(item->data(0, kUrlRole).toUrl()); });
  connect(ContentsTree, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ShowUrl(item->data(0, kUrlRole).toUrl()); });

  // The index: typing narrows the keywords, Enter or a click opens one.
  auto* indexPane = new QWidget;
  auto* il = new QVBoxLayout(indexPane);
  il->setContentsMargins(4, 4, 4, 4);
  IndexEdit = new QLineEdit;
  IndexEdit->setObjectName(QStringLiteral("HelpIndexEdit"));
  IndexEdit->setPlaceholderText(tr("Type a keyword"));
  IndexEdit->setAccessibleName(tr("Index keyword"));
  IndexList = new QListWidget;
  IndexList->setObjectName(QStringLiteral("HelpIndexList"));
  IndexList->setAccessibleName(tr("Index"));
  // A keyword found in several places lists them below; Enter or a click opens the first.
  IndexPlaces = new QListWidget;
  IndexPlaces->setObjectName(QStringLiteral("HelpIndexPlaces"));
  IndexPlaces->setAccessibleName(tr("Places of the keyword"));
  auto* placesLabel = new QLabel(tr("&Found in:"));
  placesLabel->setBuddy(IndexPlaces);
  il->addWidget(IndexEdit);
  il->addWidget(IndexList, 3);
  il->addWidget(placesLabel);
  il->addWidget(IndexPlaces, 1);
  connect(IndexEdit, &QLineEdit::textChanged, this, &TKelHelpViewer::FillIndex);
  connect(IndexEdit, &QLineEdit::returnPressed, this, &TKelHelpViewer::OpenIndexItem);
  connect(IndexList, &QListWidget::itemActivated, this, &TKelHelpViewer::OpenIndexItem);
  connect(IndexList, &QListWidget::itemClicked, this, &TKelHelpViewer::OpenIndexItem);
  connect(IndexList, &QListWidget::currentItemChanged, this, &TKelHelpViewer::ShowIndexPlaces);
  auto openPlace = [this](QListWidgetItem* item) {
    if (item) ShowUrl(item->data(kUrlRole).toUrl());
  };
  connect(IndexPlaces, &QListWidget::itemActivated, this, openPlace);
  connect(IndexPlaces, &QListWidget::itemClicked, this, openPlace);

  // The search: the pages that hold every word, most hits first.
  auto* searchPane = new QWidget;
  auto* sl = new QVBoxLayout(searchPane);
  sl->setContentsMargins(4, 4, 4, 4);
  SearchEdit = new QLineEdit;
  SearchEdit->setObjectName(QStringLiteral("HelpSearchEdit"));
  SearchEdit->setPlaceholderText(tr("Words to find, then Enter"));
  SearchEdit->setAccessibleName(tr("Search words"));
  SearchList = new QListWidget;
  SearchList->setObjectName(QStringLiteral("HelpSearchList"));
  SearchList->setAccessibleName(tr("Pages found"));
  sl->addWidget(SearchEdit);
  sl->addWidget(SearchList);
  connect(SearchEdit, &QLineEdit::returnPressed, this, [this] { Search(SearchEdit->text()); });
  connect(SearchList, &QListWidget::itemActivated, this, &TKelHelpViewer::OpenSearchItem);
  connect(SearchList, &QListWidget::itemClicked, this, &TKelHelpViewer::OpenSearchItem);

  Panes = new QTabWidget;
  Panes->setObjectName(QStringLiteral("HelpPanes"));
  Panes->addTab(ContentsTree, tr("&Contents"));
  Panes->addTab(indexPane, tr("&Index"));
  Panes->addTab(searchPane, tr("&Search"));

  // The panes as wide as the longest title of the contents needs, with its indentation and
  // room for a scroll bar.
  int titles = 0;
  for (QTreeWidgetItemIterator it(ContentsTree); *it; ++it) {
    int depth = 1;  // the top level has its branch too
    for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
    // A child page has depth 2, so with an indentation of 20 pixels its title needs 40 more than
    // its text. The widest sum over the tree is kept.
    titles = std::max(titles, depth * ContentsTree->indentation() +
                                  ContentsTree->fontMetrics().horizontalAdvance((*it)->text(0)));
  }
  const int panesWidth = std::max(230, titles + 2 * ContentsTree->frameWidth() +
                                           style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
  auto* split = new QSplitter;
  split->addWidget(Panes);
  split->addWidget(Browser);
  // Extra width goes to the browser when the window grows, while the panes keep theirs.
  split->setStretchFactor(1, 1);
  split->setSizes({panesWidth, 620});
  setCentralWidget(split);

  auto* bar = addToolBar(tr("Navigation"));
  bar->setObjectName(QStringLiteral("HelpToolBar"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  BackAction = bar->addAction(ThemeIcon("go-previous", QStyle::SP_ArrowBack, this), tr("&Back"),
                              Browser, &QTextBrowser::backward);
  BackAction->setShortcut(QKeySequence::Back);
  // There is no history yet; from here on the browser's own signals switch Back and Forward on and
  // off.
  BackAction->setEnabled(false);
  ForwardAction = bar->addAction(ThemeIcon("go-next", QStyle::SP_ArrowForward, this),
                                 tr("&Forward"), Browser, &QTextBrowser::forward);
  ForwardAction->setShortcut(QKeySequence::Forward);
  ForwardAction->setEnabled(false);
  HomeAction = bar->addAction(ThemeIcon("go-home", QStyle::SP_DirHomeIcon, this), tr("C&ontents"),
                              this, &TKelHelpViewer::ShowHome);
  connect(Browser, &QTextBrowser::backwardAvailable, BackAction, &QAction::setEnabled);
  connect(Browser, &QTextBrowser::forwardAvailable, ForwardAction, &QAction::setEnabled);

  // No page is loaded at this point, so this sets the style sheet without a reload, and the first
  // page already comes up in the right colours.
  ApplyStyle();
  // An empty filter lists the whole index. It has to wait until IndexPlaces exists, because a
  // change of the current keyword fills that list.
  FillIndex(QString());
  // Within the screen it opens on, beside the window that asked for it, frame and all.
  QSize size(panesWidth + 630, 620);
  const QWidget* asking = QApplication::activeWindow();
  if (const QScreen* screen = asking ? asking->screen() : QGuiApplication::primaryScreen()) {
    const int frame = style()->pixelMetric(QStyle::PM_TitleBarHeight) + 16;
    // The smaller value counts in each direction, so a large screen changes nothing. With 600
    // pixels of height available and a title bar of 30, the height becomes 600 - 46 = 554 instead
    // of 620.
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, frame));
  }
  resize(size);
}

bool TKelHelpViewer::ShowTopic(int topic) {
  const QUrl url = HelpTopicUrl(topic);
  // An unknown topic still shows something, the home page; the return value tells the two cases
  // apart.
  ShowUrl(url.isEmpty() ? HelpHomeUrl() : url);
  return !url.isEmpty();
}

void TKelHelpViewer::ShowUrl(const QUrl& url) {
  // ShowUrl and OpenLink call each other, but not without end: OpenLink comes back only with an
  // address that is a help page, and such an address passes this test.
  if (!HelpPageForUrl(url)) {
    OpenLink(url);
    return;
  }
  // The old address must be read before setSource replaces it. When the two differ, sourceChanged
  // already runs PageShown, so calling it here too would do the work twice and wipe the marks just
  // set.
  const QUrl was = Browser->source();
  Browser->setSource(url);
  // The same address again shows no new page; what the page shown waits for happens now.
  if (was == url) PageShown(url);
}

void TKelHelpViewer::ShowHome() {
  ShowUrl(HelpHomeUrl());
}

const TKelHelpPage* TKelHelpViewer::CurrentPage() const {
  return HelpPageForUrl(Browser->source());
}

void TKelHelpViewer::OpenLink(const QUrl& link) {
  // Links in the pages may be relative. Seen from qrc:/help/main.html, memory.html becomes
  // qrc:/help/memory.html and #bits becomes qrc:/help/main.html#bits; a full address stays as it
  // is.
  const QUrl url = Browser->source().resolved(link);
  if (HelpPageForUrl(url)) {
    ShowUrl(url);
    return;
  }
  // Addresses of the web and of mail go to the desktop's browser and mail program; nothing
  // else leaves the help.
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
      scheme == QLatin1String("mailto"))
    ShellOpen(url.toString());
}

void TKelHelpViewer::PageShown(const QUrl& url) {
  // A clicked link stays selected as the focus mark; the browser's history keeps that mark
  // with the section it led to, and Forward would scroll back to the link. The section's
  // heading takes the cursor instead, so Tab goes on from there too.
  if (url.hasFragment()) {
    const int heading = AnchorPosition(Browser->document(), url.fragment());
    if (heading >= 0) {
      QTextCursor at(Browser->document());
      at.setPosition(heading);
      Browser->setTextCursor(at);
      Browser->scrollToAnchor(url.fragment());
    }
  }
  const TKelHelpPage* page = HelpPageForUrl(url);
  // The contents follow the page shown.
  for (QTreeWidgetItemIterator it(ContentsTree); *it; ++it) {
    // Comparing pages rather than addresses ignores the fragment, so a section selects the page it
    // is in. Setting the current item sends neither itemActivated nor itemClicked, so it does not
    // navigate again.
    if (page && HelpPageForUrl((*it)->data(0, kUrlRole).toUrl()) == page) {
      ContentsTree->setCurrentItem(*it);
      break;
    }
  }
  // This comes after the heading has taken the cursor, so that a first marked word wins over it.
  // With no words pending, the call clears marks left from before.
  MarkWords(fPendingMarks);
  // The words serve one page only; kept, they would be marked on whatever page is opened next.
  fPendingMarks.clear();
}

void TKelHelpViewer::FillIndex(const QString& filter) {
  IndexList->clear();
  const QString f = filter.trimmed();
  QListWidgetItem* first = nullptr;
  for (const TKelHelpIndexEntry& e : HelpIndex()) {
    if (!f.isEmpty() && !e.Text.contains(f, Qt::CaseInsensitive)) continue;
    auto* item = new QListWidgetItem(e.Text, IndexList);
    item->setData(kUrlRole, QVariant::fromValue(e.Urls));
    // A keyword that begins with the typed text is preferred to an earlier one that merely
    // contains it. Typing size would pass over a title with word sizes in its middle for a keyword
    // starting with size.
    if (!first && !f.isEmpty() && e.Text.startsWith(f, Qt::CaseInsensitive)) first = item;
  }
  // Nothing begins with the text, so the first keyword containing it is taken, and Enter in the
  // edit box still has one to open.
  if (!first && IndexList->count() > 0 && !f.isEmpty()) first = IndexList->item(0);
  // Making the item current also fills the list of places through currentItemChanged. With an
  // empty filter nothing is selected, so Enter opens nothing.
  if (first) IndexList->setCurrentItem(first);
}

void TKelHelpViewer::OpenIndexItem() {
  if (QListWidgetItem* item = IndexList->currentItem()) {
    const auto urls = item->data(kUrlRole).value<QList<QUrl>>();
    if (!urls.isEmpty()) ShowUrl(urls.first());
  }
}

void TKelHelpViewer::ShowIndexPlaces() {
  IndexPlaces->clear();
  const QListWidgetItem* word = IndexList->currentItem();
  // No current keyword, as when the filter matches nothing, leaves the list of places empty.
  if (!word) return;
  for (const QUrl& url : word->data(kUrlRole).value<QList<QUrl>>()) {
    auto* place = new QListWidgetItem(HelpPlaceTitle(url), IndexPlaces);
    place->setData(kUrlRole, url);
  }
}

void TKelHelpViewer::Search(const QString& query) {
  // The box has to hold the query even when Search is called from code, because OpenSearchItem
  // takes the words to mark from it.
  if (SearchEdit->text() != query) SearchEdit->setText(query);
  // Index 2 is the search pane and depends on the order in which the constructor adds the tabs.
  Panes->setCurrentIndex(2);
  SearchList->clear();
  const QList<TKelHelpHit> hits = SearchHelp(query);
  for (const TKelHelpHit& hit : hits) {
    auto* item = new QListWidgetItem(
        QStringLiteral("%1 (%2)").arg(QString::fromUtf8(hit.Page->Title)).arg(hit.Count),
        SearchList);
    item->setData(kUrlRole, HelpPageUrl(*hit.Page));
  }
  // A blank query finds nothing either, but then the list simply stays empty, without the message.
  if (hits.isEmpty() && !HelpSearchWords(query).isEmpty()) {
    auto* none = new QListWidgetItem(tr("No page holds all of these words."), SearchList);
    // Without flags the message can be neither selected nor activated. It also carries no address,
    // which OpenSearchItem checks for.
    none->setFlags(Qt::NoItemFlags);
  } else if (!hits.isEmpty()) {
    SearchList->setCurrentRow(0);
  }
}

void TKelHelpViewer::OpenSearchItem() {
  QListWidgetItem* item = SearchList->currentItem();
  if (!item || !item->data(kUrlRole).isValid()) return;
  // The words must be stored before ShowUrl, since PageShown runs inside that call and takes them
  // from here.
  fPendingMarks = HelpSearchWords(SearchEdit->text());
  ShowUrl(item->data(kUrlRole).toUrl());
}

// Each occurrence gets its own extra selection, which colours the text without changing the
// document or the user's selection. The new list replaces the old one, so an empty list of words
// removes the marks.
void TKelHelpViewer::MarkWords(const QStringList& words) {
  QList<QTextEdit::ExtraSelection> marks;
  const QPalette pal = Browser->palette();
  QTextCharFormat look;
  look.setBackground(pal.color(QPalette::Highlight));
  look.setForeground(pal.color(QPalette::HighlightedText));
  QTextDocument* doc = Browser->document();
  QTextCursor first;
  for (const QString& word : words) {
    // Each search goes on from the end of the match before it, and a null cursor ends the loop.
    // The default find ignores case, as SearchHelp does.
    for (QTextCursor c = doc->find(word); !c.isNull(); c = doc->find(word, c)) {
      marks.append({c, look});
      // The words are searched one after the other, so the first hit of a later word may lie
      // higher on the page; the earliest of them all is kept.
      if (first.isNull() || c.position() < first.position()) first = c;
    }
  }
  Browser->setExtraSelections(marks);
  if (!first.isNull()) {
    QTextCursor at(doc);
    // A plain position at the start of the word leaves the text unselected, so the mark's colours
    // stay visible and the view scrolls there.
    at.setPosition(first.selectionStart());
    Browser->setTextCursor(at);
    Browser->ensureCursorVisible();
  }
}

// Counts marked occurrences, not different words: one word found three times gives 3.
int TKelHelpViewer::MarkedCount() const {
  return int(Browser->extraSelections().size());
}

void TKelHelpViewer::ApplyStyle() {
  // A default style sheet takes effect when HTML is next set, so a page already shown has to be
  // reloaded to get the new colours.
  Browser->document()->setDefaultStyleSheet(HelpStyleSheet(Browser->palette()));
  if (Browser->source().isEmpty()) return;
  Browser->setExtraSelections({});  // they belong to the page as it was
  Browser->reload();
}

void TKelHelpViewer::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The style sheet holds colour values copied from the palette, which do not follow a change of
  // theme until it is built again.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
    ApplyStyle();
}

void TKelHelpViewer::keyPressEvent(QKeyEvent* event) {
  // Only a plain Escape closes the window; with a modifier the key goes on to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}
