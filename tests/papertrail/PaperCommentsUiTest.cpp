// The paper comments dialog on its record, and the comment lines it adds to the trail.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "PaperComments.h"

// Plays the person at the paper comments dialog: each edit passes a callback that receives the
// form, clicks or types in it, and returns the result that accepts or rejects the edit. Edit puts
// this callback into the static RunHook for the length of one EditPaperComments call, after which
// the test compares the settings record with what was entered. The fixture first makes a
// TKelCalcDM over a temporary folder, because CurrentPaperCommentSettings hands out the record
// inside it.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {
// Runs EditPaperComments with `user` standing in for the person at the dialog.
bool Edit(TKelPaperCommentSettings& pcs, std::function<int(TPaperCommentsForm&)> user) {
  // The hook is static and would outlast this call. It is emptied below because the lambdas hold
  // references to locals of the test, which a later dialog would find gone.
  TPaperCommentsForm::RunHook = std::move(user);
  const bool accepted = EditPaperComments(pcs);
  TPaperCommentsForm::RunHook = nullptr;
  return accepted;
}

struct Shown {
  bool titleChecked, titleEnabled, authorChecked, authorEnabled;
  QString title, author;
  int stamp;
};

// Copies the states out, so that a test can check them after the dialog call has returned. The
// values must stand in the member order of Shown.
Shown Look(const TPaperCommentsForm& f) {
  return {f.TitleCB->isChecked(), f.Title->isEnabled(), f.AuthorCB->isChecked(),
          f.Author->isEnabled(),  f.Title->text(),      f.Author->text(),
          f.TimeStampIndex()};
}

class PaperCommentsDialogTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  TKelCalcDM* dm = nullptr;
  void SetUp() override {
    TKelConfigSources src;
    src.ProgramFolder = dir.path();
    src.AppDataFolder = dir.path();
    src.LoginName = "user1";
    dm = new TKelCalcDM(src);
  }
  void TearDown() override { delete dm; }
};
}  // namespace

TEST_F(PaperCommentsDialogTest, FirstUseShowsTheDefaults) {
  TKelPaperCommentSettings& pcs = CurrentPaperCommentSettings();
  EXPECT_EQ(&pcs, &dm->PaperCommentSettings);
  Shown seen{};
  EXPECT_TRUE(Edit(pcs, [&](TPaperCommentsForm& f) {
    seen = Look(f);
    EXPECT_EQ(f.windowTitle(), "Comments to add to Paper Trail");
    EXPECT_EQ(f.TimeStampItems[2]->text(), "Full Time Stamp");
    return int(QDialog::Accepted);
  }));
  EXPECT_TRUE(seen.titleChecked && seen.titleEnabled && seen.authorChecked && seen.authorEnabled);
  EXPECT_EQ(seen.title, "");
  EXPECT_EQ(seen.author, "user1");
  EXPECT_EQ(seen.stamp, 0);
}

TEST_F(PaperCommentsDialogTest, UncheckedFieldKeepsItsTextAndIsStored) {
  TKelPaperCommentSettings pcs = dm->PaperCommentSettings;
  EXPECT_TRUE(Edit(pcs, [](TPaperCommentsForm& f) {
    f.Title->setText("Budget");
    f.TitleCB->click();
    EXPECT_FALSE(f.Title->isEnabled());
    EXPECT_EQ(f.Title->text(), "Budget");
    f.AuthorCB->click();
    f.TimeStampItems[2]->click();
    QTest::keyClick(f.Author, Qt::Key_Return);  // Enter transfers
    // The key press has already set the result; passing it on tests what Enter did, not a code
    // chosen here.
    return f.result();
  }));
  EXPECT_FALSE(pcs.IncludeTitle);
  EXPECT_EQ(pcs.Title, "Budget");
  EXPECT_FALSE(pcs.IncludeAuthor);
  EXPECT_EQ(pcs.TimeStamp, 2);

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
  // Title, author, stamp and this flag all differ from what Clear sets (empty, empty, 0, checked),
  // so a leak from the form into the record shows.
  pcs.IncludeAuthor = false;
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
    QTest::keyClick(f.Title, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(Look(f).title, "");
    EXPECT_EQ(Look(f).author, "");
    EXPECT_TRUE(f.AuthorCB->isChecked() && f.Author->isEnabled());
    EXPECT_EQ(f.TimeStampIndex(), 0);
    f.CancelBtn->click();
    return f.result();
  }));
  EXPECT_TRUE(same(pcs));
}

TEST_F(PaperCommentsDialogTest, ARestartForgetsTheComments) {
  dm->PaperCommentSettings.Author = "Someone";
  delete dm;
  TKelConfigSources src;
  // The same folder and login as before: an author saved to disk would come back here as
  // "Someone".
  src.ProgramFolder = src.AppDataFolder = dir.path();
  src.LoginName = "user1";
  dm = new TKelCalcDM(src);
  EXPECT_EQ(CurrentPaperCommentSettings().Author, "user1");
}
