/* SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
   SPDX-License-Identifier: GPL-3.0-or-later */
/* The start-up floor of the terminal twin: a C program that prints one line the way kelvextal
   prints its result, one write of the line to standard output. */
#include <unistd.h>

int main(void) {
  static const char line[] = "0000000000000002\n";
  return write(STDOUT_FILENO, line, sizeof line - 1) == (ssize_t)(sizeof line - 1) ? 0 : 1;
}
