// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own translation and the toolkit's (the standard dialogs and buttons), for the
// first of the user's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the program
// has been translated into. English is the program's own language: a user who puts it before
// any translated one gets no translation at all, so the two never mix.
//
// Only the texts change: numbers and dates (the thousands separator, the time stamps) keep
// the locale of LC_ALL, LC_NUMERIC, LC_TIME and LANG, which the toolkit's system locale
// answers from those variables whatever LANGUAGE says. Nothing here may set a default locale
// from the chosen language.
//
// The program's translations are resources/translations/kelvextalpro_<language>.ts, compiled
// into the program as :/i18n/kelvextalpro_<language>.qm; the toolkit's come from its
// translations folder (qtbase_<language>.qm).
#pragma once

#include <QStringList>

class QCoreApplication;

// Installs both into `app` (they live as long as it does). Returns the language chosen, as
// its file names spell it ("de"), or an empty text for English.
QString InstallTranslations(QCoreApplication& app);

// The files `app` has loaded, the program's first.
QStringList LoadedTranslations(const QCoreApplication& app);
