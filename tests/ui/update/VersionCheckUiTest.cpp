// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update notice: its texts, what the label says for each outcome, and "Check Website"
// refreshing both fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include "support/MarkingTranslator.h"
#include "ui/update/VersionCheck.h"

namespace {
TKelUpdateOutcome Outcome(TKelUpdateResult result, const char* website) {
  return {result, QString::fromUtf8(website)};
}
}  // namespace

TEST(VersionCheckTest, TheLabelSaysWhatTheOutcomeMeans) {
  // Each row below is judged against this running version, so with any other value the test stops
  // here instead of failing row by row: "v2.2.1" is newer only because ours is v2.2.0.
  ASSERT_EQ(CurrentVersionText().toStdString(), "v2.2.0");
  using R = TKelUpdateResult;
  // The rows pin the comparison to numbers, part by part: "v2.10.0" must beat "v2.2.0" because 10
  // > 2, although as plain text it would sort first. "2.2" must not count as newer despite its
  // missing "v" and third part.
  struct {
    TKelUpdateOutcome outcome;
    const char* label;
    bool newer;
  } cases[] = {
      {Outcome(R::Fetched, "v2.10.0"), "A newer version is available", true},
      {Outcome(R::Fetched, "v2.2.1"), "A newer version is available", true},
      {Outcome(R::Fetched, "v2.2.0"), "You have the latest version", false},
      {Outcome(R::Fetched, "2.2"), "You have the latest version", false},
      {Outcome(R::Fetched, "v2.1.9"), "You have the latest version", false},  // ours is ahead
      {Outcome(R::Fetched, ""), "The version could not be checked", false},
      {Outcome(R::Fetched, "<html>"), "The version could not be checked", false},
      // An earlier file found again after a failed fetch says nothing about today.
      {Outcome(R::Failed, "v9.0.0"), "The version could not be checked", false},
      {Outcome(R::TimedOut, "v9.0.0"), "The version could not be checked", false},
      {Outcome(R::Cancelled, ""), "The version could not be checked", false},
      {Outcome(R::TooLarge, "v9.0.0"), "The version could not be checked", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome.WebSiteVersion.toStdString());
    EXPECT_EQ(VersionCheckText(c.outcome).toStdString(), c.label);
    // Takes the whole outcome, not just the version text: "v9.0.0" after Failed must give false
    // even though the number itself is higher.
    EXPECT_EQ(IsNewerVersion(c.outcome), c.newer);
  }
}

TEST(VersionCheckTest, TheNoticeShowsBothVersionsAndChecksAgain) {
  int checks = 0;
  QString caption, current, website, label, button;
  bool fixedSize = false, readOnly = false, noTabStop = false, bold = false;
  // Runs inside ShowVersionCheck with the notice it made, and its return value serves as the
  // dialog's result. The form is at hand only here, so its opening state is copied into the locals
  // and compared afterwards.
  TVersionCheckForm::RunHook = [&](TVersionCheckForm& f) {
    caption = f.windowTitle();
    current = f.CurrentVersion->text();
    website = f.WebSiteVersion->text();
    label = f.VersionCheckLbl->text();
    button = f.CheckBtn->text();
    fixedSize = f.layout()->sizeConstraint() == QLayout::SetFixedSize;
    readOnly = f.CurrentVersion->isReadOnly() && f.WebSiteVersion->isReadOnly();
    // Tests only the Tab bit of the focus policy, so a field may still take focus by a mouse
    // click.
    noTabStop = !(f.CurrentVersion->focusPolicy() & Qt::TabFocus) &&
                !(f.WebSiteVersion->focusPolicy() & Qt::TabFocus);
    bold = f.font().bold() && f.font().family() == "Verdana";
    EXPECT_EQ(f.property("helpContext").toInt(), 100000);
    // click() runs the connected slot before it returns, so the next lines already see the second
    // outcome. The locals were filled earlier and keep the first one: website stays "v2.1.0" while
    // the field turns to "v2.3.0".
    f.CheckBtn->click();
    EXPECT_EQ(f.WebSiteVersion->text().toStdString(), "v2.3.0");
    EXPECT_EQ(f.VersionCheckLbl->text().toStdString(), "A newer version is available");
    return int(QDialog::Rejected);
  };
  ShowVersionCheck(nullptr, Outcome(TKelUpdateResult::Failed, "v2.1.0"), [&](QWidget* parent) {
    ++checks;
    EXPECT_NE(parent, nullptr);  // its progress goes over the notice
    return Outcome(TKelUpdateResult::Fetched, "v2.3.0");
  });
  // The hook is static and holds references to this test's locals, so it must be cleared before
  // they go out of scope.
  TVersionCheckForm::RunHook = nullptr;
  EXPECT_EQ(caption.toStdString(), "Upate Information for KelVextal Pro");
  EXPECT_EQ(current.toStdString(), "v2.2.0");
  EXPECT_EQ(website.toStdString(), "v2.1.0");
  EXPECT_EQ(label.toStdString(), "The version could not be checked");
  EXPECT_EQ(button.toStdString(), "Check Website");
  EXPECT_TRUE(fixedSize);
  EXPECT_TRUE(readOnly);
  EXPECT_TRUE(noTabStop);
  EXPECT_TRUE(bold);
  // One call, from the click: opening the notice must not start a check by itself.
  EXPECT_EQ(checks, 1);
}

TEST(VersionCheckTest, TheNoticeAndTheProgressAreTranslatedAndTheVersionsAreNot) {
  const TKelMarkingTranslator translator;
  const auto m = &TKelMarkingTranslator::Marked;
  EXPECT_EQ(VersionCheckText(Outcome(TKelUpdateResult::Fetched, "v9.0.0")),
            m("A newer version is available"));
  TVersionCheckForm form;
  form.ShowOutcome(Outcome(TKelUpdateResult::Fetched, "v2.2.0"));
  EXPECT_EQ(form.windowTitle(), m("Upate Information for KelVextal Pro"));
  EXPECT_EQ(form.CheckBtn->text(), m("Check Website"));
  EXPECT_EQ(form.CurrentVersion->text(), "v2.2.0");
  EXPECT_EQ(form.WebSiteVersion->text(), "v2.2.0");

  // A server that never answers keeps the progress up; its Cancel is the toolkit's own.
  QTcpServer silent;
  // No port is given, so the system picks a free one, and serverPort() is meaningful only after
  // this call.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  QTemporaryDir dir;
  TKelUpdateRequest request;
  request.Url = QUrl(QStringLiteral("http://127.0.0.1:%1/v.txt").arg(silent.serverPort()));
  request.BrowserDefault = false;
  // Far longer than the 100 ms before the click below, so the wait ends as Cancelled and not as
  // TimedOut.
  request.TimeLimitMs = 5000;
  TKelUpdateCheck check;
  check.Start(request, dir.filePath(QStringLiteral("v.txt")));
  QString label, cancel;
  // Must be armed before WaitWithProgress, which returns only when the wait is over; the timer
  // fires from the events handled during it.
  QTimer::singleShot(100, [&] {
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    // Without a progress dialog both strings stay empty and the comparisons at the end fail,
    // rather than a null pointer being used.
    if (!progress) return;
    label = progress->labelText();
    auto* button = progress->findChild<QPushButton*>();
    cancel = button->text();
    button->click();
  });
  EXPECT_EQ(WaitWithProgress(check, nullptr), TKelUpdateResult::Cancelled);
  EXPECT_EQ(label, m("Checking the website for a newer version ..."));
  EXPECT_EQ(cancel, m("Cancel"));
}
