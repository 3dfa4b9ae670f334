// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register layouts editor driven as a user drives it: fields added, renamed, moved and
// deleted with their bits and value names, layouts made, renamed and read from the clipboard,
// OK refused while a layout does not read whole; what it writes, and the word read through it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/layouts/KelLayoutIni.h"
#include "core/layouts/KelLayoutTexts.h"
#include "support/KelTestSources.h"
#include "support/UiTestSupport.h"
#include "ui/bits/KelLayoutBook.h"
#include "ui/bits/KelLayoutDialog.h"
#include "ui/bits/KelLayoutStrip.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/SettingsFiles.h"

namespace {

using SettingsFiles::ReadAll;
using SettingsFiles::WriteAll;

// What a user types into a line edit: its old text selected and typed over.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

void SetSpin(QSpinBox* spin, int value) {
  spin->setFocus();
  spin->selectAll();
  QTest::keyClicks(spin, QString::number(value));
}

QStringList Column(const QTableWidget* grid, int column) {
  QStringList texts;
  for (int row = 0; row < grid->rowCount(); ++row) texts << grid->item(row, column)->text();
  return texts;
}

class LayoutEditorTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QStringList messages;

  QString Folder() const { return dir.path() + QLatin1Char('/'); }
  QString File() const { return Folder() + QStringLiteral("layouts.ini"); }

  void SetUp() override {
    SetMessageHook([this](const QString&, const QString& text) { messages << text; });
  }
  void TearDown() override {
    TKelLayoutForm::RunHook = {};
    TKelLayoutForm::ChooseHook = {};
    TKelLayoutForm::FileHook = {};
    SetMessageHook({});
  }

  // The editor of the book, driven by `drive`; whether it saved.
  bool Edit(TKelLayoutBook& book, const std::function<void(TKelLayoutForm&)>& drive) {
    TKelLayoutForm::RunHook = [&](TKelLayoutForm& form) {
      form.show();
      drive(form);
      return form.result();
    };
    return book.OpenEditor(nullptr);
  }
  static void Ok(TKelLayoutForm& form) { form.Buttons->button(QDialogButtonBox::Ok)->click(); }
};

TEST_F(LayoutEditorTest, EditsAFieldAndTheWordReadsThroughIt) {
  WriteAll(File(),
           "; the board\n"
           "[CTRL]\n"
           "EN=0\n"
           "MODE=3:1 OFF=0 SLOW=1 FAST=3\n"
           "[BROKEN]\n"
           "A=3:0\n"
           "B=2\n");
  TKelLayoutBook book(Folder());
  const bool saved = Edit(book, [&](TKelLayoutForm& f) {
    // The layout the file could not read is named with its line and reason.
    EXPECT_TRUE(f.ProblemsBox->isVisible());
    EXPECT_EQ(f.ProblemsBox->toPlainText(), File() + ":7: fields A (3:0) and B (2) overlap");
    EXPECT_EQ(f.LayoutCombo->count(), 1);
    EXPECT_EQ(f.LayoutCombo->currentText(), "CTRL");
    EXPECT_EQ(Column(f.FieldsGrid, 0), (QStringList{"EN", "MODE"}));
    EXPECT_EQ(Column(f.FieldsGrid, 3), (QStringList{"", "OFF=0 SLOW=1 FAST=3"}));

    // A new field on the lowest free bit, then named, widened and given value names; the
    // bits are shown as they are chosen.
    f.AddFieldBtn->click();
    EXPECT_EQ(f.FieldName->text(), "FIELD3");
    EXPECT_EQ(f.LowSpin->value(), 4);
    EXPECT_EQ(f.Strip->FieldAt(4), 2);
    TypeInto(f.FieldName, "DIV");
    SetSpin(f.HighSpin, 11);
    EXPECT_EQ(f.Strip->FieldAt(11), 2);
    EXPECT_EQ(f.Strip->Bits(), 16);
    TypeInto(f.ValuesEdit, "ONE=1 MAX=255");
    EXPECT_EQ(Column(f.FieldsGrid, 0), (QStringList{"EN", "MODE", "DIV"}));
    EXPECT_EQ(Column(f.FieldsGrid, 1), (QStringList{"0", "3:1", "11:4"}));
    EXPECT_EQ(f.StatusLabel->text(), "");

    // Too wide a value, then bits that overlap MODE: said at once, and OK refused.
    TypeInto(f.ValuesEdit, "ONE=1 MAX=256");
    EXPECT_EQ(f.StatusLabel->text(), "DIV: the value MAX=256 does not fit its 8 bits");
    TypeInto(f.ValuesEdit, "ONE=1 MAX=255");
    SetSpin(f.LowSpin, 3);
    EXPECT_EQ(f.StatusLabel->text(), "fields MODE (3:1) and DIV (11:3) overlap");
    Ok(f);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(f.isVisible());
    SetSpin(f.LowSpin, 4);
    EXPECT_EQ(f.StatusLabel->text(), "");

    // A signed field above it, moved up to the top of the list, then EN deleted.
    f.AddFieldBtn->click();
    TypeInto(f.FieldName, "TEMP");
    SetSpin(f.HighSpin, 19);
    SetSpin(f.LowSpin, 12);
    f.SignedCB->click();
    TypeInto(f.ValuesEdit, "COLD=-40");
    EXPECT_EQ(f.StatusLabel->text(), "");
    f.UpBtn->click();
    f.UpBtn->click();
    f.UpBtn->click();
    EXPECT_FALSE(f.UpBtn->isEnabled());
    EXPECT_EQ(Column(f.FieldsGrid, 0), (QStringList{"TEMP", "EN", "MODE", "DIV"}));
    f.FieldsGrid->selectRow(1);
    EXPECT_EQ(f.FieldName->text(), "EN");
    f.DeleteFieldBtn->click();
    EXPECT_EQ(Column(f.FieldsGrid, 0), (QStringList{"TEMP", "MODE", "DIV"}));
    EXPECT_EQ(f.FieldName->text(), "MODE");
    Ok(f);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  });
  ASSERT_TRUE(saved);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

  // The broken layout stays as it was written; the edited one is written in its place.
  EXPECT_EQ(ReadAll(File()),
            "; the board\n"
            "[CTRL]\n"
            "TEMP=19:12 signed COLD=-40\n"
            "MODE=3:1 OFF=0 SLOW=1 FAST=3\n"
            "DIV=11:4 ONE=1 MAX=255\n"
            "[BROKEN]\n"
            "A=3:0\n"
            "B=2\n");
  const TKelLayout* chosen = book.Chosen();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->Name, "CTRL");
  // The word through the edited layout: TEMP -40, MODE FAST, DIV 255.
  const TKelUInt128 word = 0xD8FF6;
  EXPECT_EQ(KelLayoutFieldsText(*chosen, word, 32), "TEMP=COLD MODE=FAST DIV=MAX");
  EXPECT_EQ(KelLayoutInitializerText(*chosen, word, 32), "{ .TEMP = -40, .MODE = 3, .DIV = 255 }");
}

