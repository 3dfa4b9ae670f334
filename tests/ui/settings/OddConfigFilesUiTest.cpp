// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Configuration files as users' machines really hold them, through the real window: a pipe
// in the file's place, a link a dotfiles manager made, values an older version wrote in the
// system code page, no home folder at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

#include "support/SettingsRecords.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"
#include "ui/settings/SettingsFiles.h"

namespace {
using SettingsFiles::ReadAll;
using SettingsFiles::WriteAll;

int ModeOf(const QString& path) {
  struct stat st;
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool IsLink(const QString& path) {
  struct stat st;
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

class OddConfigFilesTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  std::unique_ptr<TKelCalcDM> dm;
  QStringList errors;

  void SetUp() override {
    MakeDataModule(dir.path());
    SetMessageHook([this](const QString&, const QString& text) { errors << text; });
  }
  void TearDown() override { SetMessageHook(nullptr); }

  void MakeDataModule(const QString& appData, const QString& program = {}) {
    TKelConfigSources src;
    src.ProgramFolder = program.isEmpty() ? dir.path() : program;
    src.AppDataFolder = appData;
    src.LoginName = "user1";
    dm.reset();
    dm = std::make_unique<TKelCalcDM>(src);
  }
  QString File() const { return dm->ConfigFile(); }
  QString Key(const QString& path, const char* key) const {
    TKelIniStore s(path);
    s.Load();
    return s.ReadString("Properties", key, "<absent>");
  }
};
}  // namespace

TEST_F(OddConfigFilesTest, APipeInTheFilesPlaceIsNeitherReadNorWritten) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(File()).constData(), 0600), 0);
  auto form = std::make_unique<TKelCalcForm>();  // no writer will ever come: no wait for one
  TKelCalcSettings defaults;
  defaults.Initial = false;
  EXPECT_EQ(Serialized(form->CurrentPrefs()), Serialized(defaults));
  EXPECT_TRUE(errors.isEmpty());
  form.reset();
  EXPECT_EQ(errors, QStringList({"Unable to write to " + File()}));
  struct stat st;
  ASSERT_EQ(::lstat(QFile::encodeName(File()).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(OddConfigFilesTest, ALinkIsKeptAndItsTargetWritten) {
  QTemporaryDir dotfiles;
  const QString target = dotfiles.filePath("kelvextal.cfg");
  struct {
    const char* what;
    bool targetExists;
    int mode;       // of the target before, and after
    bool relative;  // as a dotfiles manager makes them
  } cases[] = {
      {"to a file others may read", true, 0644, false},
      {"to a private file", true, 0600, true},
      {"pointing nowhere yet", false, 0600, false},
      {"relative, pointing nowhere yet", false, 0600, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(File());
    QFile::remove(target);
    if (c.targetExists) {
      WriteAll(target, "[Properties]\r\nDispFont=Verdana\r\n");
      ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), mode_t(c.mode)), 0);
    }
    ASSERT_TRUE(QFile::link(c.relative ? QDir(dm->ConfigFolder()).relativeFilePath(target) : target,
                            File()));
    auto form = std::make_unique<TKelCalcForm>();
    EXPECT_EQ(form->CurrentPrefs().DispFont, c.targetExists ? "Verdana" : "Arial");
    form.reset();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(IsLink(File()));
    EXPECT_EQ(Key(target, "Initial"), "0");
    EXPECT_EQ(ModeOf(target), c.mode);
    EXPECT_EQ(QDir(dm->ConfigFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"user1.cfg"}));
  }
  // A plain file keeps its mode too.
  QFile::remove(File());
  WriteAll(File(), "[Properties]\r\n");
  ASSERT_EQ(::chmod(QFile::encodeName(File()).constData(), 0640), 0);
  std::make_unique<TKelCalcForm>().reset();
  EXPECT_EQ(ModeOf(File()), 0640);
  EXPECT_TRUE(errors.isEmpty());
}

