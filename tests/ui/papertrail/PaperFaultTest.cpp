// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper trail panel's save against faults only a real process and a real file system
// show: killed at any moment of the save, a disk that fills up during it, a folder the user
// may not write to. Each save runs in a child process (FaultChild); the file on disk must be
// the whole old one or the whole new one.
#include <unistd.h>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <chrono>
#include <random>

#include "ui/support/FaultChild.h"

namespace {
using namespace std::chrono;

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

class PaperFaultTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;  // where the trail is saved
  QTemporaryDir work;
  QString File() const { return folder.filePath("kelcalc-papertrail.txt"); }
  QByteArray oldBytes = "an older trail\r\n";
  QByteArray newBytes;  // what the save writes
  QStringList paper;    // the child's arguments

  void SetUp() override {
    // A trail of a few megabytes: long enough for a kill to land inside the write.
    QByteArray lines;
    for (int i = 0; i < 100000; ++i) {
      const QByteArray line = QByteArray::number(i, 16).rightJustified(16, '0');
      if (i) lines += '\n';
      lines += line;
      newBytes += line + "\r\n";
    }
    const QString linesFile = work.filePath("lines");
    WriteAll(linesFile, lines);
    paper = {"paper", File(), linesFile};
  }
  QStringList Left() const { return FaultChild::Entries(folder.path()); }
};
}  // namespace

TEST_F(PaperFaultTest, KilledWhileSavingLeavesTheOldOrTheNewFileWhole) {
  WriteAll(File(), oldBytes);
  const FaultChild::TRun whole = FaultChild::Run(paper);
  ASSERT_EQ(whole.Lines, QStringList({"writing", "done"}));
  ASSERT_EQ(ReadAll(File()), newBytes);

  // Killed by the kernel at exact points of the write.
  for (qint64 n : {qint64(0), qint64(1), qint64(65536), qint64(newBytes.size() / 2),
                   qint64(newBytes.size() - 1)}) {
    SCOPED_TRACE(n);
    WriteAll(File(), oldBytes);
    const FaultChild::TRun run =
        FaultChild::Run(paper + QStringList{"--fsize", QString::number(n)});
    EXPECT_TRUE(run.Crashed);
    EXPECT_EQ(ReadAll(File()), oldBytes);
    EXPECT_EQ(Left(), QStringList({"kelcalc-papertrail.txt"}));
  }

  // Killed at moments spread over the save, from a fixed seed.
  std::mt19937 random(14);
  std::uniform_int_distribution<int64_t> delay(0, whole.Writing.count());
  int leftovers = 0;
  for (int i = 0; i < 20; ++i) {
    WriteAll(File(), oldBytes);
    const microseconds after(delay(random));
    SCOPED_TRACE(after.count());
    FaultChild::Run(paper, after);
    const QByteArray now = ReadAll(File());
    EXPECT_TRUE(now == oldBytes || now == newBytes) << now.size() << " bytes";
    leftovers += FaultChild::TakeWholeLeftover(folder.path(), "kelcalc-papertrail.txt", newBytes);
  }
  RecordProperty("leftovers", leftovers);
}

TEST_F(PaperFaultTest, ADiskFullDuringTheSaveShowsTheErrorAndKeepsTheOldFile) {
  const QString message = "Unable to save the Paper Trail to \"" + File() + "\".\n";
  // A short trail too: it is written in one piece at the very end.
  const QString shortLines = work.filePath("short");
  WriteAll(shortLines, "1F\n+\n2");
  const QStringList shortPaper = {"paper", File(), shortLines};
  struct {
    QStringList args;
    qint64 limit;
  } const cases[] = {
      {paper, 0},      {paper, 1},      {paper, newBytes.size() / 2}, {paper, newBytes.size() - 1},
      {shortPaper, 0}, {shortPaper, 9},  // "1F\r\n+\r\n2\r\n" is 10 bytes
  };
  for (const auto& c : cases) {
    const qint64 n = c.limit;
    SCOPED_TRACE(n);
    WriteAll(File(), oldBytes);
    const FaultChild::TRun run =
        FaultChild::Run(c.args + QStringList{"--fsize", QString::number(n), "--ignore-xfsz"});
    EXPECT_FALSE(run.Crashed);
    ASSERT_EQ(run.Messages().size(), 1);
    EXPECT_TRUE(run.Messages()[0].startsWith(message)) << run.Messages()[0].toStdString();
    EXPECT_EQ(ReadAll(File()), oldBytes);
    EXPECT_EQ(Left(), QStringList({"kelcalc-papertrail.txt"}));
  }
  WriteAll(File(), oldBytes);
  const FaultChild::TRun fits =
      FaultChild::Run(paper + QStringList{"--fsize", QString::number(newBytes.size())});
  EXPECT_EQ(fits.Lines, QStringList({"writing", "done"}));
  EXPECT_EQ(ReadAll(File()), newBytes);
}

// Permission bits do not stop root: run as root, the child saves as the user nobody, so the
// system itself refuses, as it does for any user.
TEST_F(PaperFaultTest, ASaveToAFolderWithoutPermissionNamesTheFileAndTheReason) {
  const QString locked = folder.filePath("locked");
  ASSERT_TRUE(QDir(folder.path()).mkdir("locked"));
  const QString target = locked + "/kelcalc-papertrail.txt";
  // Readable and searchable by everyone, writable by nobody.
  const auto everyoneReads = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(folder.path(), everyoneReads | QFile::WriteOwner));
  ASSERT_TRUE(QFile::setPermissions(work.path(), everyoneReads | QFile::WriteOwner));
  ASSERT_TRUE(QFile::setPermissions(work.filePath("lines"), QFile::ReadOwner | QFile::ReadOther));
  ASSERT_TRUE(QFile::setPermissions(locked, everyoneReads));
  QStringList args = paper;
  args[1] = target;
  if (geteuid() == 0) args << "--as-nobody";
  const FaultChild::TRun run = FaultChild::Run(args);
  EXPECT_EQ(run.Lines.last(), "done");
  ASSERT_EQ(run.Messages().size(), 1);
  EXPECT_TRUE(
      run.Messages()[0].startsWith("Unable to save the Paper Trail to \"" + target + "\".\n"))
      << run.Messages()[0].toStdString();
  EXPECT_TRUE(run.Messages()[0].contains("ermission")) << run.Messages()[0].toStdString();
  EXPECT_TRUE(FaultChild::Entries(locked).isEmpty());
  QFile::setPermissions(locked, everyoneReads | QFile::WriteOwner);
}