TEST_F(LayoutEditorTest, LayoutsAreMadeRenamedAndDeleted) {
  WriteAll(File(), "[CTRL]\nEN=0\n[BROKEN]\nA=0\nA=1\n");
  TKelLayoutBook book(Folder());
  const bool saved = Edit(book, [&](TKelLayoutForm& f) {
    f.NewLayoutBtn->click();
    EXPECT_EQ(f.LayoutCombo->count(), 2);
    EXPECT_EQ(f.LayoutName->text(), "REGISTER");
    EXPECT_EQ(f.FieldsGrid->rowCount(), 0);
    EXPECT_FALSE(f.DeleteFieldBtn->isEnabled());
    f.AddFieldBtn->click();
    EXPECT_EQ(f.FieldName->text(), "FIELD1");

    for (const auto& [name, why] : std::initializer_list<std::pair<QString, QString>>{
             {"TIMER:0",
              "'TIMER:0' is not a layout name (printable characters without [, ] and "
              ":)"},
             {"ctrl", "There is another layout named ctrl."},
             {"broken",
              "The layouts file keeps a layout BROKEN it could not read: give this one "
              "another name."},
         }) {
      TypeInto(f.LayoutName, name);
      EXPECT_EQ(f.LayoutCombo->currentText(), name);
      EXPECT_EQ(f.StatusLabel->text(), why);
      Ok(f);
      EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    TypeInto(f.LayoutName, "Timer 0");
    EXPECT_EQ(f.StatusLabel->text(), "");
    // The first layout goes; the new one stays shown.
    f.LayoutCombo->setCurrentIndex(0);
    EXPECT_EQ(f.LayoutName->text(), "CTRL");
    f.DeleteLayoutBtn->click();
    EXPECT_EQ(f.LayoutCombo->count(), 1);
    EXPECT_EQ(f.LayoutName->text(), "Timer 0");
    Ok(f);
  });
  ASSERT_TRUE(saved);
  EXPECT_EQ(ReadAll(File()), "[BROKEN]\nA=0\nA=1\n\n[Timer 0]\nFIELD1=0\n");
  EXPECT_EQ(book.ChosenName(), "Timer 0");

  // Cancel changes nothing.
  EXPECT_FALSE(Edit(book, [](TKelLayoutForm& f) {
    f.DeleteLayoutBtn->click();
    f.Buttons->button(QDialogButtonBox::Cancel)->click();
  }));
  EXPECT_EQ(ReadAll(File()), "[BROKEN]\nA=0\nA=1\n\n[Timer 0]\nFIELD1=0\n");
}

TEST_F(LayoutEditorTest, LayoutsAreReadFromTheClipboardAndFromAFile) {
  TKelLayoutBook book(Folder());
  const bool saved = Edit(book, [&](TKelLayoutForm& f) {
    EXPECT_FALSE(f.ProblemsBox->isVisible());
    EXPECT_FALSE(f.AddFieldBtn->isEnabled());  // no layout yet

    // Two structs and a refused one: the user picks the second.
    QGuiApplication::clipboard()->setText(
        "typedef struct {\n"
        "  uint32_t EN : 1;\n"
        "} A_t;\n"
        "typedef struct {\n"
        "  uint32_t EN : 1;\n"
        "  uint32_t MODE : 3;\n"
        "  int32_t TEMP : 8;\n"
        "} CTRL_t;\n"
        "struct bad { unsigned x : 0; };\n");
    QStringList offered;
    TKelLayoutForm::ChooseHook = [&](const QStringList& names) {
      offered = names;
      return 1;
    };
    f.PasteBtn->click();
    EXPECT_EQ(offered, (QStringList{"A_t", "CTRL_t"}));
    EXPECT_EQ(f.LayoutName->text(), "CTRL_t");
    EXPECT_EQ(Column(f.FieldsGrid, 1), (QStringList{"0", "3:1", "11:4"}));
    EXPECT_EQ(Column(f.FieldsGrid, 2), (QStringList{"unsigned", "unsigned", "signed"}));
    EXPECT_TRUE(f.ReadNote->isVisible());
    EXPECT_EQ(f.ReadNote->text(),
              "Not read from clipboard: clipboard:9: a bit-field of width 0 is not read: it "
              "moves the next field to another unit");

    // The same once more gets a name of its own.
    f.PasteBtn->click();
    EXPECT_EQ(f.LayoutName->text(), "CTRL_t 2");

    // #define pairs from a header file.
    const QString header = dir.path() + QStringLiteral("/uart.h");
    WriteAll(header,
             "#define UART_CR_TXEN_Pos (0U)\n"
             "#define UART_CR_TXEN_Msk (0x1UL << UART_CR_TXEN_Pos)\n"
             "#define UART_CR_BAUD_Pos (4U)\n"
             "#define UART_CR_BAUD_Msk (0xFUL << UART_CR_BAUD_Pos)\n");
    TKelLayoutForm::FileHook = [&] { return header; };
    f.ReadFileBtn->click();
    EXPECT_EQ(f.LayoutName->text(), "UART_CR");
    EXPECT_EQ(Column(f.FieldsGrid, 0), (QStringList{"TXEN", "BAUD"}));
    EXPECT_FALSE(f.ReadNote->isVisible());
    EXPECT_EQ(f.LayoutCombo->count(), 3);

    // Nothing to read: said, nothing added.
    QGuiApplication::clipboard()->setText("int main(void) { return 0; }");
    f.PasteBtn->click();
    EXPECT_EQ(messages, QStringList{"No register layout was found in clipboard."});
    TKelLayoutForm::FileHook = [&] { return dir.path() + QStringLiteral("/none.h"); };
    f.ReadFileBtn->click();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.value(1), dir.path() + "/none.h: cannot be read: there is no such file");
    EXPECT_EQ(f.LayoutCombo->count(), 3);
    Ok(f);
  });
  ASSERT_TRUE(saved);
  const TKelLayoutRead back = ReadKelLayoutsIni(ReadAll(File()).toStdString(), "layouts.ini");
  EXPECT_TRUE(back.Errors.empty());
  ASSERT_EQ(back.Layouts.size(), 3u);
  EXPECT_EQ(back.Layouts[1].Name, "CTRL_t 2");
  EXPECT_EQ(KelLayoutIniLine(back.Layouts[0].Fields[2]), "TEMP=11:4 signed");
  EXPECT_EQ(book.ChosenName(), "UART_CR");
}

// The window reaches the editor from its information menu, on the file beside its
// configuration file.
TEST_F(LayoutEditorTest, TheInformationMenuOpensTheEditorOnTheConfigurationFolder) {
  TKelConfigSources src = KelTestSources(dir);
  TKelCalcDM dm(src);
  WriteAll(dm.ConfigFolder() + "layouts.ini", "[CTRL]\nEN=0\n");
  TKelCalcForm form;
  QAction* item = form.Controls().InfoPM->findChild<QAction*>("LayoutsItem");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Register &Layouts...");
  QString shown;
  TKelLayoutForm::RunHook = [&](TKelLayoutForm& f) {
    shown = f.LayoutCombo->currentText();
    return int(QDialog::Rejected);
  };
  item->trigger();
  EXPECT_EQ(shown, "CTRL");
  EXPECT_EQ(form.LayoutBook()->FileName(), dm.ConfigFolder() + "layouts.ini");
}

}  // namespace
