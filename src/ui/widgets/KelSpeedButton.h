// A keypad key: a tool button that never takes the focus, colours its caption maroon under
// the mouse, and draws its caption itself so that it can be engraved ("sunken"). Its colour
// group is kept as the dynamic property "tag".
#pragma once

#include <QList>
#include <QToolButton>

#include "core/text/KelKitColors.h"

class TKelSpeedButton : public QToolButton {
 public:
  explicit TKelSpeedButton(QWidget* parent);

  TKelColor Face = KelColors::clBtnFace;
  TKelColor Caption = KelColors::clBlack;
  bool XP = true;
  bool Sunken = true;

  int Tag() const;
  // The face the caption is drawn on: the theme's in the desktop look, else our own.
  QColor FaceColour() const;
  void ApplyLook();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};

// Every speed button inside `window`, the paper trail's included.
QList<TKelSpeedButton*> SpeedButtons(const QWidget* window);
