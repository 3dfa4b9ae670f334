// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Folder, user and scrambler helpers, the message boxes' hook and cursor, and the openers'
// addresses (built without opening anything) and their refusal to involve a shell.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "support/UiTestSupport.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitShellIO.h"
#include "ui/platform/KelKitSystem.h"

namespace {
// Takes its argument by value, so the in-place DropTrailingBackslash works on a copy and the
// result can stand inside an expression.
QString Dropped(QString path) {
  DropTrailingBackslash(path);
  return path;
}

// Sets an environment variable for one scope.
class TEnv {
 public:
  // A null value removes the variable, which is not the same as setting it to an empty text. The
  // old value and whether there was one are both read before the change.
  TEnv(const char* name, const QByteArray* value) : fName(name), fOld(qgetenv(name)) {
    fHad = qEnvironmentVariableIsSet(name);
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }
  // The flag decides, not the old value: qgetenv returns an empty array for an unset variable and
  // for an empty one alike.
  ~TEnv() {
    if (fHad)
      qputenv(fName, fOld);
    else
      qunsetenv(fName);
  }

 private:
  // Only the pointer is kept, so the name must outlive the scope; the tests pass string literals.
  const char* fName;
  QByteArray fOld;
  bool fHad = false;
};
}  // namespace

TEST(SystemPaths, TrailingSeparators) {
  // An empty path must stay empty: with a separator added it would turn into the root folder.
  const std::pair<QString, QString> adds[] = {
      {"", ""}, {"/data", "/data/"}, {"/data/", "/data/"}, {"/", "/"}};
  for (const auto& [in, out] : adds) {
    QString p = in;
    AddTrailingBackslash(p);
    EXPECT_EQ(p, out) << in.toStdString();
  }
  // One separator goes per call, so "/data//" still ends with one.
  const std::pair<QString, QString> drops[] = {
      {"", ""}, {"/data", "/data"}, {"/data/", "/data"}, {"/data//", "/data/"}};
  for (const auto& [in, out] : drops) EXPECT_EQ(Dropped(in), out) << in.toStdString();
}

