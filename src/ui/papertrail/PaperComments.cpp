// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/papertrail/PaperComments.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "ui/help/KelHelp.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitToolButtons.h"

// Builds a fixed-size modal dialog with hand-placed controls and moves one settings record into it
// and back. EditPaperComments drives the sequence: construct, Load, Run, and Store only after
// acceptance, so the caller's record stays as it was on any other outcome. The two check boxes
// govern whether their line edits are enabled, through the toggled signal. Key presses aimed at a
// child control pass through an event filter first, so the tool bar's keys are tried before a line
// edit can take them. RunHook is shared by all instances and replaces only the modal loop.
std::function<int(TPaperCommentsForm&)> TPaperCommentsForm::RunHook;

TPaperCommentsForm::TPaperCommentsForm(QWidget* parent, bool showHints) : QDialog(parent) {
  setObjectName("PaperCommentsForm");
  setWindowTitle(tr("Comments to add to Paper Trail"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setProperty("helpContext", HelpTopic);
  const auto hint = [&](QWidget* w, const QString& text) {
    if (showHints) w->setToolTip(text);
  };

  ToolBar = new QToolBar(this);
  ToolBar->setObjectName("ToolBar");
  ToolBar->setMovable(false);
  ToolBar->setFloatable(false);
  ClearBtn = MakeToolButton(ToolBar, "ClearBtn", tr("Clear"), "comments-clear.svg", 55,
                            tr("<b>Clears</b> all the fields.<br>ShortCut: [Alt-L]"), showHints);
  ToolBar->addSeparator();
  HelpBtn = MakeToolButton(ToolBar, "HelpBtn", tr("Help"), "comments-help.svg", 55,
                           tr("<b>Help</b><br>Shortcut: [F1]"), showHints);
  ToolBar->addSeparator();
  OKBtn = MakeToolButton(ToolBar, "OKBtn", tr("Transfer"), "comments-transfer.svg", 70,
                         tr("<b>Transfer</b> details<br>to Paper Trail."), showHints);
  // The default button: Enter clicks it; a bold caption shows it.
  QFont bold = OKBtn->font();
  bold.setBold(true);
  OKBtn->setFont(bold);
  CancelBtn = MakeToolButton(ToolBar, "CancelBtn", tr("Cancel"), "comments-cancel.svg", 55,
                             tr("<b>Cancel</b> - no changes<br>applied - and exit."), showHints);

  TitleCB = new QCheckBox(tr("Include Title?"), this);
  TitleCB->setObjectName("TitleCB");
  TitleCB->setGeometry(8, 70, 200, 20);
  hint(TitleCB, tr("Should a <b>Title</b> or<br><b>Comment</b> be included?"));
  Title = new QLineEdit(this);
  Title->setObjectName("Title");
  Title->setGeometry(8, 92, 320, Title->sizeHint().height());
  hint(Title,
       tr("<b>Title</b> or <b>Comment</b><br>to include in the<br>Paper Trial. Can also leave<br>"
          "blank to insert blank line."));

  // QRect::bottom() is top + height - 1, hence the + 1 here and below. With a line edit 24 pixels
  // high, the title ends at 115 and the author row starts at 126.
  const int authorTop = Title->geometry().bottom() + 1 + 10;
  AuthorCB = new QCheckBox(tr("Include Author?"), this);
  AuthorCB->setObjectName("AuthorCB");
  AuthorCB->setGeometry(8, authorTop, 200, 20);
  hint(AuthorCB, tr("Should <b>Author</b> details<br>be included?"));
  Author = new QLineEdit(this);
  Author->setObjectName("Author");
  Author->setGeometry(8, authorTop + 22, 320, Author->sizeHint().height());
  hint(Author, tr("<b>Author</b> Details to<br>include in the<br>Paper Trial."));

  TimeStampRG = new QGroupBox(tr(" Time Stamp "), this);
  TimeStampRG->setObjectName("TimeStampRG");
  hint(TimeStampRG, tr("Type of <b>Time Stamp</b>,<br>if any, to include<br>in the Paper Trial."));
  const QString items[3] = {tr("No Time Stamp"), tr("Date Only Time Stamp"), tr("Full Time Stamp")};
  // The array position doubles as the stored TimeStamp value, so the order of the captions
  // matters. The shared parent makes the radio buttons exclude one another.
  for (int i = 0; i < 3; ++i) {
    TimeStampItems[i] = new QRadioButton(items[i], TimeStampRG);
    TimeStampItems[i]->setObjectName(QStringLiteral("TimeStampItem%1").arg(i));
    TimeStampItems[i]->setGeometry(10, 22 + i * 22, 280, 20);
  }
  // The height comes to 94: the last button starts at 66 and ends at 86, leaving 8 pixels below
  // it.
  TimeStampRG->setGeometry(8, Author->geometry().bottom() + 1 + 12, 320, 22 + 3 * 22 + 6);

  const int clientWidth = Title->geometry().right() + 1 + 20;
  const int clientHeight = TimeStampRG->geometry().bottom() + 1 + 20;
  ToolBar->setGeometry(0, 0, clientWidth, 61);
  setFixedSize(clientWidth, clientHeight);

  connect(ClearBtn, &QToolButton::clicked, this, &TPaperCommentsForm::ClearBtnClick);
  connect(HelpBtn, &QToolButton::clicked, this, &TPaperCommentsForm::HelpBtnClick);
  connect(OKBtn, &QToolButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QToolButton::clicked, this, &QDialog::reject);
  // toggled also fires when code changes the box, so ClearBtnClick enables the line edits without
  // doing it itself.
  connect(TitleCB, &QCheckBox::toggled, this, &TPaperCommentsForm::TitleCBClick);
  connect(AuthorCB, &QCheckBox::toggled, this, &TPaperCommentsForm::AuthorCBClick);

  // The dialog sees every key before its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void TPaperCommentsForm::Load(const TKelPaperCommentSettings& settings) {
  TitleCB->setChecked(settings.IncludeTitle);
  Title->setText(settings.Title);
  AuthorCB->setChecked(settings.IncludeAuthor);
  Author->setText(settings.Author);
  SetTimeStampIndex(settings.TimeStamp);
  // Called directly because toggled is emitted only on a change: a new box is already unchecked,
  // so loading false would otherwise leave its line edit enabled.
  TitleCBClick();
  AuthorCBClick();
  // Typing goes straight into the title: the usual reason for opening the dialog.
  if (Title->isEnabled()) Title->setFocus();
}

void TPaperCommentsForm::Store(TKelPaperCommentSettings& settings) const {
  settings.IncludeTitle = TitleCB->isChecked();
  settings.Title = Title->text();  // kept also while the field is disabled
  settings.IncludeAuthor = AuthorCB->isChecked();
  settings.Author = Author->text();
  settings.TimeStamp = TimeStampIndex();
}

int TPaperCommentsForm::TimeStampIndex() const {
  for (int i = 0; i < 3; ++i)
    if (TimeStampItems[i]->isChecked()) return i;
  return 0;
}

void TPaperCommentsForm::SetTimeStampIndex(int index) {
  // An index outside 0 to 2, such as -1 or 7, selects the first item. Checking one button unchecks
  // the others.
  TimeStampItems[index >= 0 && index < 3 ? index : 0]->setChecked(true);
}

int TPaperCommentsForm::Run() {
  // A named object, so that it lives until the hook or exec() has returned.
  const TKelArrowCursor arrow;
  return RunHook ? RunHook(*this) : exec();
}

void TPaperCommentsForm::TitleCBClick() {
  Title->setEnabled(TitleCB->isChecked());
}

void TPaperCommentsForm::AuthorCBClick() {
  Author->setEnabled(AuthorCB->isChecked());
}

// Clearing ticks both boxes and empties both texts. Only the controls change; the settings record
// is written on Transfer alone.
void TPaperCommentsForm::ClearBtnClick() {
  TitleCB->setChecked(true);
  Title->clear();
  AuthorCB->setChecked(true);
  Author->clear();
  SetTimeStampIndex(0);
}

// As F1: the focused control's topic, else the dialog's.
void TPaperCommentsForm::HelpBtnClick() {
  ShowContextHelp(this);
}

bool TPaperCommentsForm::FormKeyDown(QKeyEvent* event) {
  return ClickToolBarKey(*event, OKBtn, CancelBtn, ClearBtn);
}

bool TPaperCommentsForm::eventFilter(QObject* watched, QEvent* event) {
  // The order of the tests matters: isWidgetType() guards the cast, and FormKeyDown comes last
  // because it acts on the key. isAncestorOf is false for the dialog itself and for widgets in
  // another window, so their keys go on as usual.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      isAncestorOf(static_cast<QWidget*>(watched)) && FormKeyDown(static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

// Serves keys that reach the dialog itself, which the filter does not watch. What FormKeyDown
// declines goes to QDialog, which handles Escape.
void TPaperCommentsForm::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

bool EditPaperComments(TKelPaperCommentSettings& settings, QWidget* parent, bool showHints) {
  TPaperCommentsForm form(parent, showHints);
  form.Load(settings);
  const bool accepted = form.Run() == QDialog::Accepted;
  if (accepted) form.Store(settings);
  return accepted;
}

TKelPaperCommentSettings& CurrentPaperCommentSettings() {
  // Asked anew on each call, so the record returned can change once a data module exists; don't
  // hold the reference across that point.
  if (TKelCalcDM* dm = KelCalcDM()) return dm->PaperCommentSettings;
  // The initialiser runs once, on the first call without a data module. Later calls return the
  // same object, with whatever was stored in it since.
  static TKelPaperCommentSettings own = [] {
    TKelPaperCommentSettings s;
    s.Author = DecideConfigLocation(TKelConfigSources::FromSystem()).BaseName;
    return s;
  }();
  return own;
}
