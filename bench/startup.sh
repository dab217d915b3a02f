#!/usr/bin/env bash
# Whole-process start-up and memory of miltan next to a bare Qt Widgets window (and to
# the same window showing one line of Japanese), built in the same tree and run in
# turn under the same Xvfb screen:
#   bash bench/startup.sh [build folder] [runs]
# Each probe ends as soon as its first window has painted itself. Prints the median
# wall time and the median peak resident memory (from /usr/bin/time -v) of each, and
# the median ratio of miltan to the bare window showing Japanese, run by run.
set -euo pipefail
build=${1:-build}
runs=${2:-21}
bin=$build/bin
work=$(mktemp -d)
# A desktop session's runtime folder is a tmpfs (/run/user/UID), where taking the
# single-instance lock costs no disk flush; /dev/shm stands in for it.
runtime=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
mkdir -p "$work/home"
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work" "$runtime"' EXIT
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display") XDG_RUNTIME_DIR=$runtime HOME=$work/home
unset QT_QPA_PLATFORM

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure_as() { # name, probe and its arguments
  local name=$1 start end
  shift
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$work/one" "$bin/$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000)) $(cat "$work/one")" >>"$work/$name"
}

"$bin/bare_window_probe" >/dev/null 2>&1; "$bin/startup_probe" >/dev/null 2>&1 # warm the caches
for _ in $(seq "$runs"); do
  measure_as bare bare_window_probe
  measure_as bare+text bare_window_probe --text
  measure_as miltan startup_probe
done
for name in bare bare+text miltan; do
  printf '%-10s median wall %4s ms   median peak RSS %6s KiB\n' "$name" \
    "$(cut -d' ' -f1 "$work/$name" | median)" "$(cut -d' ' -f2 "$work/$name" | median)"
done
# Each miltan run against the bare window with Japanese run just before it: on a
# machine whose speed drifts, the median of these pairs holds better than the ratio
# of the two medians.
printf 'miltan / bare+text, median of the %s pairs: %s\n' "$runs" "$(paste -d' ' \
  <(cut -d' ' -f1 "$work/miltan") <(cut -d' ' -f1 "$work/bare+text") \
  | awk '{ printf "%.3f\n", $1 / $2 }' | median)"
