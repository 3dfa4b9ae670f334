// The value and memory displays: right-aligned labels that count how often they are written,
// since each step of the calculator should write each display once.
#pragma once

#include <QLabel>

class TKelDisplayLabel : public QLabel {
 public:
  using QLabel::QLabel;

  void ShowText(const QString& text) {
    ++fWrites;
    if (text != this->text()) setText(text);
  }
  int Writes() const { return fWrites; }

 private:
  int fWrites = 0;
};
