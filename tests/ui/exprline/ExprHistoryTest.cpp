// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The expression line's history: the walk of Up and Down with and without typed text, and
// its file, which a damaged, huge or odd file in its place can neither break nor lead astray.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/UiTestSupport.h"
#include "ui/exprline/KelExprHistory.h"

namespace {

QString Shown(const std::optional<QString>& step) {
  return step ? *step : QStringLiteral("<none>");
}

// A walk: "U" for Up, "D" for Down, each giving what the line then shows.
QStringList Walk(TKelExprHistory& h, QString typed, const QString& keys) {
  QStringList shown;
  for (QChar k : keys) {
    const std::optional<QString> step = k == 'U' ? h.Older(typed) : h.Newer();
    if (step) typed = *step;
    shown << Shown(step);
  }
  return shown;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

TEST(ExprHistory, UpAndDownWalkAsAShellsHistorySearch) {
  TKelExprHistory h;
  h.SetEntries({"popcount(0xFF)", "1 + 2", "popcount(ans) > 3", "0x10 << 4", "1 + 2 * 3"});
  struct TCase {
    const char* Typed;
    const char* Keys;
    QStringList Shown;
  } const cases[] = {
      // Nothing typed: every entry, newest first; past the oldest nothing moves.
      {"",
       "UUUUUU",
       {"1 + 2 * 3", "0x10 << 4", "popcount(ans) > 3", "1 + 2", "popcount(0xFF)", "<none>"}},
      // Down walks back and, after the newest, gives back what was typed.
      {"", "UUDDD", {"1 + 2 * 3", "0x10 << 4", "1 + 2 * 3", "", "<none>"}},
      // Typed text: only the entries that begin with it, in either direction.
      {"popcount",
       "UUUDD",
       {"popcount(ans) > 3", "popcount(0xFF)", "<none>", "popcount(ans) > 3", "popcount"}},
      {"1 + 2", "UUD", {"1 + 2 * 3", "<none>", "1 + 2"}},  // the text itself is no step
      {"0x", "UD", {"0x10 << 4", "0x"}},
      {"x", "UD", {"<none>", "<none>"}},  // nothing begins with it: no walk at all
      {"Popcount", "U", {"<none>"}},      // as typed, case and all
  };
  for (const TCase& c : cases) {
    h.EndWalk();
    EXPECT_EQ(Walk(h, c.Typed, c.Keys), c.Shown) << c.Typed << " " << c.Keys;
  }
  // An edit in the middle of a walk begins a new one from the edited text.
  h.EndWalk();
  EXPECT_EQ(Walk(h, "", "UU"), (QStringList{"1 + 2 * 3", "0x10 << 4"}));
  h.EndWalk();
  EXPECT_EQ(Walk(h, "0x10 << 4 p", "U"), QStringList{"<none>"});
  EXPECT_EQ(Walk(h, "p", "UU"), (QStringList{"popcount(ans) > 3", "popcount(0xFF)"}));
}

TEST(ExprHistory, KeepsTheLastFiftyOnceEachNewestLast) {
  TKelExprHistory h;
  QStringList many;
  for (int i = 0; i < 60; ++i) many << QString::number(i);
  many << ""
       << "   " << QString(TKelExprHistory::MaxEntryLength + 1, 'x') << "7";
  h.SetEntries(many);
  ASSERT_EQ(h.Entries().size(), TKelExprHistory::MaxEntries);
  EXPECT_EQ(h.Entries().front(), "11");  // 11 ... 59 and 7, moved up by its second copy
  EXPECT_EQ(h.Entries().back(), "7");
  EXPECT_EQ(h.Entries().count("7"), 1);
  h.Add("12");  // an entry already there moves up, nothing drops out
  EXPECT_EQ(h.Entries().back(), "12");
  EXPECT_EQ(h.Entries().size(), TKelExprHistory::MaxEntries);
  EXPECT_EQ(h.Entries().front(), "11");
  h.Add("new");
  EXPECT_EQ(h.Entries().front(), "13");
  h.Add("  ");  // nothing to recall
  EXPECT_EQ(h.Entries().back(), "new");
}

class ExprHistoryFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Path(const char* name = "user-expressions.txt") const {
    return dir.filePath(QLatin1String(name));
  }
};

TEST_F(ExprHistoryFileTest, WritesAndReadsBackWholeAndAddsToWhatAnotherCopyWrote) {
  const QString path = Path();
  EXPECT_EQ(TKelExprHistory::ReadFile(path), QStringList());  // none yet
  const QStringList entries{"(u8)300", "'A' + 1", "popcount(x) > 3 ? 1 : 0", "größe"};
  ASSERT_TRUE(TKelExprHistory::WriteFile(path, entries));
  EXPECT_EQ(ReadAll(path),
            "(u8)300\n'A' + 1\npopcount(x) > 3 ? 1 : 0\ngr\xC3\xB6\xC3\x9F"
            "e\n");
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // the owner's alone
  EXPECT_EQ(TKelExprHistory::ReadFile(path), entries);
  // Another copy wrote its own meanwhile: both are kept, the newest last.
  ASSERT_TRUE(TKelExprHistory::WriteFile(path, {"1 + 1", "(u8)300"}));
  ASSERT_TRUE(TKelExprHistory::AddToFile(path, "2 * 2"));
  EXPECT_EQ(TKelExprHistory::ReadFile(path), (QStringList{"1 + 1", "(u8)300", "2 * 2"}));
  // Nothing is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"user-expressions.txt"});
}

TEST_F(ExprHistoryFileTest, DamagedFilesReadWhatCanBeRead) {
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    QStringList Entries;
  } const cases[] = {
      {"empty", "", {}},
      {"CR LF ends, blank lines", "1 + 1\r\n\r\n\n2 + 2\r\n", {"1 + 1", "2 + 2"}},
      {"no last end", "1\n2", {"1", "2"}},
      {"a NUL in a line", QByteArray("1\n2\0x\n3\n", 8), {"1", "3"}},
      {"not UTF-8", "1\n\xFF\xFE\x80\n3\n", {"1", "3"}},
      {"control codes",
       "1\t+\x01"
       "2\n",
       {"1 + 2"}},
      {"duplicates", "1\n2\n1\n", {"2", "1"}},
      {"garbage", QByteArray(4096, '\0'), {}},
      {"a line too long", QByteArray(TKelExprHistory::MaxEntryLength + 1, '1') + "\n2\n", {"2"}},
  };
  for (const TCase& c : cases) {
    WriteAll(Path(), c.Bytes);
    EXPECT_EQ(TKelExprHistory::ReadFile(Path()), c.Entries) << c.Name;
  }
  // Sixty lines: the newest fifty.
  QByteArray sixty;
  for (int i = 0; i < 60; ++i) sixty += QByteArray::number(i) + "\n";
  WriteAll(Path(), sixty);
  const QStringList read = TKelExprHistory::ReadFile(Path());
  ASSERT_EQ(read.size(), 50);
  EXPECT_EQ(read.front(), "10");
}

