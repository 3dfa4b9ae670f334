// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail list: right-aligned lines like an adding machine's roll, newest at the
// bottom. It must stay cheap at a million lines and more:
// - the lines live in one store of large text blocks with an 8-byte reference per line, not
//   in a string object (and a heap block) each;
// - a burst of appends reaches the view as one row insertion, one selection and one repaint
//   on the next event-loop turn, since the item view's signals cost more than the append;
// - every item has the same height, so rows are placed by arithmetic: the stock list view
//   re-lays out every row after each insertion.
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QListView>
#include <QScrollBar>
#include <QStaticText>
#include <QStringList>
#include <QStringView>
#include <QStyledItemDelegate>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/text/KelPaperLines.h"
#include "ui/papertrail/KelPaperFind.h"

class QIODevice;

// The list's object for screen readers: its lines without the fillers. Once per program.
void InstallPaperListAccessible();

// The lines themselves: their UTF-16 text packed into blocks of up to 32K characters (a
// longer line gets a block of its own), and per line only where it starts and its kind, in
// the same 8 bytes. A line ends where
// the next one starts, or at its block's end when it is the block's last. Lines are added at
// the end, only taken from the front, and only the newest can be replaced, so nothing ever
// moves.
class TKelPaperLines {
 public:
  static constexpr qsizetype BlockChars = 1 << 15;
  static constexpr qsizetype FirstBlockChars = 1 << 8;

  qsizetype Count() const { return qsizetype(fStarts.size()); }
  QStringView Line(qsizetype index) const;  // index must be in range
  TKelPaperKind Kind(qsizetype index) const {
    return static_cast<TKelPaperKind>(fStarts[size_t(index)].Kind);
  }
  qsizetype TextSize() const { return fTextSize; }  // characters in all lines together

  void Append(QStringView line, TKelPaperKind kind = TKelPaperKind::Unknown);
  void AppendBlanks(qsizetype count);  // of kind Unknown
  void RemoveFirst();
  void ReplaceLast(QStringView line, TKelPaperKind kind);
  void Clear();

  // Every line in order, as a view that stays valid only for the call.
  template <class F>
  void ForEach(F&& f) const {
    const qsizetype n = Count();
    for (qsizetype i = 0; i < n; ++i) f(Line(i));
  }

 private:
  struct TStart {
    uint32_t Block : 29;  // a trail of 2^29 blocks would hold 16 T characters
    uint32_t Kind : 3;
    uint32_t Offset;
  };
  static_assert(sizeof(TStart) == 8);
  static_assert(uint8_t(TKelPaperKind::Expression) < 8, "every kind fits the 3 bits of Kind");
  struct TBlock {
    std::unique_ptr<char16_t[]> Text;
    qsizetype Size = 0;
    qsizetype Capacity = 0;
  };

  std::vector<TBlock> fBlocks;
  std::deque<TStart> fStarts;
  qsizetype fTextSize = 0;
};

// The lines as an item model. Changes land in the store at once; the views hear of them
// when Publish() runs (the list calls it once per event-loop turn and before anything reads
// the view's state). Until then the views see the rows they last heard of: a dropped first
// line shows as the empty line it was.
class TKelPaperModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  const TKelPaperLines& Store() const { return fStore; }
  int Count() const { return static_cast<int>(fStore.Count()); }
  QString Line(int index) const { return fStore.Line(index).toString(); }
  TKelPaperKind Kind(int index) const { return fStore.Kind(index); }
  QStringList Lines() const;
  QString PaintedText(int row) const;  // what the view's row shows, cut for painting
  QStringView RowLine(int row) const;  // the whole line the view's row shows
  // Rows removed from the front since the trail was last cleared: row r is the trail's
  // (FirstRowNumber() + r)th line since then.
  qint64 FirstRowNumber() const { return fRemovedRows; }
  // The empty rows at the top, the fillers (an empty first line goes with the next append).
  int LeadingBlankRows() const;

  void Append(QStringView line, TKelPaperKind kind);
  void SetLast(QStringView line, TKelPaperKind kind);  // the views hear of it at the next Publish
  void AppendBlanks(int count);
  void RemoveFirstIfBlank();  // only an empty first line is ever removed
  void Clear();               // the views hear of this one at once

  void Publish();

 private:
  TKelPaperLines fStore;
  int fShown = 0;    // rows the views know of
  int fDropped = 0;  // first lines removed since then; the views' row r is line r - fDropped
  bool fLastChanged = false;  // the last row the views know of was replaced since then
  qint64 fRemovedRows = 0;
  mutable int fLeadingBlanks = -1;  // -1 until counted after a change
};

