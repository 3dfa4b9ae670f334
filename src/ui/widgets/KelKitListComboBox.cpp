// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelKitListComboBox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
// Shows the closed box and the open list through one attached list object, so both draw an entry
// the same way. Attach has to run before a setter, a size query or painting, as these use the list
// object without a null check.
constexpr int kWidth = 150;
constexpr int kItemHeight = 17;
}  // namespace

TKelListComboBox::TKelListComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setMaxVisibleItems(16);
  view()->setTextElideMode(Qt::ElideNone);
}

void TKelListComboBox::Attach(TKelGenListObject* listObject) {
  fListObject = listObject;
  view()->setItemDelegate(new TKelListObjectDelegate(listObject, kItemHeight, this));
  resize(kWidth, sizeHint().height());
}

void TKelListComboBox::ItemsChanged() {
  // The width hint comes from the delegate, so it already counts the box beside the name.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
  update();
}

void TKelListComboBox::SetShowBox(bool on) {
  fListObject->SetShowBox(on);
  update();
}

void TKelListComboBox::SetShowBoxWidth(int width) {
  fListObject->ShowBoxWidth = width;
  update();
}

void TKelListComboBox::SetShowBoxBorder(bool on) {
  fListObject->ShowBoxBorder = on;
  update();
}

void TKelListComboBox::SetShowStyledText(bool on) {
  fListObject->ShowStyledText = on;
  update();
}

QSize TKelListComboBox::sizeHint() const {
  return QSize(kWidth, QComboBox::sizeHint().height());
}

QSize TKelListComboBox::minimumSizeHint() const {
  // With a box 40 pixels wide the control can shrink to 80, below the 150 it asks for.
  return QSize(fListObject->ShowBoxWidth + 40, QComboBox::minimumSizeHint().height());
}

void TKelListComboBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  // The style gets neither text nor icon, as DrawItem writes the name itself. With no selection
  // the index is -1 and the field stays empty.
  opt.currentText.clear();
  opt.currentIcon = QIcon();
  p.drawComplexControl(QStyle::CC_ComboBox, opt);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  TKelEntryState state;
  state.InList = false;
  state.Enabled = isEnabled();
  fListObject->DrawItem(p, field, currentIndex(), state, palette(), font());
}
