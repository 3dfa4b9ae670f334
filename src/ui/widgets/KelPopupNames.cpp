// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelPopupNames.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

namespace {

// Names the list and lets the toolkit make its object as always.
QAccessibleInterface* NamePopupList(const QString&, QObject* object) {
  // Naming tells the readers, which asks for the object again.
  static bool naming = false;
  auto* list = qobject_cast<QAbstractItemView*>(object);
  if (naming || !list || !list->accessibleName().isEmpty() || !list->parent()) return nullptr;
  // The list lives in the selector's pop-up frame.
  auto* combo = qobject_cast<QComboBox*>(list->parent()->parent());
  if (!combo || combo->view() != list || combo->accessibleName().isEmpty()) return nullptr;
  naming = true;
  list->setAccessibleName(combo->accessibleName());
  naming = false;
  return nullptr;
}

}  // namespace

void KelNamePopupLists() {
  static const bool installed = [] {
    QAccessible::installFactory(NamePopupList);
    return true;
  }();
  (void)installed;
}