// Paints a line right-aligned, 2 pixels from the right edge, at the top of its item. A trail
// repeats its lines ("+", "=", the separator, the same values), so the laid-out text of
// recent lines is kept: a repaint then shapes no text at all.
class TKelPaperDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  int ItemHeight = 16;
  // Lines are right-aligned, so only their ends can show: a longer line is painted from its
  // last this many characters, far more than the widest trail holds.
  static constexpr qsizetype PaintedChars = 1024;
  static QString PaintedPart(QStringView line);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // The same, with the parts of the painted text in `marks` marked as found.
  void PaintLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                 const QList<TKelTextRange>& marks) const;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  struct TLaid {
    QStaticText Text;
    int Width = 0;  // the advance the metrics give, so lines stand where they always stood
  };
  static constexpr int kCachedTexts = 512;
  const TLaid& Laid(const QString& text, const QFont& font) const;

  mutable QHash<QString, TLaid> fLaid;
  mutable QFont fLaidFont;
};

// The trail's scroll bar repaints only when what it shows moves: every append changes its
// range, but as the trail grows the slider's pixels change less and less often. A repaint
// of this tall control costs more than the rest of a key (the toolkit hands its fills to
// other threads and waits for them), so while the trail follows its newest line the bar
// catches up a moment later, once for a whole run of keys; what the user does to the bar
// itself shows at once.
class TKelPaperScrollBar : public QScrollBar {
 public:
  explicit TKelPaperScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  static constexpr int CatchUpMs = 30;
  // Changes of range and value made while this is on repaint the bar late.
  void SetFollowing(bool following) { fFollowing = following; }
  // How late (tests make it long, so that a slow machine cannot make it look early).
  void SetCatchUpMs(int ms) { fCatchUp.setInterval(ms); }

 protected:
  void sliderChange(SliderChange change) override;

 private:
  QRect fShownSlider;
  QSize fShownSize;
  bool fShownEmpty = true;
  bool fFollowing = false;
  QTimer fCatchUp;
};

class TKelPaperList : public QListView {
  Q_OBJECT

 public:
  explicit TKelPaperList(QWidget* parent = nullptr);

  TKelPaperModel* Model() const { return fModel; }
  int Count() const { return fModel->Count(); }
  QString Line(int index) const;        // empty when out of range
  TKelPaperKind Kind(int index) const;  // Unknown when out of range
  QStringList Lines() const { return fModel->Lines(); }
  // Every line followed by CR LF, the leading filler lines included: the text of copy all.
  QString Text() const;
  // The same text in UTF-8 to `device`, in large writes; false when a write fails.
  bool WriteText(QIODevice& device) const;

  // -1 when no line is selected.
  int ItemIndex() const;
  void SetItemIndex(int index);  // selects and scrolls it into view; -1 clears
  int TopIndex() const;          // first row in view

  // Drops the first line when it is an empty filler, appends, selects the new last line.
  void AddLine(QStringView line, TKelPaperKind kind = TKelPaperKind::Unknown);
  void ReplaceLastLine(QStringView line, TKelPaperKind kind);  // and selects it, as AddLine does
  void Clear();
  void AddFillers(int count);  // straight into the list, no selection change

  int ItemHeight() const { return fDelegate->ItemHeight; }
  void SetItemHeight(int height);
  void SetPaperColours(const QColor& background, const QColor& text);
  QColor PaperColour() const { return fBackground; }
  QColor PaperFontColour() const { return fText; }

  // Row geometry, all O(1).
  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void doItemsLayout() override;
  void keyboardSearch(const QString& search) override;
  void reset() override;

  // Brings the view up to date with the lines now: rows, selection, scroll bar.
  void Flush();

  // The lines' parts that `query` finds are marked while it is set; nullptr for none. The
  // query must outlive its use here.
  void SetMarks(const TKelPaperQuery* query);
  const TKelPaperQuery* Marks() const { return fMarks; }
  int LeadingFillers() const { return fModel->LeadingBlankRows(); }

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  QSize viewportSizeHint() const override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  int VisibleRows() const;  // whole rows that fit, at least 1
  int RowAt(int y) const;   // row under a viewport y, may be out of range
  QRect RowRect(int row) const;
  int MaxTop() const;
  void SetTop(int top);  // clamped; the scroll bar follows on the next event-loop turn
  void ScheduleFlush();

  // Before the model: making it sends the list an event, and event() reads these.
  bool fFlushPending = false;
  bool fFlushing = false;
  bool fSelectLast = false;  // the newest line is to be selected at the next flush
  int fTop = 0;
  TKelPaperModel* fModel;
  TKelPaperDelegate* fDelegate;
  QColor fBackground;
  QColor fText;
  const TKelPaperQuery* fMarks = nullptr;
};
