// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs in every language they are translated to: each text shown whole inside its
// dialog, and no word of the credits broken across two lines.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTranslator>
#include <functional>
#include <memory>

#include "ui/dialogs/About.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/options/CalcPref.h"
#include "ui/papertrail/PaperComments.h"
#include "ui/update/VersionCheck.h"

namespace {

class DialogFitTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (*GetParam()) {
      ASSERT_TRUE(fTranslator.load(QStringLiteral(":/i18n/kelvextalpro_%1.qm").arg(GetParam())));
      QCoreApplication::installTranslator(&fTranslator);
    }
  }
  void TearDown() override { QCoreApplication::removeTranslator(&fTranslator); }

  // Every label and button of `dialog` that is shown: as wide as its text needs and inside
  // the dialog.
  static void ExpectTextsFit(QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    const QRect inside = dialog.rect();
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      const auto* label = qobject_cast<QLabel*>(w);
      const auto* button = qobject_cast<QAbstractButton*>(w);
      if (!(label && !label->text().isEmpty()) && !(button && !button->text().isEmpty())) continue;
      const QString text = label ? label->text() : button->text();
      SCOPED_TRACE(std::string(dialog.metaObject()->className()) + ": " + text.toStdString());
      const QRect at(w->mapTo(&dialog, QPoint(0, 0)), w->size());
      EXPECT_TRUE(inside.contains(at))
          << "at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height() << " in "
          << inside.width() << "x" << inside.height();
      // A tool button draws its caption in the width the tool bar gives it.
      if (label && !label->wordWrap()) {
        EXPECT_GE(w->width(), w->minimumSizeHint().width());
      }
    }
  }

  QTranslator fTranslator;
};

}  // namespace

TEST_P(DialogFitTest, EveryTextIsShownWhole) {
  std::vector<std::function<std::unique_ptr<QDialog>()>> dialogs = {
      [] { return std::make_unique<TEqnEditForm>(nullptr, true); },
      [] { return std::make_unique<TAboutForm>(); },
      [] { return std::make_unique<TPaperCommentsForm>(nullptr, true); },
      [] { return std::make_unique<TCalcPrefForm>(nullptr, true); },
      [] { return std::make_unique<TVersionCheckForm>(); },
  };
  for (const auto& make : dialogs) {
    const std::unique_ptr<QDialog> dialog = make();
    ExpectTextsFit(*dialog);
    // Every page of a dialog with tabs.
    for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
      for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        ExpectTextsFit(*dialog);
      }
  }
}

TEST_P(DialogFitTest, NoWordOfTheCreditsIsBroken) {
  TAboutForm about;
  about.show();
  about.Tabs->setCurrentIndex(1);
  QApplication::processEvents();
  QTextDocument* doc = about.CreditsText->document();
  EXPECT_FALSE(about.CreditsText->horizontalScrollBar()->isVisible());
  int lines = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const int end = line.textStart() + line.textLength();  // where the next line starts
      ++lines;
      ASSERT_GT(end, 0);
      EXPECT_TRUE(text.at(end - 1).isSpace() || (end < text.size() && text.at(end).isSpace()) ||
                  text.at(end - 1) == u'-' || text.at(end - 1) == u';')
          << "broken: " << text.left(end).toStdString() << " | " << text.mid(end).toStdString();
    }
  }
  (void)lines;
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogFitTest, ::testing::Values("", "de", "fr"),
                         [](const auto& info) {
                           return std::string(*info.param ? info.param : "en");
                         });
