// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The loader of the program's modules, on the printing module of this build: found beside
// the program as an installed tree keeps it, loaded once, and refused with a reason that
// names the file when it is missing, not a library or of another version.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/UiTestSupport.h"
#include "ui/platform/KelKitModules.h"
#include "ui/print/KelPaperPrinter.h"

namespace {

class ModulesTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  void TearDown() override { SetModuleFoldersHook({}); }
  void UseOnlyTheFolder() {
    SetModuleFoldersHook([this] { return QStringList{dir.path()}; });
  }
  void WriteModule(const QByteArray& bytes) {
    QFile f(dir.filePath(IKelPaperPrinter::ModuleFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

}  // namespace

TEST_F(ModulesTest, TheBuildsModuleIsFoundAndLoadedOnce) {
  QString error;
  const auto* first = KelModule<IKelPaperPrinter>(&error);
  ASSERT_NE(first, nullptr) << error.toStdString();
  EXPECT_EQ(KelModule<IKelPaperPrinter>(&error), first);
  // Where an installed program looks, relative to itself.
  EXPECT_TRUE(QFile::exists(KelModuleFolders().first() + "/" + IKelPaperPrinter::ModuleFile));
}

TEST_F(ModulesTest, AnotherVersionOrAMissingEntryIsRefused) {
  const QString file = QString::fromLatin1(IKelPaperPrinter::ModuleFile);
  for (const auto& [entry, version] :
       {std::pair{IKelPaperPrinter::ModuleEntry, IKelPaperPrinter::Version + 1},
        std::pair{"NoSuchEntry", IKelPaperPrinter::Version}}) {
    SCOPED_TRACE(entry);
    QString error;
    EXPECT_EQ(KelModuleInterface(file, entry, version, &error), nullptr);
    EXPECT_TRUE(error.endsWith("/libkelprint.so is not of this version of the program."))
        << error.toStdString();
  }
}

TEST_F(ModulesTest, AMissingOrBrokenFileIsNamedWithTheReason) {
  UseOnlyTheFolder();
  QString error;
  EXPECT_EQ(KelModule<IKelPaperPrinter>(&error), nullptr);
  EXPECT_EQ(error, "The module libkelprint.so is missing (looked for in " + dir.path() + ").");

  // Without the record beside it, and with the build's record, which describes another file.
  const QString named = "The module " + dir.filePath("libkelprint.so") + " cannot be loaded: ";
  for (const bool recorded : {false, true}) {
    if (recorded) {
      SetModuleFoldersHook({});
      ASSERT_TRUE(QFile::copy(KelModuleFolders().first() + "/" + KelModuleRecordFile,
                              dir.filePath(KelModuleRecordFile)));
      UseOnlyTheFolder();
    }
    for (const QByteArray& bytes : {QByteArray(),
                                    QByteArray("\x7f"
                                               "ELF garbage"),
                                    QByteArray(4096, '\xff')}) {
      WriteModule(bytes);
      error.clear();
      EXPECT_EQ(KelModule<IKelPaperPrinter>(&error), nullptr);
      EXPECT_EQ(error, named + (recorded ? "it is not the file that was installed with the program."
                                         : "no record of its size and digest was found in " +
                                               dir.filePath(KelModuleRecordFile) + "."));
    }
  }
}
