// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/KelTextField.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char kProperty[] = "kelTextField";
}

// A null field is ignored.
void KelMarkTextField(QWidget* field, bool on) {
  if (field) field->setProperty(kProperty, on);
}

// A widget never marked yields an invalid QVariant, which toBool() turns into false; null gives
// false too.
bool KelIsTextField(const QWidget* widget) {
  return widget && widget->property(kProperty).toBool();
}
