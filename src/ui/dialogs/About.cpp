// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/About.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/update/KelKitLicence.h"
#include "ui/platform/KelKitProgramFiles.h"
#include "ui/platform/KelKitShellIO.h"
#include "ui/settings/KelCalcData.h"

namespace {
// Builds the About dialog from static text helpers and a table of credits, and sends its links to
// the desktop. The constructor fills two tabs: labels for product, release and licence, and a text
// browser showing CreditsHtml. Neither the label nor the browser follows links itself; their
// signals lead to OpenLicence and OpenLink. The browser must have its text before CreditsWidth
// measures it, since the dialog's opening size follows from that width.
const char kProduct[] = "KelVextal Pro";

struct TKelCredit {
  const char* Name;
  // Marked for translation in the TAboutForm context and translated by tr() in CreditsHtml; Name
  // and Licence are shown as they stand.
  const char* Use;
  const char* Licence;
  // Goes into the href without escaping, so it must be plain Latin-1 with no quotes or other HTML
  // characters. OpenLink acts only on http, https and mailto, so another scheme here would make a
  // dead link.
  const char* Address;
};

// What the program is built with and on, and what its own suite is tested and measured with.
// The names stay as their makers write them; the licences are given by their SPDX
// identifiers, which read the same in every language.
const TKelCredit kCredits[] = {
    {"Qt 6", QT_TRANSLATE_NOOP("TAboutForm", "the windows, the network, printing, SVG pictures"),
     "LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only", "https://www.qt.io/"},
    {"QtKeychain",
     QT_TRANSLATE_NOOP("TAboutForm", "keeping the proxy password in the desktop's secret store"),
     "BSD-3-Clause", "https://github.com/frankosterfeld/qtkeychain"},
    {"libcurl", QT_TRANSLATE_NOOP("TAboutForm", "fetching the version file of the update check"),
     "curl", "https://curl.se/"},
    {"libedit", QT_TRANSLATE_NOOP("TAboutForm", "line editing at the prompt of kelvextal"),
     "BSD-3-Clause", "https://thrysoee.dk/editline/"},
    {"GoogleTest", QT_TRANSLATE_NOOP("TAboutForm", "the test suite"), "BSD-3-Clause",
     "https://github.com/google/googletest"},
    {"Google Benchmark", QT_TRANSLATE_NOOP("TAboutForm", "the speed measurements"), "Apache-2.0",
     "https://github.com/google/benchmark"},
    {"Clang and libFuzzer",
     QT_TRANSLATE_NOOP("TAboutForm", "the fuzz tests and the sanitizer builds"),
     "Apache-2.0 WITH LLVM-exception", "https://llvm.org/"},
    {"GCC and its C++ library",
     QT_TRANSLATE_NOOP("TAboutForm", "compiling; the standard library linked into the program"),
     "GPL-3.0-or-later WITH GCC-exception-3.1", "https://gcc.gnu.org/"},
    {"CMake and Ninja", QT_TRANSLATE_NOOP("TAboutForm", "building"), "BSD-3-Clause; Apache-2.0",
     "https://cmake.org/"},
    {"AppStream and desktop-file-utils",
     QT_TRANSLATE_NOOP("TAboutForm", "checking the desktop entry and the software metadata"),
     "LGPL-2.1-or-later; GPL-2.0-or-later", "https://www.freedesktop.org/"},
};

// Not an address: it only makes the text a link, and the click handler ignores its value.
constexpr char kLicenceLink[] = "licence";
constexpr char kLicencePage[] = "https://www.gnu.org/licenses/gpl-3.0.html";

// The width the credits' table needs with no word broken: its widest word in each column.
int CreditsWidth(const QTextBrowser& browser) {
  // A scratch document, so that measuring does not disturb the one on show. Font and margin are
  // copied because both change the width.
  QTextDocument doc;
  doc.setDefaultFont(browser.font());
  doc.setDocumentMargin(browser.document()->documentMargin());
  QTextOption option = doc.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  doc.setDefaultTextOption(option);
  doc.setHtml(browser.toHtml());
  // At a width of 1 each line breaks wherever a word ends, so the ideal width comes down to what
  // the widest words need.
  doc.setTextWidth(1);
  // Rounded up, as a fraction of a pixel too little would be enough to overflow.
  return int(std::ceil(doc.idealWidth()));
}
}  // namespace

