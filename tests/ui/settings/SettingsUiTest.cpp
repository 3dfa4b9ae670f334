// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every setting read at start and written at exit, through the real window, engine and file.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

#include "support/KelTestSources.h"
#include "support/SettingsRecords.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"
#include "ui/settings/SettingsFiles.h"

namespace {
using SettingsFiles::ReadAll;
using SettingsFiles::WriteAll;

// What a start with nothing readable in the file gives.
TKelCalcSettings StartDefaults() {
  TKelCalcSettings d;
  // A start that finds no usable settings still ends up with Initial off, so a record meant to
  // match CurrentPrefs after such a start needs it off too.
  d.Initial = false;
  return d;
}

// Plays whole program runs against a temporary folder. Creating a TKelCalcForm is the start, which
// reads the file; destroying it is the exit, which writes the file. Tests therefore call reset()
// before they look at the file, and a form left in scope still writes when its block ends.
class SettingsTest : public ::testing::Test {
 protected:
  // Declared before dm, so it is destroyed after it: the folder outlives the data module that
  // points into it.
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  QStringList errors;
  // Read through the hook at the moment the program asks, so a test can change it after SetUp as
  // long as it does so before Start().
  int screenHeight = 768;

  void SetUp() override {
    TKelConfigSources src = KelTestSources(dir);
    dm = std::make_unique<TKelCalcDM>(src);
    SetMessageHook([this](const QString&, const QString& text) { errors << text; });
    SetScreenHeightHook([this] { return screenHeight; });
  }
  // Both hooks capture this fixture, which gtest destroys after each test, so they have to be gone
  // by then. Forms local to a test body have already exited here, with the hooks still in place.
  void TearDown() override {
    SetScreenHeightHook(nullptr);
    SetMessageHook(nullptr);
  }

  QString File() const { return dm->ConfigFile(); }
  // The window is handed no data module, so dm has to exist before this call.
  std::unique_ptr<TKelCalcForm> Start() { return std::make_unique<TKelCalcForm>(); }
  // Writes `properties` as the "Properties" section and starts.
  std::unique_ptr<TKelCalcForm> StartWith(const QByteArray& properties) {
    // Opening for writing truncates, so nothing an earlier exit left in the file reaches this
    // start.
    WriteAll(File(), "[Properties]\r\n" + properties);
    return Start();
  }
  // Loads a fresh store from disk on each call, so it sees what the last exit wrote and not what a
  // running window holds. The fallback text tells a missing key from one with an empty value.
  QString Key(const char* key) {
    TKelIniStore s(File());
    s.Load();
    return s.ReadString("Properties", key, "<absent>");
  }
};
}  // namespace

