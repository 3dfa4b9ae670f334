// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's tests start the program itself (or ProgramChild, the same program driven from
// stdin) in a session of its own: a private configuration folder and runtime folder, and no
// display, language or session variables of the machine that runs the tests.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "support/UiTestSupport.h"
#include "ui/settings/KelCalcData.h"
#include "ui/settings/KelCalcSettings.h"
#include "ui/settings/KelIniStore.h"
#include "ui/support/FaultChild.h"

class TKelSession {
 public:
  TKelSession() {
    QDir(fRoot.path()).mkdir(QStringLiteral("config"));
    QDir(fRoot.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(RuntimeFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL",
          "LC_MESSAGES", "LC_NUMERIC", "LC_TIME", "SESSION_MANAGER"})
      Environment.remove(QString::fromLatin1(name));
    Environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    Environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
    Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
  }

  QString Root() const { return fRoot.path(); }
  QString ConfigHome() const { return fRoot.path() + QStringLiteral("/config"); }
  QString RuntimeFolder() const { return fRoot.path() + QStringLiteral("/runtime"); }
  QString ConfigFolder() const { return ConfigHome() + QStringLiteral("/KelVextalPro"); }
  // The configuration file the program keeps there (named after the login name).
  QString ConfigFile() const {
    TKelConfigSources sources = TKelConfigSources::FromSystem();
    sources.AppDataFolder = ConfigHome() + QLatin1Char('/');
    return DecideConfigLocation(sources).File();
  }
  // What a start would read from it, and the last-ten list.
  TKelCalcSettings Settings(QStringList* mru = nullptr) const {
    TKelIniStore ini(ConfigFile());
    EXPECT_TRUE(ini.Load());
    TKelCalcSettings prefs;
    ReadKelSettings(ini, prefs);
    if (mru) *mru = ini.ReadList(TKelCalcDM::MRUSection, TKelCalcDM::MRUMaxEntries);
    return prefs;
  }

  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();

 private:
  QTemporaryDir fRoot;
};

// The program driven from stdin, started in `session` with the platform given; waits until
// its window is shown. `platform` is also what it must report.
inline std::unique_ptr<FaultChild::TChild> StartProgram(TKelSession& session,
                                                        const QString& platform) {
  QProcessEnvironment env = session.Environment;
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  auto child = std::make_unique<FaultChild::TChild>(QStringLiteral(KEL_PROGRAM_CHILD_FILE),
                                                    QStringList(), env);
  const std::optional<QString> ready = child->WaitForPrefix(QStringLiteral("ready "));
  EXPECT_EQ(ready.value_or(QStringLiteral("<never ready>")), platform)
      << child->Errors().toStdString();
  return child;
}
