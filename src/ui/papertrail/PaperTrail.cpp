// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/papertrail/PaperTrail.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QIODevice>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringEncoder>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <algorithm>

// ---- store ------------------------------------------------------------------------------

QStringView TKelPaperLines::Line(qsizetype index) const {
  // The index is not checked here; callers keep it within 0 to Count() - 1. A line stores only its
  // start and ends where the next one in the same block starts, or at the block's used size. With
  // "12", "" and "345" in one block the starts are 0, 2 and 2, which gives the ranges 0-2, 2-2 and
  // 2-5.
  const TStart s = fStarts[size_t(index)];
  if (s.Block >= fBlocks.size()) return {};  // blanks before any text
  const TBlock& block = fBlocks[s.Block];
  qsizetype end = block.Size;
  if (index + 1 < Count()) {
    const TStart next = fStarts[size_t(index) + 1];
    if (next.Block == s.Block) end = next.Offset;
  }
  return QStringView(block.Text.get() + s.Offset, end - s.Offset);
}

void TKelPaperLines::Append(QStringView line, TKelPaperKind kind) {
  const qsizetype n = line.size();
  if (n == 0) {
    AppendBlanks(1);
    fStarts.back().Kind = uint32_t(kind);
    return;
  }
  if (fBlocks.empty() || fBlocks.back().Capacity - fBlocks.back().Size < n) {
    // The first blocks are small and double up to the full size, so that a short trail
    // takes little room.
    const qsizetype size =
        std::min(BlockChars, FirstBlockChars << std::min<size_t>(fBlocks.size(), 16));
    TBlock block;
    block.Capacity = std::max(n, size);
    block.Text.reset(new char16_t[size_t(block.Capacity)]);
    fBlocks.push_back(std::move(block));
  }
  TBlock& block = fBlocks.back();
  fStarts.push_back({uint32_t(fBlocks.size() - 1), uint32_t(kind), uint32_t(block.Size)});
  std::copy_n(line.utf16(), n, block.Text.get() + block.Size);
  block.Size += n;
  fTextSize += n;
}

void TKelPaperLines::AppendBlanks(qsizetype count) {
  // A blank starts where the next text would go, so it ends right there.
  const TStart blank = fBlocks.empty()
                           ? TStart{0, 0, 0}
                           : TStart{uint32_t(fBlocks.size() - 1), 0, uint32_t(fBlocks.back().Size)};
  fStarts.insert(fStarts.end(), size_t(std::max<qsizetype>(count, 0)), blank);
}

void TKelPaperLines::RemoveFirst() {
  if (fStarts.empty()) return;
  // Must come before the pop, which makes index 0 mean the next line. TKelPaperList::Text sizes
  // its buffer from fTextSize, so the total has to match the stored lines exactly.
  fTextSize -= Line(0).size();
  fStarts.pop_front();
  // Blocks stay until the trail is cleared: the lines dropped from the front are fillers.
}

void TKelPaperLines::ReplaceLast(QStringView line, TKelPaperKind kind) {
  if (fStarts.empty()) return;
  // The last line is the newest text of its block: cut it off there and append anew.
  const TStart last = fStarts.back();
  fTextSize -= Line(Count() - 1).size();
  if (last.Block < fBlocks.size()) fBlocks[last.Block].Size = last.Offset;
  fStarts.pop_back();
  Append(line, kind);
}

void TKelPaperLines::Clear() {
  // Swapping with empty containers gives the memory back, where clear() could keep capacity for a
  // long trail.
  std::deque<TStart>().swap(fStarts);
  std::vector<TBlock>().swap(fBlocks);
  fTextSize = 0;
}

// ---- model ------------------------------------------------------------------------------

int TKelPaperModel::rowCount(const QModelIndex& parent) const {
  // Reports the rows the views have been told of, not Count(), which may already be ahead or
  // behind. Views rely on the row count changing only between the begin and end calls.
  return parent.isValid() ? 0 : fShown;
}

QVariant TKelPaperModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= fShown || role != Qt::DisplayRole) return {};
  const int line = index.row() - fDropped;
  if (line < 0 || line >= Count()) return QString();
  return fStore.Line(line).toString();
}

QString TKelPaperModel::PaintedText(int row) const {
  const int line = row - fDropped;
  if (row < 0 || row >= fShown || line < 0 || line >= Count()) return {};
  return TKelPaperDelegate::PaintedPart(fStore.Line(line));
}

