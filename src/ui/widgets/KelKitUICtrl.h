// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour set of the dialogs' edit fields: line edits, spin boxes and drop-down lists
// take the focus colour while they have the keyboard focus and the hot colour while the
// mouse is over them, each switched on or off. One style sheet carries it to every dialog
// the program opens, the ones already open included; the main window is not a dialog and
// keeps its own look.
#pragma once

#include <QObject>
#include <QString>

#include "core/text/KelKitColors.h"

struct TKelEditColours {
  TKelColor FocusColour = KelColors::Rgb(255, 255, 128);
  TKelColor HotColour = KelColors::clAqua;
  bool ShowFocus = true;
  bool HotTracking = true;
  bool operator==(const TKelEditColours&) const = default;
};

class TKelUICtrl : public QObject {
  Q_OBJECT

 public:
  const TKelEditColours& Colours() const { return fColours; }
  // Each applies at once.
  void SetColours(const TKelEditColours& colours);
  void SetFocusColour(TKelColor colour);
  void SetHotColour(TKelColor colour);
  void SetShowFocus(bool on);
  void SetHotTracking(bool on);

  // What a dialog gets: empty when both switches are off.
  QString StyleSheet() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend TKelUICtrl& KelUICtrl();
  explicit TKelUICtrl(QObject* parent);
  template <typename T>
  void SetOne(T TKelEditColours::*field, T value);
  void Apply();  // to every dialog there is
  void Style(QWidget* dialog) const;

  TKelEditColours fColours;
};

// The program's one colour set, made on first use and watching the dialogs from then on.
TKelUICtrl& KelUICtrl();
