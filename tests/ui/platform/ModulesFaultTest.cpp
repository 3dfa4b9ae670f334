// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged install: a module cut short (as a full disk or an interrupted upgrade leaves it)
// is refused before the dynamic loader maps it, with the message that names it, and a library
// planted in a subfolder of the module folder is never opened. The loads that could crash run
// in a child process, so a crash is a failed test rather than a lost test program.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/UiTestSupport.h"
#include "ui/platform/KelKitModules.h"
#include "ui/print/KelPaperPrinter.h"
#include "ui/update/KelUpdateModule.h"

#ifndef KEL_PLANTED_MODULE_FILE
#error "KEL_PLANTED_MODULE_FILE names the planted library"
#endif

namespace {

class ModulesFaultTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  const QString built = KelModuleFolders().first();  // the build's own modules
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    unsetenv("KEL_PLANTED_MODULE_RAN");
  }
  void TearDown() override { SetModuleFoldersHook({}); }

  // The build's module and its record in the test's folder, the module cut to `size` bytes
  // (its whole length when negative).
  void CopyModule(const char* file, qint64 size = -1) {
    QFile::copy(built + "/" + KelModuleRecordFile, dir.filePath(KelModuleRecordFile));
    QFile original(built + "/" + file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QFile copy(dir.filePath(file));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    const QByteArray bytes = original.readAll();
    copy.write(size < 0 ? bytes : bytes.left(size));
  }
  void UseOnlyTheFolder() {
    SetModuleFoldersHook([this] { return QStringList{dir.path()}; });
  }
  // The planted library as `relative` below the folder.
  void Plant(const QString& relative) {
    QDir(dir.path()).mkpath(QFileInfo(dir.filePath(relative)).path());
    ASSERT_TRUE(QFile::copy(KEL_PLANTED_MODULE_FILE, dir.filePath(relative)));
  }
};

// Where the interface handed out lives.
QString FileOf(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) && info.dli_fname ? QString::fromLocal8Bit(info.dli_fname)
                                                  : QString();
}

}  // namespace

// In a child: exits 0 when the module is refused with the message that names the file in the
// folder, 1 otherwise; a crash of the loader ends the child by its signal.
template <typename TInterface>
[[noreturn]] void LoadAndExit(const QString& folder) {
  QString error;
  const bool refused = KelModule<TInterface>(&error) == nullptr;
  std::fprintf(stderr, "%s\n", qPrintable(error));
  std::exit(refused &&
                    error.startsWith("The module " + QDir(folder).filePath(TInterface::ModuleFile) +
                                     " cannot be loaded: ")
                ? 0
                : 1);
}

TEST_F(ModulesFaultTest, AModuleCutShortIsRefusedWithoutACrash) {
  UseOnlyTheFolder();
  for (const auto& [file, load] :
       {std::pair{IKelPaperPrinter::ModuleFile, &LoadAndExit<IKelPaperPrinter>},
        std::pair{IKelUpdateModule::ModuleFile, &LoadAndExit<IKelUpdateModule>}}) {
    const qint64 length = QFileInfo(built + "/" + file).size();
    ASSERT_GT(length, 8192);
    for (const qint64 size : {qint64(4096), length / 2, length - 1}) {
      SCOPED_TRACE(std::string(file) + " cut to " + std::to_string(size) + " bytes");
      CopyModule(file, size);
      EXPECT_EXIT(load(dir.path()), ::testing::ExitedWithCode(0), "");
    }
  }
}

TEST_F(ModulesFaultTest, ALibraryPlantedInASubfolderIsNeverOpened) {
  UseOnlyTheFolder();
  CopyModule(IKelPaperPrinter::ModuleFile);
  Plant(QStringLiteral("haswell/libkelprint.so"));
  Plant(QStringLiteral("glibc-hwcaps/x86-64-v3/libkelprint.so"));
  QString error;
  const auto* printing = KelModule<IKelPaperPrinter>(&error);
  ASSERT_NE(printing, nullptr) << error.toStdString();
  EXPECT_EQ(FileOf(printing), dir.filePath("libkelprint.so"));
  EXPECT_EQ(std::getenv("KEL_PLANTED_MODULE_RAN"), nullptr) << "the planted library ran";
}

TEST_F(ModulesFaultTest, ABrokenModuleBesideAPlantedOneIsTheOneNamed) {
  UseOnlyTheFolder();
  CopyModule(IKelUpdateModule::ModuleFile, 4096);
  Plant(QStringLiteral("haswell/libkelupdate.so"));
  QString error;
  EXPECT_EQ(KelModule<IKelUpdateModule>(&error), nullptr);
  EXPECT_TRUE(
      error.startsWith("The module " + dir.filePath("libkelupdate.so") + " cannot be loaded: "))
      << error.toStdString();
  EXPECT_EQ(std::getenv("KEL_PLANTED_MODULE_RAN"), nullptr) << "the planted library ran";
}
