// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/update/VersionCheck.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/update/KelKitVersion.h"
#include "ui/platform/KelKitMsgs.h"

// Empty unless set, and shared by all forms; Run then falls back to exec().
std::function<int(TVersionCheckForm&)> TVersionCheckForm::RunHook;

QString CurrentVersionText() {
  return QStringLiteral(KEL_VERSION_TEXT);
}

// The order of the arguments matters: Newer means that the second text, the website's, is the
// higher. From v2.2.0, a fetched v2.3.0 gives true and v2.2.0 gives false. After a failed fetch
// nothing is compared.
bool IsNewerVersion(const TKelUpdateOutcome& outcome) {
  return outcome.Fetched() &&
         CompareVersionTexts(CurrentVersionText().toStdString(),
                             outcome.WebSiteVersion.toStdString()) == TKelVersionOrder::Newer;
}

QString VersionCheckText(const TKelUpdateOutcome& outcome) {
  if (outcome.Fetched()) {
    switch (CompareVersionTexts(CurrentVersionText().toStdString(),
                                outcome.WebSiteVersion.toStdString())) {
      case TKelVersionOrder::Newer:
        return TVersionCheckForm::tr("A newer version is available");
      case TKelVersionOrder::Same:
      // A website that is behind this program counts as up to date too.
      case TKelVersionOrder::Older:
        return TVersionCheckForm::tr("You have the latest version");
      // Leaves the switch for the text that a failed fetch also gets.
      case TKelVersionOrder::Unknown:
        break;
    }
  }
  return TVersionCheckForm::tr("The version could not be checked");
}

TVersionCheckForm::TVersionCheckForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("VersionCheckForm"));
  setWindowTitle(tr("Upate Information for KelVextal Pro"));
  // This replaces all the flags, so Qt::Dialog has to be named again to keep the form a window of
  // its own.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setProperty("helpContext", HelpTopic);
  QFont font(QStringLiteral("Verdana"));
  font.setBold(true);
  setFont(font);

  // The form is the parent of each field and so deletes it.
  const auto field = [this](const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);  // no tab stop, but its text can be copied
    edit->setMinimumWidth(180);
    return edit;
  };
  CurrentVersion = field("CurrentVersion");
  WebSiteVersion = field("WebSiteVersion");
  auto* currentLbl = new QLabel(tr("Current Version:"), this);
  currentLbl->setBuddy(CurrentVersion);
  auto* webLbl = new QLabel(tr("Website Version:"), this);
  webLbl->setBuddy(WebSiteVersion);

  CheckBtn = new QPushButton(tr("Check Website"), this);
  CheckBtn->setObjectName(QStringLiteral("CheckBtn"));
  CheckBtn->setMinimumHeight(40);
  CheckBtn->setDefault(true);

  VersionCheckLbl = new QLabel(tr("Version Check"), this);
  VersionCheckLbl->setObjectName(QStringLiteral("VersionCheckLbl"));
  VersionCheckLbl->setAlignment(Qt::AlignCenter);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 16, 16, 16);
  grid->setVerticalSpacing(10);
  grid->addWidget(currentLbl, 0, 0);
  grid->addWidget(CurrentVersion, 0, 1);
  grid->addWidget(webLbl, 1, 0);
  grid->addWidget(WebSiteVersion, 1, 1);
  grid->addWidget(CheckBtn, 2, 0, 1, 2);
  grid->addWidget(VersionCheckLbl, 3, 0, 1, 2);
  // The dialog keeps to the layout's size hint, so it grows with a longer text but cannot be
  // resized by hand.
  grid->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

  // The website's field stays empty until ShowOutcome fills it.
  CurrentVersion->setText(CurrentVersionText());
  connect(CheckBtn, &QPushButton::clicked, this, &TVersionCheckForm::CheckBtnClick);
}

// The website's text is shown even when the fetch failed; the label then says that the check did
// not succeed.
void TVersionCheckForm::ShowOutcome(const TKelUpdateOutcome& outcome) {
  CurrentVersion->setText(CurrentVersionText());
  WebSiteVersion->setText(outcome.WebSiteVersion);
  // setText leaves the cursor at the end, which would show only the tail of a text wider than the
  // field.
  WebSiteVersion->setCursorPosition(0);
  VersionCheckLbl->setText(VersionCheckText(outcome));
}

void TVersionCheckForm::CheckBtnClick() {
  // The form passes itself as the parent, and the outcome is shown once OnCheck returns.
  if (OnCheck) ShowOutcome(OnCheck(this));
}

int TVersionCheckForm::Run() {
  // Named, so that it lasts until the dialog closes; a temporary would end with this statement.
  const TKelArrowCursor arrow;
  return RunHook ? RunHook(*this) : exec();
}

void ShowVersionCheck(QWidget* parent, const TKelUpdateOutcome& outcome,
                      std::function<TKelUpdateOutcome(QWidget* parent)> check) {
  TVersionCheckForm form(parent);
  form.ShowOutcome(outcome);
  // Set before Run, which with exec() returns only when the dialog closes.
  form.OnCheck = std::move(check);
  form.Run();
}
