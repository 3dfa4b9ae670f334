// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the owner-drawn colour and font boxes share: a fixed-height drop-down list whose
// entries, closed or open, are drawn by the box's list object.
#pragma once

#include <QComboBox>

#include "ui/widgets/KelKitListObjects.h"

class TKelListComboBox : public QComboBox {
  Q_OBJECT

 public:
  bool ShowBox() const { return fListObject->GetShowBox(); }
  void SetShowBox(bool on);
  int ShowBoxWidth() const { return fListObject->ShowBoxWidth; }
  void SetShowBoxWidth(int width);
  bool ShowBoxBorder() const { return fListObject->ShowBoxBorder; }
  void SetShowBoxBorder(bool on);
  bool ShowStyledText() const { return fListObject->ShowStyledText; }
  void SetShowStyledText(bool on);

  QSize sizeHint() const override;  // 150 pixels wide
  QSize minimumSizeHint() const override;

 protected:
  explicit TKelListComboBox(QWidget* parent);
  // Called once by the derived box's constructor, with the list object it owns.
  void Attach(TKelGenListObject* listObject);
  // After the list object filled the items: the drop-down as wide as its widest entry.
  void ItemsChanged();
  void paintEvent(QPaintEvent* event) override;

 private:
  TKelGenListObject* fListObject = nullptr;
};
