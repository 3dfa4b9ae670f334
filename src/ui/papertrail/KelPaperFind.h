// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding text in the paper trail as one types (Ctrl+F): the bar under the trail's list,
// every line that holds the text marked, the newest of them selected, Enter and Shift+Enter
// to the next older and newer one. Case does not count, nor do blanks, so a value is found
// whatever its grouping: "FF FF" finds "FFFF" and "ffff" finds "FF FF".
#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;
class TKelPaperList;

// A part of a line: its first character and the one past its last.
struct TKelTextRange {
  qsizetype Start = 0;
  qsizetype End = 0;
  bool operator==(const TKelTextRange&) const = default;
};

class TKelPaperQuery {
 public:
  TKelPaperQuery() = default;
  explicit TKelPaperQuery(QStringView text);  // its blanks dropped, its case folded

  bool IsEmpty() const { return fFolded.isEmpty(); }
  bool Matches(QStringView line) const;
  // Every place the text is found in `line`, in order and apart; a place starts and ends on
  // a character of the text, the blanks between them included.
  QList<TKelTextRange> Ranges(QStringView line) const;
  // True when every line this finds was found by `earlier` too: typing on only narrows.
  bool Narrows(const TKelPaperQuery& earlier) const;
  bool operator==(const TKelPaperQuery&) const = default;

 private:
  qsizetype MatchEnd(QStringView line, qsizetype start) const;  // -1 when none starts there

  QString fFolded;
};

class TKelPaperFindBar : public QWidget {
  Q_OBJECT

 public:
  explicit TKelPaperFindBar(TKelPaperList* list, QWidget* parent = nullptr);

  QLineEdit* Edit() const { return fEdit; }
  QString CountText() const;  // "3 of 17", "Matches: 17" or "Not found"; empty for no text
  // The rows that hold the text, oldest first; none while the bar is closed.
  const std::vector<int>& Matches() const { return fMatches; }

  // Shows the bar with the edit focused and its text selected, and finds that text again.
  void Open();
  // Hides it; the marks go, the selected line stays.
  void Close();
  bool IsOpen() const { return fOpen; }
  // The next match above the selected line and below it, round at the ends.
  void Older();
  void Newer();

 signals:
  void OpenChanged(bool open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextEdited();
  void Search(bool selectNewest);
  void Select(int row);
  void UpdateCount();
  void RowsInserted(int first, int last);
  void RowsRemoved(int first, int last);
  void RowChanged(int row);

  TKelPaperList* fList;
  QLineEdit* fEdit;
  QLabel* fCount;
  QToolButton* fOlder;
  QToolButton* fNewer;
  QToolButton* fClose;
  bool fOpen = false;
  TKelPaperQuery fQuery;
  std::vector<int> fMatches;
};
