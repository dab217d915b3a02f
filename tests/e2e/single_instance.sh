#!/usr/bin/env bash
# Starts the real program under Xvfb, finds the main menu by its title, then starts
# a second copy and sees it refused with its message while the first runs on.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $first $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME

source "$(dirname "$0")/xdisplay.sh"
start_xvfb 1280x1024 "$work"

"$program" >"$work/first.log" 2>&1 &
first=$!
wait_for_window "ミルタン" >/dev/null || { echo "FAIL: main menu not shown"; cat "$work/first.log"; exit 1; }

refuse_second_copy() { # what the first copy is doing
  "$program" >"$work/second.log" 2>&1 &
  second=$!
  box=$(wait_for_window "警告") || { echo "FAIL ($1): the second copy showed no warning"; exit 1; }
  kill -0 $second || { echo "FAIL ($1): the second copy ended before its message was answered"; exit 1; }
  # There is no window manager: give the box the keyboard focus directly.
  xdotool windowfocus --sync "$box" key Return
  for _ in $(seq 300); do kill -0 $second 2>/dev/null || break; sleep 0.1; done
  if kill -0 $second 2>/dev/null; then echo "FAIL ($1): the second copy did not end"; exit 1; fi
  wait $second || { echo "FAIL ($1): the second copy exited with an error"; exit 1; }
  kill -0 $first || { echo "FAIL ($1): the first copy was disturbed"; exit 1; }
  wait_for_window "ミルタン" >/dev/null || { echo "FAIL ($1): the main menu is gone"; exit 1; }
}
first_copy_windows() { xdotool search --onlyvisible --pid $first 2>/dev/null | wc -l; }

refuse_second_copy "main menu"

# The same while the first copy shows a modal dialog: "問題をする" opens the file
# dialog for a problem file. The option's middle lies at (412, 112) in the main menu's
# client area at 96 dots per inch, below the menu bar.
menu=$(wait_for_window "ミルタン")
eval "$(xdotool getwindowgeometry --shell "$menu")"
client_top=$((HEIGHT - 452))
xdotool mousemove $((X + 412)) $((Y + client_top + 112)) click 1
for _ in $(seq 300); do [ "$(first_copy_windows)" -ge 2 ] && break; sleep 0.1; done
[ "$(first_copy_windows)" -ge 2 ] || { echo "FAIL: the file dialog did not open"; exit 1; }
refuse_second_copy "file dialog open"
[ "$(first_copy_windows)" -ge 2 ] || { echo "FAIL: the first copy's dialog went away"; exit 1; }
echo "main menu shown; second copy refused, also while a modal dialog is open: ok"
