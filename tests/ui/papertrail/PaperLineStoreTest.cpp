// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail's line store: whatever the mix of blank, short, block-filling and
// over-long lines, dropped first lines and replaced last ones, every line reads back as it
// was written, in order, with the kind it was written with.
#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <vector>

#include "ui/papertrail/PaperTrail.h"

namespace {

constexpr qsizetype kBlock = TKelPaperLines::BlockChars;
using P = TKelPaperKind;

struct TLine {
  QString Text;
  TKelPaperKind Kind = P::Unknown;
};

void ExpectSame(const TKelPaperLines& store, const std::vector<TLine>& expected) {
  ASSERT_EQ(store.Count(), qsizetype(expected.size()));
  qsizetype text = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(store.Line(qsizetype(i)).toString(), expected[i].Text) << "line " << i;
    ASSERT_EQ(store.Kind(qsizetype(i)), expected[i].Kind) << "line " << i;
    text += expected[i].Text.size();
  }
  EXPECT_EQ(store.TextSize(), text);
  size_t i = 0;
  store.ForEach([&](QStringView line) { EXPECT_EQ(line, expected[i++].Text); });
  EXPECT_EQ(i, expected.size());
}

QString Filled(qsizetype size, int seed) {
  QString s(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) s[i] = QChar(u'A' + char16_t((i + seed) % 26));
  return s;
}

}  // namespace

TEST(PaperLineStoreTest, LinesAtBlockEdgesReadBackExactly) {
  TKelPaperLines store;
  std::vector<TLine> expected;
  auto append = [&](const QString& line, TKelPaperKind kind = P::Value) {
    store.Append(line, kind);
    expected.push_back({line, kind});
  };
  auto blanks = [&](int count) {
    store.AppendBlanks(count);
    expected.insert(expected.end(), size_t(count), TLine{});
  };
  constexpr qsizetype kFirst = TKelPaperLines::FirstBlockChars;
  blanks(3);  // before any block exists
  append(Filled(kFirst - 1, 1));
  append(QStringLiteral("x"));                   // fills the first block exactly
  blanks(2);                                     // at the very end of a full block
  append(QStringLiteral("y"));                   // opens the second, twice as large
  append(Filled(2 * kFirst, 4));                 // too long for what is left of it
  append(Filled(3 * kBlock + 5, 2), P::Joined);  // longer than any block: one of its own
  blanks(1);
  append(QString::fromUtf8("Grüße 😀"));
  for (int i = 0; i < 40; ++i) append(Filled(kBlock / 4 + i, i));  // up to the full size
  append(Filled(kBlock, 3));                                       // exactly a full block
  append(QString(), P::Other);                                     // an empty line through Append
  ExpectSame(store, expected);

  store.Clear();
  expected.clear();
  ExpectSame(store, expected);
  append(QStringLiteral("after clear"));
  ExpectSame(store, expected);
}

TEST(PaperLineStoreTest, RandomSessionsMatchAPlainList) {
  std::mt19937 random(7);
  const qsizetype lengths[] = {0, 1, 2, 5, 21, kBlock - 1, kBlock, kBlock + 1};
  for (int session = 0; session < 4; ++session) {
    TKelPaperLines store;
    std::vector<TLine> expected;
    for (int step = 0; step < 400; ++step) {
      const unsigned what = random() % 10;
      if (what == 0) {
        const int count = int(random() % 4);
        store.AppendBlanks(count);
        expected.insert(expected.end(), size_t(count), TLine{});
      } else if (what == 1 && !expected.empty()) {
        store.RemoveFirst();
        expected.erase(expected.begin());
      } else if (what == 2 && !expected.empty()) {
        // Joining an operator with its value: the newest line, longer or shorter.
        const QString line = Filled(random() % 16 == 0 ? kBlock + 3 : random() % 20, step);
        store.ReplaceLast(line, P::Joined);
        expected.back() = {line, P::Joined};
      } else {
        const qsizetype size =
            random() % 16 == 0 ? lengths[random() % std::size(lengths)] : random() % 12;
        const QString line = Filled(size, step);
        const auto kind = TKelPaperKind(random() % 5);
        store.Append(line, kind);
        expected.push_back({line, kind});
      }
    }
    SCOPED_TRACE(session);
    ExpectSame(store, expected);
  }
}
