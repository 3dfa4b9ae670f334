// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings write against faults only a real process and a real file system show: killed
// at any moment of the write, a disk that fills up during the exit write, a file of 100 MB.
// Each write runs in a child process (FaultChild); the file on disk must be the whole old one
// or the whole new one.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <chrono>
#include <random>

#include "ui/settings/KelIniStore.h"
#include "ui/settings/SettingsFiles.h"
#include "ui/support/FaultChild.h"

namespace {
using SettingsFiles::ReadAll;
using SettingsFiles::WriteAll;
using namespace std::chrono;

// A file of about `bytes` bytes whose every line tells which one it is.
QByteArray Contents(const char* tag, int bytes) {
  QByteArray s = "[Properties]\r\n";
  const QByteArray value(200, tag[0]);
  for (int i = 0; s.size() < bytes; ++i)
    s += tag + QByteArray(" Key ") + QByteArray::number(i) + "=" + value + "\r\n";
  return s;
}

class SettingsFaultTest : public ::testing::Test {
 protected:
  QTemporaryDir appData;  // the window's configuration folder is KelVextalPro inside
  QTemporaryDir work;
  void SetUp() override { ASSERT_TRUE(QDir(appData.path()).mkdir("KelVextalPro")); }
  QString Folder() const { return appData.filePath("KelVextalPro"); }
  QString File() const { return Folder() + "/user1.cfg"; }
};
}  // namespace

TEST_F(SettingsFaultTest, KilledWhileWritingLeavesTheOldOrTheNewFileWhole) {
  const QByteArray oldBytes = Contents("Old", 1 << 20);
  const QByteArray newBytes = Contents("New", 1 << 20);
  const QString source = work.filePath("new.bytes");
  WriteAll(source, newBytes);
  const QStringList save = {"save", File(), source};

  // How long one whole write takes here, to spread the kills over it.
  WriteAll(File(), oldBytes);
  const FaultChild::TRun whole = FaultChild::Run(save);
  const microseconds took = whole.Writing;
  ASSERT_EQ(whole.Lines, QStringList({"writing", "done"}));
  ASSERT_EQ(ReadAll(File()), newBytes);

  // Killed by the kernel at exact points of the write: the file may not grow past N bytes,
  // and the process dies when it tries.
  for (qint64 n : {qint64(0), qint64(1), qint64(4096), qint64(newBytes.size() / 2),
                   qint64(newBytes.size() - 1)}) {
    SCOPED_TRACE(n);
    WriteAll(File(), oldBytes);
    const FaultChild::TRun run = FaultChild::Run(save + QStringList{"--fsize", QString::number(n)});
    EXPECT_TRUE(run.Crashed);
    EXPECT_EQ(run.Lines, QStringList({"writing"}));
    EXPECT_EQ(ReadAll(File()), oldBytes);
    EXPECT_EQ(FaultChild::Entries(Folder()), QStringList({"user1.cfg"}));
  }

  // Killed at moments spread over the whole write, from a fixed seed.
  std::mt19937 random(14);
  std::uniform_int_distribution<int64_t> delay(0, took.count());
  int old = 0, fresh = 0, leftovers = 0;
  for (int i = 0; i < 30; ++i) {
    WriteAll(File(), oldBytes);
    const microseconds after(delay(random));
    SCOPED_TRACE(after.count());
    FaultChild::Run(save, after);
    const QByteArray now = ReadAll(File());
    EXPECT_TRUE(now == oldBytes || now == newBytes) << now.size() << " bytes";
    (now == oldBytes ? old : fresh)++;
    leftovers += FaultChild::TakeWholeLeftover(Folder(), "user1.cfg", newBytes);
  }
  RecordProperty("old", old);
  RecordProperty("new", fresh);
  RecordProperty("leftovers", leftovers);
}

TEST_F(SettingsFaultTest, ADiskFullAtExitShowsTheErrorAndKeepsTheOldFile) {
  const QByteArray oldBytes = "[Properties]\r\nDispFont=Verdana\r\n";
  const QStringList exit = {"exit", appData.path()};
  // What the exit writes when nothing stops it (about 2 KB).
  WriteAll(File(), oldBytes);
  const FaultChild::TRun whole = FaultChild::Run(exit);
  ASSERT_EQ(whole.Lines, QStringList({"writing", "done"}));
  const QByteArray newBytes = ReadAll(File());
  ASSERT_TRUE(newBytes.startsWith(oldBytes + "Initial=0\r\n"));

  // The disk fills at these points: the write fails, the exit reports it and ends normally.
  for (qint64 n : {qint64(0), qint64(1), qint64(512), qint64(newBytes.size() - 1)}) {
    SCOPED_TRACE(n);
    WriteAll(File(), oldBytes);
    const FaultChild::TRun run =
        FaultChild::Run(exit + QStringList{"--fsize", QString::number(n), "--ignore-xfsz"});
    EXPECT_FALSE(run.Crashed);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Messages(), QStringList({"Unable to write to " + File()}));
    EXPECT_EQ(run.Lines.last(), "done");
    EXPECT_EQ(ReadAll(File()), oldBytes);
    EXPECT_EQ(FaultChild::Entries(Folder()), QStringList({"user1.cfg"}));
  }

  // Room for exactly the file: it is written.
  WriteAll(File(), oldBytes);
  const FaultChild::TRun fits =
      FaultChild::Run(exit + QStringList{"--fsize", QString::number(newBytes.size())});
  EXPECT_EQ(fits.Lines, QStringList({"writing", "done"}));
  EXPECT_EQ(ReadAll(File()), newBytes);
}

