// SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A library planted where a loader that searches might find it (a module folder's haswell/
// subfolder): its constructor leaves a mark in the environment, so a test sees whether it
// ran, and it hands out no interface.
#include <cstdlib>

namespace {
__attribute__((constructor)) void MarkThatItRan() {
  setenv("KEL_PLANTED_MODULE_RAN", "1", 1);
}
}  // namespace
