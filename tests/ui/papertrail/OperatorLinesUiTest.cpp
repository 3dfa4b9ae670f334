// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Operators Same Line": an operator line and the value after it as one trail line, through
// copy, save and transfer; with the setting off the trail is as it always was.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "support/UiTestSupport.h"
#include "ui/papertrail/PaperTrail.h"

namespace {
class OperatorLinesTest : public TKelFormTest {
 protected:
  TKelPaperList* LB() const { return form->Controls().PaperPanel->List(); }
  void SameLine(bool on) {
    ChangePrefs([on](TKelCalcSettings& p) { p.OperatorsSameLine = on; });
    form->ClearPaperBtnClick();
  }
  void Type(const QList<TKelKey>& keys) {
    for (TKelKey k : keys) form->ClickKey(k);
  }
  QStringList Written() const {  // the trail without its fillers
    QStringList lines = LB()->Lines();
    while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
    return lines;
  }
};
using K = TKelKey;
}  // namespace

TEST_F(OperatorLinesTest, OffEveryHistoryLineIsItsOwnLine) {
  SameLine(false);
  Type({K::One, K::Two, K::Add, K::Five, K::Equals});
  EXPECT_EQ(Written(),
            (QStringList{"0000000000000012", "+", "0000000000000005", "=", "0000000000000017"}));
}

TEST_F(OperatorLinesTest, OnTheOperatorLeadsTheValueAfterIt) {
  SameLine(true);
  Type({K::One, K::Two, K::Add});
  EXPECT_EQ(Written().last(), "+");  // shown at once, joined when the value comes
  Type({K::Five, K::Multiply, K::LeftBracket, K::Three, K::RightBracket, K::Equals});
  EXPECT_EQ(Written(), (QStringList{"0000000000000012", "+ 0000000000000005", "*", "(",
                                    "0000000000000003", ")", "= 0000000000000021"}));
  EXPECT_EQ(LB()->ItemIndex(), LB()->Count() - 1);

  // A line of the window's own between the operator and the value keeps them apart.
  Type({K::Four, K::Subtract});
  form->CopyBtnClick();
  Type({K::One, K::Equals});
  EXPECT_EQ(Written().mid(7), (QStringList{"0000000000000004", "-", "Copy to Clipboard",
                                           "0000000000000001", "= 0000000000000003"}));

  // In Dec the value may carry a sign.
  form->Controls().BaseCombo->setCurrentIndex(bdDec);
  form->ClearPaperBtnClick();
  Type({K::Seven, K::Subtract, K::Nine, K::Equals});
  EXPECT_EQ(Written(), (QStringList{"7", "- 9", "= -2"}));
}

TEST_F(OperatorLinesTest, CopySaveAndTransferUseTheJoinedLines) {
  SameLine(true);
  ChangePrefs([](TKelCalcSettings& p) { p.PaperLines = 0; });
  form->ClearPaperBtnClick();
  Type({K::One, K::Two, K::Add, K::One, K::Equals});
  TKelPaperPanel* panel = form->Controls().PaperPanel;
  QClipboard* clipboard = QGuiApplication::clipboard();
  panel->CopySelected();
  EXPECT_EQ(clipboard->text(), "= 0000000000000013");
  const QByteArray all = "0000000000000012\r\n+ 0000000000000001\r\n= 0000000000000013\r\n";
  panel->CopyAll();
  EXPECT_EQ(clipboard->text(), all);
  QTemporaryDir dir;
  const QString path = dir.filePath("trail.txt");
  ASSERT_TRUE(panel->SaveTo(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), all);

  // Transfer reads the value after the operator word, in every base that can read it.
  for (TKelBaseDisplay base : {bdHex, bdBin}) {
    form->Controls().BaseCombo->setCurrentIndex(base);
    const int plus = LB()->Lines().indexOf("+ 0000000000000001");
    ASSERT_GE(plus, 0);
    LB()->SetItemIndex(plus);
    form->TransferBtnClick();
    const QStringList lines = LB()->Lines();
    EXPECT_EQ(lines[lines.size() - 2], "Transfer from Paper Trail");
    EXPECT_EQ(form->Engine().GetDisplayStr(), std::string(base == bdHex ? 15 : 63, '0') + "1");
  }
  EXPECT_TRUE(messages.empty());
}

// Each line keeps the kind it was made with: joining and transfer go by it, not by what the
// text looks like. A line of the window's own is read by its text, as it always was.
TEST_F(OperatorLinesTest, EachLineKeepsTheKindItWasMadeWith) {
  using P = TKelPaperKind;
  SameLine(true);
  Type({K::One, K::Two, K::Add, K::Five, K::Multiply, K::LeftBracket, K::Three, K::RightBracket,
        K::Equals});
  form->Controls().BaseCombo->setCurrentIndex(bdDec);
  form->AddLB("+ 5");  // a comment written as a joined line
  Type({K::Subtract});
  form->AddLB("7");  // a line of the window's own between an operator and its value
  Type({K::Two, K::Equals});
  const QStringList lines = Written();
  const int first = LB()->Count() - int(lines.size());
  std::vector<P> kinds;
  for (int i = first; i < LB()->Count(); ++i) kinds.push_back(LB()->Kind(i));
  EXPECT_EQ(lines,
            (QStringList{"0000000000000012", "+ 0000000000000005", "*", "(", "0000000000000003",
                         ")", "= 0000000000000021", "Dec", "+ 5", "33", "-", "7", "2", "= 31"}));
  EXPECT_EQ(kinds, (std::vector<P>{P::Value, P::Joined, P::Operator, P::Other, P::Value, P::Other,
                                   P::Joined, P::Other, P::Unknown, P::Value, P::Operator,
                                   P::Unknown, P::Value, P::Joined}));

  TKelPaperPanel* panel = form->Controls().PaperPanel;
  const auto at = [&](const char* line) { return int(LB()->Lines().lastIndexOf(line)); };
  EXPECT_EQ(panel->LineNumber(at("= 31")), 31);
  EXPECT_EQ(panel->LineNumber(at("+ 5")), 5);
  EXPECT_EQ(panel->LineNumber(at("7")), 7);
  EXPECT_EQ(panel->LineNumber(at("Dec")), std::nullopt);
  EXPECT_EQ(panel->LineNumber(at("-")), std::nullopt);
  LB()->SetItemIndex(at("+ 5"));
  form->TransferBtnClick();
  EXPECT_EQ(form->Engine().GetDisplayStr(), "5");
  EXPECT_EQ(LB()->Kind(LB()->Count() - 1), P::Value);  // the value entered, as the engine wrote it
  EXPECT_TRUE(messages.empty());
}