QStringView TKelPaperModel::RowLine(int row) const {
  const int line = row - fDropped;
  if (row < 0 || row >= fShown || line < 0 || line >= Count()) return {};
  return fStore.Line(line);
}

int TKelPaperModel::LeadingBlankRows() const {
  if (fLeadingBlanks < 0) {
    int row = 0;
    while (row < fShown && RowLine(row).isEmpty()) ++row;
    fLeadingBlanks = row;
  }
  return fLeadingBlanks;
}

QStringList TKelPaperModel::Lines() const {
  QStringList result;
  result.reserve(Count());
  fStore.ForEach([&](QStringView line) { result.append(line.toString()); });
  return result;
}

void TKelPaperModel::Append(QStringView line, TKelPaperKind kind) {
  fStore.Append(line, kind);
}

void TKelPaperModel::SetLast(QStringView line, TKelPaperKind kind) {
  if (Count() == 0) return;
  // A line the views have not heard of yet reaches them with its new text anyway.
  if (Count() - 1 + fDropped < fShown) fLastChanged = true;
  fStore.ReplaceLast(line, kind);
}

void TKelPaperModel::AppendBlanks(int count) {
  fStore.AppendBlanks(count);
}

void TKelPaperModel::RemoveFirstIfBlank() {
  if (fStore.Count() == 0 || !fStore.Line(0).isEmpty()) return;
  fStore.RemoveFirst();
  ++fDropped;
}

void TKelPaperModel::Clear() {
  beginResetModel();
  fStore.Clear();
  fShown = 0;
  fDropped = 0;
  fLastChanged = false;
  fRemovedRows = 0;
  fLeadingBlanks = -1;
  endResetModel();
}

void TKelPaperModel::Publish() {
  // Only the last row the views know of can have been replaced since.
  int changed = fLastChanged ? fShown - 1 : -1;
  fLastChanged = false;
  fLeadingBlanks = -1;
  if (fDropped > 0) {
    // Lines appended and dropped again before any view heard of them need no removal.
    const int known = std::min(fDropped, fShown);
    if (known > 0) {
      beginRemoveRows(QModelIndex(), 0, known - 1);
      fShown -= known;
      fDropped = 0;
      fRemovedRows += known;
      endRemoveRows();
    }
    fDropped = 0;
    changed -= known;
  }
  if (fShown < Count()) {
    beginInsertRows(QModelIndex(), fShown, Count() - 1);
    fShown = Count();
    endInsertRows();
  }
  if (changed >= 0 && changed < fShown) {
    const QModelIndex row = index(changed);
    emit dataChanged(row, row, {Qt::DisplayRole});
  }
}

// ---- delegate ---------------------------------------------------------------------------

const TKelPaperDelegate::TLaid& TKelPaperDelegate::Laid(const QString& text,
                                                        const QFont& font) const {
  // The key is the text alone, so a new font makes the whole cache invalid. A full cache is
  // emptied rather than trimmed. The returned reference points into the cache and is meant for use
  // before the next call.
  if (font != fLaidFont || fLaid.size() >= kCachedTexts) {
    fLaid.clear();
    fLaidFont = font;
  }
  auto it = fLaid.find(text);
  if (it == fLaid.end()) {
    TLaid laid{QStaticText(text), QFontMetrics(font).horizontalAdvance(text)};
    laid.Text.setTextFormat(Qt::PlainText);
    laid.Text.prepare(QTransform(), font);
    it = fLaid.insert(text, laid);
  }
  return *it;
}

QString TKelPaperDelegate::PaintedPart(QStringView line) {
  if (line.size() <= PaintedChars) return line.toString();
  // Keeps the end of a long line, because paint aligns to the right and clips on the left. If the
  // cut falls inside a surrogate pair, its second half goes too, which leaves one unit fewer than
  // PaintedChars.
  QStringView tail = line.right(PaintedChars);
  if (tail.front().isLowSurrogate()) tail = tail.mid(1);  // never half a character
  return tail.toString();
}

void TKelPaperDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  PaintLine(painter, option, index, {});
}

