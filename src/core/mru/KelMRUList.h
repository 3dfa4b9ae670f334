// The list of the last ten results, newest first, as the equals key fills it: "H: 00FF",
// "D: 12" (a base letter, ": ", the display text with its grouping). Choosing an entry reads
// its value back in the base its letter names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/KelKitGlobals.h"

class TKelMRUList {
 public:
  static constexpr int MaxEntries = 10;

  const std::vector<std::string>& Entries() const { return fEntries; }
  // Entries from the configuration file, cut to the maximum.
  void SetEntries(std::vector<std::string> Entries);
  int Count() const { return static_cast<int>(fEntries.size()); }
  void Clear() { fEntries.clear(); }

  // An entry made only of blanks is ignored; one already in the list moves to the top;
  // otherwise it goes on top and the oldest falls off past the maximum.
  void Add(const std::string& Entry);

  // The entry of a value shown in a base: "H: " and the display text.
  static std::string EntryFor(TKelBaseDisplay Base, const std::string& DisplayText);
  // The value of an entry: the text after its first three characters read in the base its
  // first letter names (B, D, H, O); nothing for another letter or an entry of three
  // characters or less. Throws EKelConvertError for a Bin or Oct text with another character.
  static std::optional<int64_t> EntryValue(const std::string& Entry);

 private:
  std::vector<std::string> fEntries;
};
