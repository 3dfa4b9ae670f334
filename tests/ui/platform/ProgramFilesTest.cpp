// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where Readme and What's New are found: beside the program in a build tree or a portable
// copy, in <prefix>/share/kelvextalpro for an installed <prefix>/bin program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/platform/KelKitProgramFiles.h"

namespace {
void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
}  // namespace

TEST(ProgramFiles, BesideTheProgramElseTheInstalledDataFolder) {
  QTemporaryDir root;
  const QString r = root.path();
  Touch(r + "/build/src/Readme.txt");
  Touch(r + "/usr/share/kelvextalpro/Readme.txt");
  QDir().mkpath(r + "/usr/bin");
  QDir().mkpath(r + "/lonely/bin");
  EXPECT_EQ(DecideProgramDataFolder(r + "/build/src/"), r + "/build/src/");
  EXPECT_EQ(DecideProgramDataFolder(r + "/usr/bin"), r + "/usr/share/kelvextalpro/");
  EXPECT_EQ(DecideProgramDataFolder(r + "/lonely/bin/"), r + "/lonely/bin/");
}

// The licence's text: the build tree's copy beside the program, else the system's common copy
// (Debian's base-files), of which the package carries no second one.
TEST(ProgramFiles, TheLicenceBesideTheProgramElseTheSystemsCopy) {
  QTemporaryDir root;
  const QString r = root.path();
  Touch(r + "/build/src/LICENSE");
  Touch(r + "/common/GPL-3");
  QDir().mkpath(r + "/usr/bin");
  EXPECT_EQ(DecideLicenceFile(r + "/build/src", r + "/common"), r + "/build/src/LICENSE");
  EXPECT_EQ(DecideLicenceFile(r + "/usr/bin", r + "/common"), r + "/common/GPL-3");
  EXPECT_EQ(DecideLicenceFile(r + "/usr/bin", r + "/none"), QString());
}

TEST(ProgramFiles, OneApplicationId) {
  EXPECT_EQ(ApplicationId(), "org.kelvextal.KelVextalPro");
}
