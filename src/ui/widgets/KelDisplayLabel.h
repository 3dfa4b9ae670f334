// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The value and memory displays: right-aligned labels that count how often they are written,
// since each step of the calculator should write each display once. Each is a sunken box in
// shades of its own colour, drawn here rather than by a style sheet: a style sheet makes the
// label's every repaint (one per key) and the window's start-up go through the style sheet
// machinery.
#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QStaticText>

// The largest size of `font`, `step` points at a time down to `smallest`, at which `text`
// takes no more than `room` pixels (`extra` of them are not the text's); `font` itself when
// it fits or has no point size.
QFont FontFittingWidth(const QFont& font, const QString& text, int room, qreal step, qreal smallest,
                       int extra = 0);

class TKelDisplayLabel : public QLabel {
 public:
  explicit TKelDisplayLabel(QWidget* parent = nullptr);

  void ShowText(const QString& text) {
    ++fWrites;
    if (text == this->text()) return;
    setText(text);
    FitText();
  }
  int Writes() const { return fWrites; }

  // The font the text is shown in; a text too wide for it is shown smaller, or, when a smaller
  // font on one line would be hard to read (a 128-bit word's binary digits), on two lines
  // split between groups of digits. The text itself stays one line.
  void SetDisplayFont(const QFont& font);
  const QFont& DisplayFont() const { return fWanted; }

  // The box's colour and the text's; the frame is the box's colour darker at the top and
  // left, lighter at the bottom and right.
  void SetColours(const QColor& back, const QColor& text);
  QColor BackColour() const { return fBack; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitIndent();
  void FitText();
  bool FitTwoLines(const QFont& OneLine);

  // One of the two lines drawn once into a picture on the box's colour, then only copied: a
  // key changes the low digits, so the top line's 64 glyphs are not drawn again.
  struct TLinePicture {
    QStaticText Text;
    QPixmap Picture;
    QColor Back, Ink;
    QFont Font;
    qreal Ratio = 0;
  };
  void DrawLine(QPainter& p, TLinePicture& line, const QString& text, int right, int top);

  QFont fWanted;
  bool fTwoLines = false;
  QFont fTwoLineFont;
  QString fFirstLine, fSecondLine;
  TLinePicture fFirstPicture, fSecondPicture;
  qsizetype fCut = 0;
  // The last fit of a text of digits: digits are all one width in the displays' fonts, so a
  // text of the same length and blanks in the same room fits the same way.
  struct TFit {
    qsizetype Length = -1, Blanks = 0, Cut = 0;
    QRect Room;
    QFont Wanted, OneLine, TwoLines;
    bool Two = false;
  } fLastFit;
  QFontMetrics fWantedMetrics{fWanted};

  int fWrites = 0;
  QColor fBack = QColor(0xe3, 0xe3, 0xe3);
  QColor fDark = fBack.darker(170);
  QColor fLight = fBack.lighter(125);
};
