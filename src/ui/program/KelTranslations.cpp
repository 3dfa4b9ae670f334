// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/KelTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Both are parts of a resource path: for a locale of "de" the load below looks for
// ":/i18n/kelvextalpro_de.qm".
const QString kProgramFolder = QStringLiteral(":/i18n");
const QString kProgramName = QStringLiteral("kelvextalpro");
}  // namespace

QString InstallTranslations(QCoreApplication& app) {
  auto* program = new QTranslator(&app);
  QString chosen;
  for (const QString& language : QLocale().uiLanguages()) {
    if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) break;
    if (program->load(QLocale(language), kProgramName, QStringLiteral("_"), kProgramFolder)) {
      // A request for "de-AT" can be met by a "de" file, so the name stored in the file goes first
      // and the toolkit's texts follow the file really loaded. A file without a name falls back to
      // the language asked for.
      chosen = program->language().isEmpty() ? language : program->language();
      break;
    }
  }
  // Deleted at once, since LoadedTranslations counts every translator child of the application as
  // loaded.
  if (chosen.isEmpty()) {
    delete program;
    return {};
  }
  QCoreApplication::installTranslator(program);
  auto* toolkit = new QTranslator(&app);
  if (toolkit->load(QLocale(chosen), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(toolkit);
  else
    delete toolkit;
  return chosen;
}

QStringList LoadedTranslations(const QCoreApplication& app) {
  QStringList files;
  for (const QTranslator* t : app.findChildren<const QTranslator*>(Qt::FindDirectChildrenOnly))
    files << t->filePath();
  return files;
}
