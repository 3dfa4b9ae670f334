/*
 * Supplies the default QLocale's group separator, looked up at each call, so a later change of the
 * default locale counts.
 */
#include "KelKitConvertLocale.h"

#include <QLocale>
#include <QString>

#include "KelKitConvert.h"

void InstallLocaleThousandSeparator() {
  SetThousandSeparatorProvider([] { return QLocale().groupSeparator().toStdString(); });
}
