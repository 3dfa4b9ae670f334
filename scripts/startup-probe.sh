#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up probe: the time from the start to the X server's mapping of the first window (from
# the server's own events, bench/startup/StartupWatch.cpp), and the resident memory one
# second later, of the calculator and of the toolkit's floor (a window with a label and sixty
# buttons, bench/startup/StartupFloor.cpp), as medians of interleaved runs in one go, so both
# see the same machine. Each run starts with a fresh, empty configuration folder. Then the
# shared libraries each maps at that moment, and the same figures for cold starts: before
# each of those runs, every file either program maps is dropped from the page cache
# (posix_fadvise through dd), so it is read from disk again, as after boot. Pages that
# another running program maps cannot be dropped, so the cold runs load private copies of
# the shared libraries and plugins (LD_LIBRARY_PATH, QT_PLUGIN_PATH) that nobody else maps;
# the probe says how much of what both map was dropped, or why no cold start was measured.
# Uses only Xvfb, xdotool, dd, fincore, readelf, /proc and the stopwatch, on a private display
# of its own.
#
#   scripts/startup-probe.sh [BUILD]      BUILD defaults to "build"
#   PROBE_RUNS=9          warm runs of each program (at least 7)
#   PROBE_COLD_RUNS=5     cold runs of each program (0: none)
#   PROBE_DISPLAY=77      the display number to use (default: the first free one from 77)
set -euo pipefail

build=${1:-build}
runs=${PROBE_RUNS:-7}
cold_runs=${PROBE_COLD_RUNS:-5}
calc="$build/src/kelvextalpro"
floor="$build/bench/kelstartupfloor"
watch="$build/bench/kelstartupwatch"
visible_limit=30  # seconds a program may take to show its window
settle=1          # seconds between the window showing and reading its memory

fail() {
  echo "startup-probe: $*" >&2
  exit 1
}

[ "$runs" -ge 7 ] 2>/dev/null || fail "PROBE_RUNS must be a number of at least 7"
[ "$cold_runs" -ge 0 ] 2>/dev/null || fail "PROBE_COLD_RUNS must be a number"
for tool in Xvfb xdotool timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
[ -x "$calc" ] || fail "$calc is not built (make build)"
[ -x "$floor" ] || fail "$floor is not built (make build)"
[ -x "$watch" ] || fail "$watch is not built (make build)"

