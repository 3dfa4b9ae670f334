// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The update check's keys of the configuration file: "Update URL" kept only when present,
// and a proxy password an older version left scrambled there read back and never written.
#include <gtest/gtest.h>

#include "ui/platform/KelKitSystem.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/settings/KelIniStore.h"
#include "ui/update/KelUpdateCheck.h"

namespace {
TKelCalcSettings Read(const QByteArray& properties) {
  TKelIniStore ini;
  ini.LoadFromBytes("[Properties]\r\n" + properties);
  TKelCalcSettings p;
  ReadKelSettings(ini, p);
  return p;
}

QByteArray Written(const TKelCalcSettings& p) {
  TKelIniStore ini;
  WriteKelSettings(ini, p);
  return ini.ToBytes();
}
}  // namespace

TEST(UpdateSettingsTest, UpdateUrlIsWrittenBackOnlyWhenItWasThere) {
  const TKelCalcSettings absent = Read("Proxy Port=3128\r\n");
  EXPECT_FALSE(absent.UpdateURL.has_value());
  EXPECT_FALSE(Written(absent).contains("Update URL"));
  EXPECT_EQ(UpdateRequestFor(absent).Url, DefaultUpdateUrl());

  const TKelCalcSettings other = Read("Update URL=http://127.0.0.1:8000/v.txt\r\n");
  EXPECT_EQ(other.UpdateURL, "http://127.0.0.1:8000/v.txt");
  EXPECT_TRUE(Written(other).contains("\r\nUpdate URL=http://127.0.0.1:8000/v.txt\r\n"));
  EXPECT_EQ(UpdateRequestFor(other).Url, QUrl("http://127.0.0.1:8000/v.txt"));

  // Present but empty: kept as it is, and the built-in address is used.
  const TKelCalcSettings empty = Read("Update URL=\r\n");
  EXPECT_EQ(empty.UpdateURL, "");
  EXPECT_TRUE(Written(empty).contains("\r\nUpdate URL=\r\n"));
  EXPECT_EQ(UpdateRequestFor(empty).Url, DefaultUpdateUrl());
}

TEST(UpdateSettingsTest, TheBuiltInAddressIsHttps) {
  EXPECT_EQ(DefaultUpdateUrl().scheme(), "https");
  EXPECT_TRUE(DefaultUpdateUrl().isValid());
  EXPECT_EQ(ProxyScrambleKey().size(), 12u);
}

TEST(UpdateSettingsTest, AScrambledPasswordIsReadAndWrittenEmpty) {
  const std::string key = ProxyScrambleKey();
  // Two characters: the first is scrambled with the key's first, the last stays as it is.
  const std::string two = {char('a' ^ key[0]), 'b'};
  ASSERT_GT(static_cast<unsigned char>(two[0]), 32) << "the key makes a blank of it";
  struct {
    std::string stored, password;
  } cases[] = {
      {two, "ab"},
      {"x", "x"},  // one character is stored unchanged
      // Control bytes are part of a scrambled text (a line break would have cut it, in any
      // version).
      {XorWithKeyText("Secret-42", key), "Secret-42"},
  };
  ASSERT_EQ(XorWithKeyText("Secret-42", key).find_first_of(std::string("\0\r\n \t", 5)),
            std::string::npos);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password);
    const TKelCalcSettings p =
        Read("Proxy User=me\r\nProxy Password=" + QByteArray::fromStdString(c.stored) +
             "\r\nProxy Port=3128\r\n");
    EXPECT_EQ(p.ProxyPassword, c.password);
    const QByteArray out = Written(p);
    EXPECT_TRUE(out.contains("Proxy User=me\r\nProxy Password=\r\nProxy Port=3128\r\n"));
    if (c.password.size() > 2) {
      EXPECT_FALSE(out.contains(QByteArray::fromStdString(c.password)));
      EXPECT_FALSE(out.contains(QByteArray::fromStdString(c.stored)));
    }
  }
  // No key, or an empty one: the record's password is left as it is.
  TKelIniStore ini;
  ini.LoadFromBytes("[Properties]\r\nProxy Password=\r\n");
  TKelCalcSettings p;
  p.ProxyPassword = "set in this run";
  ReadKelSettings(ini, p);
  EXPECT_EQ(p.ProxyPassword, "set in this run");
}
