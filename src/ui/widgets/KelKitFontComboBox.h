// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down of the installed fonts, sorted, each entry with a sample ("AaBb") drawn in its
// own font.
#pragma once

#include <QStringList>

#include "ui/widgets/KelKitListComboBox.h"

class TKelFontComboBox : public TKelListComboBox {
  Q_OBJECT

 public:
  explicit TKelFontComboBox(QWidget* parent = nullptr);

  QString SelectedFont() const { return fList.SelectedFont; }
  // Ignored when it is the current name or a name the list does not hold.
  void SetSelectedFont(const QString& name);

  // Which fonts the list holds; a change rebuilds it, and a chosen font the new list lacks
  // is chosen no more.
  TKelDevices Devices() const { return fList.Devices; }
  void SetDevices(TKelDevices devices);
  TKelFontTypes FontTypes() const { return fList.FontTypes; }
  void SetFontTypes(TKelFontTypes types);
  TKelFontPitches FontPitches() const { return fList.FontPitches; }
  void SetFontPitches(TKelFontPitches pitches);
  // Names listed besides the installed fonts (see TKelFontListObject); rebuilds the list.
  QStringList ExtraFonts() const { return fList.ExtraFonts; }
  void SetExtraFonts(const QStringList& names);

  QString FontSample() const { return fList.FontSample; }
  void SetFontSample(const QString& sample);

 signals:
  void Change();  // the user picked a font

 private:
  void Refresh();

  TKelFontListObject fList{this};
};