work=$(mktemp -d "${TMPDIR:-/tmp}/kel-startup-probe.XXXXXX")
xvfb_pid=""
prog_pid=""
cleanup() {
  if [ -n "$prog_pid" ]; then kill -KILL "$prog_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill -TERM "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A display nobody uses: no socket and no lock file for it.
display_free() { [ ! -e "/tmp/.X11-unix/X$1" ] && [ ! -e "/tmp/.X$1-lock" ]; }
display=${PROBE_DISPLAY:-}
if [ -n "$display" ]; then
  display_free "$display" || fail "display :$display is in use; choose another PROBE_DISPLAY"
else
  for n in $(seq 77 140); do
    if display_free "$n"; then
      display=$n
      break
    fi
  done
  [ -n "$display" ] || fail "no free display number between 77 and 140"
fi
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
ready=0
for _ in $(seq 1 100); do
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
  if timeout 2 xdotool getdisplaygeometry >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
# Ready, and ours: a server that lost the race for the number has ended by now.
if [ "$ready" != 1 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
  fail "Xvfb did not start on :$display ($(tail -n 3 "$work/xvfb.log"))"
fi

run_env=()  # more environment for each run (the cold runs' library copies)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb

# One run: prints "<microseconds to visible> <resident kB>"; the files the program maps then
# go to $work/<program>.files.
probe() {
  local program=$1 config visible rss watch_pid
  config=$(mktemp -d "$work/config.XXXXXX")
  : >"$work/watch.out"
  # The stopwatch starts the program (through env, which keeps its process id) and prints
  # "<process id> <microseconds to the window's map>" once the server has mapped its window.
  "$watch" "$visible_limit" env "${run_env[@]}" XDG_CONFIG_HOME="$config" "$program" \
    >"$work/watch.out" 2>"$work/last.log" &
  watch_pid=$!
  until [ -s "$work/watch.out" ]; do
    kill -0 "$watch_pid" 2>/dev/null ||
      fail "$program showed no window: $(tail -n 3 "$work/last.log")"
    sleep 0.01
  done
  read -r prog_pid visible <"$work/watch.out"
  sleep "$settle"
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$prog_pid/status" 2>/dev/null || echo 0)
  awk '$6 ~ /^\// { print $6 }' "/proc/$prog_pid/maps" 2>/dev/null | sort -u \
    >"$work/$(basename "$program").files" || true
  kill -TERM "$prog_pid" 2>/dev/null || true
  for _ in $(seq 1 50); do
    kill -0 "$prog_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$prog_pid" 2>/dev/null || true
  wait "$watch_pid" 2>/dev/null || true
  prog_pid=""
  rm -rf "$config"
  echo "$visible $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run of each to warm the page cache, then the interleaved runs, alternating who goes first.
probe "$floor" >/dev/null
probe "$calc" >/dev/null
: >"$work/floor"
: >"$work/calc"
for i in $(seq 1 "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    probe "$floor" >>"$work/floor"
    probe "$calc" >>"$work/calc"
  else
    probe "$calc" >>"$work/calc"
    probe "$floor" >>"$work/floor"
  fi
done

floor_t=$(cut -d' ' -f1 "$work/floor" | median)
floor_m=$(cut -d' ' -f2 "$work/floor" | median)
calc_t=$(cut -d' ' -f1 "$work/calc" | median)
calc_m=$(cut -d' ' -f2 "$work/calc" | median)
times() { awk '{ printf "%s%.0f", (NR > 1 ? " " : ""), $1 / 1000 }' "$1"; }
sizes() { awk '{ printf "%s%.1f", (NR > 1 ? " " : ""), $2 / 1024 }' "$1"; }
# A table row: label, the runs' file.
row() {
  local t m
  t=$(cut -d' ' -f1 "$2" | median)
  m=$(cut -d' ' -f2 "$2" | median)
  awk -v l="$1" -v t="$t" -v m="$m" -v ts="$(times "$2")" -v ms="$(sizes "$2")" \
    'BEGIN { printf "| %s | %.1f ms | %.1f MiB | %s / %s |\n", l, t / 1000, m / 1024, ts, ms }'
}
ratio() {
  awk -v ct="$(cut -d' ' -f1 "$1" | median)" -v ft="$(cut -d' ' -f1 "$2" | median)" \
    -v cm="$(cut -d' ' -f2 "$1" | median)" -v fm="$(cut -d' ' -f2 "$2" | median)" \
    'BEGIN { printf "| calculator / floor | %.2fx | %.2fx | |\n", ct / ft, cm / fm }'
}

echo "Start-up probe: $runs interleaved runs each on :$display, $(nproc) cores, load$(uptime | sed 's/.*load average//')"
echo
echo "| program | start-up (median) | resident memory (median) | every run: ms / MiB |"
echo "|---|---|---|---|"
row "floor (label and sixty buttons)" "$work/floor"
row "calculator" "$work/calc"
ratio "$work/calc" "$work/floor"

# The shared libraries (and plugins) mapped when the memory was read.
libraries() { grep -E '\.so(\.|$)' "$work/$1.files" | xargs -r -n1 basename | sort -u; }
floor_name=$(basename "$floor")
calc_name=$(basename "$calc")
libraries "$floor_name" >"$work/floor.libs"
libraries "$calc_name" >"$work/calc.libs"
echo
echo "Shared libraries mapped at start: floor $(wc -l <"$work/floor.libs"), calculator $(wc -l <"$work/calc.libs")."
only_calc=$(comm -13 "$work/floor.libs" "$work/calc.libs" | tr '\n' ' ')
only_floor=$(comm -23 "$work/floor.libs" "$work/calc.libs" | tr '\n' ' ')
echo "Only the calculator's: ${only_calc:-none}"
echo "Only the floor's: ${only_floor:-none}"

[ "$cold_runs" -gt 0 ] || exit 0
echo
for tool in fincore readelf; do
  if ! command -v "$tool" >/dev/null; then
    echo "Cold start: not measured, $tool is missing."
    exit 0
  fi
done
# Cold starts: every file either program mapped, the programs themselves included; the
# shared libraries (but the dynamic loader) and the toolkit's plugins as copies of our own.
cold=$work/cold
mkdir -p "$cold/lib" "$cold/plugins"
{ cat "$work/$floor_name.files" "$work/$calc_name.files"; realpath "$floor" "$calc"; } |
  sort -u | while IFS= read -r f; do
    [ -f "$f" ] || continue
    case "$f" in
      */ld-linux*) echo "$f" ;;
      */qt6/plugins/*)
        copy=$cold/plugins/${f#*/qt6/plugins/}
        mkdir -p "$(dirname "$copy")"
        cp "$f" "$copy" && echo "$copy"
        ;;
      *.so | *.so.*)
        copy=$cold/lib/$(basename "$f")
        cp "$f" "$copy" && echo "$copy"
        soname=$(readelf -d "$f" 2>/dev/null | sed -n 's/.*(SONAME).*\[\(.*\)\].*/\1/p')
        if [ -n "$soname" ] && [ "$soname" != "$(basename "$f")" ]; then
          ln -sf "$(basename "$f")" "$cold/lib/$soname"
        fi
        ;;
      *) echo "$f" ;;
    esac
  done >"$work/cold.files"
