// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail as a screen reader meets it: a list named "Paper Trail" whose items are
// its lines, without the empty filler lines at the top, which say nothing. A line keeps its
// object while it is on the trail (lines only ever leave from the front), so a reader that
// holds on to one is not handed another line's text.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QPointer>
#include <unordered_map>

#include "ui/papertrail/PaperTrail.h"

namespace {

class TKelPaperLineAccessible : public QAccessibleInterface {
 public:
  TKelPaperLineAccessible(TKelPaperList* list, qint64 number) : fList(list), fNumber(number) {}

  int Row() const { return fList ? int(fNumber - fList->Model()->FirstRowNumber()) : -1; }
  bool isValid() const override {
    const int row = Row();
    return fList && row >= 0 && row < fList->model()->rowCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return fList ? fList->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return fList ? QAccessible::queryAccessibleInterface(fList.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return fList->Model()->RowLine(Row()).toString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect r = fList->visualRect(fList->model()->index(Row(), 0));
    return QRect(fList->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const QModelIndex index = fList->model()->index(Row(), 0);
    s.selectable = true;
    s.focusable = true;
    s.selected = fList->selectionModel()->isSelected(index);
    s.focused = fList->hasFocus() && fList->currentIndex() == index;
    s.offscreen = !fList->viewport()->rect().intersects(fList->visualRect(index));
    s.invisible = !fList->isVisible();
    return s;
  }

 private:
  QPointer<TKelPaperList> fList;
  qint64 fNumber;  // the row's number counted from the first line since the trail was cleared
};

class TKelPaperListAccessible : public QAccessibleWidget {
 public:
  explicit TKelPaperListAccessible(TKelPaperList* list)
      : QAccessibleWidget(list, QAccessible::List) {
    // Lines that leave the trail take their objects with them.
    const TKelPaperModel* model = list->Model();
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, list,
                     [this](const QModelIndex&, int first, int last) { Forget(first, last); });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, list,
                     [this] { Forget(0, List()->model()->rowCount() - 1); });
  }
  ~TKelPaperListAccessible() override {
    for (const auto& [number, id] : fLines) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return List()->model()->rowCount() - Fillers(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    const qint64 number = List()->Model()->FirstRowNumber() + Fillers() + index;
    auto it = fLines.find(number);
    if (it == fLines.end())
      it = fLines
               .emplace(number, QAccessible::registerAccessibleInterface(
                                    new TKelPaperLineAccessible(List(), number)))
               .first;
    return QAccessible::accessibleInterface(it->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this) return -1;
    const int row = static_cast<const TKelPaperLineAccessible*>(child)->Row();
    return row >= Fillers() ? row - Fillers() : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex at = List()->indexAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(at.row() - Fillers()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!List()->hasFocus()) return nullptr;
    return child(List()->currentIndex().row() - Fillers());
  }

 private:
  TKelPaperList* List() const { return static_cast<TKelPaperList*>(widget()); }
  int Fillers() const { return List()->LeadingFillers(); }
  void Forget(int first, int last) {
    const qint64 base = List()->Model()->FirstRowNumber();
    for (auto it = fLines.begin(); it != fLines.end();) {
      if (it->first >= base + first && it->first <= base + last) {
        QAccessible::deleteAccessibleInterface(it->second);
        it = fLines.erase(it);
      } else {
        ++it;
      }
    }
  }

  mutable std::unordered_map<qint64, QAccessible::Id> fLines;
};

QAccessibleInterface* PaperListAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TKelPaperList") && object && object->isWidgetType())
    return new TKelPaperListAccessible(static_cast<TKelPaperList*>(object));
  return nullptr;
}

}  // namespace

void InstallPaperListAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(PaperListAccessibleFactory);
    return true;
  }();
  (void)installed;
}
