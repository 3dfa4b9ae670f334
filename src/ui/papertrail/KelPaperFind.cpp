// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/papertrail/KelPaperFind.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <algorithm>

#include "ui/help/KelHelpTopics.h"
#include "ui/papertrail/PaperTrail.h"
#include "ui/widgets/KelTextField.h"

// ---- the text looked for -----------------------------------------------------------------

namespace {
bool IsBlank(QChar c) {
  return c.isSpace();
}
}  // namespace

TKelPaperQuery::TKelPaperQuery(QStringView text) {
  fFolded.reserve(text.size());
  for (QChar c : text)
    if (!IsBlank(c)) fFolded += c.toCaseFolded();
}

qsizetype TKelPaperQuery::MatchEnd(QStringView line, qsizetype start) const {
  qsizetype i = start;
  for (QChar wanted : fFolded) {
    while (i < line.size() && IsBlank(line[i]) && i > start) ++i;
    if (i >= line.size() || line[i].toCaseFolded() != wanted) return -1;
    ++i;
  }
  return i;
}

bool TKelPaperQuery::Matches(QStringView line) const {
  if (IsEmpty()) return false;
  const QChar first = fFolded.front();
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i].toCaseFolded() == first && MatchEnd(line, i) >= 0) return true;
  return false;
}

QList<TKelTextRange> TKelPaperQuery::Ranges(QStringView line) const {
  QList<TKelTextRange> ranges;
  if (IsEmpty()) return ranges;
  const QChar first = fFolded.front();
  for (qsizetype i = 0; i < line.size();) {
    const qsizetype end = line[i].toCaseFolded() == first ? MatchEnd(line, i) : -1;
    if (end < 0) {
      ++i;
      continue;
    }
    ranges.append({i, end});
    i = end;
  }
  return ranges;
}

bool TKelPaperQuery::Narrows(const TKelPaperQuery& earlier) const {
  return !earlier.IsEmpty() && fFolded.contains(earlier.fFolded);
}

// ---- the bar -----------------------------------------------------------------------------

namespace {
QToolButton* MakeBarButton(QWidget* bar, const char* name, const QString& spoken,
                           const QString& hint) {
  auto* b = new QToolButton(bar);
  b->setObjectName(QLatin1String(name));
  b->setAutoRaise(true);
  // The keys stay in the edit box while the buttons are clicked.
  b->setFocusPolicy(Qt::NoFocus);
  b->setToolTip(hint);
  b->setAccessibleName(spoken);
  b->setAccessibleDescription(QTextDocumentFragment::fromHtml(hint).toPlainText());
  return b;
}
}  // namespace

TKelPaperFindBar::TKelPaperFindBar(TKelPaperList* list, QWidget* parent)
    : QWidget(parent), fList(list) {
  setObjectName(QStringLiteral("PaperFindBar"));
  setProperty("helpContext", kHelpPaperFindTopic);
  fEdit = new QLineEdit(this);
  fEdit->setObjectName(QStringLiteral("PaperFindEdit"));
  fEdit->setPlaceholderText(tr("Find in Paper Trail"));
  fEdit->setAccessibleName(fEdit->placeholderText());
  fEdit->setClearButtonEnabled(false);
  KelMarkTextField(fEdit);
  fEdit->installEventFilter(this);
  fCount = new QLabel(this);
  fCount->setObjectName(QStringLiteral("PaperFindCount"));
  fCount->setAccessibleName(tr("Matches"));
  fCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fOlder = MakeBarButton(this, "PaperFindOlder", tr("Older match"),
                         tr("<b>Older</b> match<br>Shortcut: [Enter]"));
  fOlder->setArrowType(Qt::UpArrow);
  fNewer = MakeBarButton(this, "PaperFindNewer", tr("Newer match"),
                         tr("<b>Newer</b> match<br>Shortcut: [Shift-Enter]"));
  fNewer->setArrowType(Qt::DownArrow);
  fClose = MakeBarButton(this, "PaperFindClose", tr("Close the find bar"),
                         tr("<b>Close</b> the find bar<br>Shortcut: [Esc]"));
  fClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  row->addWidget(fEdit, 1);
  row->addWidget(fCount);
  row->addWidget(fOlder);
  row->addWidget(fNewer);
  row->addWidget(fClose);
  // Room for a long count, so that the edit box does not jump while one types.
  fCount->setMinimumWidth(
      std::max(fCount->fontMetrics().horizontalAdvance(tr("%1 of %2").arg(8888).arg(8888)),
               fCount->fontMetrics().horizontalAdvance(tr("Not found"))));

  connect(fEdit, &QLineEdit::textChanged, this, &TKelPaperFindBar::TextEdited);
  connect(fOlder, &QToolButton::clicked, this, &TKelPaperFindBar::Older);
  connect(fNewer, &QToolButton::clicked, this, &TKelPaperFindBar::Newer);
  connect(fClose, &QToolButton::clicked, this, &TKelPaperFindBar::Close);

  // The matches follow the trail while the bar is open: lines come at the end, fillers go
  // from the front, the newest line may be joined, and a clearing takes everything.
  const TKelPaperModel* model = fList->Model();
  connect(model, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { RowsInserted(first, last); });
  connect(model, &QAbstractItemModel::rowsRemoved, this,
          [this](const QModelIndex&, int first, int last) { RowsRemoved(first, last); });
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row) RowChanged(row);
          });
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    fMatches.clear();
    UpdateCount();
  });
  // The current line is set after the selection's signal, so both count.
  connect(fList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TKelPaperFindBar::UpdateCount);
  connect(fList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TKelPaperFindBar::UpdateCount);
  hide();
}

