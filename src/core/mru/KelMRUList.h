// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the last ten results, newest first, as the equals key fills it: "H: 00FF",
// "D: 12" (a base letter, ": ", the display text with its grouping). Choosing an entry reads
// its value back in the base its letter names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/word/KelKitGlobals.h"
#include "core/word/KelWord.h"

class TKelMRUList {
 public:
  static constexpr int MaxEntries = 10;

  const std::vector<std::string>& Entries() const { return fEntries; }
  // Entries from the configuration file, cut to the maximum: what this run starts with.
  void SetEntries(std::vector<std::string> Entries);
  int Count() const { return static_cast<int>(fEntries.size()); }
  void Clear() {
    fEntries.clear();
    fFresh = 0;
  }

  // An entry made only of blanks is ignored; one already in the list moves to the top;
  // otherwise it goes on top and the oldest falls off past the maximum.
  void Add(const std::string& Entry);

  // The list to write at exit, when the file now holds `InFile`: another copy of the program
  // may have written its own list since this one started. Neither loses its entries: first
  // the ones added or chosen in this run, then the ones the other copy added (in the file,
  // but not here and not at the start), then the rest of this list, at most the maximum.
  // What this run cleared or pushed out stays out.
  std::vector<std::string> MergedWith(const std::vector<std::string>& InFile) const;

  // The entry of a value shown in a base: "H: " and the display text.
  static std::string EntryFor(TKelBaseDisplay Base, const std::string& DisplayText);
  // The value of an entry: the text after its first three characters read in the base its
  // first letter names (B, D, H, O) by the one number reader, so that an entry shown while the
  // word read as unsigned comes back as the same word in either reading; nothing for another
  // letter or an entry of three characters or less. Throws EKelConvertError for a text that
  // is no number.
  static std::optional<TKelWord> EntryValue(const std::string& Entry);

 private:
  std::vector<std::string> fEntries;
  std::vector<std::string> fStart;  // as this run started
  size_t fFresh = 0;                // how many leading entries were added or chosen since
};
