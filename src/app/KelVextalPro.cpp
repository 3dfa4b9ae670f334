// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry: the program runs until its window closes or the desktop ends it.
#include "ui/program/KelProgram.h"

int main(int argc, char** argv) {
  return RunKelVextalPro(argc, argv);
}