TEST_F(SettingsTest, FirstExitWritesEveryKeyInOrder) {
  Start().reset();
  EXPECT_TRUE(errors.isEmpty());
  // The keys every file has had, byte for byte; a key added later follows them.
  const QByteArray known =
      "[Properties]\r\nInitial=0\r\nUse Memory=1\r\nPaper Visible=1\r\nMemory=0\r\n"
      "XP Buttons=1\r\nSunken Font=1\r\nValueDisplayColour=cl3DLight\r\n"
      "ValueDisplayFontColour=clWindowText\r\nMemoryDisplayColour=cl3DLight\r\n"
      "MemoryDisplayFontColour=clHighlight\r\nBackPanelColour=clGrayText\r\n"
      "FocusColour=$0080FFFF\r\nHotColour=clAqua\r\nButton1Colour=clBtnFace\r\n"
      "Button1FontColour=clBlack\r\nButton2Colour=clInfoBk\r\n"
      "Button2FontColour=clWindowText\r\nButton3Colour=cl3DLight\r\n"
      "Button3FontColour=clWindowText\r\nDispFont=Arial\r\nDispFontSize=10\r\n"
      "Printer Font=Courier New\r\nPrinter FontSize=10\r\nPaperColour=clInfoBk\r\n"
      "PaperFontColour=clInfoText\r\nPaperFont=Arial\r\nPaperFontSize=8\r\n"
      "PaperLines=12\r\nStart Display=15\r\nHint Colour=clInfoBk\r\n"
      "Hint Font Colour=clInfoText\r\nHint State=1\r\nHint Pause=500\r\n"
      "Hint Hide Pause=5000\r\nHint Short Pause=50\r\nHint Font=Tahoma\r\n"
      "Esc as Exit=1\r\nStay On Top=0\r\nAC Memory=0\r\nUse Last Position=1\r\n"
      "Left Position=0\r\nTop Position=0\r\nMargin Top=50\r\nMargin Bottom=50\r\nMargin Left=50\r\n"
      "Prefix Functions=0\r\nPrecedence=1\r\nShow Focus=1\r\nHot Tracking=1\r\n"
      "Memory Paper=0\r\nHex BitSize=3\r\nOct BitSize=3\r\nBin BitSize=3\r\n"
      "BitSize=3\r\nBaseDisplay=2\r\nSpacing=0\r\nSizeChange=0\r\nUpdate Check=0\r\n"
      "Last Update=18991230\r\nBrowser Default=1\r\nUseProxy=0\r\nProxy Name=\r\n"
      "Proxy User=\r\nProxy Password=\r\nProxy Port=8080\r\nShift Bits=1\r\n"
      "Operators Same Line=0\r\n"
      "Bits Visible=0\r\n";
  const QByteArray file = ReadAll(File());
  // Fatal on a mismatch, because the tail compared below begins at known.size() and means nothing
  // if the first part differs.
  ASSERT_EQ(file.left(known.size()), known);
  QByteArray later;
  // The line break before the key and the equals sign after it make the search match whole keys:
  // without the break, "Memory=" would also be found inside "Use Memory=" and "AC Memory=".
  for (const TKelSettingRow& row : KelSettingsCatalogue())
    if (!known.contains("\n" + QByteArray(row.Key) + "=")) {
      // The expected line comes from the catalogue row and the start defaults, so a new setting
      // needs no edit here, provided the exit writes it after the known keys and in catalogue
      // order.
      const QByteArray section = QByteArray::fromStdString(Serialized(row, StartDefaults()));
      later += section.mid(section.indexOf('\n') + 1);  // its line, without the header
    }
  EXPECT_EQ(file.mid(known.size()), later);
}

TEST_F(SettingsTest, FirstRunOnASmallScreenHidesThePaper) {
  screenHeight = 480;
  auto form = Start();
  EXPECT_FALSE(form->PaperVisible());
  // This exit stores Initial=0 along with the hidden paper, which is why the taller screen set
  // below no longer has a say.
  form.reset();
  EXPECT_EQ(Key("Initial"), "0");
  EXPECT_EQ(Key("Paper Visible"), "0");
  // From now on the file decides, whatever the screen.
  screenHeight = 1200;
  EXPECT_FALSE(Start()->PaperVisible());
}

TEST_F(SettingsTest, Memory) {
  // 4294967296 is 2^32, so it shows that the value is not cut to 32 bits. 9223372036854775808 is
  // 2^63, one more than int64_t holds, and gives 0, as does text with trailing letters. Those two
  // cases leave out "Use Memory", which is on by default, so their 0 comes from the value and not
  // from the switch.
  struct {
    QByteArray lines;
    int64_t memory;
  } cases[] = {
      {"Use Memory=1\r\nMemory=4294967296\r\n", 4294967296},
      {"Use Memory=1\r\nMemory=-1\r\n", -1},
      {"Use Memory=0\r\nMemory=77\r\n", 0},
      {"Memory=9223372036854775808\r\n", 0},
      {"Memory=12abc\r\n", 0},
      {"Use Memory=1\r\nAC Memory=1\r\nMemory=5\r\n", 0},  // the start-up clearing empties it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.toStdString());
    auto form = StartWith("Initial=0\r\n" + c.lines);
    EXPECT_EQ(form->Engine().GetMemoryValue(), c.memory);
  }
  // The memory is written whether or not it is loaded, and survives a restart.
  for (int64_t value : {int64_t(4294967296), int64_t(-1)}) {
    auto form = StartWith("Use Memory=0\r\n");
    form->Engine().SetMemory(value);
    form.reset();
    EXPECT_EQ(Key("Memory"), QString::number(value));
    // The exit above wrote "Use Memory=0" as well. Starting over with a lone Memory line lets the
    // switch fall back to on, so that the value is loaded; the line has no line end and still has
    // to be read.
    ASSERT_TRUE(QFile::remove(File()));
    WriteAll(File(), "[Properties]\r\nMemory=" + QByteArray::number(qlonglong(value)));
    EXPECT_EQ(Start()->Engine().GetMemoryValue(), value);
  }
}

