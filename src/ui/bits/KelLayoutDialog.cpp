// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bits/KelLayoutDialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/layouts/KelLayoutIni.h"
#include "core/layouts/KelLayoutRead.h"
#include "core/text/KelKitAscii.h"
#include "ui/bits/KelLayoutBook.h"
#include "ui/bits/KelLayoutMessages.h"
#include "ui/bits/KelLayoutStrip.h"
#include "ui/help/KelHelp.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/settings/KelIniStore.h"

// Runs the layout editor on copies of the book's layouts, so nothing reaches the book until the
// caller fetches the edited layouts after OK. Handlers change the model, fEdit, and then refresh
// the widgets from it: FillLayouts leads to FillLayout, SelectField, FillField and finally
// ShowState, which checks the shown layout and redraws the strip. The indexes fLayout and fField
// say what is shown, with -1 for none, and fFilling marks widget changes made by the code so that
// handlers ignore them. Value names stay as typed text and are parsed when a layout is built.
std::function<int(TKelLayoutForm&)> TKelLayoutForm::RunHook;
std::function<QString()> TKelLayoutForm::FileHook;
// Gets the names found and returns an index into them; one out of range, such as -1, counts as a
// cancelled choice.
std::function<int(const QStringList&)> TKelLayoutForm::ChooseHook;

