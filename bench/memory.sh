#!/usr/bin/env bash
# Peak resident memory of miltan with a triangle workspace open on a 3840 × 2160
# screen, next to a bare Qt Widgets window covering the same screen:
#   bash bench/memory.sh [build folder]
# Both are read from the kernel's own account (VmHWM) once their windows are shown.
set -euo pipefail
build=${1:-build}
bin=$build/bin
work=$(mktemp -d)
trap 'kill $xvfb $pids 2>/dev/null || true; rm -rf "$work"' EXIT
pids=""
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display") XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM

window() { # title → window id, once shown
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
    sleep 0.1
  done
  return 1
}
peak() { awk '/VmHWM/ { print $2 }' "/proc/$1/status"; }

"$bin/bare_window_probe" --screen --stay &
bare=$!
pids="$bare"
sleep 2
echo "bare window covering the screen:        $(peak $bare) KiB"
kill $bare

"$bin/miltan" &
program=$!
pids="$program"
menu=$(window "ミルタン")
echo "miltan, main menu:                      $(peak $program) KiB"
eval "$(xdotool getwindowgeometry --shell "$menu")"
# "三角形" (Command1) has its middle at (148, 96) of the main menu's client area.
xdotool mousemove $((X + 148)) $((Y + HEIGHT - 452 + 96)) click 1
window "三角形を作ろう" >/dev/null
sleep 2
echo "miltan, triangle workspace on 4K:       $(peak $program) KiB (now $(awk '/VmRSS/ { print $2 }' /proc/$program/status) KiB)"
