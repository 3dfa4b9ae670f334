// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the ui tests: readable QString failures, the message boxes caught instead
// of shown, and a main window that starts from no saved settings.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/platform/KelKitMsgs.h"
#include "ui/widgets/KelDisplayLabel.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

// A button by its object name ("AddBtn"), so that the tests also check the names.
inline QToolButton* FindButton(const QWidget& window, const char* name) {
  return window.findChild<QToolButton*>(QLatin1String(name));
}

// Changes settings the way the options dialog does: the running window's record, changed,
// applied.
inline void ChangePrefs(TKelCalcForm& form, const std::function<void(TKelCalcSettings&)>& change) {
  TKelCalcSettings prefs = form.CurrentPrefs();
  change(prefs);
  form.ApplyPrefs(prefs);
}

// The last-ten results as texts, and a list put in their place.
inline QStringList MRUEntries(TKelCalcForm& form) {
  QStringList entries;
  for (const std::string& e : form.MRU().Entries()) entries << QString::fromStdString(e);
  return entries;
}
inline void SetMRUEntries(TKelCalcForm& form, const QStringList& entries) {
  std::vector<std::string> list;
  for (const QString& e : entries) list.push_back(e.toStdString());
  form.MRU().SetEntries(std::move(list));
}

struct TMessage {
  QString Title, Text;
};

// A fresh window per test; every information or error box lands in `messages`.
class TKelFormTest : public ::testing::Test {
 protected:
  std::unique_ptr<TKelCalcForm> form;
  std::vector<TMessage> messages;

  QStringList MessageTexts() const {
    QStringList texts;
    for (const TMessage& m : messages) texts << m.Text;
    return texts;
  }

  static void ForgetSettings() {
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/KelVextalPro"))
        .removeRecursively();
  }

  void SetUp() override {
    ForgetSettings();
    SetMessageHook([this](const QString& title, const QString& text) {
      messages.push_back({title, text});
    });
    form = std::make_unique<TKelCalcForm>();
  }
  QToolButton* Button(const char* name) const { return FindButton(*form, name); }
  void ChangePrefs(const std::function<void(TKelCalcSettings&)>& change) {
    ::ChangePrefs(*form, change);
  }

  void TearDown() override {
    form.reset();
    SetMessageHook({});
    ForgetSettings();
  }
};

// The same window shown and active, for tests that type into it or look at what it paints.
class TKelShownFormTest : public TKelFormTest {
 protected:
  void SetUp() override {
    TKelFormTest::SetUp();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
};
