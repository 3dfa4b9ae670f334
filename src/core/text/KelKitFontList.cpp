// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/KelKitFontList.h"

// Both methods rely on a name-to-position map; Add takes Count() as the position before appending,
// which keeps map and list in step.
bool TKelFontList::Add(const TKelFontItem& item) {
  const auto [it, added] = fIndex.try_emplace(item.FontName, Count());
  if (added) fItems.push_back(item);
  return added;
}

int TKelFontList::FontIndex(const std::string& name) const {
  const auto it = fIndex.find(name);
  return it == fIndex.end() ? -1 : it->second;
}