TEST_F(SettingsTest, ValuesThatDependOnOthersOrAreOutOfRange) {
  auto form = StartWith(
      "DispFont=Verdana\r\nDispFontSize=12\r\nBitSize=0\r\nBaseDisplay=1\r\n"
      "PaperLines=0x1F\r\nStay On Top=yes\r\nEsc as Exit=0\r\nAC Memory=2\r\n"
      "Spacing=9\r\nSizeChange=-1\r\nShift Bits=0\r\nButton1Colour=greenish\r\n"
      "Last Update=20240305xyz\r\nHint Pause=0x\r\n");
  const TKelCalcSettings p = form->CurrentPrefs();
  // The file names no PaperFont, so the paper takes the display font.
  EXPECT_EQ(p.PaperFont, "Verdana");
  // The paper size follows the display size as well, two below it: 12 gives 10 here, and the
  // default 10 gives the 8 seen in the first exit's file.
  EXPECT_EQ(p.PaperFontSize, 10);
  // Dec brings 64 bits whatever the stored size.
  EXPECT_EQ(form->Engine().GetBaseDisplay(), bdDec);
  EXPECT_EQ(form->Engine().GetBitSize(), eb64Bits);
  // The combo indexes are compared with enum ordinals, so the order of the items and the order of
  // the enum have to change together.
  EXPECT_EQ(form->Controls().BaseCombo->currentIndex(), int(bdDec));
  EXPECT_EQ(form->Controls().BitsCombo->currentIndex(), int(eb64Bits));
  // Numbers may be written in hexadecimal: 0x1F is 31. A bare "0x", as in Hint Pause, has no
  // digits and leaves the default 500.
  EXPECT_EQ(p.PaperLines, 31);
  EXPECT_FALSE(p.StayOnTop);
  EXPECT_FALSE(p.EscAsExit);
  // A switch stored as 2 counts as on, while the word "yes" for Stay On Top leaves that one off.
  EXPECT_TRUE(p.ACMemory);
  EXPECT_EQ(form->Engine().GetSpacing(), psNone);
  EXPECT_EQ(form->Engine().GetSizeChange(), pscClear);
  EXPECT_EQ(p.ShiftBits, 1);
  EXPECT_EQ(p.Button1Colour, KelColors::clBtnFace);
  // The date keeps its first eight characters and the trailing letters are dropped.
  EXPECT_EQ(p.LastUpdate, "20240305");
  EXPECT_EQ(p.HintPause, 500);
  // Unusable values are replaced without a message box.
  EXPECT_TRUE(errors.isEmpty());
}

// A value the program only passes through is written back as long as it came; the values it
// reads as settings are cut at the store's length (see the 10 MB line below).
TEST_F(SettingsTest, ALongUpdateUrlIsWrittenBackWhole) {
  // At the store's limit, one past it, and far past it.
  for (const int length :
       {TKelIniStore::MaxValueLength, TKelIniStore::MaxValueLength + 1, 100000}) {
    SCOPED_TRACE(length);
    // The prefix has 19 characters, so the whole address is exactly `length` long and the first
    // case sits right on the limit.
    const QByteArray url = "http://example.org/" + QByteArray(length - 19, 'u');
    const QByteArray line = "Update URL=" + url + "\r\n";
    auto form = StartWith("Initial=0\r\n" + line);
    EXPECT_EQ(form->CurrentPrefs().UpdateURL, url.toStdString());
    form.reset();
    EXPECT_TRUE(ReadAll(File()).contains("Initial=0\r\n" + line));
  }
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SettingsTest, HistoryListStopsAtTheGap) {
  // H2 is missing, so reading ends after H1. The exit then rewrites the section without H3, and
  // the section keeps its place ahead of [Properties].
  WriteAll(File(),
           "[KelCalcForm.MRUList]\r\nH0=H: 00FF\r\nH1=D: 12\r\nH3=B: 1\r\n[Properties]\r\n");
  auto form = Start();
  EXPECT_EQ(MRUEntries(*form), QStringList({"H: 00FF", "D: 12"}));
  form.reset();
  EXPECT_TRUE(
      ReadAll(File()).startsWith("[KelCalcForm.MRUList]\r\nH0=H: 00FF\r\nH1=D: 12\r\n"
                                 "[Properties]\r\nInitial=0\r\n"));
}

