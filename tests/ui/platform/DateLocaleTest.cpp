// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Short dates keep four year digits, in each locale's own order and with its own literals.
#include <gtest/gtest.h>

#include <QLocale>

#include "core/text/KelKitDateTime.h"
#include "ui/platform/KelKitDateTimeLocale.h"

namespace {
class TLocaleScope {
 public:
  explicit TLocaleScope(const char* name) { QLocale::setDefault(QLocale(QLatin1String(name))); }
  ~TLocaleScope() { QLocale::setDefault(QLocale::system()); }
};
}  // namespace

TEST(ShortDate, FourDigitYearInTheLocalesOrder) {
  const struct {
    const char* Locale;
    const char* Text;
  } cases[] = {
      {"en_US", "12/20/2026"},     // Qt's own form is "12/20/26"
      {"de_DE", "20.12.2026"},     // "20.12.26"
      {"es_ES", "20/12/2026"},     // "20/12/26", day and month without zeros
      {"ko_KR", "2026. 12. 20."},  // year first, two digits in Qt's form
      {"bg_BG", "20.12.2026 г."},  // a quoted literal after the year stays
      {"en_GB", "20/12/2026"},     // already four digits: unchanged
      {"ja_JP", "2026/12/20"},
  };
  const TKelDateTime day = EncodeKelDate(2026, 12, 20);
  for (const auto& c : cases) {
    TLocaleScope scope(c.Locale);
    EXPECT_EQ(DateToShortText(day).toStdString(), c.Text) << c.Locale;
  }
}

TEST(ShortDate, YearFieldsWidenedOutsideQuotesOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"M/d/yy", "M/d/yyyy"},
      {"yyyy-MM-dd", "yyyy-MM-dd"},
      {"yy. M. d.", "yyyy. M. d."},
      {"d.MM.yy 'yy'", "d.MM.yyyy 'yy'"},
      {"d 'o''clock' yy", "d 'o''clock' yyyy"},
      {"", ""},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(FourDigitYearFormat(QLatin1String(in)).toStdString(), out) << in;
}
