// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelKitFontListQt.h"

#include <QFontDatabase>
#include <QStringList>
#include <atomic>

namespace {

std::atomic<bool> gBuilt{false};

TKelFontItem ItemOf(const QString& family) {
  TKelFontItem item;
  item.FontName = family.toStdString();
  const bool fixed = QFontDatabase::isFixedPitch(family);
  item.FontPitch = fixed ? efpFixed : efpVariable;
  item.FontFamily = fixed ? effModern : effUnknown;
  if (QFontDatabase::isSmoothlyScalable(family))
    item.FontType = eftTrueType;  // outline fonts of every format
  else if (!QFontDatabase::isScalable(family))
    item.FontType = eftRaster;
  else
    item.FontType = eftOther;
  return item;
}

const TKelFontList& Fonts() {
  static const TKelFontList list = [] {
    TKelFontList fonts;
    for (const QString& family : QFontDatabase::families()) {
      // Families the desktop keeps for itself (their names start with a dot) are not
      // meant to be chosen.
      if (QFontDatabase::isPrivateFamily(family)) continue;
      fonts.Add(ItemOf(family));
    }
    gBuilt = true;
    return fonts;
  }();
  return list;
}

}  // namespace

const TKelFontList& KelScreenFonts() {
  return Fonts();
}

const TKelFontList& KelPrinterFonts() {
  return Fonts();
}

bool KelFontListsBuilt() {
  return gBuilt;
}
