// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the options dialog's pages share: controls made alike and bound to their settings,
// and the font boxes' rules.
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include "ui/options/CalcPrefPages.h"
#include "ui/widgets/KelKitColorComboBox.h"
#include "ui/widgets/KelKitFontComboBox.h"

namespace {
// Makes the controls of an options page and records, for each one given a setting, a pair of
// closures in fBindings: one shows the record's value, the other takes the control's value back.
// Load and Store then just walk that list, so a page's constructor must have made its controls
// before either is called. The closures hold plain pointers to widgets parented to the page, and
// so last as long as it does. Separately, a page can keep a row of columns in fColumns and turn it
// between side by side and stacked.
constexpr int kBoxWidth = 220;  // the longest colour names with their swatch
constexpr int kColumnGap = 28;  // between columns side by side
constexpr int kStackedGap = 6;  // between columns one under another: a row's spacing
}  // namespace

// The result has no parent yet: the caller must put it in the page's layout, which StackColumns
// relies on. Only the row from the latest call is remembered.
QBoxLayout* TCalcPrefPage::Columns(std::initializer_list<QLayout*> columns) {
  fColumns = new QBoxLayout(QBoxLayout::LeftToRight);
  fColumns->setSpacing(kColumnGap);
  // Without a spacing of its own, a grid's rows would inherit the 28 pixels meant for the gap
  // between columns.
  for (QLayout* column : columns) {
    // A layout inside another takes its spacing from it unless told otherwise.
    if (auto* grid = qobject_cast<QGridLayout*>(column))
      grid->setVerticalSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    fColumns->addLayout(column);
  }
  // Spare room goes after the last column instead of spreading the columns apart.
  fColumns->addStretch(1);
  return fColumns;
}

void TCalcPrefPage::StackColumns(bool stacked) {
  // A page without columns, or one already in the wanted direction, is left alone, so repeated
  // calls cost no new layout.
  if (!fColumns || ColumnsStacked() == stacked) return;
  fColumns->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  fColumns->setSpacing(stacked ? kStackedGap : kColumnGap);
  // The layouts around it keep their sizes until they are told.
  layout()->invalidate();
  // Stacking changes the page's size hint, so the layout that holds the page must ask for it
  // again.
  updateGeometry();
}

bool TCalcPrefPage::ColumnsStacked() const {
  return fColumns && fColumns->direction() == QBoxLayout::TopToBottom;
}

TCalcPrefPage::TCalcPrefPage(const char* name, int helpTopic, bool showHints, QWidget* parent)
    : QWidget(parent), fShowHints(showHints) {
  setObjectName(QLatin1String(name));
  setProperty("helpContext", helpTopic);
}

namespace {
// Returns the widget with its own type, so a caller can create, name and keep it in one
// expression.
template <typename W>
W* Named(W* w, const char* name, const QString& hint, bool showHints) {
  w->setObjectName(QLatin1String(name));
  if (showHints && !hint.isEmpty()) w->setToolTip(hint);
  return w;
}
}  // namespace

// Setting a control can emit its change signals, so slots connected to them run during a load.
void TCalcPrefPage::Load(const TKelCalcSettings& prefs) {
  for (const TBinding& b : fBindings) b.Load(prefs);
}

// Fields without a binding keep what the record already held. Bindings run in the order they were
// made, so if two shared a setting the later one would win.
void TCalcPrefPage::Store(TKelCalcSettings& prefs) const {
  for (const TBinding& b : fBindings) b.Store(prefs);
}

// Controls made without a setting are absent from the list.
std::vector<TKelSettingField> TCalcPrefPage::EditedSettings() const {
  std::vector<TKelSettingField> settings;
  for (const TBinding& b : fBindings) settings.push_back(b.Setting);
  return settings;
}

QCheckBox* TCalcPrefPage::Check(const char* name, const QString& caption, const QString& hint,
                                bool S::*setting) {
  auto* check = Named(new QCheckBox(caption, this), name, hint, fShowHints);
  // With no setting the box is only built: the caller may bind it in another way or leave it out
  // of the record.
  if (setting)
    Bind<bool>(
        setting, [check](bool on) { check->setChecked(on); },
        [check](bool) { return check->isChecked(); });
  return check;
}

