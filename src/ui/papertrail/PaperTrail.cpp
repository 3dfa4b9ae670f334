#include "ui/papertrail/PaperTrail.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

// ---- model ------------------------------------------------------------------------------

int TKelPaperModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : Count();
}

QVariant TKelPaperModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  if (role == Qt::DisplayRole) return Line(index.row());
  return {};
}

QStringList TKelPaperModel::Lines() const {
  QStringList result;
  result.reserve(Count());
  for (const QString& line : fLines) result.append(line);
  return result;
}

void TKelPaperModel::Append(const QString& line) {
  const int row = Count();
  beginInsertRows(QModelIndex(), row, row);
  fLines.push_back(line);
  endInsertRows();
}

void TKelPaperModel::SetLast(const QString& line) {
  if (fLines.empty()) return;
  fLines.back() = line;
  const QModelIndex last = index(Count() - 1);
  emit dataChanged(last, last, {Qt::DisplayRole});
}

void TKelPaperModel::AppendBlanks(int count) {
  if (count <= 0) return;
  const int row = Count();
  beginInsertRows(QModelIndex(), row, row + count - 1);
  fLines.insert(fLines.end(), static_cast<size_t>(count), QString());
  endInsertRows();
}

void TKelPaperModel::RemoveFirst() {
  if (fLines.empty()) return;
  beginRemoveRows(QModelIndex(), 0, 0);
  fLines.pop_front();
  endRemoveRows();
}

void TKelPaperModel::Clear() {
  beginResetModel();
  std::deque<QString>().swap(fLines);
  endResetModel();
}

// ---- delegate ---------------------------------------------------------------------------

void TKelPaperDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& pal = option.palette;
  painter->save();
  painter->fillRect(option.rect,
                    selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
  const QString text = index.data(Qt::DisplayRole).toString();
  if (!text.isEmpty()) {
    painter->setFont(option.font);
    painter->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    const QFontMetrics fm(option.font);
    const int w = fm.horizontalAdvance(text);
    const int x = option.rect.right() + 1 - w - 2;
    painter->setClipRect(option.rect);
    painter->drawText(QRect(x, option.rect.top(), w, option.rect.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  }
  painter->restore();
}

QSize TKelPaperDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return {1, ItemHeight};
}

// ---- list -------------------------------------------------------------------------------
// Rows scroll one whole item at a time: fTop is the first row in view and the vertical
// scroll bar's value follows it. The bar is brought up to date once per event-loop turn, so
// a burst of appends does not pay for a scroll bar update (and its queued events) each.

TKelPaperList::TKelPaperList(QWidget* parent)
    : QListView(parent), fModel(new TKelPaperModel(this)), fDelegate(new TKelPaperDelegate(this)) {
  setUniformItemSizes(true);
  setModel(fModel);
  setItemDelegate(fDelegate);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTextElideMode(Qt::ElideNone);
  setAutoScroll(false);
  SetPaperColours(palette().color(QPalette::Base), palette().color(QPalette::Text));
}

QString TKelPaperList::Line(int index) const {
  if (index < 0 || index >= Count()) return {};
  return fModel->Line(index);
}

int TKelPaperList::ItemIndex() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid() || !selectionModel()->isSelected(current)) return -1;
  return current.row();
}

void TKelPaperList::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) {
    selectionModel()->clear();
    return;
  }
  const QModelIndex item = fModel->index(index);
  selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  scrollTo(item);
}

int TKelPaperList::TopIndex() const {
  return fTop;
}

int TKelPaperList::MaxTop() const {
  return std::max(0, Count() - VisibleRows());
}

void TKelPaperList::SetTop(int top) {
  top = std::clamp(top, 0, MaxTop());
  if (top != fTop) {
    fTop = top;
    viewport()->update();
  }
  ScheduleGeometries();
}

void TKelPaperList::ScheduleGeometries() {
  if (fGeometriesPending) return;
  fGeometriesPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (fGeometriesPending) updateGeometries();
      },
      Qt::QueuedConnection);
}

void TKelPaperList::AddLine(const QString& line) {
  if (Count() > 0 && fModel->Line(0).isEmpty()) fModel->RemoveFirst();
  fModel->Append(line);
  SetItemIndex(Count() - 1);
}

void TKelPaperList::ReplaceLastLine(const QString& line) {
  if (Count() == 0) return;
  fModel->SetLast(line);
  SetItemIndex(Count() - 1);
}

void TKelPaperList::Clear() {
  fModel->Clear();
  selectionModel()->clear();
  SetTop(0);
}

void TKelPaperList::AddFillers(int count) {
  fModel->AppendBlanks(count);
}

void TKelPaperList::SetItemHeight(int height) {
  height = std::max(height, 1);
  if (fDelegate->ItemHeight == height) return;
  fDelegate->ItemHeight = height;
  SetTop(fTop);
  viewport()->update();
}

void TKelPaperList::SetPaperColours(const QColor& background, const QColor& text) {
  fBackground = background;
  fText = text;
  QPalette pal = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Base, background);
    pal.setColor(group, QPalette::Window, background);
    pal.setColor(group, QPalette::Text, text);
  }
  setPalette(pal);
  viewport()->update();
}

int TKelPaperList::VisibleRows() const {
  return std::max(1, viewport()->height() / ItemHeight());
}

int TKelPaperList::RowAt(int y) const {
  const int offset = y >= 0 ? y / ItemHeight() : -1 - (-y - 1) / ItemHeight();
  return fTop + offset;
}

