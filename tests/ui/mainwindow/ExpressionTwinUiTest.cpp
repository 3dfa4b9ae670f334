// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal twin computes what the window computes: the same random expressions go
// through the window's expression dialog (Compute) and through kelvextal built in this tree,
// in several modes, and each value display must match kelvextal's line for it, and the bits
// panel its --all lines.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliRun.h"
#include "core/readings/KelFloatText.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsLines.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelCalcs.h"

namespace {

// Expressions of the dialog's language: numbers, every operator and word, shift counts with
// and without a blank, brackets, mode and memory words, and now and then a word it refuses.
class TExpressionSource {
 public:
  explicit TExpressionSource(uint32_t Seed) : fRandom(Seed) {}

  std::string Next() {
    static const std::vector<std::string> words = {
        "+",        "-",        "*",      "/",     " mod ",  " and ",  " or ",    " xor ",
        " xnor ",   " nxor ",   " nand ", " nor ", " not ",  " neg ",  "(",       ")",
        "=",        " x ",      " hex ",  " dec ", " oct ",  " bin ",  " bits8 ", " bits16 ",
        " bits32 ", " bits64 ", " mc ",   " mr ",  " madd ", " msub ", " clear ", "-"};
    static const std::vector<std::string> shifts = {" shl ", " shr ", " rol ", " ror "};
    std::string s;
    const int terms = 1 + int(fRandom() % 7);
    for (int t = 0; t < terms; ++t) {
      const uint32_t pick = fRandom() % 100;
      if (pick < 45) {
        s += Number();
      } else if (pick < 53) {
        s += shifts[fRandom() % shifts.size()];
        s += std::to_string(fRandom() % 70);
        if (fRandom() % 4 == 0) s.pop_back();  // a count right after the word, or none
        s += ' ';
      } else if (pick < 55) {
        s += fRandom() % 2 ? " foo " : " q7z ";
      } else {
        s += words[fRandom() % words.size()];
      }
    }
    return s;
  }

 private:
  std::string Number() {
    static const char digits[] = "0123456789ABCDEFabcdef";
    std::string n;
    const int length = 1 + int(fRandom() % (fRandom() % 5 == 0 ? 20 : 4));
    for (int i = 0; i < length; ++i) n += digits[fRandom() % (sizeof digits - 1)];
    return n;
  }
  std::mt19937 fRandom;
};

struct TTwinMode {
  TKelBaseDisplay Base;
  TKelBitSize Bits;
  bool Precedence;
  TKelProgSpacing Spacing;
  std::vector<std::string> Options;  // the same modes for kelvextal
};

class ExpressionTwinTest : public TKelFormTest {
 protected:
  void SetUp() override {
    TKelFormTest::SetUp();
    form->show();
  }
  void TearDown() override {
    TEqnEditForm::RunHook = nullptr;
    TKelFormTest::TearDown();
  }

