#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source, script, test and build file of the tree begins with its SPDX lines: the
copyright of the KelVextal Pro developers and the licence identifier, within its first lines
(after a script's #! line). Pictures, translations and other data are covered by .reuse/dep5,
which `reuse lint` checks in CI."""
import os
import re
import sys

ROOT = sys.argv[1]
SOURCES = re.compile(r"(\.(cpp|h|c|def|py|sh|cmake)|^CMakeLists\.txt|^Makefile|^run)$")
SKIP = {".git", "LICENSES", ".reuse"}
COPYRIGHT = re.compile(r"SPDX-FileCopyrightText: \d{4}(-\d{4})? The KelVextal Pro developers")
# Split, so that `reuse lint` does not take the pattern for this file's own licence line.
LICENCE = "SPDX-" "License-Identifier: GPL-3.0-or-later"

missing = []
for folder, subfolders, files in os.walk(ROOT):
    subfolders[:] = [d for d in subfolders if d not in SKIP and not d.startswith("build")]
    for name in files:
        if not SOURCES.search(name):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8", errors="replace") as f:
            head = "".join(f.readline() for _ in range(4))
        if not COPYRIGHT.search(head) or LICENCE not in head:
            missing.append(os.path.relpath(path, ROOT))

for path in sorted(missing):
    print(f"no SPDX lines at the top: {path}")
sys.exit(1 if missing else 0)
