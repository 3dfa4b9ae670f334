// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelKitUICtrl.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

#include "ui/platform/KelKitColorsQt.h"

namespace {

// A dialog's own style sheet is left alone; this marks the one we gave it.
constexpr char kOurSheet[] = "kelEditColours";

// The state follows each selector, so ":focus" gives "QLineEdit:focus, QSpinBox:focus" and so on.
// Pure blue has a luma of 0.114 and gets white text; 255, 255, 128 comes to about 0.94 and gets
// black.
QString StateRule(const char* state, const QColor& back) {
  // The text stays readable on whatever colour the user chose.
  const double luma = 0.299 * back.redF() + 0.587 * back.greenF() + 0.114 * back.blueF();
  const QString text = luma > 0.5 ? QStringLiteral("#000000") : QStringLiteral("#ffffff");
  const QString s = QString::fromLatin1(state);
  return QStringLiteral(
             "QLineEdit%1, QSpinBox%1, QAbstractSpinBox%1, QComboBox%1"
             " { background-color: %2; color: %3; }\n")
      .arg(s, back.name(), text);
}

}  // namespace

TKelUICtrl& KelUICtrl() {
  static QPointer<TKelUICtrl> ctrl;
  // The application owns the object, and the QPointer turns null when it is deleted. The filter is
  // installed only at creation, so the application must exist before the first call.
  if (!ctrl) {
    ctrl = new TKelUICtrl(QCoreApplication::instance());
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(ctrl);
  }
  return *ctrl;
}

TKelUICtrl::TKelUICtrl(QObject* parent) : QObject(parent) {}

void TKelUICtrl::SetColours(const TKelEditColours& colours) {
  if (colours == fColours) return;
  fColours = colours;
  Apply();
}

// Changes one field in a copy, so that SetColours can still compare old with new and skip the
// restyling when they are equal.
template <typename T>
void TKelUICtrl::SetOne(T TKelEditColours::*field, T value) {
  TKelEditColours c = fColours;
  c.*field = value;
  SetColours(c);
}

void TKelUICtrl::SetFocusColour(TKelColor colour) {
  SetOne(&TKelEditColours::FocusColour, colour);
}
void TKelUICtrl::SetHotColour(TKelColor colour) {
  SetOne(&TKelEditColours::HotColour, colour);
}
void TKelUICtrl::SetShowFocus(bool on) {
  SetOne(&TKelEditColours::ShowFocus, on);
}
void TKelUICtrl::SetHotTracking(bool on) {
  SetOne(&TKelEditColours::HotTracking, on);
}

QString TKelUICtrl::StyleSheet() const {
  const QPalette palette = QGuiApplication::palette();
  QString sheet;
  if (fColours.ShowFocus)
    sheet += StateRule(
        ":focus", KelColorToQColor(fColours.FocusColour, palette, palette.color(QPalette::Base)));
  // Under the mouse, a field with the focus keeps its focus colour.
  if (fColours.HotTracking)
    sheet +=
        StateRule(fColours.ShowFocus ? ":hover:!focus" : ":hover",
                  KelColorToQColor(fColours.HotColour, palette, palette.color(QPalette::Base)));
  return sheet;
}

void TKelUICtrl::Style(QWidget* dialog) const {
  const QString current = dialog->styleSheet();
  // An empty sheet or one equal to the recorded one may be replaced; one altered since then is
  // kept.
  if (!current.isEmpty() && current != dialog->property(kOurSheet).toString()) return;
  const QString sheet = StyleSheet();
  dialog->setProperty(kOurSheet, sheet);
  // Setting a sheet makes Qt restyle the whole dialog, so an unchanged one is not set again.
  if (current != sheet) dialog->setStyleSheet(sheet);
}

void TKelUICtrl::Apply() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QDialog*>(w)) Style(w);
}

bool TKelUICtrl::eventFilter(QObject* watched, QEvent* event) {
  // A dialog is styled as it is shown, and again when the palette that resolves the system
  // colours changes.
  const QEvent::Type type = event->type();
  if ((type == QEvent::Show || type == QEvent::ApplicationPaletteChange) &&
      watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (w->isWindow() && qobject_cast<QDialog*>(w)) Style(w);
  }
  // The event is only observed and goes on to its receiver.
  return false;
}
