/*
 * Registers a callback returning the default locale's group separator as UTF-8.
 */
#include "ui/platform/KelKitConvertLocale.h"

#include <QLocale>
#include <QString>

#include "core/text/KelKitConvert.h"

void InstallLocaleThousandSeparator() {
  SetThousandSeparatorProvider([] { return QLocale().groupSeparator().toStdString(); });
}
