#!/usr/bin/env bash
# An install into a temporary DESTDIR holds every file (the terminal twin and its manual page
# too), its desktop entry and software metadata pass their validators, and the installed
# program, started from there on a private X server, carries its application id and opens its
# help.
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
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP DESKTOP_SESSION
mkdir -p "$tmp/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$tmp" >"$tmp/bin/xdg-open"
chmod +x "$tmp/bin/xdg-open"
PATH=$tmp/bin:$PATH "$usr/bin/kelvextalpro" >"$tmp/program.log" 2>&1 &
pids+=($!)

wid=$(timeout 20 xdotool search --sync --classname "^$id\$" | head -n1) ||
  fail "no window with the class $id"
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
echo "installed tree complete; the installed program opens its help and its text files"
