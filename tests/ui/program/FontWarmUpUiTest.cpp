// The font configuration read on a second thread at start: every way out of the start
// (a refused option returns before the window waits) must end that thread, not abort.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "ui/program/KelFontWarmUp.h"

TEST(FontWarmUpUiTest, EndsWithOrWithoutAWait) {
  { TKelFontWarmUp left; }
  TKelFontWarmUp fonts;
  fonts.Wait();
  fonts.Wait();
  // The toolkit finds its fonts in the configuration the thread read.
  EXPECT_FALSE(QFontInfo(QFont(QStringLiteral("Arial"), 12)).family().isEmpty());
}
