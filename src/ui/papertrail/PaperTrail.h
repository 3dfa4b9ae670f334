// The paper trail list: right-aligned lines like an adding machine's roll, newest at the
// bottom. It must stay cheap at a million lines. The model is a deque (appending and
// dropping the first filler line are O(1)), and because every item has the same height the
// list places rows by arithmetic: the stock list view re-lays out every row after each
// insertion, which costs tens of milliseconds per line at that size.
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QListView>
#include <QStringList>
#include <QStyledItemDelegate>
#include <deque>

class TKelPaperModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  int Count() const { return static_cast<int>(fLines.size()); }
  const QString& Line(int index) const { return fLines[static_cast<size_t>(index)]; }
  QStringList Lines() const;

  void Append(const QString& line);
  void SetLast(const QString& line);
  void AppendBlanks(int count);  // one insertion for all of them
  void RemoveFirst();
  void Clear();

 private:
  std::deque<QString> fLines;
};

// Paints a line right-aligned, 2 pixels from the right edge, at the top of its item.
class TKelPaperDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  int ItemHeight = 16;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TKelPaperList : public QListView {
  Q_OBJECT

 public:
  explicit TKelPaperList(QWidget* parent = nullptr);

  TKelPaperModel* Model() const { return fModel; }
  int Count() const { return fModel->Count(); }
  QString Line(int index) const;  // empty when out of range
  QStringList Lines() const { return fModel->Lines(); }

  // -1 when no line is selected.
  int ItemIndex() const;
  void SetItemIndex(int index);  // selects and scrolls it into view; -1 clears
  int TopIndex() const;          // first row in view

  // Drops the first line when it is an empty filler, appends, selects the new last line.
  void AddLine(const QString& line);
  void ReplaceLastLine(const QString& line);  // and selects it, as AddLine does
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

 protected:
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
  void ScheduleGeometries();

  TKelPaperModel* fModel;
  TKelPaperDelegate* fDelegate;
  QColor fBackground;
  QColor fText;
  int fTop = 0;
  bool fGeometriesPending = false;
};
