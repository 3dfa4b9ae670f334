// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a start loads: the window shown and painted with its icon, at scale 1 and 2, maps
// none of the libraries that only later use needs: the SVG renderer, printing, the network
// and the secret store of the update check.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The files a start by StartChild (built beside the tests) maps at `scale`.
QStringList MappedAtStart(const char* scale) {
  QTemporaryDir config;
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("QT_SCALE_FACTOR", scale);
  env.insert("XDG_CONFIG_HOME", config.path());
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationDirPath() + "/StartChild", {});
  if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0) {
    ADD_FAILURE() << "StartChild failed: " << child.readAllStandardError().toStdString();
    return {};
  }
  QStringList files = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
  files.removeDuplicates();
  return files;
}

}  // namespace

TEST(Start, LoadsNothingOnlyLaterUseNeeds) {
  for (const char* scale : {"1", "2"}) {
    SCOPED_TRACE(scale);
    const QStringList mapped = MappedAtStart(scale);
    ASSERT_EQ(mapped.filter("/libQt6Widgets.so").size(), 1) << "no maps to read";
    for (const char* library :
         {"/libQt6Svg.so", "/libqsvg.so", "/libqsvgicon.so", "/libQt6PrintSupport.so",
          "/libkelprint.so", "/libQt6Network.so", "/libqt6keychain.so", "/libkelupdate.so"})
      EXPECT_TRUE(mapped.filter(library).isEmpty()) << library;
  }
}
