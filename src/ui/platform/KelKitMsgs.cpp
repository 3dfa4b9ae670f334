// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/KelKitMsgs.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

static TKelMessageHook& Hook() {
  static TKelMessageHook hook;
  return hook;
}

void SetMessageHook(TKelMessageHook hook) {
  Hook() = std::move(hook);
}

namespace {
// The core's messages that can reach a window: the engine's, the base conversion's and the
// date routines'. Listed here for the translation tools, which do not read the core.
[[maybe_unused]] constexpr const char* kCoreMessages[] = {
    QT_TRANSLATE_NOOP("KelCoreMessages", "Division by Zero"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "Integer overflow"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "Invalid character found during Base Conversion"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "Invalid Date/Time"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "Invalid Date"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "Invalid argument to date encode"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "Invalid argument to time encode"),
    // The float reader's (KelFloatTexts), for a text typed into a float line.
    QT_TRANSLATE_NOOP("KelCoreMessages", "No number"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "Not a number"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "No digits"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "No digits in the exponent"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "Unexpected text after the number"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "A NaN payload is 0x and hexadecimal digits"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "No \")\" after the NaN payload"),
    QT_TRANSLATE_NOOP("KelCoreMessages", "NaN payload too large, at most "),
    QT_TRANSLATE_NOOP("KelCoreMessages", "A signalling NaN needs a payload above 0"),
};

void ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
  const TKelArrowCursor arrow;
  if (Hook()) {
    Hook()(title, text);
    return;
  }
  QMessageBox box(icon, title, text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
}  // namespace

void ShowInfoMessage(const QString& text) {
  ShowMessage(QMessageBox::Information, QCoreApplication::translate("KelMessages", "Information"),
              text);
}

void ShowErrorMessage(const QString& text) {
  ShowMessage(QMessageBox::Critical, QCoreApplication::translate("KelMessages", "Error"), text);
}

QString CoreMessageText(const char* message) {
  return QCoreApplication::translate("KelCoreMessages", message);
}
