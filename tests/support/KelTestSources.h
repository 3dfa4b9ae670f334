// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a test's data module keeps its files: a private folder as both the program's folder
// and the per-user one, for the login "user1", so that the configuration file and everything
// beside it land in the test's own folder.
#pragma once

#include <QTemporaryDir>

#include "ui/settings/KelCalcData.h"

inline TKelConfigSources KelTestSources(const QTemporaryDir& Dir, const QString& Login = "user1") {
  TKelConfigSources src;
  src.ProgramFolder = Dir.path();
  src.AppDataFolder = Dir.path();
  src.LoginName = Login;
  return src;
}
