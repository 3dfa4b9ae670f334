#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An install into a temporary DESTDIR holds every file (the terminal twin and its manual page
# too), its desktop entry and software metadata pass their validators, and the installed
# program, started from there on a private X server, carries its application id, opens its
# help, loads none of its modules at start, and prints and opens the options through the
# modules installed beside it, each checked against the record installed with them; with the
# update module cut short it still starts and ends as ever.
set -euo pipefail

build=$1
id=org.kelvextal.KelVextalPro
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >"$tmp/install.log"
usr=$tmp/root/usr
for f in bin/kelvextalpro bin/kelvextal share/man/man1/kelvextal.1.gz \
         share/applications/$id.desktop \
         share/icons/hicolor/scalable/apps/$id.svg \
         share/metainfo/$id.metainfo.xml \
         share/kelvextalpro/Readme.txt \
         share/kelvextalpro/whatsnew.txt \
         share/man/man1/kelvextalpro.1.gz \
         share/doc/kelvextalpro/copyright \
         share/doc/kelvextalpro/changelog.gz; do
  [ -f "$usr/$f" ] || fail "missing $f"
done
[ -x "$usr/bin/kelvextalpro" ] || fail "the program is not executable"
for module in libkelprint.so libkelupdate.so; do
  [ -n "$(find "$usr" -path "*/kelvextalpro/modules/$module" -type f)" ] ||
    fail "missing the module <libdir>/kelvextalpro/modules/$module"
done
# The record of the modules as installed: the size and digest of each.
modules=$(dirname "$(find "$usr" -path "*/kelvextalpro/modules/libkelprint.so")")
[ "$(wc -l <"$modules/modules.digests")" = 2 ] || fail "the modules' record is not one line a module"
while read -r file size digest; do
  [ "$(stat -c %s "$modules/$file")" = "$size" ] || fail "the record's size of $file is wrong"
  [ "$(sha256sum "$modules/$file" | cut -d' ' -f1)" = "$digest" ] ||
    fail "the record's digest of $file is wrong"
done <"$modules/modules.digests"
[ "$("$usr/bin/kelvextal" 1+1)" = 0000000000000002 ] || fail "the terminal twin does not compute"
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" ||
  { cat "$tmp/as.log"; fail "metainfo"; }
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || fail "desktop entry's icon"
grep -qx "StartupWMClass=$id" "$usr/share/applications/$id.desktop" || fail "StartupWMClass"

# The installed program on an X server of its own, with settings of its own.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || fail "no X server"
export DISPLAY=:$(head -n1 "$tmp/display")
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run HOME=$tmp/home
mkdir -m 700 -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$HOME"
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP DESKTOP_SESSION
# No desktop session: the secret store is asked and does not answer, at once.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$tmp/no-bus
mkdir -p "$tmp/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$tmp" >"$tmp/bin/xdg-open"
chmod +x "$tmp/bin/xdg-open"
PATH=$tmp/bin:$PATH "$usr/bin/kelvextalpro" >"$tmp/program.log" 2>&1 &
program=$!
pids+=($program)
# Whether the program maps a file of this name now, and from the installed tree.
maps() { grep -q "$1" "/proc/$program/maps"; }

wid=$(timeout 20 xdotool search --sync --classname "^$id\$" | head -n1) ||
  fail "no window with the class $id"
for library in /libkelprint.so /libkelupdate.so /libQt6Network.so /libQt6Svg.so; do
  if maps "$library"; then fail "the start loaded $library"; fi
done
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid"
xdotool key F1
help=$(timeout 20 xdotool search --sync --name "^KelVextal Pro Help\$" | head -n1) ||
  fail "F1 opened no help window"
xdotool windowunmap --sync "$help"

# The information menu's Readme and What's New, by their accelerators.
opened() {
  for _ in $(seq 60); do
    [ -f "$tmp/opened" ] && grep -q "$1" "$tmp/opened" && return 0
    sleep 0.05
  done
  return 1
}
# Without a window manager the focus may need a second try after the help window went.
for item in r:Readme.txt w:whatsnew.txt; do
  done_=no
  for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.2
    xdotool key alt+i
    sleep 0.4
    xdotool key "${item%%:*}"
    if opened "${item#*:}"; then done_=yes; break; fi
  done
  [ $done_ = yes ] || fail "${item#*:} was not opened (asked: $(cat "$tmp/opened" 2>/dev/null))"
done
grep -qx "file://$usr/share/kelvextalpro/Readme.txt\|$usr/share/kelvextalpro/Readme.txt" \
  "$tmp/opened" || fail "Readme.txt opened from elsewhere: $(cat "$tmp/opened")"

# Ctrl+P: the print dialog of the module, and its default, a PDF file in the home folder.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key ctrl+p
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "^Print\$" | head -n1) ||
  fail "Ctrl+P opened no print dialog: $(cat "$tmp/program.log")"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Return
pdf="$HOME/Paper Trail.pdf"
for _ in $(seq 100); do tail -c 8 "$pdf" 2>/dev/null | grep -q "%%EOF" && break; sleep 0.1; done
tail -c 8 "$pdf" 2>/dev/null | grep -q "%%EOF" || fail "nothing was printed to $pdf"
if command -v pdftotext >/dev/null; then
  pdftotext "$pdf" - | grep -q "Page 1 of 1" || fail "the printed trail has no footer"
fi
maps "$usr/lib.*/kelvextalpro/modules/libkelprint.so" || fail "printed without the installed module"

# F10: the options read the proxy password through the installed update module.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key F10
timeout 20 xdotool search --sync --onlyvisible --name "Options" >/dev/null ||
  fail "F10 opened no options dialog"
maps "$usr/lib.*/kelvextalpro/modules/libkelupdate.so" ||
  fail "the options did not load the update module"

# A damaged install: the update module cut to its first 4096 bytes and the weekly check due a
# second after the window shows. The start goes on and ends as a logout ends it, its settings
# written, the check's date among them.
kill -TERM "$program"
status=0; wait "$program" || status=$?
[ $status = 0 ] || fail "the program ended with status $status at SIGTERM"
cfg=$(ls "$XDG_CONFIG_HOME"/KelVextalPro/*.cfg)
sed -i 's/^Update Check=.*/Update Check=1/; s/^Last Update=.*/Last Update=20000101/' "$cfg"
head -c 4096 "$modules/libkelupdate.so" >"$tmp/cut"
cat "$tmp/cut" >"$modules/libkelupdate.so"
"$usr/bin/kelvextalpro" >"$tmp/damaged.log" 2>&1 &
program=$!
pids+=($program)
timeout 20 xdotool search --sync --classname "^$id\$" >/dev/null || fail "no window with the module cut short"
sleep 2.5  # past the weekly check's start
kill -0 "$program" 2>/dev/null || fail "the program ended with the module cut short: $(cat "$tmp/damaged.log")"
kill -TERM "$program"
status=0; wait "$program" || status=$?
[ $status = 0 ] || fail "with the module cut short the program ended with status $status"
grep -q "^Last Update=$(date +%Y%m%d)" "$cfg" || fail "the settings were not written after the check"
echo "installed tree complete; the installed program opens its help and its text files, loads" \
  "its modules when first used, checked against their record, prints and opens its options," \
  "and starts and ends as ever with a module cut short"