  // The window in the mode after AC, then Compute of its recorded opening and the expression;
  // what the value display shows after it.
  std::string WindowComputes(const TTwinMode& m, const std::string& expression) {
    form->Controls().BaseCombo->setCurrentIndex(m.Base);
    form->Controls().BitsCombo->setCurrentIndex(m.Bits);
    Button("AllClearBtn")->click();
    const std::string edited = form->Eqn() + expression;
    TEqnEditForm::RunHook = [&](TEqnEditForm& d) {
      d.SetText(edited);
      d.ComputeBtn->click();
      return d.result();
    };
    QTest::keyClicks(form.get(), "q");
    TEqnEditForm::RunHook = nullptr;
    return form->Controls().ValueDisplay->text().toStdString();
  }
};

TEST_F(ExpressionTwinTest, SameResultsAsTheExpressionDialog) {
  const TTwinMode modes[] = {
      {bdHex, eb64Bits, true, psNone, {"--keys"}},
      {bdOct,
       eb16Bits,
       false,
       psByte,
       {"--keys", "--base", "oct", "--bits", "16", "-p", "off", "-s", "byte"}},
      {bdDec, eb64Bits, true, psNone, {"--keys", "--base", "dec"}},
      {bdBin, eb8Bits, true, psWord, {"-k", "-b", "bin", "-w", "8", "--spacing", "word"}},
      {bdHex, eb32Bits, false, psDWord, {"-k", "-w", "32", "--precedence", "off", "-s", "dword"}},
  };
  uint32_t seed = 22;
  for (const TTwinMode& m : modes) {
    ChangePrefs([&](TKelCalcSettings& p) {
      p.Precedence = m.Precedence;
      p.Spacing = m.Spacing;
    });
    TExpressionSource source(seed++);
    std::vector<std::string> expressions;
    std::string input;
    for (int i = 0; i < 250; ++i) {
      expressions.push_back(source.Next());
      input += expressions.back() + "\n";
    }
    const kel_test::TCliRun twin = kel_test::RunCli(m.Options, input);
    std::vector<std::string> lines;
    std::istringstream out(twin.Out);
    for (std::string l; std::getline(out, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), expressions.size()) << twin.Err;

    int compared = 0, refused = 0;
    for (size_t i = 0; i < expressions.size(); ++i) {
      messages.clear();
      const std::string window = WindowComputes(m, expressions[i]);
      const std::string where = "line " + std::to_string(i + 1) + ": ";
      const bool twinRefused =
          twin.Err.find("kelvextal: " + where + "Unable to evaluate Expression!\n") !=
          std::string::npos;
      const bool windowRefused = MessageTexts() == QStringList{"Unable to evaluate Expression!"};
      EXPECT_EQ(twinRefused, windowRefused) << expressions[i];
      if (twinRefused) {
        ++refused;
        EXPECT_EQ(lines[i], "") << expressions[i];
      } else if (twin.Err.find(where) == std::string::npos) {
        // An engine error the window shows nothing of; the twin says so instead.
        ++compared;
        EXPECT_EQ(lines[i], window)
            << "expression \"" << expressions[i] << "\" in mode " << m.Base << "/" << m.Bits;
      }
    }
    // Enough of each kind that the comparison means something.
    EXPECT_GT(compared, 150);
    EXPECT_GT(refused, 5);
  }
}

TEST_F(ExpressionTwinTest, AllIsWhatTheBitsPanelShows) {
  QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier);
  ASSERT_TRUE(form->BitsVisible());
  TKelBitsPanel* panel = form->Controls().BitsPanel;
  const TTwinMode modes[] = {
      {bdHex, eb64Bits, true, psNone, {"--keys", "--all"}},
      {bdBin, eb16Bits, true, psNone, {"--keys", "--all", "-b", "bin", "-w", "16"}},
      {bdDec, eb64Bits, true, psNone, {"--keys", "--all", "-b", "dec"}},
  };
  uint32_t seed = 122;
  for (const TTwinMode& m : modes) {
    TExpressionSource source(seed++);
    std::vector<std::string> expressions;
    std::string input;
    for (int i = 0; i < 60; ++i) {
      expressions.push_back(source.Next());
      input += expressions.back() + "\n";
    }
    const kel_test::TCliRun twin = kel_test::RunCli(m.Options, input);
    // Blocks of lines, each ended by an empty line; a failing line's block is empty.
    std::vector<std::string> blocks(1);
    std::istringstream out(twin.Out);
    for (std::string l; std::getline(out, l);) {
      if (l.empty())
        blocks.emplace_back();
      else
        blocks.back() += l + "\n";
    }
    blocks.pop_back();
    ASSERT_EQ(blocks.size(), expressions.size()) << twin.Err;
    int compared = 0;
    for (size_t i = 0; i < expressions.size(); ++i) {
      messages.clear();
      WindowComputes(m, expressions[i]);
      if (blocks[i].empty()) continue;
      ++compared;
      // The integer lines come first, captions and all; then the readings of the word size,
      // whose values are those of the panel's float and byte lines in their order.
      std::string integerLines;
      std::istringstream block(blocks[i]);
      std::string l;
      for (int k = 0; k < kKelBitsLineCount && std::getline(block, l); ++k)
        integerLines += l + "\n";
      std::string shown;
      for (int l = 0; l < kKelBitsLineCount; ++l) {
        const std::string caption = panel->Caption(TKelBitsLine(l))->text().toStdString();
        shown += caption + std::string(10 - caption.size(), ' ') +
                 panel->Line(TKelBitsLine(l))->text().toStdString() + "\n";
      }
      EXPECT_EQ(integerLines, shown) << "expression \"" << expressions[i] << "\"";
      std::string readings, panelReadings;
      while (std::getline(block, l)) readings += l.substr(std::min<size_t>(10, l.size())) + "\n";
      const TKelBitSize size = form->Engine().GetBitSize();  // an expression may change it
      for (const TKelFloatFormatRow& row : FloatFormatsAt(size))
        panelReadings += panel->FloatLine(row.Format)->text().toStdString() + "\n";
      for (int b = 0; b < kKelBitsByteLineCount; ++b) {
        const TKelBitsByteLine byteLine = TKelBitsByteLine(b);
        if (size == eb8Bits &&
            (byteLine == TKelBitsByteLine::Little || byteLine == TKelBitsByteLine::Big))
          continue;
        panelReadings += panel->ByteLine(byteLine)->Digits().toStdString() + "\n";
      }
      EXPECT_EQ(readings, panelReadings) << "expression \"" << expressions[i] << "\"";
    }
    EXPECT_GT(compared, 30);
  }
}

}  // namespace
