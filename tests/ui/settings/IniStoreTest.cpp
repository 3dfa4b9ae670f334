// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file store and the configuration location, against real files.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelIniStore.h"
#include "ui/settings/SettingsFiles.h"

namespace {
using SettingsFiles::ReadAll;
// Section name passed to nearly all reads below, while the test data spells it [properties] or
// [PROPERTIES] in places, so those lookups also test case folding.
const QString P = QStringLiteral("Properties");

// Parses from memory with no path given, so the parsing tests need no file on disk.
TKelIniStore StoreOf(const QByteArray& bytes) {
  TKelIniStore s;
  s.LoadFromBytes(bytes);
  return s;
}

// Keeps only the nine rwx bits. The struct starts zeroed, so a failed stat gives 0, which matches
// no mode expected here.
int ModeOf(const QString& path) {
  struct stat st {};
  ::stat(QFile::encodeName(path).constData(), &st);
  return st.st_mode & 0777;
}
}  // namespace

TEST(IniStoreTest, ValueFormsAsRead) {
  const TKelIniStore s = StoreOf(
      "[properties]\r\n"
      "B2=2\r\nBYes=yes\r\nB0 = 0 \r\n"
      "IHex=0x1F\r\nIX=0x\r\nIZeros=0x000000001F\r\nIOver=0x100000000\r\nINeg=-12\r\nIBig="
      "4294967296\r\nIDollar=$10\r\nIJunk=12a\r\n"
      "CId=clbtnface\r\nCHex=$0080FFFF\r\nCZeros=$000000FF00\r\nCOver=$100000000\r\nCDec="
      "255\r\nCBad=reddish\r\n"
      "M=-9223372036854775808\r\nMBad=99999999999999999999\r\n");
  EXPECT_TRUE(s.ReadBool(P, "b2", false));
  // "yes" is neither true nor false to the store: both reads return the default they were given.
  EXPECT_FALSE(s.ReadBool(P, "BYes", false));
  EXPECT_TRUE(s.ReadBool(P, "BYes", true));
  // The spaces around the key and the value are dropped. With a default of true, the false can
  // only come from the file.
  EXPECT_FALSE(s.ReadBool(P, "B0", true));
  EXPECT_TRUE(s.ReadBool(P, "Missing", true));
  EXPECT_EQ(s.ReadInteger(P, "IHex", 0), 31);
  EXPECT_EQ(s.ReadInteger(P, "IX", 7), 7);
  // The limit is on the value, not on the number of digits: ten hex digits still give 0x1F = 31,
  // while 0x100000000 on the next line needs 33 bits and falls back to 7.
  EXPECT_EQ(s.ReadInteger(P, "IZeros", 7), 31);
  EXPECT_EQ(s.ReadInteger(P, "IOver", 7), 7);
  EXPECT_EQ(s.ReadInteger(P, "INeg", 0), -12);
  EXPECT_EQ(s.ReadInteger(P, "IBig", 7), 7);
  EXPECT_EQ(s.ReadInteger(P, "IDollar", 0), 16);
  // Trailing junk refuses the whole value; the leading 12 is not used.
  EXPECT_EQ(s.ReadInteger(P, "IJunk", 7), 7);
  EXPECT_EQ(s.ReadColor(P, "CId", 0), KelColors::clBtnFace);
  // Red sits in the lowest byte: $0080FFFF is blue 80, green FF, red FF. By the same order decimal
  // 255 is pure red and $FF00 is lime.
  EXPECT_EQ(s.ReadColor(P, "CHex", 0), KelColors::Rgb(255, 255, 128));
  EXPECT_EQ(s.ReadColor(P, "CDec", 0), KelColors::clRed);
  EXPECT_EQ(s.ReadColor(P, "CZeros", 0), KelColors::clLime);
  EXPECT_EQ(s.ReadColor(P, "COver", KelColors::clAqua), KelColors::clAqua);
  EXPECT_EQ(s.ReadColor(P, "CBad", KelColors::clAqua), KelColors::clAqua);
  // The magnitude 9223372036854775808 is one above INT64_MAX, so it fits only when read together
  // with its sign.
  EXPECT_EQ(s.ReadWord(P, "M", 0), INT64_MIN);
  EXPECT_EQ(s.ReadWord(P, "MBad", 5), 5);
}

// Section and key names are the program's own words: ASCII case folds, nothing else does.
TEST(IniStoreTest, NamesCompareInAsciiCaseOnly) {
  // The literal is split before "ey" because e is a hex digit and would otherwise be taken into
  // the \xaa escape. Full Unicode case mapping would turn the Kelvin sign into k.
  const TKelIniStore s = StoreOf(
      "[PROPERTIES]\r\nHINT STATE=2\r\n\xe2\x84\xaa"
      "ey=3\r\nD\xc4\xb0spFont=X\r\n");
  EXPECT_EQ(s.ReadInteger(P, "hint state", 0), 2);
  EXPECT_EQ(s.ReadInteger(P, "key", 0), 0);                  // the Kelvin sign is no K
  EXPECT_EQ(s.ReadString(P, "dispfont", "Arial"), "Arial");  // nor a dotted capital I an i
}

