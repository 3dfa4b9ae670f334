// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font configuration read on a second thread at start: every way out of the start (a
// refused option returns before the application is ready) must end that thread, not abort,
// and a late word that the application is ready changes nothing.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "ui/program/KelFontWarmUp.h"

TEST(FontWarmUpUiTest, EndsWhetherOrNotTheApplicationWasReady) {
  { TKelFontWarmUp left; }
  {
    TKelFontWarmUp fonts;
    fonts.Wait();
    fonts.Wait();
    fonts.ApplicationReady({QStringLiteral("Arial")});
  }
  {
    TKelFontWarmUp fonts;
    fonts.ApplicationReady({QStringLiteral("Arial"), QStringLiteral("No Such Family")});
    fonts.Wait();
  }
  // The toolkit finds its fonts in what the thread read and listed.
  EXPECT_FALSE(QFontInfo(QFont(QStringLiteral("Arial"), 12)).family().isEmpty());
}
