#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the windows has a finished translation in every catalogue, and no catalogue
keeps a text the windows no longer have.

lupdate is run over the same sources as `make translations`, into a copy of each .ts file (the
catalogues themselves are left alone). A text that is missing from a catalogue comes back
"unfinished", a text that has gone from the sources "vanished" (or "obsolete"), and an entry
whose translation is empty is as good as missing. The fix for any of them is `make
translations`, then the translation itself in the .ts file.

Usage: CataloguesCompleteTest.py LUPDATE SOURCE_LIST INCLUDE_DIR WORK_DIR TS...
"""
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def faults(ts):
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            state = translation.get("type") if translation is not None else "missing"
            forms = [] if translation is None else list(translation.iter("numerusform"))
            empty = translation is None or not (
                (translation.text or "").strip() or any((f.text or "").strip() for f in forms))
            if state in ("unfinished", "vanished", "obsolete", "missing"):
                yield f"{state}: {name}: {source!r}"
            elif empty:
                yield f"empty: {name}: {source!r}"


def main():
    lupdate, sources, include, work, *catalogues = sys.argv[1:]
    work = Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    failed = False
    for original in map(Path, catalogues):
        copy = work / original.name
        shutil.copyfile(original, copy)
        run = subprocess.run([lupdate, "-silent", "-locations", "none", "-I", include,
                              "@" + sources, "-ts", str(copy)], capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{original.name}: lupdate failed\n{run.stdout}{run.stderr}")
            failed = True
            continue
        found = list(faults(copy))
        for line in found:
            print(f"{original.name}: {line}")
        print(f"{original.name}: {len(found)} entries to do")
        failed = failed or bool(found)
    if not catalogues:
        print("no catalogue given")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
