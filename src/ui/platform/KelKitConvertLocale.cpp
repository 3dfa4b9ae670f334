// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitConvertLocale.h"

#include <QLocale>
#include <QString>

#include "core/text/KelKitConvert.h"

void InstallLocaleThousandSeparator() {
  SetThousandSeparatorProvider([] { return QLocale().groupSeparator().toStdString(); });
}
