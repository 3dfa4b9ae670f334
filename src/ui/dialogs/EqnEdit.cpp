// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/EqnEdit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "ui/help/KelHelp.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/platform/KelKitToolButtons.h"

std::function<int(TEqnEditForm&)> TEqnEditForm::RunHook;

TEqnEditForm::TEqnEditForm(QWidget* parent, bool showHints) : QDialog(parent) {
  setObjectName("EqnEditForm");
  setWindowTitle(tr("Expression Editing"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setProperty("helpContext", HelpTopic);

  ToolBar = new QToolBar(this);
  ToolBar->setObjectName("ToolBar");
  ToolBar->setMovable(false);
  ToolBar->setFloatable(false);
  ClearBtn = MakeToolButton(ToolBar, "ClearBtn", tr("Clear"), "eqn-clear.svg", 55,
                            tr("<b>Clears</b> all the fields.<br>ShortCut: [Alt-L]"), showHints);
  ToolBar->addSeparator();
  HelpBtn = MakeToolButton(ToolBar, "HelpBtn", tr("Help"), "eqn-help.svg", 55,
                           tr("<b>Help</b><br>Shortcut: [F1]"), showHints);
  ToolBar->addSeparator();
  ComputeBtn = MakeToolButton(
      ToolBar, "ComputeBtn", tr("Compute"), "eqn-compute.svg", 70,
      tr("<b>Compute</b> expression<br>and transfer value.<br>ShortCut: [Enter]"), showHints);
  // The default button: Enter clicks it; a bold caption shows it.
  QFont bold = ComputeBtn->font();
  bold.setBold(true);
  ComputeBtn->setFont(bold);
  CancelBtn = MakeToolButton(
      ToolBar, "CancelBtn", tr("Cancel"), "eqn-cancel.svg", 55,
      tr("<b>Cancel</b> - no changes<br>applied - and exit.<br>ShortCut: [Esc]"), showHints);

  Eqn = new QLineEdit(this);
  Eqn->setObjectName("Eqn");
  // The expression has no length limit; the default limit would cut it silently.
  Eqn->setMaxLength(INT_MAX);
  Eqn->setGeometry(8, 76, 471, Eqn->sizeHint().height());
  Eqn->installEventFilter(this);

  NoteLabel =
      new QLabel(tr("Do not put spaces in the numbers, eg use 4F3C rather than 4F 3C."), this);
  NoteLabel->setObjectName("NoteLabel");
  QFont italic = NoteLabel->font();
  italic.setItalic(true);
  NoteLabel->setFont(italic);
  NoteLabel->move(8, 103);
  NoteLabel->resize(NoteLabel->sizeHint());

  // As designed, wider where a translation's note or tool bar needs it; the edit box takes
  // the width with it.
  const int clientWidth =
      std::max({Eqn->geometry().right() + 1 + 20, NoteLabel->geometry().right() + 1 + 20,
                ToolBar->sizeHint().width()});
  Eqn->resize(clientWidth - Eqn->x() - 20, Eqn->height());
  const int clientHeight = NoteLabel->geometry().bottom() + 1 + 20;
  ToolBar->setGeometry(0, 0, clientWidth, 61);
  setFixedSize(clientWidth, clientHeight);
  move(238, 342);

  connect(ClearBtn, &QToolButton::clicked, this, &TEqnEditForm::ClearBtnClick);
  connect(HelpBtn, &QToolButton::clicked, this, &TEqnEditForm::HelpBtnClick);
  connect(ComputeBtn, &QToolButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QToolButton::clicked, this, &QDialog::reject);

  Eqn->setFocus();
}

void TEqnEditForm::SetText(const std::string& text) {
  Eqn->setText(QString::fromStdString(text));
}

std::string TEqnEditForm::Text() const {
  return Eqn->text().toStdString();
}

int TEqnEditForm::Run() {
  const TKelArrowCursor arrow;
  return RunHook ? RunHook(*this) : exec();
}

void TEqnEditForm::ClearBtnClick() {
  Eqn->clear();
  Eqn->setFocus();
}

// As F1: the focused control's topic, else the dialog's.
void TEqnEditForm::HelpBtnClick() {
  ShowContextHelp(this);
}

// True means the key is used up and must go no further. F1 is tested first, whatever its
// modifiers; the rest is left to ClickToolBarKey.
bool TEqnEditForm::HandleKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    HelpBtnClick();
    return true;
  }
  return ClickToolBarKey(*event, ComputeBtn, CancelBtn, ClearBtn);
}

bool TEqnEditForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Eqn) {
    // The dialog sees the keys before the edit box does.
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event))) return true;
    // Showing the dialog focuses the box as if by Tab, which selects all of it; the first
    // time, the caret goes after the last character instead, so typing appends.
    if (event->type() == QEvent::FocusIn && !fCaretPlaced) {
      fCaretPlaced = true;
      // The box handles its focus event here first, because a caret placed earlier would be lost
      // when the box selects its text. A direct call does not pass through this filter again, and
      // returning true keeps Qt from delivering the event a second time.
      static_cast<QObject*>(Eqn)->event(event);
      Eqn->deselect();
      Eqn->end(false);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Serves keys pressed while another control has the focus and those the box left unused. HandleKey
// goes first, since QDialog has its own handling of Enter and Escape.
void TEqnEditForm::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event)) QDialog::keyPressEvent(event);
}