TEST_F(ExprHistoryFileTest, AHugeFileIsNoneOfOursAndIsReplacedAtTheNextEntry) {
  const QString path = Path();
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(TKelExprHistory::MaxFileSize + 1));  // sparse: no disk is spent
  }
  EXPECT_EQ(TKelExprHistory::ReadFile(path), QStringList());
  ASSERT_TRUE(TKelExprHistory::AddToFile(path, "1 + 1"));
  EXPECT_EQ(ReadAll(path), "1 + 1\n");
}

TEST_F(ExprHistoryFileTest, LinksPipesAndReadOnlyPlacesAreLeftAlone) {
  // A link is not followed: its target is neither read nor written; an entry replaces the
  // link itself with a file of ours.
  const QString target = Path("bashrc");
  WriteAll(target, "export PATH=/bin\n");
  const QString path = Path();
  ASSERT_TRUE(QFile::link(target, path));
  EXPECT_EQ(TKelExprHistory::ReadFile(path), QStringList());
  ASSERT_TRUE(TKelExprHistory::AddToFile(path, "1 + 1"));
  EXPECT_FALSE(QFileInfo(path).isSymLink());
  EXPECT_EQ(ReadAll(path), "1 + 1\n");
  EXPECT_EQ(ReadAll(target), "export PATH=/bin\n");

  // A pipe: opened without waiting for a writer, read as none, never written.
  const QString pipe = Path("pipe-expressions.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(TKelExprHistory::ReadFile(pipe), QStringList());
  EXPECT_FALSE(TKelExprHistory::AddToFile(pipe, "1 + 1"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());

  // A folder in the file's place, and a file or folder without its owner's write bit.
  const QString folder = Path("folder-expressions.txt");
  ASSERT_TRUE(QDir().mkdir(folder));
  EXPECT_EQ(TKelExprHistory::ReadFile(folder), QStringList());
  EXPECT_FALSE(TKelExprHistory::AddToFile(folder, "1"));
  const QString readOnly = Path("ro-expressions.txt");
  WriteAll(readOnly, "7\n");
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
  EXPECT_FALSE(TKelExprHistory::AddToFile(readOnly, "8"));
  EXPECT_EQ(ReadAll(readOnly), "7\n");
  QTemporaryDir lockedDir;
  const QString inLocked = lockedDir.filePath(QStringLiteral("user-expressions.txt"));
  ASSERT_TRUE(
      QFile::setPermissions(lockedDir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_FALSE(TKelExprHistory::AddToFile(inLocked, "8"));
  EXPECT_FALSE(QFileInfo::exists(inLocked));
  QFile::setPermissions(lockedDir.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // No place at all.
  EXPECT_EQ(TKelExprHistory::ReadFile(QString()), QStringList());
  EXPECT_FALSE(TKelExprHistory::AddToFile(QString(), "1"));
}
