// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down of named colours, each with its swatch, ending in "Custom Colour ..." that
// opens the colour dialog. System colours are drawn in the current palette's colour for
// their role, so a dark theme shows dark swatches.
#pragma once

#include <QColor>
#include <QList>
#include <functional>

#include "ui/widgets/KelKitListComboBox.h"

class QColorDialog;

class TKelColorComboBox : public TKelListComboBox {
  Q_OBJECT

 public:
  explicit TKelColorComboBox(QWidget* parent = nullptr);

  TKelColor SelectColor() const { return fList.SelectColor; }
  // A listed colour selects its first entry; any other colour the custom entry, which then
  // carries it. Never opens the colour dialog.
  void SetSelectColor(TKelColor colour);
  TKelColor ItemColor(int index) const { return fList.ItemColor(index); }

  // Which groups the list holds; a change rebuilds it.
  bool ShowSystemColors() const { return fList.ShowSystemColors; }
  void SetShowSystemColors(bool on);
  bool ShowAdditionalColors() const { return fList.ShowAdditionalColors; }
  void SetShowAdditionalColors(bool on);
  bool ShowHTMLColors() const { return fList.ShowHTMLColors; }
  void SetShowHTMLColors(bool on);
  bool ShowCustomColor() const { return fList.ShowCustomColor; }
  void SetShowCustomColor(bool on);

  bool TextOnColorBackground() const { return fList.TextOnColorBackground; }
  void SetTextOnColorBackground(bool on);

  // The colour dialog on the current colour with the shared custom colours. True when the
  // user chose a colour: the custom entry carries it and is selected. Otherwise the colour
  // becomes the one the selected entry carries.
  bool ExecuteDialog();

  // Tests: when set, the prepared colour dialog goes to the hook instead of being shown,
  // and the hook's QDialog::Accepted or Rejected stands for the user's answer.
  static std::function<int(QColorDialog&)> DialogHook;

 signals:
  // The user changed the colour: by picking an entry, or through the colour dialog.
  void Change();

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Refresh();
  void Picked(int index);

  TKelColorListObject fList{this};
  bool fSelecting = false;  // inside SetSelectColor
  bool fPicking = false;    // the user picked the custom entry: one Change for the pick
};

// The colour dialog's custom colours, shared by every colour box for the run and not kept
// beyond it.
QList<QColor>& KelCustomColors();