TEST_F(SettingsTest, EverySettingSurvivesARestart) {
  WriteAll(File(), "; hand-made\r\n[Other]\r\nX=1\r\n[Properties]\r\nA Future Key=kept\r\n");
  auto form = Start();
  // p stays as it is from ApplyPrefs on, since its Memory is needed again before the second exit;
  // what the restart should show goes into `expected`.
  TKelCalcSettings p = EverySettingChanged();
  // And some edges: the end of a range, a number below zero, a system colour.
  p.PaperLines = 0;
  p.HintShortPause = -7;
  p.Button3FontColour = KelColors::clMenuBar;
  form->ApplyPrefs(p);
  SetMRUEntries(*form, {"O: 17", "H: 2A"});
  TKelCalcSettings expected = p;
  form.reset();
  const QByteArray firstExit = ReadAll(File());

  form = Start();
  ASSERT_FALSE(p.UseMemory);
  expected.Memory = 0;  // not loaded: "Use Memory" is off
  EXPECT_EQ(Serialized(form->CurrentPrefs()), Serialized(expected));
  EXPECT_EQ(form->PaperVisible(), p.PaperVisible);
  EXPECT_EQ(form->pos(), QPoint(p.LeftPosition, p.TopPosition));
  EXPECT_EQ(form->Controls().BitSpin->value(), p.ShiftBits);
  EXPECT_EQ(form->Engine().GetBaseDisplay(), p.BaseDisplay);
  EXPECT_EQ(form->Engine().GetBitSize(), p.BitSize);
  EXPECT_EQ(form->Controls().SpacingCombo->currentIndex(), p.Spacing);
  EXPECT_EQ(form->Engine().GetPrecedence(), p.Precedence);
  EXPECT_EQ(MRUEntries(*form), QStringList({"O: 17", "H: 2A"}));
  // The exit writes whatever memory the engine holds, and this start left it at 0. Without this
  // line the Memory key would differ from the first exit's file.
  form->Engine().SetMemory(p.Memory);  // as it was at the first exit
  form.reset();
  EXPECT_EQ(ReadAll(File()), firstExit);
  // What this version does not know stays where it stands.
  EXPECT_TRUE(
      firstExit.startsWith("; hand-made\r\n[Other]\r\nX=1\r\n[Properties]\r\n"
                           "A Future Key=kept\r\nInitial=0\r\n"));
  EXPECT_TRUE(errors.isEmpty());
}

// Start-up, exit and the options dialog all go through the same pair: applying a record and
// reading the running window's settings back gives the record again.
TEST_F(SettingsTest, ApplyingARecordAndReadingItBackGivesTheSameRecord) {
  for (const TKelCalcSettings& record : {StartDefaults(), EverySettingChanged()}) {
    auto form = Start();
    form->ApplyPrefs(record);
    const TKelCalcSettings back = form->CurrentPrefs();
    EXPECT_EQ(Serialized(back), Serialized(record));
    EXPECT_EQ(back.ProxyPassword, record.ProxyPassword);
  }
}

TEST_F(SettingsTest, AFailedExitLeavesTheOldFileWhole) {
  WriteAll(File(), "[Properties]\r\nDispFont=Verdana\r\n");
  auto form = Start();
  ChangePrefs(*form, [](TKelCalcSettings& p) { p.DispFont = "Courier"; });
  // Replacing a file by renaming another over it needs no write permission on the old one, so the
  // program has to heed the file's own missing write bit for this exit to fail.
  QFile::setPermissions(File(), QFile::ReadOwner | QFile::ReadUser);
  form.reset();
  EXPECT_EQ(errors, QStringList({"Unable to write to " + File()}));
  EXPECT_EQ(ReadAll(File()), "[Properties]\r\nDispFont=Verdana\r\n");

  errors.clear();
  form = Start();
  // Removed while the window is open, so it is the exit that meets the missing folder. It has to
  // report that and not make the folder again.
  ASSERT_TRUE(QDir(dm->ConfigFolder()).removeRecursively());
  form.reset();
  EXPECT_EQ(errors, QStringList({"Unable to write to " + File()}));
  EXPECT_FALSE(QDir(dm->ConfigFolder()).exists());
}

