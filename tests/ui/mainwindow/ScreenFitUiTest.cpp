// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and dialog fits on a 1600 by 1200 screen at scales 1, 1.5 and 2. The toolkit
// takes its scale once, when it starts, so each scale is this program again, as a child with
// the scale and the screen set: its WindowsFitTheirScreen case does the checking.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "support/UiTestSupport.h"
#include "ui/bits/KelBitsPanel.h"
#include "ui/dialogs/About.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/help/KelHelp.h"
#include "ui/help/KelHelpViewer.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/options/CalcPref.h"
#include "ui/papertrail/PaperComments.h"
#include "ui/settings/KelCalcData.h"
#include "ui/update/VersionCheck.h"

namespace {

// Checks the window sizes in two stages within one program. The scales test starts the program
// again for each scale, with this variable in the child's environment, and the variable decides
// which test does its work: the fixture's test skips without it, the scales test skips with it.
// The child's exit code and output carry the result back.
constexpr char kChildVariable[] = "KEL_SCREEN_FIT_CHILD";

class ScreenFitTest : public TKelFormTest {
 protected:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet(kChildVariable))
      GTEST_SKIP() << "runs as a child of ScreenFitScales";
    TKelFormTest::SetUp();
    InstallHelpKey();
  }
  void TearDown() override {
    // gtest calls TearDown even when SetUp skipped, and then there is neither a form nor a viewer
    // to take down, so the same check stands here.
    if (!qEnvironmentVariableIsSet(kChildVariable)) return;
    CloseHelpViewer();
    TKelFormTest::TearDown();
  }
  // Shown as the program shows it, then wholly on its screen, frame and all.
  void ExpectOnScreen(QWidget& w, const char* what) {
    if (!w.isVisible()) w.show();
    // The size and place of the frame are only settled once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << what;
    // Both rectangles are in scaled units: at scale 2 the 1600 by 1200 screen offers only 800 by
    // 600.
    const QRect screen = w.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w.frameGeometry()))
        << what << ": " << w.frameGeometry().width() << "x" << w.frameGeometry().height() << "+"
        << w.frameGeometry().x() << "+" << w.frameGeometry().y() << " on " << screen.width() << "x"
        << screen.height();
  }
};

}  // namespace

TEST_F(ScreenFitTest, WindowsFitTheirScreen) {
  // Register layouts beside the configuration file: one of 128 bits, its fields in every row
  // of the grid, one across two rows, more of them than the list shows at once.
  QTemporaryDir dir;
  TKelConfigSources src;
  src.ProgramFolder = src.AppDataFolder = dir.path();
  src.LoginName = "user1";
  TKelCalcDM dm(src);
  {
    QFile layouts(dm.ConfigFolder() + QStringLiteral("layouts.ini"));
    ASSERT_TRUE(layouts.open(QIODevice::WriteOnly));
    layouts.write(
        "[WIDE]\nF0=7:0 OFF=0 ON=1\nF1=15:8\nF2=23:16\nACROSS_TWO_ROWS=40:24\nF5=55:41\n"
        "F6=63:56\nF7=79:64\nF8=95:80\nTOP=127:96 signed\n");
  }
  ExpectOnScreen(*form, "calculator");
  form->BitsBtnClick();
  ExpectOnScreen(*form, "calculator with the bits panel");
  // At 128 bits the panel's sections fold where the screen has no room for all of them, the
  // grid last; a section opened folds another rather than push the window off the screen.
  form->Controls().BitsCombo->setCurrentIndex(eb128Bits);
  ExpectOnScreen(*form, "calculator with the bits panel at 128 bits");
  TKelBitsPanel* panel = form->BitsPanel();
  EXPECT_FALSE(panel->Folded(TKelBitsSection::Grid));
  for (int s = 0; s < kKelBitsSectionCount; ++s) {
    TKelBitsSectionHeader* header = panel->Header(TKelBitsSection(s));
    if (!panel->Folded(TKelBitsSection(s))) continue;
    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_FALSE(panel->Folded(TKelBitsSection(s))) << s;
    ExpectOnScreen(*form, "calculator with a section of the bits panel opened");
  }
  // Folded to fit is no choice of the user's: kept out of the settings, and open again where
  // there is room for it.
  EXPECT_EQ(form->CurrentPrefs().BitsFolded, 0);
  form->Controls().BitsCombo->setCurrentIndex(eb8Bits);
  ExpectOnScreen(*form, "calculator with the bits panel at 8 bits");
  EXPECT_EQ(panel->FoldedSet(), 0);
  // The layout chosen at 128 bits: the brackets' room and the list fold to fit as well.
  ChangePrefs([](TKelCalcSettings& p) { p.BitsLayout = "WIDE"; });
  ASSERT_NE(panel->ShownLayout(), nullptr);
  form->Controls().BitsCombo->setCurrentIndex(eb128Bits);
  ExpectOnScreen(*form, "calculator with a layout at 128 bits");
  for (int s = 0; s < kKelBitsSectionCount; ++s) {
    if (!panel->Folded(TKelBitsSection(s))) continue;
    QTest::mouseClick(panel->Header(TKelBitsSection(s)), Qt::LeftButton);
    EXPECT_FALSE(panel->Folded(TKelBitsSection(s))) << s;
    ExpectOnScreen(*form, "calculator with a layout and a section opened");
  }
  EXPECT_EQ(form->CurrentPrefs().BitsFolded, 0);
  ChangePrefs([](TKelCalcSettings& p) { p.BitsLayout.clear(); });
  form->Controls().BitsCombo->setCurrentIndex(eb64Bits);
  form->ExprLineClick();
  ExpectOnScreen(*form, "calculator with the bits panel and the expression line");
  form->CloseExprLine();
  {
    TCalcPrefForm options(form.get());
    options.Load(form->CurrentPrefs());
    ExpectOnScreen(options, "options");
  }
  ShowHelpTopic(100050);
  ExpectOnScreen(*HelpViewer(), "help");
  {
    TAboutForm about(form.get());
    ExpectOnScreen(about, "about");
  }
  {
    TEqnEditForm eqn(form.get());
    ExpectOnScreen(eqn, "expression");
  }
  {
    TPaperCommentsForm comments(form.get());
    ExpectOnScreen(comments, "comments");
  }
  {
    TVersionCheckForm notice(form.get());
    ExpectOnScreen(notice, "version notice");
  }
}

TEST(ScreenFitScales, EveryWindowFitsAt1And1Point5And2) {
  if (qEnvironmentVariableIsSet(kChildVariable)) GTEST_SKIP() << "the child";
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screen.json"));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"screens": [{"name": "Desk", "x": 0, "y": 0, "width": 1600, "height": 1200,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  // Closed before the first child starts, so that the whole text is on disk when the child reads
  // it.
  file.close();
  for (const char* scale : {"1", "1.5", "2"}) {
    SCOPED_TRACE(scale);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(scale));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter leaves this test out of the child's run, so a child starts no children of its
    // own.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ScreenFitTest.*")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString said = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
    // The exit code is 0 as well when the test was skipped or the filter matched nothing; this
    // line in the output proves that one test ran and passed.
    EXPECT_TRUE(said.contains(QLatin1String("[  PASSED  ] 1 test"))) << said.toStdString();
  }
}