void TKelPaperFindBar::Open() {
  const bool wasOpen = fOpen;
  fOpen = true;
  show();
  fEdit->setFocus(Qt::ShortcutFocusReason);
  fEdit->selectAll();
  if (!wasOpen) {
    fQuery = TKelPaperQuery();
    Search(true);
    emit OpenChanged(true);
  }
}

void TKelPaperFindBar::Close() {
  if (!fOpen) return;
  fOpen = false;
  fMatches.clear();
  fList->SetMarks(nullptr);
  hide();
  emit OpenChanged(false);
}

bool TKelPaperFindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fEdit && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (mods == Qt::NoModifier)
          Older();
        else if (mods == Qt::ShiftModifier)
          Newer();
        return true;
      case Qt::Key_Escape:
        if (mods != Qt::NoModifier) break;
        Close();
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TKelPaperFindBar::TextEdited() {
  if (!fOpen) return;
  Search(true);
}

// Typing on narrows the lines found before; anything else looks at every line.
void TKelPaperFindBar::Search(bool selectNewest) {
  const TKelPaperQuery query(fEdit->text());
  const TKelPaperQuery earlier = fQuery;
  fQuery = query;
  if (!fOpen) {
    fMatches.clear();
    return;
  }
  fList->Flush();  // the rows are the lines now
  const TKelPaperLines& store = fList->Model()->Store();
  if (query.IsEmpty()) {
    fMatches.clear();
  } else if (query == earlier) {
    // The same text: the matches are up to date.
  } else if (query.Narrows(earlier)) {
    std::erase_if(fMatches, [&](int row) { return !query.Matches(store.Line(row)); });
  } else {
    fMatches.clear();
    const qsizetype n = store.Count();
    for (qsizetype i = 0; i < n; ++i)
      if (query.Matches(store.Line(i))) fMatches.push_back(int(i));
  }
  fList->SetMarks(query.IsEmpty() ? nullptr : &fQuery);
  if (selectNewest && !fMatches.empty()) Select(fMatches.back());
  UpdateCount();
}

void TKelPaperFindBar::Select(int row) {
  fList->SetItemIndex(row);
  UpdateCount();
}

void TKelPaperFindBar::Older() {
  if (fMatches.empty()) return;
  const int at = fList->ItemIndex();
  auto it = std::lower_bound(fMatches.begin(), fMatches.end(), at < 0 ? INT_MAX : at);
  Select(it == fMatches.begin() ? fMatches.back() : *std::prev(it));
}

void TKelPaperFindBar::Newer() {
  if (fMatches.empty()) return;
  const int at = fList->ItemIndex();
  auto it = std::upper_bound(fMatches.begin(), fMatches.end(), at);
  Select(it == fMatches.end() ? fMatches.front() : *it);
}

QString TKelPaperFindBar::CountText() const {
  if (!fOpen || fQuery.IsEmpty()) return {};
  if (fMatches.empty()) return tr("Not found");
  const int at = fList->ItemIndex();
  const auto it = std::lower_bound(fMatches.begin(), fMatches.end(), at);
  if (at >= 0 && it != fMatches.end() && *it == at)
    return tr("%1 of %2").arg(int(it - fMatches.begin()) + 1).arg(fMatches.size());
  return tr("Matches: %1").arg(fMatches.size());
}

void TKelPaperFindBar::UpdateCount() {
  const QString text = CountText();
  if (fCount->text() != text) fCount->setText(text);
}

void TKelPaperFindBar::RowsInserted(int first, int last) {
  if (!fOpen || fQuery.IsEmpty()) return;
  const TKelPaperLines& store = fList->Model()->Store();
  // Rows come only at the end, so the matches stay in order.
  for (int row = first; row <= last && row < store.Count(); ++row)
    if (fQuery.Matches(store.Line(row))) fMatches.push_back(row);
  UpdateCount();
}

void TKelPaperFindBar::RowsRemoved(int first, int last) {
  if (!fOpen) return;
  const int removed = last - first + 1;
  std::erase_if(fMatches, [&](int row) { return row >= first && row <= last; });
  for (int& row : fMatches)
    if (row > last) row -= removed;
  UpdateCount();
}

void TKelPaperFindBar::RowChanged(int row) {
  if (!fOpen || fQuery.IsEmpty()) return;
  const TKelPaperLines& store = fList->Model()->Store();
  const bool matches = row < store.Count() && fQuery.Matches(store.Line(row));
  const auto it = std::lower_bound(fMatches.begin(), fMatches.end(), row);
  const bool listed = it != fMatches.end() && *it == row;
  if (matches && !listed)
    fMatches.insert(it, row);
  else if (!matches && listed)
    fMatches.erase(it);
  UpdateCount();
}