TEST_F(SettingsTest, DamagedFilesStartWithTheDefaults) {
  QByteArray bigLine = "[Properties]\r\nDispFont=" + QByteArray(10 * 1024 * 1024, 'A') + "\r\n";
  struct {
    const char* name;
    // Cases with NUL bytes inside text pass their length, because a QByteArray made from a plain
    // char pointer stops at the first NUL.
    QByteArray bytes;
    const char* dispFont;  // what the file says, where it can be read
  } cases[] = {
      {"garbage", QByteArray::fromHex("8fff00fe5b0d0a3d3d5d0dffd8"), "Arial"},
      {"NUL bytes", QByteArray(4096, '\0'), "Arial"},
      {"NULs among keys", QByteArray("[Properties]\0\r\nDispFont\0=Verdana\r\n", 34), "Arial"},
      {"10 MB line", bigLine, nullptr},
      {"no section", "Initial=0\r\nDispFont=Verdana\r\n", "Arial"},
      {"byte order mark", "\xEF\xBB\xBF[Properties]\r\nDispFont=Verdana\r\n", "Verdana"},
      {"LF ends", "[Properties]\nDispFont=Verdana\nPaperLines=3\n", "Verdana"},
      {"CR ends", "[Properties]\rDispFont=Verdana\rPaperLines=3\r", "Verdana"},
      {"truncated", "[Properties]\r\nDispFont=Verdana\r\nPaperLi", "Verdana"},
      {"empty", "", "Arial"},
      {"mixed ends", "[Properties]\r\nDispFont=Verdana\rPaperLines=3\n\n\r", "Verdana"},
      // The first section and the first key of a name count, as in any INI reader.
      {"duplicated key", "[Properties]\r\nDispFont=Verdana\r\nDispFont=Courier\r\n", "Verdana"},
      {"duplicated section",
       "[Properties]\r\nDispFont=Verdana\r\n[properties]\r\nDispFont=Courier\r\nPaperLines=3\r\n",
       "Verdana"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteAll(File(), c.bytes);
    auto form = Start();
    TKelCalcSettings expected = StartDefaults();
    // A null dispFont stands for the 10 MB line, whose value is cut to MaxValueLength letters.
    // PaperFont gets the same text because no case sets it.
    expected.DispFont = expected.PaperFont =
        c.dispFont ? c.dispFont : std::string(TKelIniStore::MaxValueLength, 'A');
    // The case's name acts as a switch: those ending in "ends" hold a readable PaperLines=3. The
    // duplicated section also holds that line, but in its second copy, which is not read, so the
    // default stays.
    if (QByteArray(c.name).endsWith("ends")) expected.PaperLines = 3;
    EXPECT_EQ(Serialized(form->CurrentPrefs()), Serialized(expected));
    form.reset();
    // After a damaged start, the exit leaves a file that can be read again.
    EXPECT_EQ(Key("Initial"), "0");
  }
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SettingsTest, AConfigurationFolderThatIsAFileGivesTheDefaultsAndAnExitError) {
  // Drops the trailing separator, so that the path can name a plain file.
  const QString folder = dm->ConfigFolder().chopped(1);
  ASSERT_TRUE(QDir(folder).removeRecursively());
  WriteAll(folder, "not a folder");
  TKelConfigSources src;
  src.ProgramFolder = src.AppDataFolder = dir.path();
  src.LoginName = "user1";
  dm = std::make_unique<TKelCalcDM>(src);  // cannot make the folder: says nothing
  auto form = Start();
  EXPECT_EQ(Serialized(form->CurrentPrefs()), Serialized(StartDefaults()));
  EXPECT_TRUE(errors.isEmpty());
  form.reset();
  EXPECT_EQ(errors, QStringList({"Unable to write to " + File()}));
  EXPECT_EQ(ReadAll(folder), "not a folder");
}

// Permission bits do not stop root, so the program keeps its own rule: no write bit for the
// folder's owner, no write, for root as for anyone.
TEST_F(SettingsTest, AReadOnlyConfigurationFolderIsReadAndLeftAlone) {
  WriteAll(File(), "[Properties]\r\nDispFont=Verdana\r\n");
  const QString folder = dm->ConfigFolder();
  // The execute bit stays on because files inside a folder cannot be reached without it.
  ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  auto form = Start();
  TKelCalcSettings p = form->CurrentPrefs();
  EXPECT_EQ(p.DispFont, "Verdana");
  p.DispFont = "Courier";
  form->ApplyPrefs(p);
  form.reset();
  EXPECT_EQ(errors, QStringList({"Unable to write to " + File()}));
  EXPECT_EQ(ReadAll(File()), "[Properties]\r\nDispFont=Verdana\r\n");
  // Hidden entries are listed too, so a temporary file left by the refused write would show up.
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"user1.cfg"}));
  // Gives the write bit back so that the temporary folder can be deleted with its contents.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
