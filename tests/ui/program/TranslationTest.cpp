// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the user's language: its own translation and the toolkit's, chosen from the
// locale the session starts it with.
#include <gtest/gtest.h>

#include <QFile>
#include <QLibraryInfo>
#include <map>

#include "ui/program/ProgramSession.h"

TEST(TranslationTest, TheWindowLoadsTheFirstTranslatedLanguageOfTheSession) {
  const QString toolkit = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const struct {
    const char* language;  // LANGUAGE
    const char* lang;      // LANG
    QString files;         // loaded, the program's first
    const char* cancel;    // the standard Cancel button
  } cases[] = {
      {"de", "C.UTF-8", ":/i18n/kelvextalpro_de.qm " + toolkit + "/qtbase_de.qm", "Abbrechen"},
      {"", "fr_FR.UTF-8", ":/i18n/kelvextalpro_fr.qm " + toolkit + "/qtbase_fr.qm", "Annuler"},
      // A language without a translation is passed over; English before one stops the search.
      {"es:fr", "C.UTF-8", ":/i18n/kelvextalpro_fr.qm " + toolkit + "/qtbase_fr.qm", "Annuler"},
      {"en_GB:de", "de_DE.UTF-8", "", "Cancel"},
      {"", "C.UTF-8", "", "Cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " / " + c.lang);
    TKelSession session;
    if (*c.language) session.Environment.insert(QStringLiteral("LANGUAGE"), c.language);
    session.Environment.insert(QStringLiteral("LANG"), c.lang);
    auto program = StartProgram(session, QStringLiteral("offscreen"));
    EXPECT_EQ(
        program->Ask(QStringLiteral("translations"), QStringLiteral("translations")).trimmed(),
        c.files);
    EXPECT_EQ(program->Ask(QStringLiteral("cancel"), QStringLiteral("cancel ")), c.cancel);
    program->Send(QStringLiteral("close"));
    EXPECT_EQ(program->Finish().ExitCode, 0);
  }
}

namespace {
// A session of the program in a language, from LANGUAGE with LANG=C.UTF-8 ("" for English).
std::unique_ptr<FaultChild::TChild> StartIn(TKelSession& session, const char* language) {
  if (*language) session.Environment.insert(QStringLiteral("LANGUAGE"), language);
  return StartProgram(session, QStringLiteral("offscreen"));
}

QString Text(FaultChild::TChild& program, const char* name, const char* property) {
  return program.Ask(QStringLiteral("text %1 %2").arg(QLatin1String(name), QLatin1String(property)),
                     QStringLiteral("text "));
}

void Do(FaultChild::TChild& program, const QString& command) {
  ASSERT_EQ(program.Ask(command, QStringLiteral("done")), QString()) << command.toStdString();
}

void Close(FaultChild::TChild& program) {
  program.Send(QStringLiteral("close"));
  EXPECT_EQ(program.Finish().ExitCode, 0);
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}
}  // namespace

// The window's captions, menu items, hints and spoken names in the session's language. These
// need the catalogues complete (see TranslationCataloguesComplete).
TEST(TranslationTest, TheWindowSpeaksTheSessionsLanguage) {
  const struct {
    const char* Name;
    const char* Property;
    const char* English;
    const char* German;
    const char* French;
  } texts[] = {
      {"AddBtn", "toolTip", "<b>Add</b><br>Shortcut: [+]", "<b>Addieren</b><br>Tastenkürzel: [+]",
       "<b>Additionner</b><br>Raccourci : [+]"},
      {"MemoryClearBtn", "accessibleName", "Clear memory", "Speicher löschen",
       "Effacer la mémoire"},
      {"ValueDisplay", "toolTip", "Current Value", "Aktueller Wert", "Valeur actuelle"},
      {"BaseCombo", "toolTip", "<b>Base</b> to use<br>for calculations.",
       "<b>Basis</b> für<br>die Berechnungen.", "<b>Base</b> à utiliser<br>pour les calculs."},
      {"BitsCombo", "currentText", "64 bits", "64 Bit", "64 bits"},
      {"SpacingCombo", "currentText", "No Spacing", "Keine Gruppen", "Sans groupes"},
      {"LastError1", "text", "Last &Error", "Letzter &Fehler", "Dernière &erreur"},
      {"KeyboardShortcuts1", "text", "&Keyboard Shortcuts", "&Tastenkürzel", "Raccourcis &clavier"},
      {"RedoItem", "text", "Re&do", "&Wiederherstellen", "&Refaire"},
      {"BitsPanelItem", "text", "&Bits Panel", "&Bitanzeige", "Panneau des &bits"},
      {"ClearPaperBtn", "accessibleName", "Clear paper trail", "Papierstreifen leeren",
       "Effacer la bande papier"},
      {"CarryFlag", "accessibleName", "Carry clear", "Übertrag nicht gesetzt", "Retenue désactivé"},
  };
  for (const char* language : {"", "de", "fr"}) {
    SCOPED_TRACE(language);
    TKelSession session;
    auto program = StartIn(session, language);
    for (const auto& t : texts) {
      const char* want = !*language                      ? t.English
                         : std::string(language) == "de" ? t.German
                                                         : t.French;
      EXPECT_EQ(Text(*program, t.Name, t.Property).toStdString(), want) << t.Name;
    }
    Close(*program);
  }
}

// What a session writes reads back the same in any other: the trail's lines, the recorded
// expression's words and the configuration file do not depend on the language.
TEST(TranslationTest, TrailExpressionAndSettingsAreTheSameInEveryLanguage) {
  struct TRun {
    QString Display, Eqn;
    QByteArray Trail, Config;
  };
  // The same steps in each language: numbers and operators, a base and a bit size, a copy, a
  // paste, an error and the start of another number, then the expression played back.
  auto run = [](const char* language, const QString& replay) {
    TRun r;
    TKelSession session;
    auto program = StartIn(session, language);
    Do(*program, QStringLiteral("keys FF&0F+3="));
    Do(*program, QStringLiteral("copy"));
    Do(*program, QStringLiteral("keys 7/0="));
    Do(*program, QStringLiteral("paste"));
    Do(*program, QStringLiteral("key F7"));
    Do(*program, QStringLiteral("keys 1{2*"));
    r.Eqn = program->Ask(QStringLiteral("eqn"), QStringLiteral("eqn "));
    if (!replay.isEmpty()) Do(*program, QStringLiteral("replay ") + replay);
    r.Display = program->Ask(QStringLiteral("display"), QStringLiteral("display "));
    const QString trail = session.Root() + QStringLiteral("/trail.txt");
    EXPECT_EQ(program->Ask(QStringLiteral("paper 0 ") + trail, QStringLiteral("saved")), QString());
    r.Trail = FileBytes(trail);
    Close(*program);
    r.Config = FileBytes(session.ConfigFile());
    return r;
  };
  const TRun english = run("", QString());
  ASSERT_FALSE(english.Eqn.isEmpty());
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    // Typed in the language, then played back in English, and the other way round.
    const TRun there = run(language, english.Eqn);
    const TRun back = run("", there.Eqn);
    const TRun englishReplayed = run("", english.Eqn);
    EXPECT_EQ(there.Eqn, english.Eqn);
    EXPECT_EQ(there.Trail, englishReplayed.Trail);
    EXPECT_EQ(back.Trail, englishReplayed.Trail);
    EXPECT_EQ(there.Display, englishReplayed.Display);
    EXPECT_EQ(there.Config, englishReplayed.Config);
  }
}