TEST(IniStoreTest, WritesInPlaceAndKeepsOtherLines) {
  TKelIniStore s = StoreOf(
      "; kept comment\n[Other]\nX=1\n\n[PROPERTIES]\nfuture key=abc\nDispFont=Arial\n\n"
      "[Tail]\nY=2\n");
  // Replaces the value on its existing line, but the key takes the writer's spelling. Keys not yet
  // there go after the section's last key, before the blank line that closes it, and a new section
  // goes at the end of the file.
  s.WriteString(P, "DISPFONT", "Verdana");
  s.WriteColor(P, "FocusColour", KelColors::Rgb(255, 255, 128));
  s.WriteColor(P, "Button1Colour", KelColors::clBtnFace);
  s.WriteInteger(P, "PaperLines", -3);
  s.WriteBool(P, "Initial", false);
  // A line break inside a value would start a new line in the file, so it is stored as a space.
  s.WriteString("New", "K", "line1\nline2");
  // The input had bare LF ends; the output has CRLF throughout, on untouched lines too.
  EXPECT_EQ(s.ToBytes(),
            "; kept comment\r\n[Other]\r\nX=1\r\n\r\n[PROPERTIES]\r\nfuture key=abc\r\n"
            "DISPFONT=Verdana\r\nFocusColour=$0080FFFF\r\nButton1Colour=clBtnFace\r\n"
            "PaperLines=-3\r\nInitial=0\r\n\r\n[Tail]\r\nY=2\r\n[New]\r\nK=line1 line2\r\n");
}

TEST(IniStoreTest, HistoryListStopsAtAGapAndKeepsItsPlace) {
  TKelIniStore s = StoreOf(
      "[KelCalcForm.MRUList]\r\nH0=H: 01\r\nH1=D: 2\r\nH3=B: 11\r\n\r\n[Properties]\r\nA=1\r\n");
  // H2 is missing, so reading ends after H1 and H3 is not returned.
  EXPECT_EQ(s.ReadList("kelcalcform.mrulist"), QStringList({"H: 01", "D: 2"}));
  QStringList many;
  for (int i = 0; i < 12; ++i) many << QStringLiteral("D: %1").arg(i);
  s.WriteList("KelCalcForm.MRUList", many);
  // Twelve entries were written; the first ten, H0 to H9, are kept.
  EXPECT_EQ(s.ReadList("KelCalcForm.MRUList").size(), 10);
  EXPECT_TRUE(s.ToBytes().startsWith("[KelCalcForm.MRUList]\r\nH0=D: 0\r\n"));
  EXPECT_TRUE(s.ToBytes().endsWith("H9=D: 9\r\n\r\n[Properties]\r\nA=1\r\n"));
  // An empty list removes the section's header and its closing blank line as well, not just the
  // entries.
  s.WriteList("KelCalcForm.MRUList", {});
  EXPECT_EQ(s.ToBytes(), "[Properties]\r\nA=1\r\n");
}