QRect TKelPaperList::RowRect(int row) const {
  // Rows far outside the view get a rectangle just outside it, so pixel arithmetic never
  // overflows however long the trail grows.
  const qint64 delta = qint64(row) - fTop;
  const qint64 limit = viewport()->height() / ItemHeight() + 2;
  const qint64 clamped = std::clamp<qint64>(delta, -2, limit);
  return QRect(0, int(clamped) * ItemHeight(), viewport()->width(), ItemHeight());
}

QRect TKelPaperList::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != fModel) return {};
  return RowRect(index.row());
}

QModelIndex TKelPaperList::indexAt(const QPoint& point) const {
  if (point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0) return {};
  const int row = RowAt(point.y());
  if (row < 0 || row >= Count()) return {};
  return fModel->index(row);
}

void TKelPaperList::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid()) return;
  const int row = index.row();
  const int rows = VisibleRows();
  int top = fTop;
  switch (hint) {
    case PositionAtTop:
      top = row;
      break;
    case PositionAtBottom:
      top = row - rows + 1;
      break;
    case PositionAtCenter:
      top = row - rows / 2;
      break;
    case EnsureVisible:
      if (row < top)
        top = row;
      else if (row >= top + rows)
        top = row - rows + 1;
      break;
  }
  SetTop(top);
}

void TKelPaperList::doItemsLayout() {
  // Nothing to lay out: rows are placed by arithmetic.
  QAbstractItemView::doItemsLayout();
}

void TKelPaperList::keyboardSearch(const QString&) {
  // Typed characters belong to the calculator, not to a search through the trail.
}

void TKelPaperList::reset() {
  QAbstractItemView::reset();
  SetTop(0);
}

bool TKelPaperList::viewportEvent(QEvent* event) {
  // The lines carry no hints of their own: the list's hint covers all of it.
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (toolTip().isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), toolTip(), this);
    return true;
  }
  return QListView::viewportEvent(event);
}

void TKelPaperList::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QModelIndex current = currentIndex();
  const QRect area = event->rect();
  const int first = std::max(0, RowAt(area.top()));
  const int last = std::min(Count() - 1, RowAt(area.bottom()));
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = fModel->index(row);
    QStyleOptionViewItem item = option;
    item.rect = RowRect(row);
    if (selectionModel()->isSelected(index)) item.state |= QStyle::State_Selected;
    if (index == current && hasFocus()) item.state |= QStyle::State_HasFocus;
    fDelegate->paint(&painter, item, index);
  }
}

void TKelPaperList::resizeEvent(QResizeEvent* event) {
  QAbstractItemView::resizeEvent(event);
  SetTop(fTop);
}

void TKelPaperList::scrollContentsBy(int, int) {
  // The user moved the bar, or the bar caught up with fTop.
  fTop = verticalScrollBar()->value();
  viewport()->update();
}

void TKelPaperList::updateGeometries() {
  fGeometriesPending = false;
  QScrollBar* bar = verticalScrollBar();
  const int top = std::clamp(fTop, 0, MaxTop());
  bar->setSingleStep(1);
  bar->setPageStep(VisibleRows());
  bar->setRange(0, MaxTop());
  bar->setValue(top);
  fTop = top;
  horizontalScrollBar()->setRange(0, 0);
  QAbstractItemView::updateGeometries();
}

QSize TKelPaperList::viewportSizeHint() const {
  return QAbstractItemView::viewportSizeHint();
}

int TKelPaperList::horizontalOffset() const {
  return 0;
}

int TKelPaperList::verticalOffset() const {
  // Pixel offset of the top row, kept in int range for very long trails.
  return int(std::min<qint64>(qint64(fTop) * ItemHeight(), INT_MAX / 2));
}

bool TKelPaperList::isIndexHidden(const QModelIndex&) const {
  return false;
}

QModelIndex TKelPaperList::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  if (Count() == 0) return {};
  const QModelIndex current = currentIndex();
  int row = current.isValid() ? current.row() : -1;
  switch (action) {
    case MoveUp:
    case MovePrevious:
      row = row < 0 ? Count() - 1 : row - 1;
      break;
    case MoveDown:
    case MoveNext:
      row = row + 1;
      break;
    case MovePageUp:
      row = row < 0 ? 0 : row - VisibleRows();
      break;
    case MovePageDown:
      row = row + VisibleRows();
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = Count() - 1;
      break;
    default:
      return current;
  }
  return fModel->index(std::clamp(row, 0, Count() - 1));
}

void TKelPaperList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (Count() == 0) return;
  const QRect r = rect.normalized();
  const int first = RowAt(r.top());
  const int last = RowAt(r.bottom());
  if (last < 0 || first >= Count()) {
    selectionModel()->select(QItemSelection(), command);
    return;
  }
  const QItemSelection selection(fModel->index(std::max(first, 0)),
                                 fModel->index(std::min(last, Count() - 1)));
  selectionModel()->select(selection, command);
}

QRegion TKelPaperList::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid()) continue;
    region += RowRect(range.top()).united(RowRect(range.bottom()));
  }
  return region;
}

void TKelPaperList::rowsInserted(const QModelIndex& parent, int start, int end) {
  // Skips the stock list's relayout of every row.
  QAbstractItemView::rowsInserted(parent, start, end);
  ScheduleGeometries();
  viewport()->update();
}

void TKelPaperList::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
  ScheduleGeometries();
  viewport()->update();
}

// The base versions repaint through item rectangles; the viewport is small, so repaint it
// whole.
void TKelPaperList::selectionChanged(const QItemSelection&, const QItemSelection&) {
  viewport()->update();
}

void TKelPaperList::currentChanged(const QModelIndex& current, const QModelIndex&) {
  // Keyboard moves keep the current line in view; scrolling here is O(1).
  if (current.isValid()) scrollTo(current);
  viewport()->update();
}