// The number and date locale comes from LC_ALL, LC_NUMERIC, LC_TIME and LANG as the C library
// reads them; LANGUAGE chooses only the language of the window. Otherwise a German window
// under LANG=C.UTF-8 would read "1,234" on paste as 1 and write German dates on its trail.
TEST(TranslationTest, NumbersAndDatesFollowTheLocaleNotTheLanguage) {
  // What the trail and paste use under a locale, as the program says it.
  auto locale = [](const std::map<QString, QString>& env) {
    TKelSession session;
    for (const auto& [name, value] : env) session.Environment.insert(name, value);
    auto program = StartProgram(session, QStringLiteral("offscreen"));
    const QString said = program->Ask(QStringLiteral("locale"), QStringLiteral("locale "));
    Close(*program);
    return said;
  };
  const QString c = locale({});
  const QString german = locale({{"LANG", "de_DE.UTF-8"}});
  const QString french = locale({{"LANG", "fr_FR.UTF-8"}});
  EXPECT_EQ(c, ",|.|14 Jun 2024|15:05");
  EXPECT_EQ(german, ".|,|14.06.2024|15:05");
  EXPECT_NE(french, c);
  const struct {
    std::map<QString, QString> Env;
    QString Want;
  } cases[] = {
      {{{"LANGUAGE", "de"}}, c},
      {{{"LANGUAGE", "fr:de"}}, c},
      {{{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, german},
      {{{"LANGUAGE", "de"}, {"LC_ALL", "fr_FR.UTF-8"}}, french},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, c},
      // Numbers and dates each from their own variable.
      {{{"LANGUAGE", "fr"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, ".|,|14 Jun 2024|15:05"},
      {{{"LANGUAGE", "fr"}, {"LC_TIME", "de_DE.UTF-8"}}, ",|.|14.06.2024|15:05"},
  };
  for (const auto& t : cases) {
    QString name;
    for (const auto& [key, value] : t.Env) name += key + "=" + value + " ";
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(locale(t.Env), t.Want);
  }
}
