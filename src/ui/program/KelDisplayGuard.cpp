// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/KelDisplayGuard.h"

#include <QMessageLogContext>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// Holds back the toolkit's messages while a guard lives and replays them when it ends. The
// constructor installs Hold, which fills gHeld; a fatal message instead prints Message() and ends
// the program with status 1, dropping what was held. The list and the previous handler are shared
// by the whole file, so two guards must not overlap.
struct THeld {
  QtMsgType Type;
  QByteArray Category, File, Function;
  int Line;
  QString Text;
};
QtMessageHandler gPrevious = nullptr;
std::vector<THeld>* gHeld = nullptr;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // The toolkit has nothing it can show a window on; it would abort next.
    std::fputs((TKelDisplayGuard::Message() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  // The context's strings are copied, as they need not outlive this call.
  gHeld->push_back({type, context.category, context.file, context.function, context.line, text});
}

QString Variable(const char* name) {
  const QString value = qEnvironmentVariable(name);
  return value.isEmpty() ? QString::fromLatin1(name) + QStringLiteral(" is not set")
                         : QString::fromLatin1(name) + QLatin1Char('=') + value;
}
}  // namespace

TKelDisplayGuard::TKelDisplayGuard() {
  gHeld = new std::vector<THeld>;
  // The list has to exist by now: Hold may be called as soon as it is installed.
  gPrevious = qInstallMessageHandler(Hold);
}

TKelDisplayGuard::~TKelDisplayGuard() {
  // Comes before the replay; otherwise qt_message_output would reach Hold and grow the list being
  // walked.
  qInstallMessageHandler(gPrevious);
  for (const THeld& m : *gHeld) {
    const QMessageLogContext context(m.File.isEmpty() ? nullptr : m.File.constData(), m.Line,
                                     m.Function.isEmpty() ? nullptr : m.Function.constData(),
                                     m.Category.isEmpty() ? nullptr : m.Category.constData());
    qt_message_output(m.Type, context, m.Text);
  }
  delete gHeld;
  gHeld = nullptr;
}

QString TKelDisplayGuard::Message() {
  QString where = Variable("DISPLAY") + QStringLiteral(", ") + Variable("WAYLAND_DISPLAY");
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    where += QStringLiteral(", ") + Variable("QT_QPA_PLATFORM");
  return QStringLiteral("kelvextalpro: no display could be opened (") + where + QLatin1Char(')');
}
