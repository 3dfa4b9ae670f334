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

TEST(ProgramFiles, OneApplicationId) {
  EXPECT_EQ(ApplicationId(), "org.kelvextal.KelVextalPro");
}
