// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mru/KelMRUList.h"

#include <algorithm>

#include "core/text/KelKitConvert.h"
#include "core/text/KelKitNumberReader.h"

// Keeps a short list of recent entries, newest first, and merges it with a list saved elsewhere in
// the meantime. The first fFresh entries are those touched in this run, and fStart remembers the
// list as loaded, which lets the merge tell another copy's additions from entries dropped here.
// SetEntries must therefore come before any Add.
void TKelMRUList::SetEntries(std::vector<std::string> Entries) {
  if (Entries.size() > MaxEntries) Entries.resize(MaxEntries);
  fEntries = std::move(Entries);
  fStart = fEntries;
  fFresh = 0;
}

void TKelMRUList::Add(const std::string& Entry) {
  if (TrimBlanks(Entry).empty()) return;
  // What goes on top is this run's; the run's entries always stand together at the top.
  const auto at = std::find(fEntries.begin(), fEntries.end(), Entry);
  // An entry already in the fresh block only moves within it, so the count must not grow; one from
  // the older part joins the block.
  const bool fresh = at != fEntries.end() && size_t(at - fEntries.begin()) < fFresh;
  if (at != fEntries.end()) fEntries.erase(at);
  fEntries.insert(fEntries.begin(), Entry);
  if (!fresh) ++fFresh;
  if (fEntries.size() > MaxEntries) fEntries.resize(MaxEntries);
  // With ten fresh entries an eleventh raises the count to 11, and the cut brings it back to 10.
  fFresh = std::min(fFresh, fEntries.size());
}

std::vector<std::string> TKelMRUList::MergedWith(const std::vector<std::string>& InFile) const {
  const auto has = [](const std::vector<std::string>& list, const std::string& e) {
    return std::find(list.begin(), list.end(), e) != list.end();
  };
  // Started with A, B and then given C, this list is C, A, B with one fresh entry; a file of D, A,
  // B merges to C, D, A, B.
  std::vector<std::string> merged(fEntries.begin(), fEntries.begin() + ptrdiff_t(fFresh));
  for (const std::string& e : InFile)
    if (!has(fStart, e) && !has(fEntries, e) && !has(merged, e) && !TrimBlanks(e).empty())
      merged.push_back(e);
  for (size_t i = fFresh; i < fEntries.size(); ++i)
    if (!has(merged, fEntries[i])) merged.push_back(fEntries[i]);
  if (merged.size() > MaxEntries) merged.resize(MaxEntries);
  return merged;
}

std::string TKelMRUList::EntryFor(TKelBaseDisplay Base, const std::string& DisplayText) {
  const int b = static_cast<int>(Base);
  // The range check guards the table lookup below; the empty string it returns is one that Add
  // ignores.
  if (b < 0 || b >= kKelBaseCount) return std::string();
  return std::string(1, kKelBases[b].Letter) + ": " + DisplayText;
}

std::optional<TKelWord> TKelMRUList::EntryValue(const std::string& Entry) {
  if (Entry.size() <= 3) return std::nullopt;
  for (const TKelBaseRow& b : kKelBases)
    if (Entry[0] == b.Letter) return KelReadNumber(Entry.substr(3), b.Base);
  return std::nullopt;
}
