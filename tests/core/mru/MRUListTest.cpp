// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The last ten results: what the equals key adds, and what choosing an entry enters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/mru/KelMRUList.h"
#include "core/text/KelKitConvert.h"

using Entries = std::vector<std::string>;

// Adding an entry that is already listed moves it to the front: after H: 5, H: 7 and H: 5 again
// there are two entries, not three. Blank and empty texts are not entered.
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
  // Fatal on purpose, since front() and back() on an empty vector are undefined.
  ASSERT_EQ(list.Count(), 10);
  EXPECT_EQ(list.Entries().front(), "D: 9");
  EXPECT_EQ(list.Entries().back(), "D: 0");  // both H entries fell off

  // SetEntries cuts twelve to ten but keeps repeats; ten equal entries survive, where Add would
  // have left one.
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
      {"H:", std::nullopt}, {"H: ", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<TKelWord> value = TKelMRUList::EntryValue(c.entry);
    EXPECT_EQ(value.has_value(), c.value.has_value()) << c.entry;
    if (value && c.value) {
      EXPECT_EQ(*value, *c.value) << c.entry;
    }
  }
  EXPECT_THROW(TKelMRUList::EntryValue("B: 102"), EKelConvertError);
  EXPECT_THROW(TKelMRUList::EntryValue("H: x"), EKelConvertError);  // no number, no zero
  // Entries shown while the word read as unsigned come back as the same word.
  EXPECT_EQ(TKelMRUList::EntryValue("D: 18446744073709551615")->Int64(), -1);
  EXPECT_EQ(TKelMRUList::EntryValue("D: 9223372036854775808")->Int64(), INT64_MIN);
  EXPECT_EQ(TKelMRUList::EntryValue("D: -9223372036854775808")->Int64(), INT64_MIN);
}

// Two copies of the program share one file; at exit each merges the list the other wrote.
TEST(MRUListTest, AtExitTheOtherCopysEntriesAreKept) {
  const auto Old = [](int n) {
    Entries e;
    for (int i = 0; i < n; ++i) e.push_back("H: " + std::to_string(i));
    return e;
  };
  const auto Plus = [](Entries front, const Entries& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
  };
  struct {
    const char* name;
    Entries start;                          // the file when this copy started
    std::function<void(TKelMRUList&)> run;  // what this copy did
    Entries inFile;                         // the file at its exit
    Entries written;
  } const cases[] = {
      {"alone", {"a", "b"}, [](TKelMRUList& l) { l.Add("d"); }, {"a", "b"}, {"d", "a", "b"}},
      {"the other added one",
       {"a", "b"},
       [](TKelMRUList& l) { l.Add("d"); },
       {"x", "a", "b"},
       {"d", "x", "a", "b"}},
      {"both full", Old(10), [](TKelMRUList& l) { l.Add("d"); }, Plus({"x"}, Old(9)),
       Plus({"d", "x"}, Old(8))},
      {"chosen here",
       {"a", "b", "c"},
       [](TKelMRUList& l) { l.Add("c"); },
       {"x", "a", "b", "c"},
       {"c", "x", "a", "b"}},
      {"pushed out here stays out", Old(10),
       [](TKelMRUList& l) {
         // Two additions to a full list push out H: 9 and H: 8. Both are still in the file, and
         // the merge must not bring them back.
         l.Add("d");
         l.Add("e");
       },
       Old(10), Plus({"e", "d"}, Old(8))},
      {"cleared here", {"a", "b"}, [](TKelMRUList& l) { l.Clear(); }, {"x", "a", "b"}, {"x"}},
      {"cleared there", {"a", "b"}, [](TKelMRUList&) {}, {}, {"a", "b"}},
      {"the same entry in both", {"a"}, [](TKelMRUList& l) { l.Add("d"); }, {"d", "a"}, {"d", "a"}},
      {"more than ten new",
       {},
       [](TKelMRUList& l) {
         for (const char* e : {"1", "2", "3", "4", "5", "6"}) l.Add(e);
       },
       {"u", "v", "w", "x", "y", "z"},
       {"6", "5", "4", "3", "2", "1", "u", "v", "w", "x"}},
  };
  // The merged list holds this copy's new entries first, then those new in the file, then the
  // surviving old ones, cut to ten. With "both full", d and x leave room for H: 0 to H: 7.
  for (const auto& c : cases) {
    TKelMRUList list;
    // The starting list has to be set before the run. It lets the merge tell an entry the other
    // copy added (x) from one this copy dropped (a and b after Clear).
    list.SetEntries(c.start);
    c.run(list);
    EXPECT_EQ(list.MergedWith(c.inFile), c.written) << c.name;
  }
}
