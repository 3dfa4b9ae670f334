// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitTextLines.h"

namespace {
// Replaces unwanted characters by blanks in a single pass. The two public functions differ just in
// the test they hand to Blanked, which returns the text itself when nothing matches.
bool IsLineBreak(char16_t c) {
  return (c >= u'\n' && c <= u'\r') || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool IsControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

template <typename TIs>
QString Blanked(const QString& text, TIs is) {
  qsizetype i = 0;
  while (i < text.size() && !is(text[i].unicode())) ++i;
  if (i == text.size()) return text;  // the usual case: nothing to copy
  QString out = text.left(i);
  out.reserve(text.size());
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (!is(c)) {
      out += text[i];
      continue;
    }
    out += QLatin1Char(' ');
    // Skips the LF of a pair, so "a\r\nb" becomes "a b" with one blank, while "\n\r" gives two.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
  }
  return out;
}
}  // namespace

QString LineBreaksAsBlanks(const QString& text) {
  return Blanked(text, IsLineBreak);
}

QString ControlsAsBlanks(const QString& text) {
  return Blanked(text, IsControl);
}
