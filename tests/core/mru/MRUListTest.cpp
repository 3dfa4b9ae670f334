// The last ten results: what the equals key adds, and what choosing an entry enters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mru/KelMRUList.h"
#include "core/text/KelKitConvert.h"

using Entries = std::vector<std::string>;

TEST(MRUListTest, NewestFirstWithoutDuplicatesAndNoMoreThanTen) {
  TKelMRUList list;
  list.Add("H: 5");
  list.Add("H: 7");
  list.Add("H: 5");
  EXPECT_EQ(list.Entries(), (Entries{"H: 5", "H: 7"}));
  list.Add("   ");
  list.Add("");
  EXPECT_EQ(list.Count(), 2);
  for (int i = 0; i < 10; ++i) list.Add("D: " + std::to_string(i));
  ASSERT_EQ(list.Count(), 10);
  EXPECT_EQ(list.Entries().front(), "D: 9");
  EXPECT_EQ(list.Entries().back(), "D: 0");  // both H entries fell off

  list.SetEntries(Entries(12, "x"));
  EXPECT_EQ(list.Count(), 10);
}

TEST(MRUListTest, EntriesAreReadBackInTheBaseTheirLetterNames) {
  EXPECT_EQ(TKelMRUList::EntryFor(bdHex, "00FF"), "H: 00FF");
  EXPECT_EQ(TKelMRUList::EntryFor(bdBin, "0000 1010"), "B: 0000 1010");
  struct {
    const char* entry;
    std::optional<int64_t> value;
  } const cases[] = {
      {"B: 0000 1010", 10}, {"D: 12", 12},         {"D: -5", -5},
      {"O: 17", 15},        {"H: 00FF", 255},      {"X: 99", std::nullopt},
      {"H:", std::nullopt}, {"H: ", std::nullopt}, {"H: x", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TKelMRUList::EntryValue(c.entry), c.value) << c.entry;
  EXPECT_THROW(TKelMRUList::EntryValue("B: 102"), EKelConvertError);
}
