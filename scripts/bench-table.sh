#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the Google Benchmark JSON files given as arguments as one Markdown table: a row per
# benchmark (one per family for the sized ones, "BM_X/<size>"), with every figure, and for
# the sized rows how the cost grows from the smallest size to the largest. User counters
# (memory per line, for one) get rows of their own. Plain awk, so it runs wherever the
# benchmarks do.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 result.json..." >&2
  exit 2
fi

awk '
function unquote(s) { sub(/^[ \t]*"/, "", s); sub(/",?[ \t]*$/, "", s); return s }
function num(s) { sub(/,[ \t]*$/, "", s); return s + 0 }
function abs(x) { return x < 0 ? -x : x }
# Three significant digits, as Google Benchmark prints them.
function sig(x,   a) {
  a = abs(x)
  if (a >= 100 || a == 0) return sprintf("%.0f", x)
  if (a >= 10) return sprintf("%.1f", x)
  if (a >= 1) return sprintf("%.2f", x)
  return sprintf("%.3g", x)
}
function duration(ns) {
  if (ns < 1e3) return sig(ns) " ns"
  if (ns < 1e6) return sig(ns / 1e3) " µs"
  if (ns < 1e9) return sig(ns / 1e6) " ms"
  return sig(ns / 1e9) " s"
}
function size(n,   p, m) {
  if (n < 1000) return n ""
  p = 0; m = n
  while (m >= 10 && m % 10 == 0) { m = m / 10; p++ }
  if (m == 1) return "10^" p
  return n ""
}
function toNs(v, unit) {
  if (unit == "us") return v * 1e3
  if (unit == "ms") return v * 1e6
  if (unit == "s") return v * 1e9
  return v
}
# How the figure grows over the sizes: the exponent k of size^k between the two ends.
function growth(n1, v1, n2, v2,   k, word) {
  if (v1 <= 0 || v2 <= 0 || n2 <= n1) return "-"
  k = log(v2 / v1) / log(n2 / n1)
  if (k < 0.1) word = "constant"
  else if (k < 0.85) word = "better than linear"
  else if (k <= 1.15) word = "linear"
  else word = "WORSE than linear"
  return sprintf("%s (x%s size, x%s; n^%.2f)", word, sig(n2 / n1), sig(v2 / v1), k)
}
function standard(key) {
  return key ~ /^(name|family_index|per_family_instance_index|run_name|run_type|repetitions|repetition_index|threads|iterations|real_time|cpu_time|time_unit|bytes_per_second|items_per_second|label|aggregate_name|aggregate_unit|error_occurred|error_message|big_o|rms|cpu_coefficient|real_coefficient|complexity_n)$/
}
# One finished benchmark object: file it under its row.
function take(   base, n, fam, k, i, c, parts) {
  if (cur["run_type"] == "aggregate" || cur["error_occurred"] == "true") return
  base = cur["name"]
  gsub(/\/(manual_time|real_time|process_time)/, "", base)
  gsub(/\/(iterations|repeats|min_time|threads):[^\/]*/, "", base)
  sub(/^BM_/, "", base)
  n = -1
  if (match(base, /\/[0-9]+$/)) {
    n = substr(base, RSTART + 1) + 0
    fam = substr(base, 1, RSTART - 1)
  } else {
    fam = base
  }
  key = prog SUBSEP fam
  if (!(key in seen)) {
    seen[key] = 1
    order[++rows] = key
    rowProg[rows] = prog
    rowFam[rows] = fam
  }
  i = ++count[key]
  sizeOf[key, i] = n
  timeOf[key, i] = toNs(cur["real_time"], cur["time_unit"])
  for (c in cur) {
    if (standard(c)) continue
    ck = key SUBSEP c
    if (!(ck in cseen)) { cseen[ck] = 1; corder[key, ++ccount[key]] = c }
    cval[ck, i] = cur[c]
  }
}
FNR == 1 {
  prog = FILENAME
  sub(/.*\//, "", prog)
  sub(/\.json$/, "", prog)
  inb = 0
  depth = 0
}
/"benchmarks": \[/ { inb = 1; next }
inb && /^[ \t]*{[ \t]*$/ { delete cur; inobj = 1; next }
inb && inobj && /^[ \t]*},?[ \t]*$/ { take(); inobj = 0; next }
inb && inobj && /^[ \t]*"[^"]+": / {
  line = $0
  k = line
  sub(/^[ \t]*"/, "", k)
  k = substr(k, 1, index(k, "\"") - 1)
  v = substr(line, index(line, "\": ") + 3)
  if (v ~ /^"/) cur[k] = unquote(v)
  else cur[k] = num(v)
  next
}
END {
  print "| program | benchmark | figures | growth |"
  print "|---|---|---|---|"
  for (r = 1; r <= rows; r++) {
    key = order[r]
    m = count[key]
    figures = ""
    lo = 0; hi = 0
    for (i = 1; i <= m; i++) {
      f = duration(timeOf[key, i])
      if (sizeOf[key, i] >= 0) {
        f = size(sizeOf[key, i]) ": " f
        if (lo == 0 || sizeOf[key, i] < sizeOf[key, lo]) lo = i
        if (hi == 0 || sizeOf[key, i] > sizeOf[key, hi]) hi = i
      }
      figures = figures (i > 1 ? ", " : "") f
    }
    g = "-"
    if (lo && hi && lo != hi) g = growth(sizeOf[key, lo], timeOf[key, lo], sizeOf[key, hi], timeOf[key, hi])
    printf "| %s | %s | %s | %s |\n", rowProg[r], rowFam[r], figures, g
    for (j = 1; j <= ccount[key]; j++) {
      c = corder[key, j]
      figures = ""
      for (i = 1; i <= m; i++) {
        f = sig(cval[key SUBSEP c, i])
        if (sizeOf[key, i] >= 0) f = size(sizeOf[key, i]) ": " f
        figures = figures (i > 1 ? ", " : "") f
      }
      printf "| %s | %s: %s | %s | - |\n", rowProg[r], rowFam[r], c, figures
    }
  }
}
' "$@"
