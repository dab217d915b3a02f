#!/usr/bin/env bash
# Starts the real program under Xvfb at 1366 x 768, first without a window manager
# and then under twm, and measures its windows from outside with xwininfo:
#   - the main menu, the problem editor and the compass dialog are centred on the
#     screen by their outer frames, title bar included, within two pixels;
#   - the triangle workspace's frame covers the screen and never extends past it;
#     without a window manager the window itself lies at 0,0 and covers the screen.
# twm runs with the tests' own twmrc (see start_twm in xdisplay.sh).
set -euo pipefail
program=$1
screen_width=1366
screen_height=768
work=$(mktemp -d)
pids=() # of the running session
stop_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  pids=()
}
trap 'stop_session; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
source "$(dirname "$0")/xdisplay.sh"
source "$(dirname "$0")/program_windows.sh"

fail() {
  echo "FAIL ($session): $*"
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}

start_display() { # name of the window manager, or none
  mkdir -p "$work/$1"
  start_xvfb ${screen_width}x${screen_height} "$work/$1"
  pids+=($xvfb)
  if [ "$1" = twm ]; then
    start_twm "$work/$1" || fail "no window manager"
    pids+=("$twm")
  fi
}

# Each copy of the program gets a home and runtime folder of its own.
start_program() {
  local home
  home=$(mktemp -d "$work/home.XXXX")
  mkdir -m 700 "$home/runtime"
  HOME=$home XDG_RUNTIME_DIR=$home/runtime "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=($program_pid)
}

stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

centred() {
  local dx=$((2 * x + w - screen_width)) dy=$((2 * y + h - screen_height))
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]
}

covers_screen() {
  [ "$x" -eq 0 ] && [ "$y" -eq 0 ] && [ "$w" -eq $screen_width ] && [ "$h" -eq $screen_height ]
}

check_session() { # window manager or none
  session=$1
  start_display "$1"

  start_program
  local menu workspace editor
  menu=$(wait_for_window "ミルタン") || fail "main menu not shown"
  settled "$menu" centred || fail "main menu frame at $x,$y size ${w}x$h is not centred"
  echo "$session: main menu frame at $x,$y size ${w}x$h"
  # "三角形" (Command1) has its middle at (148, 96).
  click_in_main_menu 148 96 || fail "main menu not shown"
  workspace=$(wait_for_window "三角形を作ろう") || fail "the triangle workspace did not open"
  settled "$workspace" covers_screen \
    || fail "workspace frame at $x,$y size ${w}x$h does not cover the screen exactly"
  local frame="$x $y $w $h"
  read -r x y w h < <(client_of "$workspace")
  if [ "$1" = none ]; then
    [ "$x $y $w $h" = "$frame" ] || fail "without a window manager the window has no frame"
  else
    [ "$h" -lt $screen_height ] || fail "the title bar leaves no room: client ${w}x$h"
  fi
  echo "$session: workspace frame at $frame, client at $x,$y size ${w}x$h"
  click_tool "$workspace" compass
  local compass
  compass=$(wait_for_window "コンパスをつかう") || fail "the compass dialog did not open"
  settled "$compass" centred || fail "compass dialog frame at $x,$y size ${w}x$h is not centred"
  echo "$session: compass dialog frame at $x,$y size ${w}x$h"
  stop_program

  start_program
  # "問題をつくる" (Command3) has its middle at (148, 276).
  click_in_main_menu 148 276 || fail "main menu not shown"
  editor=$(wait_for_window "問題を作る") || fail "the problem editor did not open"
  settled "$editor" centred || fail "problem editor frame at $x,$y size ${w}x$h is not centred"
  echo "$session: problem editor frame at $x,$y size ${w}x$h"
  stop_session
}

check_session none
check_session twm
echo "windows placed by their frames, with and without a window manager: ok"