QSpinBox* TCalcPrefPage::Spin(const char* name, const QString& hint, int32_t S::*setting) {
  auto* spin = Named(new QSpinBox(this), name, hint, fShowHints);
  // The spin box clamps what it is given: a record holding 150 shows 100, and Store then writes
  // 100.
  spin->setRange(0, 100);
  spin->setSingleStep(1);  // Page Up and Page Down step by ten
  if (setting) BindNumber(spin, setting);
  return spin;
}

QSpinBox* TCalcPrefPage::Number(const char* name, const QString& hint, int32_t S::*setting,
                                int maximum) {
  auto* number = Named(new QSpinBox(this), name, hint, fShowHints);
  number->setRange(0, maximum);
  // Without arrows the value is typed, which suits ranges far wider than Spin's.
  number->setButtonSymbols(QAbstractSpinBox::NoButtons);
  number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  number->setMinimumWidth(70);
  BindNumber(number, setting);
  return number;
}

void TCalcPrefPage::BindNumber(QSpinBox* spin, int32_t S::*setting) {
  Bind<int32_t>(
      setting, [spin](int32_t v) { spin->setValue(v); },
      [spin](int32_t) { return int32_t(spin->value()); });
}

QLineEdit* TCalcPrefPage::Text(const char* name, const QString& hint, std::string S::*setting) {
  auto* edit = Named(new QLineEdit(this), name, hint, fShowHints);
  Bind<std::string>(
      setting, [edit](const std::string& v) { edit->setText(QString::fromStdString(v)); },
      [edit](const std::string&) { return edit->text().toStdString(); });
  return edit;
}

TKelColorComboBox* TCalcPrefPage::ColourBox(const char* name, const QString& hint,
                                            TKelColor S::*setting) {
  auto* box = Named(new TKelColorComboBox(this), name, hint, fShowHints);
  box->SetShowHTMLColors(true);
  box->setFixedWidth(kBoxWidth);
  Bind<TKelColor>(
      setting, [box](TKelColor c) { box->SetSelectColor(c); },
      [box](TKelColor) { return box->SelectColor(); });
  return box;
}

// The box must already have its object name, since the button's name is built from it: "PaperCCB"
// gives "PaperCCBPick".
QToolButton* TCalcPrefPage::PickButton(TKelColorComboBox* box) {
  auto* pick = new QToolButton(this);
  pick->setObjectName(box->objectName() + QStringLiteral("Pick"));
  pick->setIcon(QIcon(QStringLiteral(":/icons/options-pick.svg")));
  pick->setIconSize(QSize(16, 16));
  // The box's height is used for both sides, giving a square button that lines up with it.
  pick->setFixedSize(box->sizeHint().height(), box->sizeHint().height());
  pick->setFocusPolicy(Qt::NoFocus);
  if (fShowHints) pick->setToolTip(tr("Choose Colour from<br>System <b>Colour Dialog</b>."));
  // The box is the context object, so the connection ends if the box is destroyed first.
  connect(pick, &QToolButton::clicked, box, [box] { box->ExecuteDialog(); });
  return pick;
}

TKelFontComboBox* TCalcPrefPage::FontBox(const char* name, const QString& hint,
                                         std::string S::*setting) {
  auto* box = Named(new TKelFontComboBox(this), name, hint, fShowHints);
  box->setFixedWidth(kBoxWidth);
  Bind<std::string>(
      setting, [box](const std::string& font) { LoadFontBox(box, font); },
      [box](const std::string& current) { return StoredFont(box, current); });
  return box;
}

// The buddy must not be null and must be named first. It receives the focus when a mnemonic in the
// caption is used.
QLabel* TCalcPrefPage::Label(const QString& caption, QWidget* buddy) {
  auto* label = new QLabel(caption, this);
  label->setObjectName(buddy->objectName() + QStringLiteral("Label"));
  label->setBuddy(buddy);
  return label;
}

void LoadFontBox(TKelFontComboBox* box, const std::string& font) {
  const QString name = QString::fromStdString(font);
  QStringList extra = box->ExtraFonts();
  // Checking the list first keeps repeated loads from adding the same name twice, and an empty
  // name is never listed.
  if (!name.isEmpty() && !extra.contains(name)) {
    extra << name;
    box->SetExtraFonts(extra);
  }
  // Selected last, once the name is sure to be among the extra fonts.
  box->SetSelectedFont(name);
}

std::string StoredFont(const TKelFontComboBox* box, const std::string& current) {
  const QString chosen = box->SelectedFont();
  // For example, a record holding "Arial" stays "Arial" when nothing is selected, instead of
  // becoming empty.
  return chosen.isEmpty() ? current : chosen.toStdString();
}
