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
# The allowance is 1.2 × (the bare window showing Japanese + two pixmaps the size of
# the canvas at 4 bytes a pixel, as for a grid picture and a layer of circles): the
# floor of any Japanese Qt program of this screen, plus what a canvas would hold.
# miltan itself holds neither pixmap whole (a grid is kept as one strip of squares,
# and circles are drawn as outlines), so its last column divides by the bare
# Japanese window alone.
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

printf '%-10s %-17s %-17s %-17s %-19s %-13s %s\n' screen "bare" "bare, Japanese" \
  "miltan" "allowance (1.2x)" "miltan/yard" "miltan/(bare, Japanese)"
for size in "${sizes[@]}"; do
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
  # Below a menu bar of about 18 pixels, the tool column is scaled by the smaller of
  # width / 1016 and client height / 680, and the canvas takes the width right of its
  # 100 units. The compass button's middle is at (49, 517) units; its dialog takes
  # the radius (1 cm as it opens) with Return, and a click on the canvas draws it.
  client=$((HEIGHT - 18))
  tool=$(awk -v w="$WIDTH" -v h="$client" 'BEGIN { s = w / 1016; t = h / 680; print (t < s ? t : s) }')
  canvas=$(((WIDTH - $(awk -v t="$tool" 'BEGIN { printf "%d", 100 * t + 0.5 }')) * client))
  xdotool mousemove $((X + $(awk -v s="$tool" 'BEGIN { printf "%d", 49 * s }'))) \
    $((Y + 18 + $(awk -v s="$tool" 'BEGIN { printf "%d", 517 * s }'))) click 1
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

  pixmaps=$((2 * canvas * 4 / 1024))
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
  yard_rss=$((text_rss + pixmaps)) yard_peak=$((text_peak + pixmaps))
  printf '%-10s %-17s %-17s %-17s %-19s %-13s %s %s\n' "$size" \
    "$(mib $plain_rss) / $(mib $plain_peak)" "$(mib $text_rss) / $(mib $text_peak)" \
    "$(mib $rss) / $(mib $peak)" \
    "$(mib $((yard_rss * 12 / 10))) / $(mib $((yard_peak * 12 / 10)))" \
    "$(ratio $rss $yard_rss) / $(ratio $peak $yard_peak)" \
    "$(ratio $rss $text_rss) / $(ratio $peak $text_peak)" "$circle"
done
echo "figures in MB, settled / peak; yard: the bare window showing Japanese + two canvas-sized pixmaps"