namespace {

// colCount stands last so that it equals the number of columns; it sizes the grid and the text
// array in FillRow.
enum TColumn { colName, colBits, colSigned, colValues, colCount };
// How many of a reading's messages the note quotes.
constexpr int kNoteMessages = 3;

// UniqueLayoutName and ToLayout both compare through this, so a name the first one offers is not
// one the second calls a duplicate.
bool SameName(const QString& a, const QString& b) {
  return SameAsciiText(a.toStdString(), b.toStdString());
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit
  // could then press one of these instead of OK.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TKelLayoutForm::TKelLayoutForm(TKelLayoutBook& book, QWidget* parent)
    : QDialog(parent), fBook(book) {
  setObjectName(QStringLiteral("LayoutForm"));
  setWindowTitle(tr("Register Layouts"));
  setProperty("helpContext", HelpTopic);
  auto* top = new QVBoxLayout(this);

  // The layouts: which one, its name, and where more come from.
  auto* layouts = new QGridLayout;
  auto* layoutLabel = new QLabel(tr("&Layout:"), this);
  LayoutCombo = new QComboBox(this);
  LayoutCombo->setObjectName(QStringLiteral("LayoutCombo"));
  LayoutCombo->setMinimumContentsLength(24);
  layoutLabel->setBuddy(LayoutCombo);
  NewLayoutBtn = Button(this, "NewLayoutBtn", tr("&New"));
  DeleteLayoutBtn = Button(this, "DeleteLayoutBtn", tr("Dele&te"));
  auto* nameLabel = new QLabel(tr("Na&me:"), this);
  LayoutName = new QLineEdit(this);
  LayoutName->setObjectName(QStringLiteral("LayoutName"));
  LayoutName->setMaxLength(int(kKelLayoutMaxName));
  nameLabel->setBuddy(LayoutName);
  ReadFileBtn = Button(this, "ReadFileBtn", tr("Read from &File..."));
  ReadFileBtn->setToolTip(tr("Reads a struct with bit-fields, #define pairs or a layouts file"));
  PasteBtn = Button(this, "PasteBtn", tr("Read from &Clipboard"));
  PasteBtn->setToolTip(ReadFileBtn->toolTip());
  layouts->addWidget(layoutLabel, 0, 0);
  layouts->addWidget(LayoutCombo, 0, 1);
  layouts->addWidget(NewLayoutBtn, 0, 2);
  layouts->addWidget(DeleteLayoutBtn, 0, 3);
  layouts->addWidget(nameLabel, 1, 0);
  layouts->addWidget(LayoutName, 1, 1);
  layouts->addWidget(ReadFileBtn, 1, 2);
  layouts->addWidget(PasteBtn, 1, 3);
  layouts->setColumnStretch(1, 1);
  top->addLayout(layouts);
  ReadNote = new QLabel(this);
  ReadNote->setObjectName(QStringLiteral("ReadNote"));
  ReadNote->setWordWrap(true);
  ReadNote->hide();
  top->addWidget(ReadNote);

  ProblemsLabel =
      new QLabel(tr("Not read from the layouts file, which keeps them as they are:"), this);
  ProblemsLabel->setObjectName(QStringLiteral("ProblemsLabel"));
  ProblemsBox = new QPlainTextEdit(this);
  ProblemsBox->setObjectName(QStringLiteral("ProblemsBox"));
  ProblemsBox->setReadOnly(true);
  ProblemsBox->setMaximumHeight(ProblemsBox->fontMetrics().lineSpacing() * 4 + 12);
  top->addWidget(ProblemsLabel);
  top->addWidget(ProblemsBox);

  Strip = new TKelLayoutStrip(this);
  top->addWidget(Strip, 0, Qt::AlignHCenter);

  // The fields, and the one being edited.
  auto* fields = new QHBoxLayout;
  FieldsGrid = new QTableWidget(0, colCount, this);
  FieldsGrid->setObjectName(QStringLiteral("FieldsGrid"));
  FieldsGrid->setHorizontalHeaderLabels(
      {tr("Field"), tr("Bits"), tr("Reading"), tr("Value names")});
  FieldsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  FieldsGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  // The cells are for show and selection; changes go through the field box below, which writes the
  // model and then the row.
  FieldsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FieldsGrid->verticalHeader()->hide();
  FieldsGrid->horizontalHeader()->setStretchLastSection(true);
  for (int c : {colName, colBits, colSigned})
    FieldsGrid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  FieldsGrid->setMinimumHeight(150);
  fields->addWidget(FieldsGrid, 1);
  auto* fieldButtons = new QVBoxLayout;
  AddFieldBtn = Button(this, "AddFieldBtn", tr("&Add Field"));
  DeleteFieldBtn = Button(this, "DeleteFieldBtn", tr("&Delete Field"));
  UpBtn = Button(this, "UpBtn", tr("Move &Up"));
  DownBtn = Button(this, "DownBtn", tr("Move Do&wn"));
  for (QPushButton* b : {AddFieldBtn, DeleteFieldBtn, UpBtn, DownBtn}) fieldButtons->addWidget(b);
  fieldButtons->addStretch();
  fields->addLayout(fieldButtons);
  top->addLayout(fields);

  auto* editor = new QGroupBox(tr("Field"), this);
  editor->setObjectName(QStringLiteral("FieldBox"));
  auto* form = new QFormLayout(editor);
  FieldName = new QLineEdit(editor);
  FieldName->setObjectName(QStringLiteral("FieldName"));
  FieldName->setMaxLength(int(kKelLayoutMaxName));
  auto* bits = new QHBoxLayout;
  HighSpin = new QSpinBox(editor);
  HighSpin->setObjectName(QStringLiteral("HighSpin"));
  LowSpin = new QSpinBox(editor);
  LowSpin->setObjectName(QStringLiteral("LowSpin"));
  // Holding both ends to this range lets the spin handlers store their values without a range
  // check.
  for (QSpinBox* s : {HighSpin, LowSpin}) s->setRange(0, kKelLayoutTopBit);
  SignedCB = new QCheckBox(tr("&Signed (two's complement)"), editor);
  SignedCB->setObjectName(QStringLiteral("SignedCB"));
  auto* highLabel = new QLabel(tr("&High bit:"), editor);
  highLabel->setBuddy(HighSpin);
  auto* lowLabel = new QLabel(tr("L&ow bit:"), editor);
  lowLabel->setBuddy(LowSpin);
  bits->addWidget(highLabel);
  bits->addWidget(HighSpin);
  bits->addSpacing(12);
  bits->addWidget(lowLabel);
  bits->addWidget(LowSpin);
  bits->addSpacing(12);
  bits->addWidget(SignedCB);
  bits->addStretch();
  ValuesEdit = new QLineEdit(editor);
  ValuesEdit->setObjectName(QStringLiteral("ValuesEdit"));
  ValuesEdit->setPlaceholderText(QStringLiteral("OFF=0 SLOW=1 FAST=3"));
  form->addRow(tr("Fi&eld name:"), FieldName);
  form->addRow(tr("Bits:"), bits);
  form->addRow(tr("&Value names:"), ValuesEdit);
  top->addWidget(editor);

  StatusLabel = new QLabel(this);
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  StatusLabel->setWordWrap(true);
  top->addWidget(StatusLabel);

  Buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  Buttons->setObjectName(QStringLiteral("Buttons"));
  top->addWidget(Buttons);

  // The line edits use textEdited, which setText does not emit. The combo, grid, spin and check
  // box signals also fire when the code sets them, and for those the handlers depend on fFilling.
  connect(LayoutCombo, &QComboBox::currentIndexChanged, this, &TKelLayoutForm::LayoutComboChange);
  connect(NewLayoutBtn, &QPushButton::clicked, this, &TKelLayoutForm::NewLayoutBtnClick);
  connect(DeleteLayoutBtn, &QPushButton::clicked, this, &TKelLayoutForm::DeleteLayoutBtnClick);
  connect(LayoutName, &QLineEdit::textEdited, this, &TKelLayoutForm::LayoutNameChange);
  connect(ReadFileBtn, &QPushButton::clicked, this, &TKelLayoutForm::ReadFileBtnClick);
  connect(PasteBtn, &QPushButton::clicked, this, &TKelLayoutForm::PasteBtnClick);
  connect(FieldsGrid, &QTableWidget::itemSelectionChanged, this, &TKelLayoutForm::FieldsGridChange);
  connect(Strip, &TKelLayoutStrip::FieldClicked, this, &TKelLayoutForm::SelectField);
  connect(AddFieldBtn, &QPushButton::clicked, this, &TKelLayoutForm::AddFieldBtnClick);
  connect(DeleteFieldBtn, &QPushButton::clicked, this, &TKelLayoutForm::DeleteFieldBtnClick);
  connect(UpBtn, &QPushButton::clicked, this, &TKelLayoutForm::UpBtnClick);
  connect(DownBtn, &QPushButton::clicked, this, &TKelLayoutForm::DownBtnClick);
  connect(FieldName, &QLineEdit::textEdited, this, &TKelLayoutForm::FieldNameChange);
  connect(HighSpin, &QSpinBox::valueChanged, this, &TKelLayoutForm::HighSpinChange);
  connect(LowSpin, &QSpinBox::valueChanged, this, &TKelLayoutForm::LowSpinChange);
  connect(SignedCB, &QCheckBox::toggled, this, &TKelLayoutForm::SignedCBClick);
  connect(ValuesEdit, &QLineEdit::textEdited, this, &TKelLayoutForm::ValuesEditChange);
  connect(Buttons, &QDialogButtonBox::accepted, this, &TKelLayoutForm::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Buttons, &QDialogButtonBox::helpRequested, this, &TKelLayoutForm::HelpBtnClick);

  // The book's layouts as copies, and why the others are not among them.
  for (const TKelLayout& l : fBook.Layouts()) {
    TEditLayout e;
    e.Name = QString::fromStdString(l.Name);
    // Each field is paired with its value names as text, because half-typed text has to survive in
    // the model even while it cannot be parsed.
    for (const TKelLayoutField& f : l.Fields) e.Fields.push_back({f, ValuesText(f)});
    fEdit.push_back(std::move(e));
  }
  fKeptOut = fBook.KeptOut();
  ProblemsBox->setPlainText(fBook.Problems().join(QLatin1Char('\n')));
  ProblemsLabel->setVisible(!fBook.Problems().isEmpty());
  ProblemsBox->setVisible(!fBook.Problems().isEmpty());
  // The first layout is shown unless the loop below finds the chosen one; with no layouts the
  // index is -1.
  fLayout = fEdit.empty() ? -1 : 0;
  for (int i = 0; i < int(fEdit.size()); ++i)
    if (fEdit[size_t(i)].Name == fBook.ChosenName()) fLayout = i;
  FillLayouts();
}

int TKelLayoutForm::Run() {
  const TKelArrowCursor arrow;
  // A set RunHook takes the place of exec() and gets the filled form. Its result is used as the
  // dialog code, which OpenEditor compares with Accepted.
  return RunHook ? RunHook(*this) : exec();
}

// ---- the model --------------------------------------------------------------------------

QString TKelLayoutForm::ValuesText(const TKelLayoutField& Field) {
  // Writes the form that ReadValues takes back: names OFF and SLOW with values 0 and 1 become
  // "OFF=0 SLOW=1". No values give an empty string.
  QStringList items;
  for (const TKelLayoutValue& v : Field.Values)
    items << QString::fromStdString(v.Name + '=' + KelFieldDecText(Field, v.Pattern));
  return items.join(QLatin1Char(' '));
}

// Parses the text by building a small layouts file with one field and giving it to the file's own
// reader, so the form and the file follow the same rules. Field.Values is replaced on success; on
// failure Error is set and Field is left alone.
bool TKelLayoutForm::ReadValues(TKelLayoutField& Field, const QString& Text, QString& Error) {
  const std::string name = KelIsFieldName(Field.Name) ? Field.Name : std::string("FIELD");
  // Read as the field's line of the file is, but nothing of the text may be taken for the
  // words, the comments or the lines the file knows beside value names.
  for (const QString& item : Text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const std::string i = item.toStdString();
    // The split is on spaces alone, so a tab or line break stays inside its item and fails this
    // test. It therefore cannot start a new line in the text built below.
    const bool plain = std::all_of(i.begin(), i.end(), [](char c) {
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
             c == '_' || c == '=' || c == '-' || c == '+';
    });
    if (!plain || SameAsciiText(i, "signed") || SameAsciiText(i, "unsigned")) {
      Error = KelLayoutMessageText(
          TKelLayoutError{{}, 0, TKelLayoutMessage::BadValueItem, {name, i}, {}}, false);
      return false;
    }
  }
  // The copy keeps the field's bits and signedness for the reader. Its old values are cleared so
  // that the line holds just the typed ones.
  TKelLayoutField probe = Field;
  probe.Name = name;
  probe.Values.clear();
  const std::string line =
      "[L]\n" + KelLayoutIniLine(probe) + ' ' + Text.simplified().toStdString() + '\n';
  const TKelLayoutRead read = ReadKelLayoutsIni(line, std::string());
  if (!read.Errors.empty()) {
    Error = KelLayoutMessageText(read.Errors.front(), false);
    return false;
  }
  // Having no errors, the text yields its one section with its one field, which is what the two
  // at(0) calls rely on.
  Field.Values = read.Layouts.at(0).Fields.at(0).Values;
  return true;
}

// Used for drawing, checking and saving alike. It does not stop at a problem but goes on building,
// so the strip can show a layout that is still being edited; the reasons are collected when Errors
// is given.
TKelLayout TKelLayoutForm::ToLayout(int index, QStringList* Errors) const {
  const TEditLayout& e = fEdit[size_t(index)];
  TKelLayout l;
  l.Name = e.Name.toStdString();
  const auto fail = [&](const QString& why) {
    if (Errors) *Errors << why;
  };
  if (!KelIsLayoutName(l.Name))
    fail(KelLayoutMessageText(
        TKelLayoutError{{}, 0, TKelLayoutMessage::BadLayoutName, {l.Name}, {}}, false));
  for (int i = 0; i < int(fEdit.size()); ++i)
    if (i != index && SameName(fEdit[size_t(i)].Name, e.Name)) {
      fail(tr("There is another layout named %1.").arg(e.Name));
      // One message is enough, however many layouts share the name.
      break;
    }
  for (const QString& kept : fKeptOut)
    if (SameName(kept, e.Name))
      fail(tr("The layouts file keeps a layout %1 it could not read: give this one another "
              "name.")
               .arg(kept));
  for (const TEditField& f : e.Fields) {
    TKelLayoutField field = f.Field;
    QString why;
    // When the text does not parse, the field goes in with the values it already had in f.Field,
    // which typing does not update.
    if (!ReadValues(field, f.Values, why)) fail(why);
    l.Fields.push_back(std::move(field));
  }
  for (const TKelLayoutError& err : KelCheckLayout(l, std::string())) {
    // Fields have rows here, not lines.
    if (err.Kind == TKelLayoutMessage::DuplicateField)
      fail(tr("There is another field named %1.").arg(QString::fromStdString(err.Args.at(0))));
    else if (err.Kind != TKelLayoutMessage::BadLayoutName)
      fail(KelLayoutMessageText(err, false));
  }
  return l;
}

std::vector<TKelLayout> TKelLayoutForm::EditedLayouts() const {
  std::vector<TKelLayout> layouts;
  // Errors are not asked for here: accept() closes the dialog only once Check has found none in
  // the same layouts.
  for (int i = 0; i < int(fEdit.size()); ++i) layouts.push_back(ToLayout(i, nullptr));
  return layouts;
}

QString TKelLayoutForm::CurrentLayoutName() const {
  return fLayout >= 0 ? fEdit[size_t(fLayout)].Name : QString();
}

QString TKelLayoutForm::Check(int* Layout) const {
  // The layout shown first: a name two layouts share is mended where it was typed.
  std::vector<int> order;
  // With three layouts and index 2 shown the order is 2, 0, 1. If 0 and 2 share a name, the
  // message is then about 2, the one on screen.
  if (fLayout >= 0) order.push_back(fLayout);
  for (int i = 0; i < int(fEdit.size()); ++i)
    if (i != fLayout) order.push_back(i);
  for (int i : order) {
    QStringList errors;
    // Called for its messages; the layout it returns is not needed.
    ToLayout(i, &errors);
    if (!errors.isEmpty()) {
      if (Layout) *Layout = i;
      return errors.front();
    }
  }
  return QString();
}

QString TKelLayoutForm::UniqueLayoutName(const QString& base) const {
  // Names the file keeps but could not read count as taken too, since ToLayout refuses them.
  const auto taken = [&](const QString& name) {
    for (const TEditLayout& e : fEdit)
      if (SameName(e.Name, name)) return true;
    for (const QString& kept : fKeptOut)
      if (SameName(kept, name)) return true;
    return false;
  };
  if (!taken(base)) return base;
  // If REGISTER is taken, "REGISTER 2" is tried, then "REGISTER 3". The loop ends because the
  // names in use are finite.
  for (int n = 2;; ++n) {
    const QString name = QStringLiteral("%1 %2").arg(base).arg(n);
    if (!taken(name)) return name;
  }
}

// ---- showing it ---------------------------------------------------------------------------

void TKelLayoutForm::FillLayouts() {
  // clear() reports index -1 through currentIndexChanged. Unguarded, LayoutComboChange would store
  // that in fLayout before setCurrentIndex below uses it.
  fFilling = true;
  LayoutCombo->clear();
  for (const TEditLayout& e : fEdit) LayoutCombo->addItem(e.Name);
  LayoutCombo->setCurrentIndex(fLayout);
  // The flag is a plain bool and not a count. FillLayout sets and clears it itself, so it is
  // called after this guarded part and not within it.
  fFilling = false;
  FillLayout();
}

void TKelLayoutForm::FillLayout() {
  fFilling = true;
  const bool any = fLayout >= 0;
  LayoutName->setText(any ? fEdit[size_t(fLayout)].Name : QString());
  FieldsGrid->setRowCount(any ? int(fEdit[size_t(fLayout)].Fields.size()) : 0);
  for (int row = 0; row < FieldsGrid->rowCount(); ++row) FillRow(row);
  fFilling = false;
  // Showing a layout starts at its first field, or at none when it is empty. SelectField then
  // refreshes the field box and the status line.
  fField = any && !fEdit[size_t(fLayout)].Fields.empty() ? 0 : -1;
  SelectField(fField);
}

void TKelLayoutForm::FillRow(int row) {
  const TEditField& f = fEdit[size_t(fLayout)].Fields[size_t(row)];
  const QString texts[colCount] = {QString::fromStdString(f.Field.Name),
                                   QString::fromStdString(KelBitsText(f.Field)),
                                   f.Field.Signed ? tr("signed") : tr("unsigned"), f.Values};
  for (int c = 0; c < colCount; ++c) {
    QTableWidgetItem* item = FieldsGrid->item(row, c);
    // Rows added by setRowCount have no items yet, so they are made on the first fill and reused
    // later. The table owns them once set.
    if (!item) {
      item = new QTableWidgetItem;
      FieldsGrid->setItem(row, c, item);
    }
    item->setText(texts[c]);
  }
}

void TKelLayoutForm::SelectField(int row) {
  fField = row;
  // selectRow would otherwise call FieldsGridChange. FillField is called directly instead, which
  // also covers a row that was already selected and so sends no signal.
  fFilling = true;
  if (row >= 0)
    FieldsGrid->selectRow(row);
  else
    FieldsGrid->clearSelection();
  fFilling = false;
  FillField();
}

void TKelLayoutForm::FillField() {
  // Without the guard, going from a field at 3..0 to one at 15..8 would set HighSpin to 15 while
  // LowSpin still showed 0, and HighSpinChange would store 15..0 in the new field.
  fFilling = true;
  const bool any = fField >= 0;
  // Points into fEdit, which must not change until the widgets are filled.
  const TEditField* f = any ? &fEdit[size_t(fLayout)].Fields[size_t(fField)] : nullptr;
  FieldName->setText(f ? QString::fromStdString(f->Field.Name) : QString());
  HighSpin->setValue(f ? f->Field.Hi : 0);
  LowSpin->setValue(f ? f->Field.Lo : 0);
  SignedCB->setChecked(f && f->Field.Signed);
  ValuesEdit->setText(f ? f->Values : QString());
  for (QWidget* w :
       std::initializer_list<QWidget*>{FieldName, HighSpin, LowSpin, SignedCB, ValuesEdit})
    w->setEnabled(any);
  fFilling = false;
  ShowState();
}

void TKelLayoutForm::ShowState() {
  const bool any = fLayout >= 0;
  LayoutName->setEnabled(any);
  DeleteLayoutBtn->setEnabled(any);
  AddFieldBtn->setEnabled(any);
  DeleteFieldBtn->setEnabled(fField >= 0);
  UpBtn->setEnabled(fField > 0);
  // fField is -1 whenever no layout is shown, so the test before && keeps fLayout from being used
  // as an index of -1.
  DownBtn->setEnabled(fField >= 0 && fField + 1 < int(fEdit[size_t(fLayout)].Fields.size()));
  QStringList errors;
  // ToLayout fills errors during this call, so the status text has to be set after it. An empty
  // list clears the old messages.
  Strip->SetLayout(any ? ToLayout(fLayout, &errors) : TKelLayout{}, fField);
  Strip->setVisible(any);
  StatusLabel->setText(errors.join(QLatin1Char('\n')));
}

// ---- the layouts ----------------------------------------------------------------------------

void TKelLayoutForm::LayoutComboChange(int index) {
  if (fFilling) return;
  fLayout = index;
  FillLayout();
}

void TKelLayoutForm::NewLayoutBtnClick() {
  // The new layout has no fields, and its made-up name is selected below so that typing replaces
  // it.
  fEdit.push_back({UniqueLayoutName(QStringLiteral("REGISTER")), {}});
  fLayout = int(fEdit.size()) - 1;
  FillLayouts();
  LayoutName->setFocus();
  LayoutName->selectAll();
}

void TKelLayoutForm::DeleteLayoutBtnClick() {
  if (fLayout < 0) return;
  fEdit.erase(fEdit.begin() + fLayout);
  // The next layout moves into the gap. Deleting index 2 of three gives min(2, 1) = 1, and
  // deleting the sole layout gives min(0, -1) = -1, meaning none.
  fLayout = std::min(fLayout, int(fEdit.size()) - 1);
  FillLayouts();
}

void TKelLayoutForm::LayoutNameChange(const QString& text) {
  if (fFilling || fLayout < 0) return;
  // The trimmed name goes to the model but not back to the line edit. Writing it back would remove
  // a space as soon as it was typed, before the next word.
  fEdit[size_t(fLayout)].Name = text.trimmed();
  LayoutCombo->setItemText(fLayout, fEdit[size_t(fLayout)].Name);
  ShowState();
}

void TKelLayoutForm::ReadFileBtnClick() {
  const QString file =
      FileHook ? FileHook()
               : QFileDialog::getOpenFileName(
                     this, tr("Read Layouts from File"), QString(),
                     tr("C headers and layouts files (*.h *.hpp *.hh *.c *.ini);;All files (*)"));
  if (file.isEmpty()) return;
  QByteArray bytes;
  const std::string name = file.toStdString();
  // Serves both the missing and the unreadable case, which differ in the reason put in args; the
  // other two failures replace it.
  TKelLayoutMessage problem = TKelLayoutMessage::FileUnreadable;
  std::vector<std::string> args;
  switch (TKelIniStore::ReadFileBytes(file, bytes)) {
    case TKelIniStore::TFileRead::Read:
      // Success returns here, so the error box below is reached for failures alone.
      ReadLayouts(QString::fromUtf8(bytes), file);
      return;
    case TKelIniStore::TFileRead::Missing:
      args = {tr("there is no such file").toStdString()};
      break;
    case TKelIniStore::TFileRead::Unreadable:
      args = {tr("permission denied").toStdString()};
      break;
    case TKelIniStore::TFileRead::NotRegular:
      problem = TKelLayoutMessage::FileNotRegular;
      break;
    case TKelIniStore::TFileRead::TooLarge:
      problem = TKelLayoutMessage::FileTooLarge;
      args = {std::to_string(TKelIniStore::MaxFileSize >> 20)};
      break;
  }
  ShowErrorMessage(KelLayoutMessageText(TKelLayoutError{name, 0, problem, args, {}}));
}

void TKelLayoutForm::PasteBtnClick() {
  const QString text = QGuiApplication::clipboard()->text();
  if (text.trimmed().isEmpty()) {
    ShowErrorMessage(tr("The clipboard holds no text."));
    return;
  }
  ReadLayouts(text, tr("clipboard"));
}

// Shared by the file and clipboard buttons. The layout read is added beside the others, not put in
// place of one. When nothing is found or the choice is cancelled, it returns false with fEdit
// unchanged.
bool TKelLayoutForm::ReadLayouts(const QString& text, const QString& source) {
  const std::string utf8 = text.toStdString();
  TKelLayoutRead read = ReadKelLayoutText(utf8, source.toStdString());
  QStringList messages;
  for (const TKelLayoutError& e : read.Errors) messages << KelLayoutMessageText(e);
  if (read.Layouts.empty()) {
    ReadNote->hide();
    QString text = tr("No register layout was found in %1.").arg(source);
    // At most ten messages are quoted, which bounds the size of the error box.
    if (!messages.isEmpty()) text += QStringLiteral("\n\n") + messages.mid(0, 10).join('\n');
    ShowErrorMessage(text);
    return false;
  }
  int chosen = 0;
  // A single layout is taken without asking, with chosen left at 0.
  if (read.Layouts.size() > 1) {
    QStringList names;
    for (const TKelLayout& l : read.Layouts) names << QString::fromStdString(l.Name);
    if (ChooseHook) {
      chosen = ChooseHook(names);
    } else {
      bool ok = false;
      const QString name = QInputDialog::getItem(
          this, tr("Read Layout"), tr("Layouts found in %1:").arg(source), names, 0, false, &ok);
      chosen = ok ? int(names.indexOf(name)) : -1;
    }
    // Covers the cancelled dialog, which gives -1, and a hook's index beyond the list.
    if (chosen < 0 || chosen >= int(read.Layouts.size())) return false;
  }
  const TKelLayout& l = read.Layouts[size_t(chosen)];
  TEditLayout e;
  // If UART is already in the list, the one read comes in as "UART 2", so reading the same source
  // twice makes no clash.
  e.Name = UniqueLayoutName(QString::fromStdString(l.Name));
  for (const TKelLayoutField& f : l.Fields) e.Fields.push_back({f, ValuesText(f)});
  fEdit.push_back(std::move(e));
  fLayout = int(fEdit.size()) - 1;
  // What else the text held that could not be read, so that a struct missing from the list
  // is explained.
  ReadNote->setVisible(!messages.isEmpty());
  if (!messages.isEmpty()) {
    QString note = tr("Not read from %1:").arg(source) + QLatin1Char(' ') +
                   messages.mid(0, kNoteMessages).join(QStringLiteral("; "));
    // With five messages the note quotes three and ends in "(and 2 more)".
    if (messages.size() > kNoteMessages)
      note += QLatin1Char(' ') + tr("(and %1 more)").arg(messages.size() - kNoteMessages);
    ReadNote->setText(note);
  }
  FillLayouts();
  return true;
}

// ---- the fields ---------------------------------------------------------------------------

void TKelLayoutForm::FieldsGridChange() {
  if (fFilling) return;
  const QList<QTableWidgetItem*> items = FieldsGrid->selectedItems();
  // An emptied selection leaves fField and the field box as they are.
  if (items.isEmpty()) return;
  fField = items.front()->row();
  FillField();
}

void TKelLayoutForm::AddFieldBtnClick() {
  if (fLayout < 0) return;
  TEditLayout& e = fEdit[size_t(fLayout)];
  // A name of its own, on the lowest bit no field has yet.
  QString name;
  // Counting starts past the present number of fields: with two fields FIELD3 is tried first, then
  // FIELD4 if that is taken.
  for (int n = int(e.Fields.size()) + 1;; ++n) {
    name = QStringLiteral("FIELD%1").arg(n);
    const bool taken = std::any_of(e.Fields.begin(), e.Fields.end(), [&](const TEditField& f) {
      return SameName(QString::fromStdString(f.Field.Name), name);
    });
    if (!taken) break;
  }
  int bit = 0;
  // Fields may be in any order, so passes repeat until one moves nothing. With 7..4 listed before
  // 3..0, the first pass moves bit from 0 to 4, the second to 8, and the third leaves it there.
  for (bool moved = true; moved && bit < kKelLayoutTopBit;) {
    moved = false;
    for (const TEditField& f : e.Fields)
      if (bit >= f.Field.Lo && bit <= f.Field.Hi) {
        bit = f.Field.Hi + 1;
        moved = true;
      }
  }
  TEditField f;
  f.Field.Name = name.toStdString();
  // When the fields reach the top, bit can be one past it; the new field is then put on the top
  // bit, shared with the field already there.
  f.Field.Hi = f.Field.Lo = std::min(bit, kKelLayoutTopBit);
  e.Fields.push_back(std::move(f));
  const int row = int(e.Fields.size()) - 1;
  FieldsGrid->setRowCount(row + 1);
  FillRow(row);
  SelectField(row);
  FieldName->setFocus();
  FieldName->selectAll();
}

void TKelLayoutForm::DeleteFieldBtnClick() {
  if (fField < 0) return;
  auto& fields = fEdit[size_t(fLayout)].Fields;
  fields.erase(fields.begin() + fField);
  // The following field takes the place of the deleted one. Deleting row 2 of three selects row 1;
  // deleting the sole field gives -1.
  const int next = std::min(fField, int(fields.size()) - 1);
  // Removing the row can move the grid's selection, and FieldsGridChange would then change fField
  // partway through.
  fFilling = true;
  FieldsGrid->removeRow(fField);
  fFilling = false;
  SelectField(next);
}

void TKelLayoutForm::MoveField(int by) {
  auto& fields = fEdit[size_t(fLayout)].Fields;
  const int to = fField + by;
  // Checked before the swap, so moving the first field up or the last one down does nothing.
  if (fField < 0 || to < 0 || to >= int(fields.size())) return;
  // The whole edit entry is swapped, so the typed value names go with their field; the two grid
  // rows are then rewritten from the model.
  std::swap(fields[size_t(fField)], fields[size_t(to)]);
  FillRow(fField);
  FillRow(to);
  SelectField(to);
}

void TKelLayoutForm::UpBtnClick() {
  MoveField(-1);
}

void TKelLayoutForm::DownBtnClick() {
  MoveField(1);
}

// The edits made in the field box go through here. It refreshes the row and the status but not the
// box itself, so the cursor and half-typed text stay as they are.
void TKelLayoutForm::ChangeField(const std::function<void(TEditField&)>& change) {
  if (fFilling || fField < 0) return;
  change(fEdit[size_t(fLayout)].Fields[size_t(fField)]);
  FillRow(fField);
  ShowState();
}

void TKelLayoutForm::FieldNameChange(const QString& text) {
  ChangeField([&](TEditField& f) { f.Field.Name = text.trimmed().toStdString(); });
}

// The field is the bits from one end to the other, whichever is higher: typing "11" into the
// high end passes through 1 on the way, which must not move the low end.
void TKelLayoutForm::HighSpinChange(int value) {
  // With 7..4, typing 11 into the high end first gives 1, stored as 4..1, and then 11, stored as
  // 11..4. LowSpin still shows 4 throughout, because ChangeField does not write to the spins.
  const int other = LowSpin->value();
  ChangeField([&](TEditField& f) {
    f.Field.Hi = std::max(value, other);
    f.Field.Lo = std::min(value, other);
  });
}

void TKelLayoutForm::LowSpinChange(int value) {
  // The mirror case: with 7..2, typing 12 into the low end stores 7..1 and then 12..7.
  const int other = HighSpin->value();
  ChangeField([&](TEditField& f) {
    f.Field.Hi = std::max(value, other);
    f.Field.Lo = std::min(value, other);
  });
}

void TKelLayoutForm::SignedCBClick(bool checked) {
  ChangeField([&](TEditField& f) { f.Field.Signed = checked; });
}

void TKelLayoutForm::ValuesEditChange(const QString& text) {
  // Stored as typed, even when invalid; ShowState has it parsed right away and shows the reason if
  // that fails.
  ChangeField([&](TEditField& f) { f.Values = text; });
}

void TKelLayoutForm::HelpBtnClick() {
  ShowContextHelp(this);
}

void TKelLayoutForm::accept() {
  int layout = -1;
  // Checks all layouts, not just the one shown. Whenever it returns a message it has also set
  // layout to the index concerned.
  const QString why = Check(&layout);
  if (why.isEmpty()) {
    QDialog::accept();
    return;
  }
  // Shown where it can be mended.
  if (layout != fLayout) {
    fLayout = layout;
    FillLayouts();
  }
  // Must come last, since FillLayouts ends in ShowState, which writes the status line itself.
  StatusLabel->setText(why);
}