TEST_F(SettingsFaultTest, KilledDuringTheExitLeavesTheOldOrTheNewFileWhole) {
  const QByteArray oldBytes = "[Properties]\r\nDispFont=Verdana\r\n";
  const QStringList exit = {"exit", appData.path()};
  WriteAll(File(), oldBytes);
  const FaultChild::TRun whole = FaultChild::Run(exit);
  ASSERT_EQ(whole.Lines, QStringList({"writing", "done"}));
  const QByteArray newBytes = ReadAll(File());

  std::mt19937 random(14);
  std::uniform_int_distribution<int64_t> delay(0, 2 * whole.Writing.count());
  for (int i = 0; i < 10; ++i) {
    WriteAll(File(), oldBytes);
    const microseconds after(delay(random));
    SCOPED_TRACE(after.count());
    FaultChild::Run(exit, after);
    const QByteArray now = ReadAll(File());
    EXPECT_TRUE(now == oldBytes || now == newBytes) << now.size() << " bytes";
    FaultChild::TakeWholeLeftover(Folder(), "user1.cfg", newBytes);
  }
}

TEST_F(SettingsFaultTest, AFileOf100MegabytesStartsWithTheDefaultsAndIsReplacedAtExit) {
  {
    QFile big(File());
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("[Properties]\r\nDispFont=Verdana\r\nJunk=");
    const QByteArray chunk(1 << 20, 'J');
    for (int i = 0; i < 100; ++i) ASSERT_EQ(big.write(chunk), chunk.size());
  }
  const FaultChild::TRun run = FaultChild::Run({"exit", appData.path()});
  EXPECT_EQ(run.Lines, QStringList({"writing", "done"}));
  // Not a configuration file of ours: nothing of it was read, and a proper one took its place.
  const QByteArray now = ReadAll(File());
  EXPECT_TRUE(now.startsWith("[Properties]\r\nInitial=0\r\n"));
  EXPECT_TRUE(now.contains("\r\nDispFont=Arial\r\n"));
  EXPECT_LT(now.size(), 4096);
}

// Two copies share the file and each writes it at exit: neither loses the results the other
// added to the last-ten list; the settings are one record, and the copy that closes last
// writes its own.
TEST_F(SettingsFaultTest, TwoCopiesClosingInEitherOrderKeepEachOthersResults) {
  QByteArray start = "[KelCalcForm.MRUList]\r\n";
  for (int i = 0; i < 10; ++i)
    start += "H" + QByteArray::number(i) + "=D: 10" + QByteArray::number(i) + "\r\n";
  const char* four = "H: 0000000000000004";
  const char* six = "H: 0000000000000006";
  for (bool firstClosesFirst : {true, false}) {
    SCOPED_TRACE(firstClosesFirst);
    WriteAll(File(), start + "[Properties]\r\nInitial=0\r\n");
    FaultChild::TChild first({"window", appData.path()});
    FaultChild::TChild second({"window", appData.path()});
    ASSERT_TRUE(first.WaitFor("ready"));
    ASSERT_TRUE(second.WaitFor("ready"));
    first.Send("keys 2+2=");
    second.Send("keys 3+3=");
    first.Send("base 1");  // then Dec in the first; the second stays in Hex
    ASSERT_TRUE(first.WaitFor("typed") && first.WaitFor("typed"));
    ASSERT_TRUE(second.WaitFor("typed"));
    FaultChild::TChild& early = firstClosesFirst ? first : second;
    FaultChild::TChild& late = firstClosesFirst ? second : first;
    early.Send("exit");
    EXPECT_EQ(early.Finish().Lines.last(), "done");
    late.Send("exit");
    EXPECT_EQ(late.Finish().Lines.last(), "done");

    TKelIniStore file(File());
    ASSERT_TRUE(file.Load());
    QStringList expected = firstClosesFirst ? QStringList{six, four} : QStringList{four, six};
    for (int i = 0; i < 8; ++i) expected << QStringLiteral("D: 10%1").arg(i);
    EXPECT_EQ(file.ReadList("KelCalcForm.MRUList"), expected);
    EXPECT_EQ(file.ReadString("Properties", "BaseDisplay", ""), firstClosesFirst ? "2" : "1");
  }
}
