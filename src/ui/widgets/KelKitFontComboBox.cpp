// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelKitFontComboBox.h"

// Keeps the font name stored in the list object in step with the combo's current entry. A pick by
// the user stores the name and emits Change, while SetSelectedFont moves the selection without
// emitting it. A changed filter goes through Refresh, which refills the entries and looks the
// stored name up again.
TKelFontComboBox::TKelFontComboBox(QWidget* parent) : TKelListComboBox(parent) {
  Attach(&fList);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index < 0) return;
    fList.SelectedFont = itemText(index);
    emit Change();
  });
  Refresh();
}

void TKelFontComboBox::Refresh() {
  fList.PopulateComboBox();
  const int index = findText(fList.SelectedFont, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) fList.SelectedFont.clear();
  // Filling an emptied combo makes its first entry current, so the index is set again here even
  // when nothing is chosen and it has to be -1.
  setCurrentIndex(fList.SelectedFont.isEmpty() ? -1 : index);
  ItemsChanged();
}

void TKelFontComboBox::SetSelectedFont(const QString& name) {
  if (name == fList.SelectedFont) return;
  const int index = findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return;
  fList.SelectedFont = name;
  setCurrentIndex(index);
  update();
}

void TKelFontComboBox::SetDevices(TKelDevices devices) {
  if (fList.Devices == devices) return;
  fList.Devices = devices;
  Refresh();
}

void TKelFontComboBox::SetFontTypes(TKelFontTypes types) {
  if (fList.FontTypes == types) return;
  fList.FontTypes = types;
  Refresh();
}

void TKelFontComboBox::SetFontPitches(TKelFontPitches pitches) {
  if (fList.FontPitches == pitches) return;
  fList.FontPitches = pitches;
  Refresh();
}

void TKelFontComboBox::SetExtraFonts(const QStringList& names) {
  if (fList.ExtraFonts == names) return;
  fList.ExtraFonts = names;
  Refresh();
}

void TKelFontComboBox::SetFontSample(const QString& sample) {
  fList.FontSample = sample;
  update();
}
