// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register layouts editor: the layouts of layouts.ini, each a name and its fields; a field
// is added, renamed, deleted and moved up or down, its bits chosen with the bits shown as
// they are chosen, its values named; a layout is also read from C (a struct or #define pairs)
// or a layouts file, from a file or the clipboard. It works on copies: OK hands the edited
// layouts back, once every one of them reads whole; Cancel changes nothing.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/layouts/KelLayout.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TKelLayoutBook;
class TKelLayoutStrip;

class TKelLayoutForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpTopic = 100060;

  explicit TKelLayoutForm(TKelLayoutBook& book, QWidget* parent = nullptr);

  // exec(), or the test hook when one is set; QDialog::Accepted or Rejected.
  int Run();
  // Tests: instead of showing the dialog modally, Run() hands it to the hook; the file to
  // read instead of the file dialog ("" cancels); the layout to take of several found
  // instead of asking (-1 takes none).
  static std::function<int(TKelLayoutForm&)> RunHook;
  static std::function<QString()> FileHook;
  static std::function<int(const QStringList&)> ChooseHook;

  // The layouts as OK takes them, in their order.
  std::vector<TKelLayout> EditedLayouts() const;
  QString CurrentLayoutName() const;
  // Why OK cannot take the layouts, the first reason ("" when it can), the shown layout's
  // first; Layout is the index of the layout it is about.
  QString Check(int* Layout = nullptr) const;

  // A layout of the text (C or a layouts file) added to the edited ones; `source` names the
  // text in messages (a file's path, "clipboard"). False when none was taken.
  bool ReadLayouts(const QString& text, const QString& source);

  QComboBox* LayoutCombo = nullptr;
  QPushButton* NewLayoutBtn = nullptr;
  QPushButton* DeleteLayoutBtn = nullptr;
  QLineEdit* LayoutName = nullptr;
  QPushButton* ReadFileBtn = nullptr;
  QPushButton* PasteBtn = nullptr;
  QLabel* ReadNote = nullptr;  // what a reading could not take
  QLabel* ProblemsLabel = nullptr;
  QPlainTextEdit* ProblemsBox = nullptr;  // why layouts of the file were kept out
  TKelLayoutStrip* Strip = nullptr;
  QTableWidget* FieldsGrid = nullptr;
  QPushButton* AddFieldBtn = nullptr;
  QPushButton* DeleteFieldBtn = nullptr;
  QPushButton* UpBtn = nullptr;
  QPushButton* DownBtn = nullptr;
  QLineEdit* FieldName = nullptr;
  QSpinBox* HighSpin = nullptr;
  QSpinBox* LowSpin = nullptr;
  QCheckBox* SignedCB = nullptr;
  QLineEdit* ValuesEdit = nullptr;
  QLabel* StatusLabel = nullptr;  // what is wrong with the layout shown
  QDialogButtonBox* Buttons = nullptr;

  void LayoutComboChange(int index);
  void NewLayoutBtnClick();
  void DeleteLayoutBtnClick();
  void LayoutNameChange(const QString& text);
  void ReadFileBtnClick();
  void PasteBtnClick();
  void FieldsGridChange();
  void AddFieldBtnClick();
  void DeleteFieldBtnClick();
  void UpBtnClick();
  void DownBtnClick();
  void FieldNameChange(const QString& text);
  void HighSpinChange(int value);
  void LowSpinChange(int value);
  void SignedCBClick(bool checked);
  void ValuesEditChange(const QString& text);
  void HelpBtnClick();

 public slots:
  void accept() override;

 private:
  struct TEditField {
    TKelLayoutField Field;  // its Values as last read from Values
    QString Values;         // as typed: "OFF=0 SLOW=1 FAST=3"
  };
  struct TEditLayout {
    QString Name;
    std::vector<TEditField> Fields;
  };

  // The layout as OK would take it, and what is wrong with it.
  TKelLayout ToLayout(int index, QStringList* Errors) const;
  // The field's value names read from its text (the field's name, bits and signedness as
  // they are); false with the reason.
  static bool ReadValues(TKelLayoutField& Field, const QString& Text, QString& Error);
  static QString ValuesText(const TKelLayoutField& Field);
  QString UniqueLayoutName(const QString& base) const;

  void FillLayouts();
  void FillLayout();
  void FillField();
  void FillRow(int row);
  void ShowState();  // the strip, the status, the buttons' states
  void SelectField(int row);
  void ChangeField(const std::function<void(TEditField&)>& change);
  void MoveField(int by);

  TKelLayoutBook& fBook;
  std::vector<TEditLayout> fEdit;
  int fLayout = -1;  // the layout shown
  int fField = -1;   // its field being edited
  bool fFilling = false;
  QStringList fKeptOut;
};
