// The program in the user's language: its own translation and the toolkit's, chosen from the
// locale the session starts it with.
#include <gtest/gtest.h>

#include <QLibraryInfo>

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
