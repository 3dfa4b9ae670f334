// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window at 128 bits and with decimal at the word size: the selectors, the displays, the
// bit count box, the last-ten list and the memory through the configuration file.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "support/KelTestSources.h"
#include "support/UiTestSupport.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"

namespace {

class WordSizesTest : public TKelFormTest {
 protected:
  void SetBits(TKelBitSize size) { form->Controls().BitsCombo->setCurrentIndex(size); }
  void SetBase(TKelBaseDisplay base) { form->Controls().BaseCombo->setCurrentIndex(base); }
  QString Display() const { return form->Controls().ValueDisplay->text(); }
  void Keys(const char* keys) { QTest::keyClicks(form.get(), QLatin1String(keys)); }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
  }
  void DecKeepsSize(bool on) {
    ::ChangePrefs(*form, [on](TKelCalcSettings& p) { p.DecKeepsSize = on; });
  }
};

TEST_F(WordSizesTest, The128BitWordInEveryDisplay) {
  const QComboBox* bits = form->Controls().BitsCombo;
  ASSERT_EQ(bits->count(), 5);
  EXPECT_EQ(bits->itemText(4), "128 bits");
  SetBits(eb128Bits);
  EXPECT_EQ(Display(), QString(32, QLatin1Char('0')));
  Paste("0xFEDCBA9876543210FEDCBA9876543210");
  EXPECT_EQ(Display(), "FEDCBA9876543210FEDCBA9876543210");
  EXPECT_TRUE(messages.empty());
  // A number wider than 128 bits is refused, whatever the base.
  Paste("0x1" + QString(32, QLatin1Char('0')));
  EXPECT_EQ(MessageTexts(), QStringList{"Invalid character found during Base Conversion"});
  // Dec keeps the 128 bits: dropping the top half would lose data.
  SetBase(bdDec);
  EXPECT_EQ(form->Engine().GetBitSize(), eb128Bits);
  EXPECT_EQ(Display(), "-1512366075204170929049582354406559216");
  // Shifts and rotations count up to 128.
  SetBase(bdHex);
  QSpinBox* spin = form->Controls().BitSpin;
  EXPECT_EQ(spin->maximum(), 128);
  form->Engine().AllClear();
  form->setFocus();
  Keys("1");
  spin->setValue(100);
  Keys("<");
  EXPECT_EQ(Display(), "00000010000000000000000000000000");
  // The smaller sizes count to 64, as always.
  SetBits(eb64Bits);
  EXPECT_EQ(spin->maximum(), 64);
}

TEST_F(WordSizesTest, DecAtTheWordSize) {
  DecKeepsSize(true);
  SetBits(eb8Bits);
  SetBase(bdDec);
  // The size stays, and the selector with it.
  EXPECT_EQ(form->Engine().GetBitSize(), eb8Bits);
  EXPECT_TRUE(form->Controls().BitsCombo->isEnabled());
  Keys("127+1=");
  EXPECT_EQ(Display(), "-128");
  EXPECT_EQ(form->PaperLines().last(), "-128");
  // Typing stops at the word's range.
  Keys("200");
  EXPECT_EQ(Display(), "20");
  // The unsigned reading at 8 bits.
  form->Engine().SetUnsigned(true);
  form->Engine().AllClear();
  Keys("0-1=");
  EXPECT_EQ(Display(), "255");
  // Hex FFFF at 16 bits, then Dec, is -1.
  form->Engine().SetUnsigned(false);
  SetBase(bdHex);
  SetBits(eb16Bits);
  Keys("FFFF");
  SetBase(bdDec);
  EXPECT_EQ(Display(), "-1");
  // Off, Dec works at 64 bits again and locks the size.
  DecKeepsSize(false);
  EXPECT_EQ(form->Engine().GetBitSize(), eb64Bits);
  EXPECT_FALSE(form->Controls().BitsCombo->isEnabled());
}

// The last-ten list shows a decimal entry in the reading of now; twins are shown once.
TEST_F(WordSizesTest, TheLastTenListShowsDecimalsInTheReadingOfNow) {
  SetMRUEntries(*form, {"D: 18446744073709551615", "D: -1", "H: 00FF"});
  form->HistoryDropDown();
  QStringList shown;
  for (const QAction* a : form->Controls().HistoryPM->actions())
    if (!a->text().isEmpty()) shown << a->text();
  form->Controls().HistoryPM->hide();
  EXPECT_EQ(shown, (QStringList{"&1 D: -1", "&2 H: 00FF", "Clear List..."}));
  form->Engine().SetUnsigned(true);
  form->HistoryDropDown();
  EXPECT_EQ(form->Controls().HistoryPM->actions()[0]->text(), "&1 D: 18446744073709551615");
  form->Controls().HistoryPM->hide();
  // The file keeps them as written.
  EXPECT_EQ(MRUEntries(*form), (QStringList{"D: 18446744073709551615", "D: -1", "H: 00FF"}));
}

}  // namespace

// The configuration file: a 128-bit memory survives a restart in decimal, the size as 4;
// the new setting has its key; an older file reads as before.
class WordSizesFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  void SetUp() override {
    TKelConfigSources src = KelTestSources(dir);
    dm = std::make_unique<TKelCalcDM>(src);
    SetMessageHook([](const QString&, const QString&) {});
  }
  void TearDown() override { SetMessageHook(nullptr); }
  QString Key(const char* key) {
    TKelIniStore s(dm->ConfigFile());
    s.Load();
    return s.ReadString("Properties", key, "<absent>");
  }
};

TEST_F(WordSizesFileTest, A128BitMemorySurvivesARestart) {
  const TKelWord wide = TKelWord::FromBits((TKelUInt128{0x123456789ABCDEF0} << 64) | 0xFF);
  {
    auto form = std::make_unique<TKelCalcForm>();
    form->Controls().BitsCombo->setCurrentIndex(eb128Bits);
    form->Engine().SetMemory(wide);
  }
  EXPECT_EQ(Key("BitSize"), "4");
  EXPECT_EQ(Key("Memory"), "24197857203266734863481549203041157375");
  EXPECT_EQ(Key("Dec Keeps Bit Size"), "0");
  auto form = std::make_unique<TKelCalcForm>();
  EXPECT_EQ(form->Engine().GetBitSize(), eb128Bits);
  EXPECT_EQ(form->Engine().GetMemoryValue(), wide);
}
