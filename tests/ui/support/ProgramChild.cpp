// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as the desktop starts it, and driven from stdin once its window
// is shown, so that the parent can end it as a desktop does (signals) at a moment it chooses.
// It says "ready <platform>" when the window is on the screen, then answers one line per
// command:
//
//   keys <text>           typed on the window                         -> "done"
//   key <sequence>        one key ("F7", "Ctrl+C")                    -> "done"
//   display / memory      the value or the memory display             -> "display <text>"
//   move <x> <y>          the window moved                            -> "done"
//   pos                   where the window is                         -> "pos <x> <y>"
//   copy / paste          the copy and paste buttons                  -> "done"
//   clipboard             the clipboard's text                        -> "clipboard <text>"
//   dialog <name>         opens "options" or "expression", modal      -> "dialog <class>"
//                         once it is shown
//   reject                the open dialog cancelled                   -> "done"
//   paper <lines> <file>  the trail filled with that many lines, then  -> "saving", "saved"
//                         saved to the file
//   sessionsave           the session manager's save request           -> "done"
//   cancel                the standard Cancel button's text            -> "cancel <text>"
//   translations          the translation files loaded                -> "translations <files>"
//   text <name> <prop>    a property of the window's control or menu  -> "text <value>"
//                         item of that object name (newlines as \n)
//   eqn                   the recorded expression                     -> "eqn <text>"
//   replay <expression>   the expression dialog accepted with it      -> "done"
//   locale                the thousands and decimal separators, the   -> "locale <sep>|<dec>|
//                         time stamp's date and time of 2024-06-14       <date>|<time>"
//                         15:05, as the trail writes them
//   close                 closes the window as its close box does
//
// The program's own arguments are passed on.
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "core/text/KelKitConvert.h"
#include "ui/dialogs/EqnEdit.h"
#include "ui/mainwindow/KelCalcs.h"
#include "ui/papertrail/KelPaperPanel.h"
#include "ui/platform/KelKitDateTimeLocale.h"
#include "ui/program/KelProgram.h"
#include "ui/program/KelSessionEnd.h"
#include "ui/program/KelTranslations.h"
#include "ui/widgets/KelDisplayLabel.h"

namespace {
void Say(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
  std::fflush(stdout);
}

// Says which dialog once a modal one is up.
void SayWhenModal() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    Say(QStringLiteral("dialog ") + QString::fromLatin1(modal->metaObject()->className()));
    return;
  }
  QTimer::singleShot(10, SayWhenModal);
}

