#!/usr/bin/env bash
# A drawing opened from the command line under a window manager (twm) keeps its shapes:
# the program opens each example drawing in its workspace window, which twm frames and
# which then covers the screen; the drawing is saved through the real save dialog under
# a new name, and the new file must hold the very bytes of the one opened.
set -euo pipefail
program=$1
data=$(cd "$(dirname "$0")/../drawfile/data" && pwd)
screen_width=1366
screen_height=768
work=$(mktemp -d)
running="" twm="" xvfb=""
end_program() {
  [ -n "$running" ] || return 0
  kill "$running" 2>/dev/null || true
  wait "$running" 2>/dev/null || true
  running=""
}
cleanup() {
  end_program
  kill $twm $xvfb 2>/dev/null || true
  wait $twm $xvfb 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
source "$(dirname "$0")/xdisplay.sh"
source "$(dirname "$0")/program_windows.sh"

fail() {
  echo "FAIL ($round): $*"
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}

covers_screen() {
  [ "$x" -eq 0 ] && [ "$y" -eq 0 ] && [ "$w" -eq $screen_width ] && [ "$h" -eq $screen_height ]
}

start_xvfb ${screen_width}x${screen_height} "$work"
start_twm "$work" || fail "twm did not start"

# Opens the drawing with the program, waits for its framed window and saves it again.
keeps_drawing() { # file, title of its window
  round=$(basename "$1")
  local home=$work/home.$round saved window
  mkdir -p "$home" && mkdir -m 700 "$home/runtime"
  saved=$work/saved.${round##*.}
  HOME=$home XDG_RUNTIME_DIR=$home/runtime "$program" "$1" >"$work/program.log" 2>&1 &
  running=$!
  # Each step says what it does, so that a run stopped from outside shows where.
  echo "$round: waiting for its window"
  window=$(wait_for_window "$2") || fail "the drawing's window did not open"
  echo "$round: waiting for the frame"
  settled "$window" covers_screen \
    || fail "the window's frame at $x,$y size ${w}x$h does not cover the screen"
  echo "$round: saving"
  click_tool "$window" save
  answer_file_dialog "$save_dialog_title" "$saved" || fail "saving through the dialog"
  echo "$round: waiting for the file"
  wait_for_file "$saved" || fail "nothing was saved"
  cmp "$1" "$saved" || {
    echo "opened:" && cat -A "$1"
    echo "saved:" && cat -A "$saved"
    fail "the saved drawing differs from the one opened"
  }
  end_program
  echo "$round: opened under twm and saved again unchanged"
}

keeps_drawing "$data/example1.tk3" "三角形を作ろう"
keeps_drawing "$data/example2.tk4" "四角形を作ろう"
echo "drawings opened under a window manager keep their shapes: ok"
