// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// layouts.ini as the window keeps it: read with the configuration file's protections, layouts
// it cannot read kept out with the reason and kept in the file, written whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/layouts/KelLayoutC.h"
#include "core/layouts/KelLayoutIni.h"
#include "support/MarkingTranslator.h"
#include "ui/bits/KelLayoutBook.h"
#include "ui/bits/KelLayoutMessages.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"
#include "ui/settings/SettingsFiles.h"

namespace {

using SettingsFiles::ReadAll;
using SettingsFiles::WriteAll;

std::vector<std::string> Names(const std::vector<TKelLayout>& layouts) {
  std::vector<std::string> names;
  for (const TKelLayout& l : layouts) names.push_back(l.Name);
  return names;
}

class LayoutBookTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Folder() const { return dir.path() + QLatin1Char('/'); }
  QString File() const { return Folder() + QStringLiteral("layouts.ini"); }
};

constexpr const char* kFile =
    "; mine\n"
    "[CTRL]\n"
    "EN=0\n"
    "MODE=3:1 OFF=0 FAST=3\n"
    "[BROKEN]\n"
    "A=3:0\n"
    "B=2\n";

TEST_F(LayoutBookTest, KeepsOutWhatItCannotReadAndWritesAroundIt) {
  WriteAll(File(), kFile);
  ASSERT_EQ(::chmod(QFile::encodeName(File()).constData(), 0640), 0);
  TKelLayoutBook book(Folder());
  EXPECT_EQ(book.FileName(), File());
  EXPECT_EQ(Names(book.Layouts()), std::vector<std::string>{"CTRL"});
  EXPECT_EQ(book.Problems(), QStringList{File() + ":7: fields A (3:0) and B (2) overlap"});
  EXPECT_EQ(book.KeptOut(), QStringList{"BROKEN"});

  book.SetChosen("ctrl");
  ASSERT_NE(book.Chosen(), nullptr);
  EXPECT_EQ(book.Chosen()->Name, "CTRL");

  std::vector<TKelLayout> layouts = book.Layouts();
  layouts[0].Fields[0].Name = "ENABLE";
  QSignalSpy changed(&book, &TKelLayoutBook::LayoutsChanged);
  QString error;
  ASSERT_TRUE(book.Save(layouts, &error)) << error.toStdString();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(ReadAll(File()),
            "; mine\n"
            "[CTRL]\n"
            "ENABLE=0\n"
            "MODE=3:1 OFF=0 FAST=3\n"
            "[BROKEN]\n"
            "A=3:0\n"
            "B=2\n");
  // An existing file keeps its mode.
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(File()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A chosen layout that goes is chosen no more.
  QSignalSpy chosen(&book, &TKelLayoutBook::ChosenChanged);
  ASSERT_TRUE(book.Save({}, &error));
  EXPECT_EQ(book.Chosen(), nullptr);
  EXPECT_EQ(book.ChosenName(), QString());
  EXPECT_EQ(chosen.count(), 1);
  EXPECT_EQ(ReadAll(File()), "; mine\n[BROKEN]\nA=3:0\nB=2\n");
}

TEST_F(LayoutBookTest, ANewFileIsMadeWithTheNoteOfItsForm) {
  TKelLayoutBook book(Folder());
  EXPECT_TRUE(book.Layouts().empty());
  EXPECT_TRUE(book.Problems().isEmpty());
  TKelLayout l;
  l.Name = "R";
  l.Fields.push_back(TKelLayoutField{"X", 7, 0, false, {}, 0});
  ASSERT_TRUE(book.Save({l}));
  EXPECT_EQ(ReadAll(File()).toStdString(), WriteKelLayoutsIni({l}));
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(File()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(LayoutBookTest, OddFilesAreTreatedAsTheConfigurationFileIs) {
  // Past the size limit: not read, and said so.
  WriteAll(File(), kFile);
  ASSERT_EQ(::truncate(QFile::encodeName(File()).constData(), TKelIniStore::MaxFileSize + 1), 0);
  {
    TKelLayoutBook book(Folder());
    EXPECT_TRUE(book.Layouts().empty());
    EXPECT_EQ(book.Problems(), QStringList{File() + ": is larger than 32 MB and is not read"});
  }
  // A pipe: opened without waiting, not read, not written.
  ASSERT_TRUE(QFile::remove(File()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(File()).constData(), 0600), 0);
  {
    TKelLayoutBook book(Folder());
    EXPECT_TRUE(book.Layouts().empty());
    EXPECT_EQ(book.Problems(), QStringList{File() + ": is not a regular file and is not read"});
    QString error;
    EXPECT_FALSE(book.Save({}, &error));
    EXPECT_EQ(error, "Unable to write to " + File());
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(File()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  }
  // A link: kept, its target read and written.
  ASSERT_TRUE(QFile::remove(File()));
  const QString target = dir.path() + QStringLiteral("/dotfiles-layouts.ini");
  WriteAll(target, kFile);
  ASSERT_TRUE(QFile::link(target, File()));
  {
    TKelLayoutBook book(Folder());
    EXPECT_EQ(Names(book.Layouts()), std::vector<std::string>{"CTRL"});
    ASSERT_TRUE(book.Save({}));
    EXPECT_TRUE(QFileInfo(File()).isSymLink());
    EXPECT_EQ(ReadAll(target), "; mine\n[BROKEN]\nA=3:0\nB=2\n");
  }
}

TEST_F(LayoutBookTest, AFailedSaveLeavesTheFileAsItWas) {
  WriteAll(File(), kFile);
  TKelLayoutBook book(Folder());
  ASSERT_EQ(book.Layouts().size(), 1u);
  // The owner's read-only mark counts, whoever runs the program.
  ASSERT_EQ(::chmod(QFile::encodeName(File()).constData(), 0444), 0);
  QString error;
  EXPECT_FALSE(book.Save({}, &error));
  EXPECT_EQ(error, "Unable to write to " + File());
  EXPECT_EQ(ReadAll(File()), kFile);
  EXPECT_EQ(book.Layouts().size(), 1u);  // what the window holds is still what the file holds
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // nothing left beside it

  // No home folder: nowhere to keep layouts.
  TKelLayoutBook homeless{QString()};
  EXPECT_TRUE(homeless.Layouts().empty());
  EXPECT_FALSE(homeless.Save({}, &error));
  EXPECT_EQ(error, TKelCalcDM::NoHomeText());
}

// The window translates the core's messages by their English formats: the two lists must be
// the same.
TEST(LayoutMessagesTest, TheWindowKnowsEveryFormatOfTheCore) {
  const auto sources = KelLayoutMessageSources();
  ASSERT_EQ(sources.size(), size_t(kKelLayoutMessageCount));
  for (int i = 0; i < kKelLayoutMessageCount; ++i)
    EXPECT_EQ(std::string_view(sources[size_t(i)]), KelLayoutMessageFormat(TKelLayoutMessage(i)))
        << i;
  const TKelLayoutError e{"f.ini", 3, TKelLayoutMessage::Overlap, {"A", "3:1", "B", "%2"}, "R"};
  EXPECT_EQ(KelLayoutMessageText(e), QString::fromStdString(e.Text()));
  EXPECT_EQ(KelLayoutMessageText(e, false), "fields A (3:1) and B (%2) overlap");
}

// A constant the C expression language refused is its message in the user's language too.
TEST(LayoutMessagesTest, AConstantsRefusalIsTranslatedAsTheLanguagesMessage) {
  const TKelLayoutRead read = ReadKelCDefines("#define R_A_Pos 0\n#define R_A_Msk (1 <<)\n", "r.h");
  ASSERT_EQ(read.Errors.size(), 1u);
  const TKelLayoutError& e = read.Errors[0];
  EXPECT_EQ(KelLayoutMessageText(e), QString::fromStdString(e.Text()));
  const TKelMarkingTranslator translator;
  EXPECT_EQ(KelLayoutMessageText(e),
            "r.h:2: [R_A_Msk is not a constant: [a number is missing after '<<']]");
}

}  // namespace