// Older versions wrote values in the system code page; the bytes read as that code page and
// go back as UTF-8, never as replacement characters.
TEST_F(OddConfigFilesTest, ValuesInTheOldCodePageAreReadAsWindows1252) {
  WriteAll(File(),
           "[Properties]\r\nProxy User=J\xfcrgen\r\nDispFont=Caf\xe9 Sans\r\n"
           "PaperFont=\x80uro \x93Mono\x94\r\nHint Font=Gr\xc3\xb6\xc3\x9f"
           "e\r\n"
           "[KelCalcForm.MRUList]\r\nH0=D: 5\xb0\r\n");
  auto form = std::make_unique<TKelCalcForm>();
  const TKelCalcSettings p = form->CurrentPrefs();
  EXPECT_EQ(p.ProxyUser, "J\u00fcrgen");
  EXPECT_EQ(p.DispFont, "Caf\u00e9 Sans");
  EXPECT_EQ(p.PaperFont, "\u20acuro \u201cMono\u201d");
  EXPECT_EQ(p.HintFont, "Gr\u00f6\u00dfe");  // UTF-8 already: as it is
  form.reset();
  const QByteArray after = ReadAll(File());
  EXPECT_TRUE(after.contains("Proxy User=J\xc3\xbcrgen\r\n")) << after.toStdString();
  EXPECT_TRUE(after.contains("DispFont=Caf\xc3\xa9 Sans\r\n"));
  EXPECT_TRUE(after.contains("PaperFont=\xe2\x82\xacuro \xe2\x80\x9cMono\xe2\x80\x9d\r\n"));
  EXPECT_TRUE(
      after.contains("Hint Font=Gr\xc3\xb6\xc3\x9f"
                     "e\r\n"));
  EXPECT_TRUE(after.contains("H0=D: 5\xc2\xb0\r\n"));
  EXPECT_FALSE(after.contains("\xef\xbf\xbd"));  // U+FFFD
}

// Without a home folder there is no configuration file: the defaults, nothing written
// anywhere (not beside the program either), one message at the exit.
TEST_F(OddConfigFilesTest, NoHomeFolderKeepsNothingAndSaysSoOnce) {
  QTemporaryDir program;
  MakeDataModule(QString(), program.path());
  EXPECT_EQ(File(), "");
  EXPECT_EQ(dm->VersionFilePath(), "");
  auto form = std::make_unique<TKelCalcForm>();
  TKelCalcSettings defaults;
  defaults.Initial = false;
  EXPECT_EQ(Serialized(form->CurrentPrefs()), Serialized(defaults));
  form.reset();
  EXPECT_EQ(errors, QStringList({"Unable to keep the settings: no home folder was found"}));
  EXPECT_EQ(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
  EXPECT_FALSE(QFile::exists("user1.cfg"));  // nor in the working folder
}

// A stored position that puts the title bar off every screen (a monitor gone, a damaged
// file) opens the window in the middle of the primary screen; any other is kept.
TEST_F(OddConfigFilesTest, APositionOffEveryScreenGivesTheCentre) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct {
    int left, top;
    bool kept;
  } cases[] = {
      {40000, -40000, false},
      {-40000, 40000, false},
      {screen.right() - 10, 100, false},  // ten pixels of the title bar are not enough
      {100, screen.bottom() + 50, false},
      {10, 20, true},
      {-200, 30, true},  // most of the title bar is still there
      {100, -5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
    WriteAll(File(), QStringLiteral("[Properties]\r\nLeft Position=%1\r\nTop Position=%2\r\n")
                         .arg(c.left)
                         .arg(c.top)
                         .toUtf8());
    auto form = std::make_unique<TKelCalcForm>();
    const QPoint centre = screen.center() - QPoint(form->width() / 2, form->height() / 2);
    EXPECT_EQ(form->pos(), c.kept ? QPoint(c.left, c.top) : centre);
    form.reset();
    EXPECT_EQ(Key(File(), "Left Position").toInt(), c.kept ? c.left : centre.x());
  }
  EXPECT_TRUE(errors.isEmpty());
}
