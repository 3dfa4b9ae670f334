// Shared entry of the ui tests: an offscreen QApplication and a private configuration
// folder, so no test touches a real display or a real user's files.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
  QTemporaryDir runtimeDir;  // created 0700, as the platform expects
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName("KelVextal Pro");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