void TKelPaperDelegate::PaintLine(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index,
                                  const QList<TKelTextRange>& marks) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& pal = option.palette;
  // The rest stands on the viewport's own fill, which is the paper colour.
  if (selected) painter->fillRect(option.rect, pal.color(QPalette::Highlight));
  const QString text = (option.features & QStyleOptionViewItem::HasDisplay)
                           ? option.text
                           : PaintedPart(index.data(Qt::DisplayRole).toString());
  if (text.isEmpty()) return;
  const TLaid& laid = Laid(text, option.font);
  const int x = option.rect.right() + 1 - laid.Width - 2;
  painter->save();
  painter->setClipRect(option.rect);
  if (!marks.isEmpty()) {
    // A tint of the selection's colour with a frame of it, which reads on any paper and
    // leaves the text its colour.
    const QFontMetrics metrics(option.font);
    QColor frame = pal.color(selected ? QPalette::HighlightedText : QPalette::Highlight);
    QColor fill = frame;
    fill.setAlpha(selected ? 60 : 100);
    painter->setPen(frame);
    painter->setBrush(fill);
    for (const TKelTextRange& r : marks) {
      const int from = x + metrics.horizontalAdvance(text.left(r.Start));
      const int to = x + metrics.horizontalAdvance(text.left(r.End));
      painter->drawRect(QRect(from - 1, option.rect.top(), to - from + 1,
                              std::min(metrics.height(), option.rect.height()) - 1));
    }
  }
  painter->setFont(option.font);
  painter->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
  painter->drawStaticText(x, option.rect.top(), laid.Text);
  painter->restore();
}

QSize TKelPaperDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return {1, ItemHeight};
}

// ---- scroll bar -------------------------------------------------------------------------

TKelPaperScrollBar::TKelPaperScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  // Single shot, and sliderChange never restarts it while it runs, so a steady stream of lines
  // still repaints the bar once per interval instead of postponing it for ever.
  fCatchUp.setSingleShot(true);
  fCatchUp.setInterval(CatchUpMs);
  connect(&fCatchUp, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void TKelPaperScrollBar::sliderChange(SliderChange change) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect slider =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  const bool empty = minimum() == maximum();
  // In a long trail one more line often moves the slider by less than a pixel. Nothing visible has
  // changed then, so the repaint is skipped.
  if (slider == fShownSlider && size() == fShownSize && empty == fShownEmpty &&
      change != SliderOrientationChange)
    return;
  fShownSlider = slider;
  fShownSize = size();
  fShownEmpty = empty;
  // Changes made by updateGeometries wait for the timer; those from the user, or while the bar is
  // hidden, take the normal path at once and cancel a waiting repaint.
  if (fFollowing && isVisible()) {
    if (!fCatchUp.isActive()) fCatchUp.start();
    return;
  }
  fCatchUp.stop();
  QScrollBar::sliderChange(change);
}

// ---- list -------------------------------------------------------------------------------
// Rows scroll one whole item at a time: fTop is the first row in view and the vertical
// scroll bar's value follows it. fTop is kept up to date at once; the rows, the selection of
// the newest line, the bar and the repaint follow in Flush, once per event-loop turn, and
// before any event reaches the list, so what the user sees and touches is always current.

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
  setVerticalScrollBar(new TKelPaperScrollBar(Qt::Vertical, this));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTextElideMode(Qt::ElideNone);
  setAutoScroll(false);
  SetPaperColours(palette().color(QPalette::Base), palette().color(QPalette::Text));
  InstallPaperListAccessible();
}

QString TKelPaperList::Line(int index) const {
  if (index < 0 || index >= Count()) return {};
  return fModel->Line(index);
}

TKelPaperKind TKelPaperList::Kind(int index) const {
  if (index < 0 || index >= Count()) return TKelPaperKind::Unknown;
  return fModel->Kind(index);
}

