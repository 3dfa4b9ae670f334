/*
 * Puts up a modal box that blocks until it is closed, or passes title and text to an installed
 * function and returns at once.
 */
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
  ShowMessage(QMessageBox::Information, QStringLiteral("Information"), text);
}

void ShowErrorMessage(const QString& text) {
  ShowMessage(QMessageBox::Critical, QStringLiteral("Error"), text);
}
