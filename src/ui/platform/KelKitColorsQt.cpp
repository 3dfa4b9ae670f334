// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitColorsQt.h"

#include <QGuiApplication>
#include <cmath>

#include "core/text/KelKitContrast.h"

namespace {

// Alpha is dropped here, so everything measured through this helper treats a translucent colour as
// if it were opaque.
TKelRgb Rgb(const QColor& c) {
  const QColor rgb = c.toRgb();
  return {uint8_t(rgb.red()), uint8_t(rgb.green()), uint8_t(rgb.blue())};
}

// Names the colour group explicitly, so the answer does not change with the palette's current
// group. Active is the default, and the few inactive or disabled colours ask for theirs.
QColor Role(const QPalette& p, QPalette::ColorRole role,
            QPalette::ColorGroup group = QPalette::Active) {
  return p.color(group, role);
}

}  // namespace

QColor KelColorToQColor(TKelColor colour, const QColor& fallback) {
  return KelColorToQColor(colour, QGuiApplication::palette(), fallback);
}

QColor KelColorToQColor(TKelColor colour, const QPalette& p, const QColor& fallback) {
  // The two special values are answered before any bits are examined, so they are never taken for
  // a plain colour or a system index.
  if (colour == KelColors::clNone) return QColor(Qt::transparent);
  if (colour == KelColors::clDefault) return fallback;
  if ((colour & 0xFF000000u) != KelColors::SystemBase) {
    // Red sits in the lowest byte and blue in the third, the reverse of the usual 0xRRGGBB: low
    // bytes reading FF8000 give red 0, green 128, blue 255.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
  }
  using R = QPalette::ColorRole;
  // With the marker byte masked off, what remains is the index of a system colour.
  switch (colour & 0x00FFFFFFu) {
    case 0:
      return Role(p, R::Mid);  // clScrollBar
    case 1:
      return Role(p, R::Dark);  // clBackground
    case 2:
      return Role(p, R::Highlight);  // clActiveCaption
    case 3:
      return Role(p, R::Highlight, QPalette::Inactive);  // clInactiveCaption
    case 4:
      return Role(p, R::Window);  // clMenu
    case 5:
      return Role(p, R::Base);  // clWindow
    case 6:
      return Role(p, R::Shadow);  // clWindowFrame
    case 7:
      return Role(p, R::WindowText);  // clMenuText
    case 8:
      return Role(p, R::WindowText);  // clWindowText
    case 9:
      return Role(p, R::HighlightedText);  // clCaptionText
    case 10:
      return Role(p, R::Window);  // clActiveBorder
    case 11:
      return Role(p, R::Window);  // clInactiveBorder
    case 12:
      return Role(p, R::Mid);  // clAppWorkSpace
    case 13:
      return Role(p, R::Highlight);  // clHighlight
    case 14:
      return Role(p, R::HighlightedText);  // clHighlightText
    case 15:
      return Role(p, R::Button);  // clBtnFace
    case 16:
      return Role(p, R::Dark);  // clBtnShadow
    case 17:
      return Role(p, R::Text, QPalette::Disabled);  // clGrayText
    case 18:
      return Role(p, R::ButtonText);  // clBtnText
    case 19:
      return Role(p, R::HighlightedText, QPalette::Inactive);  // clInactiveCaptionText
    case 20:
      return Role(p, R::Light);  // clBtnHighlight
    case 21:
      return Role(p, R::Shadow);  // cl3DDkShadow
    case 22: {  // cl3DLight: halfway between the face and its light edge, whatever the
                // style's own Midlight says (some styles make it darker than the face)
      const QColor a = Role(p, R::Button), b = Role(p, R::Light);
      // Integer halves round down: 240 and 255 give 247.
      return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2,
                    (a.blue() + b.blue()) / 2);
    }
    case 23:
      return Role(p, R::ToolTipText);  // clInfoText
    case 24:
      return Role(p, R::ToolTipBase);  // clInfoBk
    case 26:
      return Role(p, R::Link);  // clHotLight
    case 27:
      return Role(p, R::Highlight).lighter(130);  // clGradientActiveCaption
    case 28:
      return Role(p, R::Highlight, QPalette::Inactive).lighter(130);
    case 29:
      return Role(p, R::Highlight);  // clMenuHighlight
    case 30:
      return Role(p, R::Window);  // clMenuBar
    default:
      // Reached by index 25, which has no case, and by every index above 30.
      return fallback;
  }
}

// The weights add up to 1, so black gives 0 and white 1. This is a plain weighted sum;
// KelContrast() does not use it.
double KelLuma(const QColor& c) {
  return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
}

double KelContrast(const QColor& a, const QColor& b) {
  return KelContrastRatio(Rgb(a), Rgb(b));
}

// Layers are listed from the top down, the last being the bottom. An empty list gives an invalid
// colour.
QColor KelSeenColour(std::initializer_list<QColor> layers) {
  if (layers.size() == 0) return {};
  // From the bottom up, each layer over what lies below it.
  const QColor* it = layers.end() - 1;
  QColor seen = *it;
  // The bottom has nothing beneath it to show through, so it counts as opaque; a single layer
  // comes back this way too.
  seen.setAlpha(255);
  while (it != layers.begin()) {
    // Steps back before reading, so the bottom is not blended with itself. Black at alpha 0.5 over
    // white gives 0.5 in each channel.
    const QColor& over = *--it;
    const double a = over.alphaF();
    seen = QColor::fromRgbF(float(over.redF() * a + seen.redF() * (1 - a)),
                            float(over.greenF() * a + seen.greenF() * (1 - a)),
                            float(over.blueF() * a + seen.blueF() * (1 - a)));
  }
  return seen;
}

QColor KelReadableColor(const QColor& wanted, const QColor& face, const QColor& themeText) {
  // An unset colour means the theme's text, returned without a contrast check.
  if (!wanted.isValid()) return themeText;
  if (KelContrast(wanted, face) >= kKelReadableContrast) return wanted;
  if (KelContrast(themeText, face) >= kKelReadableContrast) return themeText;
  const QColor black(Qt::black), white(Qt::white);
  // Neither candidate reached the threshold, so the better of the two extremes wins, black on a
  // tie.
  return KelContrast(black, face) >= KelContrast(white, face) ? black : white;
}

// The ink is computed from the face's opaque RGB value, so the result is opaque as well.
QColor KelHoverColour(const QColor& face) {
  const TKelRgb ink = KelHoverInk(Rgb(face));
  return QColor(ink.R, ink.G, ink.B);
}
