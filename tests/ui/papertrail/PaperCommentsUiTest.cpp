// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The paper comments dialog on its record, and the comment lines it adds to the trail.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "support/KelTestSources.h"
#include "support/UiTestSupport.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/PaperComments.h"
#include "ui/platform/KelKitDateTimeLocale.h"

namespace {
// Runs EditPaperComments with `user` standing in for the person at the dialog.
bool Edit(TKelPaperCommentSettings& pcs, std::function<int(TPaperCommentsForm&)> user) {
  TPaperCommentsForm::RunHook = std::move(user);
  const bool accepted = EditPaperComments(pcs);
  // The hook is static and the callbacks capture test locals by reference, so it is cleared before
  // returning; left set, the next dialog would call into variables that are gone.
  TPaperCommentsForm::RunHook = nullptr;
  return accepted;
}

// What the dialog's controls showed at one moment, copied out by value so the test can check it
// after the dialog has returned.
struct Shown {
  bool titleChecked, titleEnabled, authorChecked, authorEnabled;
  QString title, author;
  int stamp;
};

Shown Look(const TPaperCommentsForm& f) {
  // Filled by position, so the order must match the fields of Shown; the four flags share one type
  // and a swap would still compile.
  return {f.TitleCB->isChecked(), f.Title->isEnabled(), f.AuthorCB->isChecked(),
          f.Author->isEnabled(),  f.Title->text(),      f.Author->text(),
          f.TimeStampIndex()};
}

class PaperCommentsDialogTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Owned by the fixture as a raw pointer because a test may delete and replace it; TearDown
  // deletes whichever module is current, while `dir` still exists.
  TKelCalcDM* dm = nullptr;
  void SetUp() override {
    TKelConfigSources src = KelTestSources(dir);
    dm = new TKelCalcDM(src);
  }
  void TearDown() override { delete dm; }
};
}  // namespace

TEST_F(PaperCommentsDialogTest, FirstUseShowsTheDefaults) {
  TKelPaperCommentSettings& pcs = CurrentPaperCommentSettings();
  EXPECT_EQ(&pcs, &dm->PaperCommentSettings);
  // Starts as all false, empty and zero: had the hook not run, the checks for ticked and enabled
  // boxes below would fail.
  Shown seen{};
  EXPECT_TRUE(Edit(pcs, [&](TPaperCommentsForm& f) {
    seen = Look(f);
    EXPECT_EQ(f.windowTitle(), "Comments to add to Paper Trail");
    EXPECT_EQ(f.TimeStampItems[2]->text(), "Full Time Stamp");
    EXPECT_EQ(f.focusWidget(), f.Title);  // typing goes into the title
    return int(QDialog::Accepted);
  }));
  EXPECT_TRUE(seen.titleChecked && seen.titleEnabled && seen.authorChecked && seen.authorEnabled);
  EXPECT_EQ(seen.title, "");
  EXPECT_EQ(seen.author, "user1");
  EXPECT_EQ(seen.stamp, 0);
}