void Run(TKelCalcForm& form, const QString& line) {
  const QString command = line.section(QLatin1Char(' '), 0, 0);
  const QString rest = line.section(QLatin1Char(' '), 1);
  if (command == QLatin1String("keys")) {
    QTest::keyClicks(&form, rest);
  } else if (command == QLatin1String("key")) {
    const QKeyCombination key = QKeySequence::fromString(rest)[0];
    QTest::keyClick(&form, key.key(), key.keyboardModifiers());
  } else if (command == QLatin1String("display")) {
    return Say(QStringLiteral("display ") + form.Controls().ValueDisplay->text());
  } else if (command == QLatin1String("memory")) {
    return Say(QStringLiteral("memory ") + form.Controls().MemoryDisplay->text());
  } else if (command == QLatin1String("move")) {
    form.move(rest.section(QLatin1Char(' '), 0, 0).toInt(),
              rest.section(QLatin1Char(' '), 1, 1).toInt());
  } else if (command == QLatin1String("active")) {
    return Say(QStringLiteral("active %1").arg(form.isActiveWindow() ? 1 : 0));
  } else if (command == QLatin1String("pos")) {
    return Say(QStringLiteral("pos %1 %2").arg(form.pos().x()).arg(form.pos().y()));
  } else if (command == QLatin1String("copy")) {
    form.CopyBtnClick();
  } else if (command == QLatin1String("paste")) {
    form.PasteBtnClick();
  } else if (command == QLatin1String("clipboard")) {
    return Say(QStringLiteral("clipboard ") + QGuiApplication::clipboard()->text());
  } else if (command == QLatin1String("dialog")) {
    // Opened from the event loop, as a click opens it, so that this answer is not held up.
    QTimer::singleShot(0, &form, [&form, rest] {
      if (rest == QLatin1String("options")) form.OptionsBtnClick();
      if (rest == QLatin1String("expression")) form.ExpressionBtnClick();
    });
    return SayWhenModal();
  } else if (command == QLatin1String("reject")) {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  } else if (command == QLatin1String("paper")) {
    auto* panel = form.findChild<TKelPaperPanel*>();
    const int lines = rest.section(QLatin1Char(' '), 0, 0).toInt();
    for (int i = 0; i < lines; ++i) panel->AddLine(QStringLiteral("%1 paper line").arg(i));
    Say(QStringLiteral("saving"));
    panel->SaveTo(rest.section(QLatin1Char(' '), 1));
    return Say(QStringLiteral("saved"));
  } else if (command == QLatin1String("sessionsave")) {
    qApp->findChild<TKelSessionEnd*>()->SaveRequested();
  } else if (command == QLatin1String("cancel")) {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return Say(QStringLiteral("cancel ") + box.button(QDialogButtonBox::Cancel)->text());
  } else if (command == QLatin1String("translations")) {
    return Say(QStringLiteral("translations ") + LoadedTranslations(*qApp).join(QLatin1Char(' ')));
  } else if (command == QLatin1String("text")) {
    form.Controls();   // the menus too
    form.BitsPanel();  // and the bits panel
    const QObject* control = form.findChild<QObject*>(rest.section(QLatin1Char(' '), 0, 0));
    const QByteArray property = rest.section(QLatin1Char(' '), 1, 1).toLatin1();
    const QString value = control ? control->property(property.constData()).toString()
                                  : QStringLiteral("<no such control>");
    return Say(QStringLiteral("text ") + QString(value).replace(QLatin1Char('\n'), "\\n"));
  } else if (command == QLatin1String("eqn")) {
    return Say(QStringLiteral("eqn ") + QString::fromStdString(form.Eqn()));
  } else if (command == QLatin1String("replay")) {
    TEqnEditForm::RunHook = [rest](TEqnEditForm& dialog) {
      dialog.SetText(rest.toStdString());
      return int(QDialog::Accepted);
    };
    form.ExpressionBtnClick();
    TEqnEditForm::RunHook = nullptr;
  } else if (command == QLatin1String("locale")) {
    const TKelDateTime when = EncodeKelDate(2024, 6, 14) + EncodeKelTime(15, 5, 0, 0);
    return Say(QStringLiteral("locale %1|%2|%3|%4")
                   .arg(QString::fromStdString(ThousandSeparator()), QLocale().decimalPoint(),
                        DateToShortText(when), TimeToHMText(when)));
  } else if (command == QLatin1String("close")) {
    form.close();
    return;
  } else {
    return Say(QStringLiteral("unknown ") + line);
  }
  Say(QStringLiteral("done"));
}

// Commands arrive on stdin while the event loop runs.
void Listen(TKelCalcForm& form) {
  auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &form);
  auto* pending = new QByteArray;
  QObject::connect(notifier, &QSocketNotifier::activated, &form, [&form, notifier, pending] {
    char bytes[4096];
    const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (n <= 0) {
      notifier->setEnabled(false);
      delete pending;
      return;
    }
    pending->append(bytes, n);
    for (qsizetype end; (end = pending->indexOf('\n')) >= 0;) {
      const QString line = QString::fromUtf8(pending->left(end));
      pending->remove(0, end + 1);
      Run(form, line);
    }
  });
}
}  // namespace

int main(int argc, char** argv) {
  return RunKelVextalPro(argc, argv, [](TKelCalcForm& form) {
    Listen(form);
    QTimer::singleShot(0, &form, [&form] {
      if (!QTest::qWaitForWindowExposed(&form)) Say(QStringLiteral("never exposed"));
      Say(QStringLiteral("ready ") + QGuiApplication::platformName());
    });
  });
}
