// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Outside input far beyond anything typed, through the window as the user gives it: a
// clipboard of 50 MB of digits or of binary garbage pasted in every base, an expression of
// 10 MB computed from the expression dialog. None may crash or hang; a text the base rejects
// shows the error and changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <random>
#include <string>

#include "core/text/KelKitConvert.h"
#include "core/text/KelKitLiterals.h"
#include "support/UiTestSupport.h"
#include "ui/dialogs/EqnEdit.h"

namespace {
class WindowFaultTest : public TKelFormTest {
 protected:
  void SetUp() override {
    TKelFormTest::SetUp();
    form->show();
  }
  void TearDown() override {
    TEqnEditForm::RunHook = nullptr;
    QGuiApplication::clipboard()->clear();
    TKelFormTest::TearDown();
  }
  void Paste() { QTest::mouseClick(Button("PasteBtn"), Qt::LeftButton); }
  void SetBase(TKelBaseDisplay base) { form->Controls().BaseCombo->setCurrentIndex(base); }
  QString Display() const { return form->Controls().ValueDisplay->text(); }
};
}  // namespace

TEST_F(WindowFaultTest, FiftyMegabytesOfDigitsAreRefusedInEveryBase) {
  // A number of 50 million digits is far beyond 128 bits: refused, with nothing entered.
  QGuiApplication::clipboard()->setText(QString(50 * 1024 * 1024, QLatin1Char('1')));
  for (const TKelBaseDisplay base : {bdHex, bdDec, bdBin, bdOct}) {
    SCOPED_TRACE(int(base));
    SetBase(base);
    messages.clear();
    const std::string before = form->Eqn();
    const QStringList paper = form->PaperLines();
    Paste();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(form->Eqn(), before);
    EXPECT_EQ(form->PaperLines(), paper);
  }
}

TEST_F(WindowFaultTest, BinaryGarbagePastesAsTheBaseReadsItOrIsRefused) {
  std::mt19937 random(14);
  QByteArray garbage(1 << 20, '\0');
  for (char& b : garbage) b = char(random());
  // Without separators and zeros it holds no literal of code, which Hex and Dec read whole.
  QByteArray plain = garbage;
  plain.removeIf([](char c) { return c == '_' || c == '\'' || c == '0'; });
  for (const QString& text :
       {QString::fromLatin1(garbage), QString::fromUtf8(garbage), QString::fromLatin1(plain)}) {
    QGuiApplication::clipboard()->setText(text);
    for (TKelBaseDisplay base : {bdHex, bdDec, bdBin, bdOct}) {
      SCOPED_TRACE(int(base));
      SetBase(base);
      messages.clear();
      const QStringList paper = form->PaperLines();
      const QString display = Display();
      const std::string eqn = form->Eqn();
      bool refused = false;
      int64_t value = 0;
      try {
        value = PastedTextToValue(text.toStdString(), base).Int64();
      } catch (const EKelConvertError&) {
        refused = true;
      }
      Paste();
      if (refused) {
        // Refused: nothing entered, recorded or added.
        EXPECT_EQ(MessageTexts(), QStringList({"Invalid character found during Base Conversion"}));
        EXPECT_EQ(form->PaperLines(), paper);
        EXPECT_EQ(Display(), display);
        EXPECT_EQ(form->Eqn(), eqn);
      } else {
        // Otherwise Hex and Dec read the leading number, or 0.
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(form->Engine().GetDisplayValue(), value);
        const QStringList now = form->PaperLines();
        EXPECT_EQ(now[now.size() - 2], "Paste from Clipboard");
        EXPECT_EQ(now.last(), Display());
      }
    }
  }
}

TEST_F(WindowFaultTest, ATenMegabyteExpressionComputesFromTheDialog) {
  // 1+1+...+1= with five million ones: 4C4B40 hexadecimal.
  std::string sum = "bits64  Hex ";
  const int ones = 5'000'000;
  sum.reserve(sum.size() + 2 * ones);
  for (int i = 1; i < ones; ++i) sum += "1+";
  sum += "1=";
  ASSERT_GT(sum.size(), 10'000'000u);
  const std::string unknown = std::string(10'000'000, 'z') + " 1+2=";
  struct {
    const std::string& text;
    const char* display;  // nullptr: refused
  } const cases[] = {{sum, "00000000004C4B40"}, {unknown, nullptr}};
  for (const auto& c : cases) {
    messages.clear();
    const QString before = Display();
    TEqnEditForm::RunHook = [&](TEqnEditForm& d) {
      d.SetText(c.text);
      d.show();
      QApplication::processEvents();  // the edit box lays out and paints the whole text
      d.ComputeBtn->click();
      return d.result();
    };
    form->ExpressionBtnClick();
    QApplication::processEvents();  // and the trail paints its new line
    if (c.display) {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(Display(), c.display);
      EXPECT_EQ(form->PaperLines().last(), "00000000004C4B40");
      EXPECT_EQ(form->PaperLines()[form->PaperLines().size() - 2].size(), qsizetype(sum.size()));
    } else {
      EXPECT_EQ(MessageTexts(), QStringList({"Unable to evaluate Expression!"}));
      EXPECT_EQ(Display(), before);
    }
  }
}