TEST(SystemPaths, FolderGettersEndWithASeparatorOrAreEmpty) {
  for (const QString& f :
       {ProgramFolderPath(), TempFolderPath(), DocumentsFolderPath(), PicturesFolderPath(),
        MusicFolderPath(), VideoFolderPath(), AppDataFolderPath(), CommonAppDataFolderPath(),
        CommonDocumentsFolderPath(), SystemFolderPath()})
    EXPECT_TRUE(f.isEmpty() || f.endsWith('/')) << f.toStdString();
  EXPECT_EQ(ProgramFolderPath(), QCoreApplication::applicationDirPath() + "/");
  EXPECT_TRUE(FolderExists(TempFolderPath()));
  EXPECT_FALSE(FolderExists(""));
  QTemporaryDir dir;
  // Opening for writing creates the file, so the last check is on a path that exists but is no
  // folder.
  QFile file(dir.filePath("f"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_FALSE(FolderExists(file.fileName()));
}

TEST(SystemPaths, AppDataFollowsXdgConfigHome) {
  const QByteArray absolute = "/tmp/kel-config-home";
  const QByteArray relative = "relative/config";
  {
    TEnv env("XDG_CONFIG_HOME", &absolute);
    EXPECT_EQ(AppDataFolderPath(), "/tmp/kel-config-home/");
  }
  {
    TEnv env("XDG_CONFIG_HOME", &relative);  // not absolute: ignored
    EXPECT_EQ(AppDataFolderPath(), QDir::homePath() + "/.config/");
  }
  {
    TEnv env("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(AppDataFolderPath(), QDir::homePath() + "/.config/");
  }
}

// Without HOME the home folder is the password database's, never the root folder; without
// an entry there either, there is none.
TEST(SystemPaths, WithoutHomeTheHomeFolderOfThePasswordDatabase) {
  const passwd* pw = getpwuid(geteuid());
  ASSERT_NE(pw, nullptr);
  // Copied out at once: getpwuid returns a shared record that a later lookup may overwrite.
  const QString home = QDir::cleanPath(QFile::decodeName(pw->pw_dir));
  const QByteArray relative = "relative/home";
  TEnv xdg("XDG_CONFIG_HOME", nullptr);
  // HOME unset and HOME relative must give the same answer. The cast gives both elements of the
  // list one type.
  for (const QByteArray* value : {static_cast<const QByteArray*>(nullptr), &relative}) {
    TEnv env("HOME", value);
    EXPECT_EQ(HomeFolderPath(), home);
    // Cleaning matters for a home of "/": "//.config" becomes "/.config".
    EXPECT_EQ(AppDataFolderPath(), QDir::cleanPath(home + "/.config") + "/");
  }
  if (geteuid() != 0) GTEST_SKIP() << "a user without an entry needs root to become";
  // Counts up from an arbitrary id to the first one that has no entry in the password database.
  uid_t stranger = 54321;
  while (getpwuid(stranger)) ++stranger;
  TEnv env("HOME", nullptr);
  // The user is changed in a child, because setuid as root cannot be undone and the later tests
  // need the old user.
  const pid_t child = fork();
  if (child == 0) {
    const bool none =
        setuid(stranger) == 0 && HomeFolderPath().isEmpty() && AppDataFolderPath().isEmpty();
    // _exit leaves without running the exit handlers or flushing the output buffers inherited from
    // the test program. A failed setuid also ends in 1.
    _exit(none ? 0 : 1);
  }
  // Starts as a value that is no normal exit. Should fork fail, child is -1 and waitpid may return
  // -1 too, which passes the next check; the status then still fails the last one.
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SystemPaths, FolderAndUserMarkers) {
  const QString program = Dropped(ProgramFolderPath());
  // The expected text follows the same fallback as the code under test: a system without a video
  // folder gets the program's.
  const QString video = VideoFolderPath().isEmpty() ? program : Dropped(VideoFolderPath());
  const QString user = LoginName().isEmpty() ? QString("kel") : LoginName();
  ASSERT_FALSE(LoginName().isEmpty());
  // A folder marker expands without its trailing separator, as the text after it brings its own.
  // Markers match in any letter case.
  const std::pair<QString, QString> cases[] = {
      {"", ""},
      {"%appdir%/x.cfg", program + "/x.cfg"},
      {"%APPDIR%", program},
      {"%videodir%", video},
      {"%TEMPDIR%/t", Dropped(TempFolderPath()) + "/t"},
      {"%AppDataDir%/KelVextalPro", Dropped(AppDataFolderPath()) + "/KelVextalPro"},
      {"%WINDIR%/a", program + "/a"},  // no such folder here: the program's instead
      {"%ALLDOCDIR%/a", program + "/a"},
      {"%APPDIR%/%User%.cfg", program + "/" + user + ".cfg"},
      {"plain/%user%.%USER%", "plain/" + user + "." + user},
      {"%NOSUCH%/x", "%NOSUCH%/x"},  // an unknown marker stays as written
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ExpandFolderMarkers(in), out) << in.toStdString();
  EXPECT_EQ(ExpandUserMarker("%User%.cfg"), user + ".cfg");
}

TEST(SystemScrambler, XorWithKeyText) {
  EXPECT_EQ(XorWithKeyText("a", "key"), "a");
  EXPECT_EQ(XorWithKeyText("", "key"), "");
  EXPECT_EQ(XorWithKeyText("secret", ""), "secret");
  // The key repeats from its start: 0x41^1 is '@', 0x41^2 is 'C', 0x41^1 is '@' again, and the
  // final 'B' is left alone. A text of one character therefore never changes.
  EXPECT_EQ(XorWithKeyText("AAAB", std::string("\x01\x02", 2)), std::string("@C@B"));
  const std::string key = "Kel-Key-1234";
  // Twelve characters, so the texts below are both shorter and longer than the key; the one with a
  // zero byte needs its length given.
  for (const std::string& text :
       std::vector<std::string>{"p", "password", "a much longer text than the key itself",
                                std::string("\x00\xff\x80 z", 5)}) {
    const std::string once = XorWithKeyText(text, key);
    EXPECT_EQ(once.size(), text.size());
    EXPECT_EQ(once.back(), text.back());  // the last character stays
    // XOR undoes itself, so the same call with the same key restores the text.
    EXPECT_EQ(XorWithKeyText(once, key), text);
  }
}

TEST(SystemMessages, GoToTheHookWithTheirTitlesAndRestoreTheCursor) {
  std::vector<std::pair<QString, QString>> seen;
  // A shape that nothing here sets, so a hook that never ran cannot pass for the arrow.
  Qt::CursorShape during = Qt::BlankCursor;
  SetMessageHook([&](const QString& title, const QString& text) {
    seen.emplace_back(title, text);
    if (QApplication::overrideCursor()) during = QApplication::overrideCursor()->shape();
  });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ShowInfoMessage("No Error currently");
  EXPECT_EQ(during, Qt::ArrowCursor);
  ShowErrorMessage("Unable to evaluate Expression!");
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Takes off the test's own wait cursor; if a message had left its arrow on the stack, a cursor
  // would remain.
  QApplication::restoreOverrideCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The hook refers to this test's local variables and must be gone before they are.
  SetMessageHook({});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(QString("Information"), QString("No Error currently")));
  EXPECT_EQ(seen[1], std::make_pair(QString("Error"), QString("Unable to evaluate Expression!")));
}

TEST(SystemShell, AddressesGetTheirPrefixOnce) {
  EXPECT_EQ(WithSchemePrefix("example.com", "http://"), "http://example.com");
  // The prefix is recognised in any letter case and then left as typed.
  EXPECT_EQ(WithSchemePrefix("HTTP://example.com", "http://"), "HTTP://example.com");
  EXPECT_EQ(WithSchemePrefix("someone@example.com", "mailto:"), "mailto:someone@example.com");
  EXPECT_EQ(WithSchemePrefix("", "http://"), "");
  // An action already in the address is replaced, so "?chat" becomes "?call", and the slashes go.
  EXPECT_EQ(SkypeCallAddress("SKYPE://someone?chat"), "skype:someone?call");
  EXPECT_EQ(SkypeCallAddress("someone"), "skype:someone?call");
  // Surrounding control characters and blanks are trimmed.
  EXPECT_EQ(SkypeCallAddress("\x01 Skype:bob \t"), "Skype:bob?call");
  EXPECT_EQ(CalltoAddress("CALLTO://12345"), "callto:12345");
  EXPECT_EQ(CalltoAddress("callto:12345"), "callto:12345");
  // Nothing to open: false, and nothing is opened.
  EXPECT_FALSE(OpenWebAddress(""));
  EXPECT_FALSE(StartSkypeCall(""));
  EXPECT_FALSE(ShellOpen(""));
  EXPECT_FALSE(ShellOpen(QDir::temp().filePath("kel-no-such-file.txt")));
  // ShellRun reports success by a number above 32; 32 or less means that nothing was started.
  EXPECT_LE(ShellRun(QDir::temp().filePath("kel-no-such-program"), "", ""), 32);
}

TEST(SystemShell, AProgramGetsItsParametersWithoutAShell) {
  QTemporaryDir dir;
  const QString script = dir.filePath("echo-args.sh");
  const QString out = dir.filePath("args.txt");
  const QString marker = dir.filePath("injected");
  {
    // The block closes the file before the script is run: Linux refuses to execute a file that is
    // still open for writing.
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written aside and renamed, so the file appears complete.
    f.write(
        "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.tmp && mv args.tmp "
        "args.txt\n");
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // Quotes group words, and the rest is plain text. A shell would take the semicolon as the end of
  // the command and create the marker file.
  const QString params = QStringLiteral("one \"two words\" ;touch \"%1\"").arg(marker);
  // The script writes to relative names, so it depends on the working folder passed here.
  ASSERT_GT(ShellRun(script, params, dir.path()), 32);
  // ShellRun does not wait for the program to end, so the result is polled every 20 ms for about
  // ten seconds.
  for (int waited = 0; !QFile::exists(out) && waited < 10000; waited += 20) QTest::qWait(20);
  ASSERT_TRUE(QFile::exists(out));
  QFile args(out);
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(args.readAll()),
            QStringLiteral("one\ntwo words\n;touch\n%1\n").arg(marker));
  EXPECT_FALSE(QFile::exists(marker));
}
