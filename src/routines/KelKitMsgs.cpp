/*
 * Shows a message in a modal box, or hands its title and text to a hook when one is set. The two
 * public functions differ in icon and title only and meet in ShowMessage.
 */
#include "KelKitMsgs.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

// A local static is built on first use, so a hook can be set even during static initialization
// elsewhere.
static TKelMessageHook& Hook() {
  static TKelMessageHook hook;
  return hook;
}

void SetMessageHook(TKelMessageHook hook) {
  // An empty hook brings the boxes back.
  Hook() = std::move(hook);
}

namespace {
// The arrow while the box is up, whatever cursor was set before; put back on every way out.
class ArrowCursor {
 public:
  ArrowCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~ArrowCursor() { QApplication::restoreOverrideCursor(); }
  ArrowCursor(const ArrowCursor&) = delete;
  ArrowCursor& operator=(const ArrowCursor&) = delete;
};

void ShowMessage(QMessageBox::Icon icon, const QString& title, const QString& text) {
  ArrowCursor arrow;
  if (Hook()) {
    Hook()(title, text);
    return;
  }
  QMessageBox box(icon, title, text, QMessageBox::Ok);
  // Otherwise Qt guesses the format, and text that looks like markup would be rendered as such.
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
