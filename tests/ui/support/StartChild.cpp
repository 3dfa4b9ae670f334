// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A start of the program itself, on the platform and at the scale its environment names,
// with the paper trail shown. Once the window is shown and painted, with its icon set, it
// prints the files mapped, one a line, and ends.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "ui/mainwindow/KelCalcs.h"
#include "ui/program/KelProgram.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return RunKelVextalPro(argc, argv, [](TKelCalcForm& window) {
    if (!window.PaperVisible()) window.PaperBtnClick();  // its keys are drawn too
    // After the program's own first steps, the window's icon among them.
    QTimer::singleShot(0, &window, [&window] {
      if (!QTest::qWaitForWindowExposed(&window)) return QCoreApplication::exit(2);
      window.grab();  // every key, at the window's scale
      QApplication::processEvents();
      QFile maps(QStringLiteral("/proc/self/maps"));
      if (!maps.open(QIODevice::ReadOnly)) return QCoreApplication::exit(3);
      for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0) std::printf("%s\n", line.mid(slash).constData());
      }
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  });
}