TEST_F(PaperCommentsDialogTest, UncheckedFieldKeepsItsTextAndIsStored) {
  // A copy, not the module's own record, so the checks below look at what the dialog wrote to the
  // record it was handed.
  TKelPaperCommentSettings pcs = dm->PaperCommentSettings;
  EXPECT_TRUE(Edit(pcs, [](TPaperCommentsForm& f) {
    f.Title->setText("Budget");
    f.TitleCB->click();
    EXPECT_FALSE(f.Title->isEnabled());
    EXPECT_EQ(f.Title->text(), "Budget");
    f.AuthorCB->click();
    f.TimeStampItems[2]->click();
    QTest::keyClick(f.Author, Qt::Key_Return);  // Enter transfers
    // The result the key press left on the form; returning Accepted here would hide an Enter that
    // did nothing.
    return f.result();
  }));
  EXPECT_FALSE(pcs.IncludeTitle);
  EXPECT_EQ(pcs.Title, "Budget");
  EXPECT_FALSE(pcs.IncludeAuthor);
  EXPECT_EQ(pcs.TimeStamp, 2);

  // Opens the dialog again on the stored record: a title that is switched off must come back
  // unticked and disabled, but with its text.
  Shown seen{};
  Edit(pcs, [&](TPaperCommentsForm& f) {
    seen = Look(f);
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(seen.titleChecked || seen.titleEnabled);
  EXPECT_EQ(seen.title, "Budget");
}

TEST_F(PaperCommentsDialogTest, CancelAndClearChangeNothing) {
  TKelPaperCommentSettings pcs;
  pcs.Title = "Kept";
  pcs.Author = "Ann";
  pcs.TimeStamp = 1;
  pcs.IncludeAuthor = false;
  // IncludeTitle is not set above, so this also relies on a new record having it on.
  const auto same = [&](const TKelPaperCommentSettings& a) {
    return a.Title == "Kept" && a.Author == "Ann" && a.TimeStamp == 1 && a.IncludeTitle &&
           !a.IncludeAuthor;
  };
  // Cancel after editing.
  EXPECT_FALSE(Edit(pcs, [](TPaperCommentsForm& f) {
    f.Title->setText("Changed");
    f.TimeStampItems[0]->click();
    QTest::keyClick(f.Title, Qt::Key_Escape);
    return f.result();
  }));
  EXPECT_TRUE(same(pcs));
  // Clear (Alt+L) empties and checks everything, then Cancel.
  EXPECT_FALSE(Edit(pcs, [](TPaperCommentsForm& f) {
    // Only Alt alone with L clears.
    for (auto mods : {Qt::AltModifier | Qt::ControlModifier, Qt::AltModifier | Qt::MetaModifier})
      QTest::keyClick(f.Title, Qt::Key_L, mods);
    // Still "Ann" after Ctrl+Alt+L and Meta+Alt+L, so neither was taken for Clear.
    EXPECT_EQ(Look(f).author, "Ann");
    QTest::keyClick(f.Title, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(Look(f).title, "");
    EXPECT_EQ(Look(f).author, "");
    // The record had the author off, so Clear must tick the box and enable the field as well as
    // empty it.
    EXPECT_TRUE(f.AuthorCB->isChecked() && f.Author->isEnabled());
    EXPECT_EQ(f.TimeStampIndex(), 0);
    f.CancelBtn->click();
    return f.result();
  }));
  EXPECT_TRUE(same(pcs));
}

TEST_F(PaperCommentsDialogTest, ARestartForgetsTheComments) {
  dm->PaperCommentSettings.Author = "Someone";
  // The old module goes before a new one opens on the same folder, as in a restart. `dm` then
  // points to the new one, which TearDown deletes.
  delete dm;
  TKelConfigSources src;
  src.ProgramFolder = src.AppDataFolder = dir.path();
  src.LoginName = "user1";
  dm = new TKelCalcDM(src);
  EXPECT_EQ(CurrentPaperCommentSettings().Author, "user1");
}

namespace {
// The comments button on a real window: what the trail gets.
class PaperCommentsWindowTest : public PaperCommentsDialogTest {
 protected:
  std::unique_ptr<TKelCalcForm> form;
  void SetUp() override {
    PaperCommentsDialogTest::SetUp();
    // The expected stamps need day before month and a 24-hour clock, whatever locale the machine
    // runs with.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    form = std::make_unique<TKelCalcForm>();
  }
  void TearDown() override {
    // The window goes first, while the data module it was built on still exists; the base TearDown
    // deletes that last.
    form.reset();
    QLocale::setDefault(QLocale::system());
    // A clock hook may refer to a test's local cases, so it must not outlast the test.
    SetKelClockHook(nullptr);
    PaperCommentsDialogTest::TearDown();
  }
  // Clicks the button with the dialog answered by `user`; the last `n` trail lines.
  QStringList Click(std::function<int(TPaperCommentsForm&)> user, int n) {
    TPaperCommentsForm::RunHook = std::move(user);
    form->PaperCommentsBtnClick();
    TPaperCommentsForm::RunHook = nullptr;
    const QStringList lines = form->PaperLines();
    // With 5 lines and n = 3 this starts at index 2. A trail shorter than n is returned whole, and
    // n = 0 gives an empty list.
    return lines.mid(std::max<qsizetype>(0, lines.size() - n));
  }
};

const QString Separator = QStringLiteral("- - - - - - - - - - -");
int Accept(TPaperCommentsForm&) {
  return QDialog::Accepted;
}
}  // namespace

TEST_F(PaperCommentsWindowTest, LinesAddedOnTransfer) {
  // The title is ticked but empty and still takes a line of its own; stamp choice 0 adds none.
  EXPECT_EQ(Click(Accept, 3), QStringList({"", "user1", Separator}));

  const QStringList before = form->PaperLines();
  // Two lines are asked for although one is added: the first must be the old last line, which
  // proves that no blank title or author line came between.
  EXPECT_EQ(Click(
                [](TPaperCommentsForm& f) {
                  f.TitleCB->click();
                  f.AuthorCB->click();
                  return int(QDialog::Accepted);
                },
                2),
            QStringList({before.last(), Separator}));

  // Cancel adds nothing.
  const QStringList unchanged = form->PaperLines();
  Click([](TPaperCommentsForm&) { return int(QDialog::Rejected); }, 0);
  EXPECT_EQ(form->PaperLines(), unchanged);
}

TEST_F(PaperCommentsWindowTest, TimeStamps) {
  struct {
    int stamp;
    QTime time;
    // Choice 1 gives the date alone, choice 2 adds the time. Hours have no leading zero, minutes
    // do, and seconds are dropped, not rounded: 9:05:59 gives 9:05.
    QString line;
  } cases[] = {
      {1, QTime(14, 5), "05/03/2024"},
      {2, QTime(14, 5), "05/03/2024 14:05"},
      {2, QTime(9, 5, 59), "05/03/2024 9:05"},
      {2, QTime(0, 0), "05/03/2024 0:00"},
  };
  for (const auto& c : cases) {
    SetKelClockHook([&] { return QDateTime(QDate(2024, 3, 5), c.time); });
    EXPECT_EQ(Click(
                  [&](TPaperCommentsForm& f) {
                    f.Title->setText("Sums");
                    f.TimeStampItems[c.stamp]->click();
                    return int(QDialog::Accepted);
                  },
                  4),
              QStringList({"Sums", "user1", c.line, Separator}));
  }
}

// Pasted line breaks of every kind become blanks: each comment stays one line of the trail,
// in copy all as on the screen.
TEST_F(PaperCommentsWindowTest, LineBreaksInTheFieldsBecomeBlanks) {
  const QStringList added = Click(
      [](TPaperCommentsForm& f) {
        f.Title->setText(QStringLiteral("Sums\r\nof May\u2028and June\u2029"));
        f.Author->setText(QStringLiteral("Ann\nLee\rand\vB\f\u0085C"));
        return int(QDialog::Accepted);
      },
      3);
  EXPECT_EQ(added, QStringList({"Sums of May and June ", "Ann Lee and B  C", Separator}));
  form->CopyAllBtnClick();
  const QStringList copied = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  // Copy all ends each line with \r\n, so the split leaves an empty last piece: three lines and ""
  // make four. A break left inside a comment would shift these pieces.
  EXPECT_EQ(copied.mid(copied.size() - 4), QStringList({added[0], added[1], Separator, ""}));
}

// A time stamp writes its date and its time in one digit system, the locale's.
TEST_F(PaperCommentsWindowTest, TimeStampsInTheLocalesDigits) {
  SetKelClockHook([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 5)); });
  struct {
    const char* locale;
    QString zero;  // the locale's digit zero
  } cases[] = {{"ar_EG", QStringLiteral("\u0660")},
               {"fa_IR", QStringLiteral("\u06f0")},
               {"en_GB", QStringLiteral("0")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // The window was built under the UK locale, so the stamp has to follow the default locale at
    // the time the comment is added.
    QLocale::setDefault(QLocale(QLatin1String(c.locale)));
    // The stamp and the separator are the last two lines whether or not title and author lines
    // precede them, so [0] is the stamp.
    const QString stamp = Click(
        [](TPaperCommentsForm& f) {
          f.TitleCB->click();
          f.AuthorCB->click();
          f.TimeStampItems[2]->click();
          return int(QDialog::Accepted);
        },
        2)[0];
    // Cuts after the last blank, so blanks within a locale's date do no harm.
    const QString time = stamp.mid(stamp.lastIndexOf(QLatin1Char(' ')) + 1);
    // Decimal digits of one system are consecutive in Unicode: from zero U+0660, digit 4 is
    // U+0664.
    const auto digit = [&](int d) { return QChar(c.zero[0].unicode() + d); };
    EXPECT_EQ(time, QString(digit(1)) + digit(4) + LocaleTimeSeparator() + digit(0) + digit(5))
        << stamp.toStdString();
    // Every digit of the stamp is one of the locale's.
    for (const QChar ch : stamp) {
      if (ch.isDigit()) {
        // An Arabic five gives 5 on both sides (U+0665 less U+0660). A Latin 5 in that stamp would
        // give 5 against 53 - 1632 = -1579 and fail.
        EXPECT_EQ(ch.digitValue(), ch.unicode() - c.zero[0].unicode());
      }
    }
  }
}
