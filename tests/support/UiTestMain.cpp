// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared entry of the ui tests: an application object and a private configuration folder, so
// no test touches a real display or a real user's files. Tests that need a display get a
// QApplication on the offscreen platform; the others a QCoreApplication.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#ifdef KEL_TEST_DISPLAY
#include <QApplication>
using TKelTestApplication = QApplication;
#else
#include <QCoreApplication>
using TKelTestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
#ifdef KEL_TEST_DISPLAY
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
  QTemporaryDir runtimeDir;  // created 0700, as the platform expects
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
  // No session bus, so no test reaches the desktop's secret store; a test that wants one
  // starts its own.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + configHome.path().toUtf8() + "/no-bus");
  TKelTestApplication app(argc, argv);
  TKelTestApplication::setApplicationName("KelVextal Pro");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
