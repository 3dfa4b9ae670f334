// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Print without its module: the window starts and works as ever, and Print (the button and
// Ctrl+P) says why it cannot print instead of printing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/UiTestSupport.h"
#include "ui/platform/KelKitModules.h"

namespace {

// Points the module search at an empty temporary folder and checks what Print reports. The hook is
// set before the form's own SetUp, so the real module is out of reach from the start, and is
// removed last. It captures the fixture, so it must not outlive it.
class PrintModuleTest : public TKelFormTest {
 protected:
  QTemporaryDir dir;
  void SetUp() override {
    SetModuleFoldersHook([this] { return QStringList{dir.path()}; });
    TKelFormTest::SetUp();
  }
  void TearDown() override {
    TKelFormTest::TearDown();
    SetModuleFoldersHook({});
  }
};

}  // namespace

TEST_F(PrintModuleTest, PrintWithoutTheModuleExplainsAndChangesNothing) {
  form->show();
  // The sum is left open here and finished after both failed prints; 1 + 1 = 2 shows that neither
  // disturbed the pending input.
  QTest::keyClicks(form.get(), "1+");
  const QStringList trail = form->PaperLines();

  Button("PrintBtn")->click();
  QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
  // One message comes from the button and one from the shortcut.
  ASSERT_EQ(messages.size(), 2u);
  for (const TMessage& m : messages) {
    EXPECT_EQ(m.Title, "Error");
    EXPECT_EQ(m.Text,
              "Unable to print the Paper Trail.\nThe module libkelprint.so is missing "
              "(looked for in " +
                  dir.path() + ").");
  }
  EXPECT_EQ(form->PaperLines(), trail);
  QTest::keyClicks(form.get(), "1=");
  EXPECT_EQ(form->Engine().GetDisplayValue(), 2);
}

// Something that is no library, and the module cut short by a damaged install, which the
// dynamic loader would crash on: Ctrl+P names the file and the window goes on.
TEST_F(PrintModuleTest, ABrokenModuleIsNamedWithTheReason) {
  form->show();
  SetModuleFoldersHook({});
  const QString built = KelModuleFolders().first();
  SetModuleFoldersHook([this] { return QStringList{dir.path()}; });
  QFile whole(built + "/libkelprint.so");
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  for (const QByteArray& bytes : {QByteArray("not a library"), whole.read(4096)}) {
    QFile broken(dir.filePath("libkelprint.so"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(bytes);
    broken.close();
    QFile::copy(built + "/" + KelModuleRecordFile, dir.filePath(KelModuleRecordFile));

    messages.clear();
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.startsWith("Unable to print the Paper Trail.\nThe module " +
                                            dir.filePath("libkelprint.so") + " cannot be loaded: "))
        << messages[0].Text.toStdString();
  }
  QTest::keyClicks(form.get(), "1+1=");
  EXPECT_EQ(form->Engine().GetDisplayValue(), 2);
}