// The bare address, without a scheme: CreditsHtml shows it as text and puts "mailto:" before it
// for the link.
QString TAboutForm::FeedbackAddress() {
  return QStringLiteral("feedback@kelvextal.org");
}

QString TAboutForm::CreditsHtml() {
  QString rows;
  // The numbers, not the order in the pattern, decide which argument goes where: %4 comes first in
  // the row but takes the address. Translated text is escaped, so a "<" or "&" in it shows as
  // itself.
  for (const TKelCredit& c : kCredits)
    rows += QStringLiteral("<tr><td><a href=\"%4\">%1</a></td><td>%2</td><td>%3</td></tr>")
                .arg(QString::fromUtf8(c.Name).toHtmlEscaped(), tr(c.Use).toHtmlEscaped(),
                     QString::fromUtf8(c.Licence).toHtmlEscaped(), QLatin1String(c.Address));
  // The six parts go in with one arg() call, which does not look for placeholders inside the
  // parts, so a "%1" within the rows would stay as text.
  return QStringLiteral(
             "<p>%1</p><table cellspacing=\"0\" cellpadding=\"3\"><tr><th align=\"left\">%2</th>"
             "<th align=\"left\">%3</th><th align=\"left\">%4</th></tr>%5</table><p>%6</p>")
      .arg(tr("%1 is written in C++20 and made with these libraries and tools. Thanks to their "
              "authors.")
               .arg(QLatin1String(kProduct)),
           tr("Made with"), tr("For"), tr("Licence"), rows,
           tr("Thanks also to everyone who reported a fault or asked for a feature. Write to %1.")
               .arg(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(FeedbackAddress())));
}

void TAboutForm::OpenLink(const QUrl& url) {
  // Only the web and mail addresses of the credits leave the dialog, to the desktop's
  // browser and mail program.
  const QString scheme = url.scheme().toLower();
  // For a mailto URL, path() is the address without the scheme; a query such as a subject is
  // dropped.
  if (scheme == QLatin1String("mailto"))
    OpenMailAddress(url.path());
  else if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
    ShellOpen(url.toString());
}

QString TAboutForm::LicenceText() {
  // The result is HTML, so the label that shows it has to be set to rich text.
  return tr("Licence: %1")
      .arg(QStringLiteral("<a href=\"%1\">%2</a> (%3)")
               .arg(QLatin1String(kLicenceLink),
                    tr("GNU General Public License, version 3 or later").toHtmlEscaped(),
                    QLatin1String(kKelLicenceSpdx)));
}

void TAboutForm::OpenLicence() {
  const QString file = LicenceFile();
  // The web page is opened in two cases: no licence file was found, or ShellOpen returned false
  // for it. An empty name is never passed to ShellOpen.
  if (file.isEmpty() || !ShellOpen(file)) ShellOpen(QLatin1String(kLicencePage));
}

QString TAboutForm::ReleaseDateText() {
  // A fixed text passed through tr(), so each language can write the date its own way.
  // Translations are found by the English text: after a change here they no longer match until
  // they are updated, and the English shows.
  return tr("14 June 2024");
}