cached() {
  { xargs -r -d '\n' fincore -b -n -o RES <"$work/cold.files" 2>/dev/null || true; } |
    awk '{ s += $1 } END { print s + 0 }'
}
drop() {
  while IFS= read -r f; do
    dd if="$f" iflag=nocache count=0 status=none 2>/dev/null || true
  done <"$work/cold.files"
}
# The copies on disk first: pages not yet written cannot be dropped.
xargs -r -d '\n' sync <"$work/cold.files" 2>/dev/null || true
before=$(cached)
drop
after=$(cached)
dropped=$(((before - after) / 1024))
files=$(wc -l <"$work/cold.files")
if [ "$before" -le 0 ] || [ "$dropped" -le 0 ]; then
  echo "Cold start: not measured, this machine does not let the page cache be dropped (of $((before / 1024)) KiB cached in the $files files, none went)."
  exit 0
fi
if [ $((before - after)) -lt $((before / 2)) ]; then
  echo "Cold start: not measured, other programs running now map most of these files: of $((before / 1024)) KiB cached in the $files files, $dropped KiB could be dropped."
  exit 0
fi
run_env=("LD_LIBRARY_PATH=$cold/lib" "QT_PLUGIN_PATH=$cold/plugins")
: >"$work/floor.cold"
: >"$work/calc.cold"
for i in $(seq 1 "$cold_runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    drop; probe "$floor" >>"$work/floor.cold"
    drop; probe "$calc" >>"$work/calc.cold"
  else
    drop; probe "$calc" >>"$work/calc.cold"
    drop; probe "$floor" >>"$work/floor.cold"
  fi
done
echo "Cold start: $cold_runs interleaved runs each, the $files files either program maps dropped from the page cache before each run ($dropped KiB of $((before / 1024)) KiB cached went; the rest, the dynamic loader and fonts, is mapped by other running programs)."
echo
echo "| program | start-up (median) | resident memory (median) | every run: ms / MiB |"
echo "|---|---|---|---|"
row "floor, cold" "$work/floor.cold"
row "calculator, cold" "$work/calc.cold"
ratio "$work/calc.cold" "$work/floor.cold"
