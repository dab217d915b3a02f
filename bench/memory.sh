#!/usr/bin/env bash
# Resident memory of miltan with the triangle workspace open and one circle drawn,
# next to a bare Qt Widgets window covering the same screen, bare or showing one line
# of Japanese (which loads fontconfig and a Japanese face), on each screen size:
#   bash bench/memory.sh [build folder] [WIDTHxHEIGHT ...]
# (default sizes 1016x768 1920x1080 3840x2160). Each program runs under its own Xvfb
# with its own HOME and runtime folder. Both figures come from the kernel's own
# account in /proc: settled is VmRSS two seconds after the window showed, peak is
# VmHWM, the most the process ever held.
#
# The allowance is 1.2 × (the bare window + the canvas's own pixmaps). The canvas
# holds one pixmap, the grid picture, at most the screen's size at 4 bytes a pixel;
# circles are drawn as outlines and hold none.
set -euo pipefail
build=${1:-build}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1016x768 1920x1080 3840x2160)
bin=$build/bin
work=$(mktemp -d)
xvfb="" pids=""
trap 'kill $pids $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

window() { # title → window id, once shown
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
    sleep 0.1
  done
  return 1
}
shown() { # process id → true once a window of that process shows
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
gone() { # title → true once no such window shows
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
kib() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

printf '%-10s %-15s %-17s %-17s %-17s %-9s %s\n' screen yardstick "bare settled/peak" \
  "miltan settled/peak" "allowance (1.2x)" settled peak
for size in "${sizes[@]}"; do
  width=${size%x*} height=${size#*x}
  rm -rf "$work/run" && mkdir -p "$work/run/home" "$work/run/runtime"
  chmod 700 "$work/run/runtime"
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$work/run/display" \
    >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/run/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$work/run/display") HOME=$work/run/home \
    XDG_RUNTIME_DIR=$work/run/runtime
  unset QT_QPA_PLATFORM

  for variant in plain text; do
    if [ $variant = plain ]; then
      "$bin/bare_window_probe" --screen --stay &
    else
      "$bin/bare_window_probe" --screen --stay --text &
    fi
    bare=$!
    pids=$bare
    shown $bare
    sleep 2
    eval "${variant}_rss=$(kib $bare VmRSS) ${variant}_peak=$(kib $bare VmHWM)"
    kill $bare && wait $bare 2>/dev/null || true
  done

  "$bin/miltan" &
  program=$!
  pids=$program
  menu=$(window "ミルタン")
  eval "$(xdotool getwindowgeometry --shell "$menu")"
  # "三角形" (Command1) has its middle at (148, 96) of the main menu's client area.
  xdotool mousemove $((X + 148)) $((Y + HEIGHT - 452 + 96)) click 1
  workspace=$(window "三角形を作ろう")
  eval "$(xdotool getwindowgeometry --shell "$workspace")"
  # The compass button's middle is at (49, 517) of the client area scaled by
  # width / 1016, below a menu bar of about 22 pixels; its dialog takes the radius
  # (1 cm as it opens) with Return, and a click on the canvas draws the circle.
  scale=$(awk -v w="$WIDTH" 'BEGIN { print w / 1016 }')
  xdotool mousemove $((X + $(awk -v s="$scale" 'BEGIN { printf "%d", 49 * s }'))) \
    $((Y + 22 + $(awk -v s="$scale" 'BEGIN { printf "%d", 517 * s }'))) click 1
  circle="no circle drawn"
  if window "コンパスをつかう" >/dev/null; then
    xdotool key Return
    if gone "コンパスをつかう"; then
      xdotool mousemove $((X + WIDTH * 6 / 10)) $((Y + HEIGHT / 2)) click 1
      circle=""
    fi
  fi
  sleep 2
  rss=$(kib $program VmRSS) peak=$(kib $program VmHWM)
  kill $program && wait $program 2>/dev/null || true
  kill $xvfb && wait $xvfb 2>/dev/null || true
  pids="" xvfb=""

  pixmaps=$((width * height * 4 / 1024))
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }
  for variant in plain text; do
    eval "bare_rss=\$${variant}_rss bare_peak=\$${variant}_peak"
    [ $variant = plain ] && name="bare window" || name="bare, Japanese"
    printf '%-10s %-15s %-17s %-17s %-17s %-9s %s %s\n' "$size" "$name" \
      "$(mib $bare_rss) / $(mib $bare_peak)" "$(mib $rss) / $(mib $peak)" \
      "$(mib $(((bare_rss + pixmaps) * 12 / 10))) / $(mib $(((bare_peak + pixmaps) * 12 / 10)))" \
      "$(ratio $rss $((bare_rss + pixmaps)))" "$(ratio $peak $((bare_peak + pixmaps)))" "$circle"
  done
done
echo "figures in MB; ratios: miltan / (the bare window + the grid picture at the screen's size)"
