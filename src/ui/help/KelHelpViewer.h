// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the pages in a browser with back, forward and the welcome page, and
// beside them the contents, an index of keywords and a word search.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include "ui/help/KelHelpTopics.h"

class QAction;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

class TKelHelpViewer : public QMainWindow {
  Q_OBJECT

 public:
  explicit TKelHelpViewer(QWidget* parent = nullptr);

  // False, with the welcome page shown, when no page answers `topic`.
  bool ShowTopic(int topic);
  // A page of the help (anchors included); addresses outside it go to the desktop.
  void ShowUrl(const QUrl& url);
  void ShowHome();
  const TKelHelpPage* CurrentPage() const;  // nullptr while no page is shown

  // The search pane's query, run as if typed; the pages found are listed.
  void Search(const QString& query);
  // Marks every occurrence of the words on the page shown and scrolls to the first.
  void MarkWords(const QStringList& words);
  int MarkedCount() const;

  QTextBrowser* Browser = nullptr;
  QTabWidget* Panes = nullptr;
  QTreeWidget* ContentsTree = nullptr;
  QLineEdit* IndexEdit = nullptr;
  QListWidget* IndexList = nullptr;
  QListWidget* IndexPlaces = nullptr;  // every place of the keyword chosen in IndexList
  QLineEdit* SearchEdit = nullptr;
  QListWidget* SearchList = nullptr;
  QAction* BackAction = nullptr;
  QAction* ForwardAction = nullptr;
  QAction* HomeAction = nullptr;

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenLink(const QUrl& link);
  void PageShown(const QUrl& url);
  void FillIndex(const QString& filter);
  void OpenIndexItem();
  void ShowIndexPlaces();
  void OpenSearchItem();
  void ApplyStyle();

  QStringList fPendingMarks;  // words to mark once the page asked for is shown
};

// The pages' look, made from `palette` so that a dark theme gives dark pages.
QString HelpStyleSheet(const QPalette& palette);