TEST(IniStoreTest, DamagedFilesReadWhatCanBeRead) {
  const QByteArray longValue(10 * 1024 * 1024, 'x');
  // Cases with a NUL inside pass an explicit length, since a plain C string would end at the first
  // NUL. The value itself also ends there, giving "Ver". The 10 MB value is cut to MaxValueLength,
  // not refused.
  struct {
    const char* name;
    QByteArray bytes;
    QString expected;  // DispFont, or empty for "absent"
  } cases[] = {
      {"garbage", QByteArray("\x8f\xff\x00[\x01=\x02\xfe]\r\r\n\x00\x00=", 16), {}},
      {"nul in value", QByteArray("[Properties]\nDispFont=Ver\0dana\n", 31), "Ver"},
      {"no section", "DispFont=Verdana\r\n", {}},
      {"byte order mark", "\xEF\xBB\xBF[Properties]\r\nDispFont=Verdana\r\n", "Verdana"},
      {"LF ends", "[Other]\nDispFont=No\n[Properties]\nDispFont=Verdana\n", "Verdana"},
      {"CR ends", "[Properties]\rDispFont=Verdana\rX=1", "Verdana"},
      {"10 MB line", "[Properties]\r\nDispFont=" + longValue + "\r\nHint Font=Tahoma\r\n",
       QString(TKelIniStore::MaxValueLength, QLatin1Char('x'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TKelIniStore s = StoreOf(c.bytes);
    EXPECT_EQ(s.Value(P, "DispFont").value_or(QString()), c.expected);
    // None of these values is a number, so damaged, cut and absent ones alike give the default.
    EXPECT_EQ(s.ReadInteger(P, "DispFont", 4), 4);
  }
}

TEST(IniStoreTest, SaveIsWholeOrNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("user.cfg");
  TKelIniStore s(path);
  ASSERT_TRUE(s.Load());  // no file yet: empty
  s.WriteString(P, "DispFont", "Verdana");
  QString error;
  ASSERT_TRUE(s.Save(&error));
  EXPECT_EQ(ReadAll(path), "[Properties]\r\nDispFont=Verdana\r\n");
  EXPECT_EQ(ModeOf(path), 0600);

  // A file the user made read-only is not replaced.
  QFile::setPermissions(path, QFile::ReadOwner);
  // The refused save leaves the change in memory, which is why the last save below writes Courier
  // without setting it again.
  s.WriteString(P, "DispFont", "Courier");
  EXPECT_FALSE(s.Save(&error));
  EXPECT_EQ(error, "Unable to write to " + path);
  EXPECT_EQ(ReadAll(path), "[Properties]\r\nDispFont=Verdana\r\n");

  // Nor is one in a folder made read-only, root or not.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  EXPECT_FALSE(s.Save(&error));
  EXPECT_EQ(error, "Unable to write to " + path);
  EXPECT_EQ(ReadAll(path), "[Properties]\r\nDispFont=Verdana\r\n");
  // Write permission must come back for the next save, and for the temporary folder to be emptied
  // at the end.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(s.Save(&error));
  EXPECT_EQ(ReadAll(path), "[Properties]\r\nDispFont=Courier\r\n");

  // Save does not create missing folders; the data module does that when it is constructed.
  TKelIniStore gone(dir.filePath("missing/user.cfg"));
  gone.WriteString(P, "A", "1");
  EXPECT_FALSE(gone.Save(&error));
  EXPECT_EQ(error, "Unable to write to " + dir.filePath("missing/user.cfg"));
  EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
}

TEST(ConfigLocationTest, Rules) {
  TKelConfigSources src;
  src.ProgramFolder = "/opt/kel";
  src.AppDataFolder = "/home/u/.config";
  src.LoginName = "user1";
  src.RegisteredOwner = "(Unknown)";
  // The file name comes from the login name, then the registered owner, taken literally even as
  // "(Unknown)", then "kel".
  EXPECT_EQ(DecideConfigLocation(src).File(), "/home/u/.config/KelVextalPro/user1.cfg");
  src.LoginName.clear();
  EXPECT_EQ(DecideConfigLocation(src).File(), "/home/u/.config/KelVextalPro/(Unknown).cfg");
  src.RegisteredOwner.clear();
  EXPECT_EQ(DecideConfigLocation(src).File(), "/home/u/.config/KelVextalPro/kel.cfg");
  src.AppDataFolder.clear();  // no home at all: no file, and never the program's folder
  EXPECT_EQ(DecideConfigLocation(src).File(), "");
  EXPECT_EQ(DecideConfigLocation(src).BaseName, "kel");
  src.LoginName = "user1";
  src.AppDataFolder = "/home/u/.config";
  // Portable overrides both the login name and the application data folder, although both are set
  // here.
  src.Portable = true;
  EXPECT_EQ(DecideConfigLocation(src).File(), "/opt/kel/kel.cfg");
  EXPECT_EQ(DecideConfigLocation(src).BaseName, "kel");
}

TEST(ConfigLocationTest, DataModuleMakesAPrivateFolder) {
  QTemporaryDir home;
  TKelConfigSources src;
  src.ProgramFolder = home.path();
  // Two levels are missing above the program's own folder, so the constructor has to create the
  // whole path.
  src.AppDataFolder = home.filePath("fresh/.config");  // not there yet
  src.LoginName = "user1";
  {
    TKelCalcDM dm(src);
    // The global accessor follows the object's lifetime: it gives this instance inside the block
    // and null once the block has ended.
    EXPECT_EQ(KelCalcDM(), &dm);
    EXPECT_EQ(dm.ConfigFolder(), home.filePath("fresh/.config/KelVextalPro/"));
    EXPECT_EQ(dm.ConfigFile(), home.filePath("fresh/.config/KelVextalPro/user1.cfg"));
    EXPECT_EQ(dm.RegCtrl().FileName(), dm.ConfigFile());
    EXPECT_TRUE(QDir(dm.ConfigFolder()).exists());
    EXPECT_EQ(ModeOf(home.filePath("fresh/.config/KelVextalPro")), 0700);
    EXPECT_EQ(dm.PaperCommentSettings.Author, "user1");
  }
  EXPECT_EQ(KelCalcDM(), nullptr);
}
