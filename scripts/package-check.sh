#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: `make package` (lintian reports no error), installed
# into this machine with apt-get, the installed program run headless for a second and ended
# as a logout ends it (status 0, its settings written), then removed again. Needs root (or
# sudo); CI runs it as root.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
jobs=${JOBS:-4}

fail() {
  echo "package-check: $*" >&2
  exit 1
}

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if dpkg-query -W -f='${Status}' kelvextalpro 2>/dev/null | grep -q "install ok installed"; then
  fail "kelvextalpro is installed on this machine already; this check would remove it"
fi

make package BUILD="$build" JOBS="$jobs"
debs=("$build"/kelvextalpro_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package in $build: ${debs[*]}"
deb=$(realpath "${debs[0]}")

tmp=$(mktemp -d)
cleanup() {
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kelvextalpro >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
[ -x /usr/bin/kelvextalpro ] || fail "the package installed no /usr/bin/kelvextalpro"
version=$(/usr/bin/kelvextalpro --version | head -n 1)  # the licence notice follows
[ "$version" = "KelVextal Pro $(dpkg-deb -f "$deb" Version)" ] || fail "--version said: $version"

mkdir -m 700 "$tmp/config" "$tmp/run"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run" \
  QT_QPA_PLATFORM=offscreen timeout --preserve-status -s TERM 1 /usr/bin/kelvextalpro \
  >"$tmp/run.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$tmp/run.log"; fail "the installed program ended with status $status"; }
ls "$tmp"/config/KelVextalPro/*.cfg >/dev/null 2>&1 || fail "the installed program wrote no settings"

$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kelvextalpro
[ ! -e /usr/bin/kelvextalpro ] || fail "the package's removal left /usr/bin/kelvextalpro"
echo "package-check: $(basename "$deb") installs, runs headless, ends cleanly and removes"