QString TAboutForm::ConfigurationFolder() {
  // Without a data module, the folder is worked out from the system's settings, so the dialog can
  // still name one.
  if (TKelCalcDM* dm = KelCalcDM()) return dm->ConfigFolder();
  return DecideConfigLocation(TKelConfigSources::FromSystem()).Folder;
}

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutForm"));
  // The version is joined to the literal by the preprocessor, so KEL_VERSION_TEXT must be a string
  // literal.
  setWindowTitle(
      tr("Info About %1").arg(QStringLiteral("%1 " KEL_VERSION_TEXT).arg(QLatin1String(kProduct))));
  setProperty("helpContext", 1070);

  Tabs = new QTabWidget(this);
  Tabs->setObjectName(QStringLiteral("AboutTabs"));

  // Created without a parent; addTab gives the page to the tab widget, which then deletes it with
  // the dialog.
  auto* about = new QWidget;
  auto* a = new QVBoxLayout(about);
  ProductLabel = new QLabel(QLatin1String(kProduct));
  QFont big = ProductLabel->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  ProductLabel->setFont(big);
  ReleaseLabel = new QLabel(
      tr("%1 - released on %2").arg(QStringLiteral(KEL_VERSION_TEXT), ReleaseDateText()));
  CopyrightLabel = new QLabel(tr("Copyright © 2004-2024 The KelVextal Pro developers"));
  LicenceLabel = new QLabel(LicenceText());
  LicenceLabel->setObjectName(QStringLiteral("LicenceLabel"));
  LicenceLabel->setTextFormat(Qt::RichText);
  LicenceLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // With this set to true, QLabel would try to open "licence" itself and not emit linkActivated.
  LicenceLabel->setOpenExternalLinks(false);
  connect(LicenceLabel, &QLabel::linkActivated, this, [] { OpenLicence(); });
  auto* configCaption = new QLabel(tr("Configuration Data is stored at:"));
  ConfigFolderLabel = new QLabel(ConfigurationFolder());
  // Lets the user select the path and copy it.
  ConfigFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont bold = ConfigFolderLabel->font();
  bold.setBold(true);
  ConfigFolderLabel->setFont(bold);
  a->addWidget(ProductLabel);
  a->addWidget(ReleaseLabel);
  a->addSpacing(8);
  a->addWidget(CopyrightLabel);
  a->addWidget(LicenceLabel);
  a->addSpacing(12);
  a->addWidget(configCaption);
  a->addWidget(ConfigFolderLabel);
  a->addStretch();
  Tabs->addTab(about, tr("About"));

  auto* credits = new QWidget;
  auto* c = new QVBoxLayout(credits);
  CreditsText = new QTextBrowser;
  CreditsText->setObjectName(QStringLiteral("CreditsText"));
  // Otherwise the browser would load a clicked link in place of the credits; anchorClicked is
  // emitted either way.
  CreditsText->setOpenLinks(false);
  CreditsText->setFrameShape(QFrame::NoFrame);
  // Lines break between words only; the page is as wide as its widest words need.
  CreditsText->setWordWrapMode(QTextOption::WordWrap);
  CreditsText->setHtml(CreditsHtml());
  connect(CreditsText, &QTextBrowser::anchorClicked, this, &TAboutForm::OpenLink);
  c->addWidget(CreditsText);
  Tabs->addTab(credits, tr("Credits"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Tabs);
  layout->addWidget(buttons);
  // Room for the credits table, and more where a translation's words are longer.
  const int scrollBar = CreditsText->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // The scroll bar takes its room from the text, so its width is added to the table's. This
  // minimum passes up through the layouts into the minimumSizeHint used below.
  CreditsText->setMinimumWidth(CreditsWidth(*CreditsText) + scrollBar + 2);
  setMinimumSize(560, 360);
  // Takes the larger value in each direction: a hint of 700 x 300 opens at 700 x 360.
  resize(minimumSizeHint().expandedTo(minimumSize()));
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // QDialog would reject on Escape; here it accepts, so closing by any of these keys gives the
    // same result as OK.
    case Qt::Key_Escape:
      accept();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void TAboutForm::showEvent(QShowEvent* event) {
  // Only the first showing selects the About page; a dialog shown again keeps the tab it was left
  // on.
  if (!fActivated) {
    fActivated = true;
    Tabs->setCurrentIndex(0);
  }
  QDialog::showEvent(event);
}
