// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog: product, release, copyright and where the configuration lives, with a
// second page crediting what the program is made with and under which licences.
#pragma once

#include <QDialog>

class QLabel;
class QTabWidget;
class QTextBrowser;
class QUrl;

class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutForm(QWidget* parent = nullptr);

  static QString ReleaseDateText();
  static QString ConfigurationFolder();  // the data module's, else where it would decide
  static QString CreditsHtml();          // the libraries and tools, with their licences
  static QString FeedbackAddress();
  // A link of the credits: web addresses to the desktop's browser, mail to its mail program.
  void OpenLink(const QUrl& url);
  // The licence's text (LicenceFile), else its page on the web.
  static void OpenLicence();
  static QString LicenceText();  // the About page's line naming it, with its link

  QTabWidget* Tabs = nullptr;
  QLabel* ProductLabel = nullptr;
  QLabel* ReleaseLabel = nullptr;
  QLabel* CopyrightLabel = nullptr;
  QLabel* LicenceLabel = nullptr;
  QLabel* ConfigFolderLabel = nullptr;
  QTextBrowser* CreditsText = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool fActivated = false;
};
