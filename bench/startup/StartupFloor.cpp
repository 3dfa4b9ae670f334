// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up probe: what the toolkit alone costs for a window of about the
// calculator's size with a label and sixty buttons. Nothing of the product is linked in.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  auto* grid = new QGridLayout(&window);
  auto* label = new QLabel(QStringLiteral("0"), &window);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(label, 0, 0, 1, 10);
  for (int i = 0; i < 60; ++i)
    grid->addWidget(new QPushButton(QString::number(i), &window), 1 + i / 10, i % 10);
  window.resize(587, 443);
  window.show();
  return app.exec();
}