QString TKelPaperList::Text() const {
  const TKelPaperLines& lines = fModel->Store();
  // The length is exact, so the uninitialized buffer is filled completely: "12" and an empty line
  // need 2 + 2 * 2 = 6 units. The line ends are added here; the store holds none.
  QString text(lines.TextSize() + 2 * lines.Count(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  lines.ForEach([&](QStringView line) {
    out = std::copy_n(line.utf16(), line.size(), out);
    *out++ = u'\r';
    *out++ = u'\n';
  });
  return text;
}

bool TKelPaperList::WriteText(QIODevice& device) const {
  constexpr qsizetype kChunk = 1 << 16;
  // Stateless, so half a surrogate pair at the end of one line is not carried into the next.
  QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
  // Each line starts with less than kChunk bytes waiting, and UTF-8 needs at most 3 bytes per
  // UTF-16 unit, so a line up to BlockChars long fits behind them.
  QByteArray buffer(kChunk + 3 * TKelPaperLines::BlockChars + 8, Qt::Uninitialized);
  char* out = buffer.data();
  bool ok = true;
  auto flush = [&] {
    const qint64 size = out - buffer.data();
    // A short write counts as a failure. Once ok is false nothing more is written, and the
    // remaining lines are skipped.
    ok = ok && (size == 0 || device.write(buffer.constData(), size) == size);
    out = buffer.data();
  };
  fModel->Store().ForEach([&](QStringView line) {
    if (!ok) return;
    const qsizetype room = encoder.requiredSpace(line.size()) + 2;
    if (out - buffer.data() + room > buffer.size()) {
      flush();
      if (room > buffer.size()) buffer.resize(room);  // a line longer than a block
      out = buffer.data();
    }
    out = encoder.appendToBuffer(out, line);
    *out++ = '\r';
    *out++ = '\n';
    if (out - buffer.data() >= kChunk) flush();
  });
  flush();
  return ok;
}

int TKelPaperList::ItemIndex() const {
  // Until the flush, the newest line is the one to be selected.
  if (fSelectLast) return Count() - 1;
  const QModelIndex current = currentIndex();
  if (!current.isValid() || !selectionModel()->isSelected(current)) return -1;
  return current.row();
}

void TKelPaperList::SetItemIndex(int index) {
  // The flush comes first: it makes the model's rows match Count(), and it settles a pending
  // selection of the newest line, which would otherwise replace this choice later.
  Flush();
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
  // The last page stays full: 100 lines with 10 visible rows allow a top of 0 to 90. The flush is
  // requested even if the top stays the same, because the bar's range may have changed.
  top = std::clamp(top, 0, MaxTop());
  if (top != fTop) {
    fTop = top;
    viewport()->update();
  }
  ScheduleFlush();
}

void TKelPaperList::ScheduleFlush() {
  if (fFlushPending) return;
  fFlushPending = true;
  QMetaObject::invokeMethod(this, &TKelPaperList::Flush, Qt::QueuedConnection);
}

// Publishing comes first because the model gives out no valid index for a row it has not
// announced; the bar comes last, when the final top is known. fFlushPending stays true until the
// end, so the SetTop calls that the selection sets off queue no further flush. A queued call that
// finds the work already done returns at once.
void TKelPaperList::Flush() {
  if (!fFlushPending || fFlushing) return;
  // What the flush itself sets off needs no second flush.
  fFlushing = true;
  fModel->Publish();
  if (fSelectLast) {
    fSelectLast = false;
    if (Count() > 0)
      selectionModel()->setCurrentIndex(fModel->index(Count() - 1),
                                        QItemSelectionModel::ClearAndSelect);
  }
  updateGeometries();
  fFlushing = false;
  fFlushPending = false;
  viewport()->update();
}

void TKelPaperList::AddLine(QStringView line, TKelPaperKind kind) {
  fModel->RemoveFirstIfBlank();
  fModel->Append(line, kind);
  fSelectLast = true;
  // Where the selection's scrolling will leave the view, worked out now so that TopIndex
  // holds at once.
  const int last = Count() - 1;
  const int rows = VisibleRows();
  if (last >= fTop + rows)
    fTop = last - rows + 1;
  else if (last < fTop)
    fTop = last;
  ScheduleFlush();
}

void TKelPaperList::ReplaceLastLine(QStringView line, TKelPaperKind kind) {
  if (Count() == 0) return;
  fModel->SetLast(line, kind);
  fSelectLast = true;
  ScheduleFlush();
}

void TKelPaperList::Clear() {
  // A pending selection would otherwise fall on a filler added right after the clear.
  fSelectLast = false;
  fModel->Clear();
  selectionModel()->clear();
  SetTop(0);
}

void TKelPaperList::SetMarks(const TKelPaperQuery* query) {
  fMarks = query;
  viewport()->update();
}

void TKelPaperList::AddFillers(int count) {
  fModel->AppendBlanks(count);
  ScheduleFlush();
}

void TKelPaperList::SetItemHeight(int height) {
  // Row arithmetic divides by the height, so it must not be zero.
  height = std::max(height, 1);
  if (fDelegate->ItemHeight == height) return;
  fDelegate->ItemHeight = height;
  // The number of visible rows changes with the height, so the same top is clamped again.
  SetTop(fTop);
  viewport()->update();
}

void TKelPaperList::SetPaperColours(const QColor& background, const QColor& text) {
  fBackground = background;
  fText = text;
  QPalette pal = palette();
  // Set for all three groups, so the paper keeps its colours when the window is inactive or the
  // list disabled.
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
  // Rounds down above the view too, where plain division would round towards zero and report the
  // top row. With rows 20 high, y = -1 and y = -20 give offset -1, and y = -21 gives -2.
  const int offset = y >= 0 ? y / ItemHeight() : -1 - (-y - 1) / ItemHeight();
  return fTop + offset;
}

QRect TKelPaperList::RowRect(int row) const {
  // Rows far outside the view get a rectangle just outside it, so pixel arithmetic never
  // overflows however long the trail grows.
  const qint64 delta = qint64(row) - fTop;
  const qint64 limit = viewport()->height() / ItemHeight() + 2;
  // In a view 200 pixels high with rows of 20 the limit is 12, so a row a million lines further
  // down gets y = 240, still outside the view.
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

bool TKelPaperList::event(QEvent* event) {
  if (fFlushPending) Flush();
  return QListView::event(event);
}

bool TKelPaperList::viewportEvent(QEvent* event) {
  // Repeated here because Qt hands the viewport's events, painting and the mouse included, to this
  // method and not to event().
  if (fFlushPending) Flush();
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
    item.text = fModel->PaintedText(row);
    item.features |= QStyleOptionViewItem::HasDisplay;
    if (selectionModel()->isSelected(index)) item.state |= QStyle::State_Selected;
    if (index == current && hasFocus()) item.state |= QStyle::State_HasFocus;
    QList<TKelTextRange> marks;
    if (fMarks) {
      // Found in the whole line, marked in the part that is painted.
      const QStringView line = fModel->RowLine(row);
      const qsizetype cut = line.size() - item.text.size();
      for (TKelTextRange r : fMarks->Ranges(line)) {
        r.Start = std::max<qsizetype>(r.Start - cut, 0);
        r.End -= cut;
        if (r.End > r.Start) marks.append(r);
      }
    }
    fDelegate->PaintLine(&painter, item, index, marks);
  }
}

void TKelPaperList::resizeEvent(QResizeEvent* event) {
  QAbstractItemView::resizeEvent(event);
  // The viewport's new size: a trail that showed its newest line goes on showing it, as the
  // roll of an adding machine does, when the window gives it fewer lines or more.
  const int oldRows = std::max(1, event->oldSize().height() / ItemHeight());
  const bool followed = !event->oldSize().isValid() || fTop + oldRows >= Count();
  SetTop(followed ? MaxTop() : fTop);
}

void TKelPaperList::scrollContentsBy(int, int) {
  // The user moved the bar, or the bar caught up with fTop.
  fTop = verticalScrollBar()->value();
  viewport()->update();
}

void TKelPaperList::updateGeometries() {
  QScrollBar* bar = verticalScrollBar();
  auto* paperBar = dynamic_cast<TKelPaperScrollBar*>(bar);
  if (paperBar) paperBar->SetFollowing(true);
  // Taken before the range is set, because a smaller range can move the bar's value and so
  // overwrite fTop through scrollContentsBy; fTop is put back from this copy below.
  const int top = std::clamp(fTop, 0, MaxTop());
  bar->setSingleStep(1);
  bar->setPageStep(VisibleRows());
  bar->setRange(0, MaxTop());
  bar->setValue(top);
  if (paperBar) paperBar->SetFollowing(false);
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
  // Without a current line the row is -1: down then goes to the first line, up to the last, and
  // page down to the last row of the first page. The final clamp stops every move at the ends.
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
    // No line is hit, but the command still runs with an empty selection, so one that clears does
    // clear.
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
    // Joining the first and last rows covers the range between them, and RowRect keeps both ends
    // near the view.
    region += RowRect(range.top()).united(RowRect(range.bottom()));
  }
  return region;
}

void TKelPaperList::rowsInserted(const QModelIndex& parent, int start, int end) {
  // Skips the stock list's relayout of every row.
  QAbstractItemView::rowsInserted(parent, start, end);
}

void TKelPaperList::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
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
  // A screen reader hears of the line the keys moved to; a filler is no line of its own.
  if (QAccessible::isActive() && hasFocus() && current.isValid() &&
      current.row() >= LeadingFillers()) {
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row() - LeadingFillers());
    QAccessible::updateAccessibility(&event);
  }
}
