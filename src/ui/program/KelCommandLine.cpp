// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/KelCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "core/update/KelKitLicence.h"
#include "ui/program/KelTranslations.h"

namespace {
// Answers requests for help or the version before there is a window, and refuses arguments that
// are not known. AnswerInfoOptions looks at the raw arguments and either prints and gives status
// 0, or returns nothing without having made an application object. RefuseUnknownArguments works
// later, on the list handed to it. Both build a fresh parser through SetUp, so they agree on what
// is known. A returned value is the exit status; an empty one means go on.
const char* const kInfoSpellings[] = {"-h", "-?", "--help", "-v", "--version"};

struct TKelOptions {
  QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")}};
  QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")}};
};

// The toolkit's own options, which the window's platform takes or leaves (an X11 one such as
// -name stays on Wayland): known, so that neither they nor their values are refused.
const char* const kToolkitValueOptions[] = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "qwindowicon",
                                            "qwindowtitle",
                                            "session",
                                            "display",
                                            "geometry",
                                            "name",
                                            "title",
                                            "visual",
                                            "ncols",
                                            "cmap",
                                            "im",
                                            "style",
                                            "stylesheet",
                                            "qmljsdebugger"};
const char* const kToolkitFlags[] = {"reverse", "sync", "nograb", "dograb", "widgetcount"};

void SetUp(QCommandLineParser& parser, TKelOptions& o) {
  // Reads "-display" as the long option "display". By default a single dash starts a run of
  // one-letter options: d, i, s and so on.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QCoreApplication::translate(
      "TKelCommandLine",
      "A programmer's calculator for 64-bit integers in hexadecimal, decimal, octal and "
      "binary, with a paper trail.\n"
      "The toolkit's own options, such as -platform, -display and -style, are accepted too."));
  // Descriptions are set here and not in TKelOptions, so that translations can be installed first,
  // and before addOption, because the parser keeps its own copy of the option.
  o.Help.setDescription(QCoreApplication::translate("TKelCommandLine", "Show this help."));
  o.Version.setDescription(
      QCoreApplication::translate("TKelCommandLine", "Show the program's version."));
  parser.addOption(o.Help);
  parser.addOption(o.Version);
  for (const char* name : kToolkitValueOptions) {
    // The value name makes the option take the next argument along. In "-display :1" the ":1"
    // would otherwise count as a positional argument, which RefuseUnknownArguments turns down.
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kToolkitFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

void Print(FILE* to, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), to);
  std::fflush(to);
}

// An argument list may be empty, hence the fixed name; "/usr/bin/kelvextalpro" gives
// "kelvextalpro".
QString ProgramName(const QStringList& arguments) {
  return arguments.isEmpty() ? QStringLiteral("kelvextalpro")
                             : QFileInfo(arguments.first()).fileName();
}
}  // namespace

QString VersionLine() {
  QString version = QStringLiteral(KEL_VERSION_TEXT).mid(1);  // without its "v"
#ifdef KEL_PORTABLE
  version += QStringLiteral(" (portable)");
#endif
  return QStringLiteral("KelVextal Pro ") + version;
}

std::optional<int> AnswerInfoOptions(int argc, char** argv) {
  bool asked = false;
  // Whole words are compared, so "-hv" is no request for help. The search ends at "--", since what
  // follows it is no option.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
    for (const char* s : kInfoSpellings) asked = asked || std::strcmp(argv[i], s) == 0;
  // Leaving before the QCoreApplication below is made matters: one application object may exist at
  // a time, and the window needs its own.
  if (!asked) return std::nullopt;

  // An application object without a display, for the arguments and the translations.
  QCoreApplication app(argc, argv);
  InstallTranslations(app);
  QCommandLineParser parser;
  TKelOptions options;
  SetUp(parser, options);
  parser.parse(QCoreApplication::arguments());  // an error waits until the window would start
  // Help wins when both are asked for.
  if (parser.isSet(options.Help)) {
    Print(stdout, parser.helpText());
  } else {
    Print(stdout, VersionLine() + QLatin1Char('\n') + QLatin1String(kKelVersionNotice));
  }
  return 0;
}

std::optional<int> RefuseUnknownArguments(const QStringList& arguments) {
  // Just the program's name, or an empty list: there is nothing to refuse.
  if (arguments.size() <= 1) return std::nullopt;
  QCommandLineParser parser;
  TKelOptions options;
  SetUp(parser, options);
  QString error;
  // parse reports an error by returning false, where process would end the program itself. A
  // parser error comes first; of several stray arguments the first is named.
  if (!parser.parse(arguments))
    error = parser.errorText();
  else if (!parser.positionalArguments().isEmpty())
    error = QCoreApplication::translate("TKelCommandLine", "Unexpected argument '%1'.")
                .arg(parser.positionalArguments().first());
  if (error.isEmpty()) return std::nullopt;
  const QString name = ProgramName(arguments);
  Print(stderr, name + QStringLiteral(": ") + error + QLatin1Char(' ') +
                    QCoreApplication::translate("TKelCommandLine", "See %1 --help.").arg(name) +
                    QLatin1Char('\n'));
  return 1;
}
