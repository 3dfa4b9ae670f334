// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A keypad key: a tool button that never takes the focus, colours its caption maroon under
// the mouse (a light red on a dark face), and draws its caption itself so that it can be engraved
// ("sunken").
#pragma once

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QToolButton>
#include <vector>

#include "core/text/KelKitColors.h"

class TKelSpeedButton : public QToolButton {
 public:
  explicit TKelSpeedButton(QWidget* parent);

  TKelColor Face = KelColors::clBtnFace;
  TKelColor Caption = KelColors::clBlack;
  bool XP = true;
  bool Sunken = true;

  // The colour group. A plain member: a dynamic property cost every key a lookup by name
  // through the class chain and an event at start.
  int Tag() const { return fTag; }
  void SetTag(int tag) { fTag = tag; }
  // The face the caption is drawn on: the theme's in the desktop look, else our own.
  QColor FaceColour() const;
  // What the caption, or the picture, is drawn in now: the group's font colour (made
  // readable on the face), maroon under the mouse or a red that reads on a dark face, the
  // theme's disabled text when disabled.
  QColor InkColour() const;
  void ApplyLook();
  // A picture key: the SVG at `path` (under :/icons). Drawn in the keys' dark grey, it is
  // drawn in the ink instead, as a caption would be; other colours of the picture stay.
  void SetPicture(const QString& path);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  int fTag = 0;
  struct TRendered {
    QRgb Ink;
    QSize Size;
    qreal Scale;
    QPixmap Picture;
  };
  const QPixmap& PictureIn(const QColor& ink, const QSize& size, qreal scale);

  QString fPicturePath;
  QByteArray fPicture;  // the SVG of a picture drawn in the ink, else empty
  // The picture rendered once per ink (plain, under the mouse, disabled) at the screen's own
  // resolution, so it stays sharp: a key repaints on every press and release, and rendering
  // the SVG costs more than the rest of the key.
  std::vector<TRendered> fRendered;
};

// Every speed button inside `window`, the paper trail's included.
QList<TKelSpeedButton*> SpeedButtons(const QWidget* window);
