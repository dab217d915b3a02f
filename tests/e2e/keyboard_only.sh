#!/usr/bin/env bash
# The program worked with the keyboard alone, without a window manager or a mouse:
# opened with a drawing of one triangle, Tab goes through the tool column to the
# canvas, one more Tab selects the triangle's first corner, Shift+Right three times
# moves it three squares of the large grid (50 pixels each) to the right, and Ctrl+S
# saves through the save dialog. The saved file must be the opened one with only that
# corner's x changed. Where the focus is, which cannot be seen from outside, is read
# as a screen reader reads it.
set -euo pipefail
program=$1
source "$(dirname "$0")/xdisplay.sh"
source "$(dirname "$0")/program_windows.sh"
source "$(dirname "$0")/accessibility_session.sh"
enter_own_session "$@"

title="三角形を作ろう"
canvas=$'canvas\t方眼のキャンバス'
# Drawing files end their lines with CR LF.
printf '0\r\n100,400,450,400,275,96.89109,#TRUE#,128,3\r\n' >"$work/opened.tk3"
printf '0\r\n250,400,450,400,275,96.89109,#TRUE#,128,3\r\n' >"$work/expected.tk3"

focused() { "${accessibility_tree[@]}" focused "$title"; }

# Presses Tab and waits until the focus has moved on; prints where it went.
tab_on() { # where the focus was
  local now
  xdotool key Tab
  for _ in $(seq 100); do
    now=$(focused)
    [ "$now" != "$1" ] && { echo "$now"; return 0; }
    sleep 0.05
  done
  return 1
}

start_xvfb 1366x768 "$work"
"$program" "$work/opened.tk3" >"$work/program.log" 2>&1 &
running=$!
window=$(wait_for_window "$title") || fail "the drawing's window did not open"
focus_dialog "$window" || fail "the window did not take the keyboard"

# Tab through the tool column; it holds far fewer buttons than this.
at=$(focused)
for _ in $(seq 30); do
  [ "$at" = "$canvas" ] && break
  next=$(tab_on "$at") || fail "Tab did not move the focus on from \"${at//$'\t'/ }\""
  at=$next
  echo "Tab: ${at//$'\t'/ }"
done
[ "$at" = "$canvas" ] || fail "Tab never reached the canvas"

xdotool key Tab shift+Right shift+Right shift+Right
# The move shows in what the canvas tells a screen reader, which waits for the keys.
for _ in $(seq 100); do
  shape=$("${accessibility_tree[@]}" shapes "$title")
  [[ "$shape" == "三角形 1: かど (5, 8) "* ]] && break
  sleep 0.05
done
echo "after the moves: $shape"

xdotool key ctrl+s
answer_file_dialog "$save_dialog_title" "$work/saved.tk3" || fail "saving through the dialog"
wait_for_file "$work/saved.tk3" || fail "nothing was saved"
cmp "$work/expected.tk3" "$work/saved.tk3" || {
  echo "expected:" && cat -A "$work/expected.tk3"
  echo "saved:" && cat -A "$work/saved.tk3"
  fail "the saved drawing is not the opened one with its first corner three squares right"
}
echo "the keyboard alone reaches the canvas, moves a corner and saves: ok"
