// Shared pieces of the ui tests: readable QString failures, the message boxes caught instead
// of shown, and a main window that starts from no saved settings.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

#include "ui/mainwindow/KelCalcs.h"
#include "ui/platform/KelKitMsgs.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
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
  void TearDown() override {
    form.reset();
    SetMessageHook({});
    ForgetSettings();
  }
};
