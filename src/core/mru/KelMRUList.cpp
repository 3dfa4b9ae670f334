#include "core/mru/KelMRUList.h"

#include <algorithm>

#include "core/text/KelKitConvert.h"

namespace {
constexpr const char* kPrefixes[] = {"B: ", "D: ", "H: ", "O: "};
}

void TKelMRUList::SetEntries(std::vector<std::string> Entries) {
  if (Entries.size() > MaxEntries) Entries.resize(MaxEntries);
  fEntries = std::move(Entries);
}

void TKelMRUList::Add(const std::string& Entry) {
  if (TrimBlanks(Entry).empty()) return;
  std::erase(fEntries, Entry);
  fEntries.insert(fEntries.begin(), Entry);
  if (fEntries.size() > MaxEntries) fEntries.resize(MaxEntries);
}

std::string TKelMRUList::EntryFor(TKelBaseDisplay Base, const std::string& DisplayText) {
  const int b = static_cast<int>(Base);
  return b >= 0 && b < 4 ? kPrefixes[b] + DisplayText : std::string();
}

std::optional<int64_t> TKelMRUList::EntryValue(const std::string& Entry) {
  if (Entry.size() <= 3) return std::nullopt;
  TKelBaseDisplay base;
  switch (Entry[0]) {
    case 'B':
      base = bdBin;
      break;
    case 'D':
      base = bdDec;
      break;
    case 'H':
      base = bdHex;
      break;
    case 'O':
      base = bdOct;
      break;
    default:
      return std::nullopt;
  }
  return TextToValue(Entry.substr(3), base);
}
