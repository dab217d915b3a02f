#!/usr/bin/env bash
# The installed program (/usr/bin/miltan) run by a pupil: a normal account without
# root rights, with a home of its own and twm as its window manager. Run as root; it
# makes the account once (miltanpupil) and keeps it for later runs.
#   1. The workspace shows its grid, read from the package's data folder
#      (/usr/share/miltan). A drawing saved under a bare file name lands in the
#      pupil's documents folder, owned by the pupil: the save dialog opened there.
#   2. Loading that file replaces a drawing of three shapes with its two: saved again,
#      it has the same bytes.
#   3. gio opens a drawing with the program, through the desktop entry and file types
#      the package installed, and the drawing shows (saved again, the same bytes).
#   4. The same while the program runs and shows its main menu: the running copy opens
#      the drawing, and the copy gio started ends without a message.
# Afterwards the pupil's home holds only what was saved: no settings, no dialog state.
set -euo pipefail
program=/usr/bin/miltan
pupil=miltanpupil
screen_width=1366
screen_height=768
[ "$(id -u)" -eq 0 ] || { echo "FAIL: needs root (run it with sudo), to act as a pupil"; exit 1; }
[ -x "$program" ] || { echo "FAIL: $program is not installed"; exit 1; }
data=$(cd "$(dirname "$0")/../drawfile/data" && pwd)
work=$(mktemp -d)
runtime=$work/runtime
runners=() xvfb="" twm=""
# The copies of the program this run started, also those gio started, which are no
# children of this script: the pupil's processes that run in this run's runtime folder.
ours() {
  local pid
  for pid in $(pgrep -u "$pupil" 2>/dev/null || true); do
    grep -qzx "XDG_RUNTIME_DIR=$runtime" /proc/"$pid"/environ 2>/dev/null && echo "$pid"
  done
  return 0
}
# Whether a process is a copy of the program: a session bus that a library started for
# the pupil (dbus-launch, where it is installed) runs in the runtime folder as well.
is_program() { # process id
  [ "$(readlink /proc/"$1"/exe 2>/dev/null)" = "$(readlink -f "$program")" ]
}
ended() { # process id
  [ ! -d /proc/"$1" ] || grep -q '^State:.*Z' /proc/"$1"/status 2>/dev/null
}
cleanup() {
  local pid
  for pid in $(ours); do kill "$pid" 2>/dev/null || true; done
  for pid in "${runners[@]}"; do wait "$pid" 2>/dev/null || true; done
  kill $twm $xvfb 2>/dev/null || true
  wait $twm $xvfb 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/xdisplay.sh"
source "$(dirname "$0")/program_windows.sh"

step="start"
# Also from inside $(...): the message goes to the terminal, and the failed assignment
# ends the script.
fail() {
  echo "FAIL ($step): $*" >&2
  # twm's warnings about character sets its "fixed" font lacks say nothing here.
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "-- ${log##*/}"; grep -v 'is lacking' "$log" || true; } >&2
  done
  exit 1
}

# A pupil's account: no password, no groups beyond its own, no home folder on disk.
if ! id -u "$pupil" >/dev/null 2>&1; then
  # Another run may make it at the same moment.
  useradd -M -s /bin/bash -c "miltan test pupil" "$pupil" 2>/dev/null || id -u "$pupil" >/dev/null \
    || fail "could not make the account $pupil"
fi
if [ "$(id -u "$pupil")" -eq 0 ] || [ "$(id -G "$pupil")" != "$(id -g "$pupil")" ]; then
  fail "$pupil is not a plain account: $(id "$pupil")"
fi

# The pupil may pass through the work folder to its own folders, and read the drawings.
chmod 711 "$work"
home=$work/home drawings=$work/drawings out=$work/out
install -d -m 700 -o "$pupil" -g "$pupil" "$home" "$runtime" "$out"
install -d -m 755 -o "$pupil" -g "$pupil" "$home/Documents"
install -d -m 755 "$drawings"
install -m 644 "$data/example1.tk3" "$drawings/example1.tk3"

# The display lets every local client in; the pupil is one. Xvfb keeps its screen in
# a file there, from which the grid on screen is read.
start_xvfb ${screen_width}x${screen_height} "$work" -ac -fbdir "$work"
start_twm "$work" || fail "twm did not start"

# Runs a command as the pupil, from the pupil's home, with a login's environment.
as_pupil() {
  (cd "$home" && runuser -u "$pupil" -- env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    DISPLAY="$DISPLAY" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 USER="$pupil" \
    LOGNAME="$pupil" SHELL=/bin/bash DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus" "$@")
}

# A login gives the pupil a session bus in the runtime folder, and the file manager's
# gio opens files through it. Without one, GLib would start a bus of its own through
# dbus-launch (where dbus-x11 is installed), which writes into the pupil's home; the
# program itself starts none (end_to_end_two_displays shows that).
as_pupil dbus-daemon --session --address="unix:path=$runtime/bus" --fork >/dev/null \
  || fail "no session bus for the pupil"

covers_screen() {
  [ "$x" -eq 0 ] && [ "$y" -eq 0 ] && [ "$w" -eq $screen_width ] && [ "$h" -eq $screen_height ]
}
anywhere() { true; }

# Waits for a window that twm has framed and, for a workspace, placed over the screen.
framed_window() { # title, check
  local window
  window=$(wait_for_window "$1") || fail "no window \"$1\""
  settled "$window" "$2" || fail "\"$1\" was not framed and placed: at $x,$y size ${w}x$h"
  echo "$window"
}

# Starts the program as the pupil, without a file; sets runner.
start_program() {
  as_pupil "$program" >"$work/program.log" 2>&1 &
  runner=$!
  runners+=("$runner")
}

# Ends the program from its menu and checks it ended well.
end_program() { # window id, the process that started it or nothing
  local pid
  pid=$(xdotool getwindowpid "$1")
  end_from_menu "$1"
  for _ in $(seq 300); do ended "$pid" && break; sleep 0.1; done
  ended "$pid" || fail "the program did not end from its menu"
  if [ -n "${2:-}" ]; then
    wait "$2" || fail "the program ended with status $?"
  fi
}

# Saves the drawing of a workspace window through the save dialog.
save_as() { # window id, what to type
  click_tool "$1" save
  answer_file_dialog "$save_dialog_title" "$2" || fail "saving as $2"
}

click_new_shape() { # window id
  click_tool "$1" new_shape
}

same_bytes() { # expected, saved
  wait_for_file "$2" || fail "nothing was saved as $2"
  cmp "$1" "$2" || {
    echo "expected:" && cat -A "$1"
    echo "saved:" && cat -A "$2"
    fail "$2 differs from $1"
  }
}

# 1. Two shapes saved under a bare name.
step="the grid, and saving into the documents folder"
start_program
framed_window "ミルタン" anywhere >/dev/null
click_in_main_menu 148 96 || fail "no main menu" # "三角形"
workspace=$(framed_window "三角形を作ろう" covers_screen)
# A screen as wide as this one starts with the large grid, 50-pixel squares (aaa.gif).
grid_shown() {
  python3 "$(dirname "$0")/grid_on_screen.py" "$work/Xvfb_screen0" 50 >"$work/grid.txt"
}
for _ in $(seq 50); do grid_shown && break; sleep 0.1; done
grid_shown || fail "the workspace shows no grid: $(cat "$work/grid.txt")"
click_new_shape "$workspace"
save_as "$workspace" "mine.tk3"
mine=$home/Documents/mine.tk3
wait_for_file "$mine" || fail "mine.tk3 is not in the documents folder: $(cd "$home" && find . -name '*.tk3')"
[ "$(stat -c %U "$mine")" = "$pupil" ] || fail "mine.tk3 belongs to $(stat -c %U "$mine")"
[ "$(head -n 1 "$mine" | tr -d '\r')" = 1 ] || fail "mine.tk3 does not hold two shapes: $(cat -A "$mine")"
echo "$step: ok"

# 2. A third shape, then the saved file loaded over it.
step="load over three shapes"
click_new_shape "$workspace"
save_as "$workspace" "three.tk3"
wait_for_file "$home/Documents/three.tk3" || fail "three.tk3 was not saved"
[ "$(head -n 1 "$home/Documents/three.tk3" | tr -d '\r')" = 2 ] \
  || fail "the drawing does not hold three shapes: $(cat -A "$home/Documents/three.tk3")"
click_tool "$workspace" load
question=$(wait_for_window "よみこみます") || fail "no question before loading"
focus_dialog "$question"
xdotool key y # "はい(&Y)"
answer_file_dialog "$open_dialog_title" "mine.tk3" || fail "choosing mine.tk3"
save_as "$workspace" "again.tk3"
same_bytes "$mine" "$home/Documents/again.tk3"
end_program "$workspace" "$runner"
echo "$step: ok"

# 3. gio opens a drawing with the installed program.
step="gio open"
handler=$(as_pupil gio mime application/x-miltan-triangles 2>"$work/gio.log") || true
case ${handler%%$'\n'*} in
  "Default application for "*": io.github.miltan.Miltan.desktop") ;;
  *) fail "gio knows no program for drawings: $handler" ;;
esac
as_pupil gio open "$drawings/example1.tk3" >"$work/gio.log" 2>&1 || fail "gio open failed"
workspace=$(framed_window "三角形を作ろう" covers_screen)
save_as "$workspace" "$out/opened.tk3"
same_bytes "$drawings/example1.tk3" "$out/opened.tk3"
end_program "$workspace"
echo "$step: ok"

# 4. The same with the program running, showing its main menu.
step="gio open while running"
start_program
menu=$(framed_window "ミルタン" anywhere)
first=$(xdotool getwindowpid "$menu")
as_pupil gio open "$drawings/example1.tk3" >"$work/gio.log" 2>&1 || fail "gio open failed"
if ! workspace=$(wait_for_window "三角形を作ろう"); then
  xdotool search --onlyvisible --name '^警告$' >/dev/null 2>&1 \
    && fail "the second copy showed its warning instead of handing the file over"
  xdotool search --onlyvisible --name '^ひらく$' >/dev/null 2>&1 \
    && fail "the running copy said it was busy, though it showed its main menu"
  fail "the drawing did not open"
fi
[ "$(xdotool getwindowpid "$workspace")" = "$first" ] || fail "the drawing opened in another copy"
settled "$workspace" covers_screen || fail "the workspace was not placed: at $x,$y size ${w}x$h"
# The copy gio started has handed the file over and ends on its own.
others() {
  local pid
  for pid in $(ours); do
    [ "$pid" = "$first" ] || ended "$pid" || ! is_program "$pid" || echo "$pid"
  done
}
for _ in $(seq 300); do [ -z "$(others)" ] && break; sleep 0.1; done
[ -z "$(others)" ] || fail "the second copy is still running"
! xdotool search --onlyvisible --name '^警告$' >/dev/null 2>&1 || fail "a warning is shown"
save_as "$workspace" "$out/handed.tk3"
same_bytes "$drawings/example1.tk3" "$out/handed.tk3"
end_program "$workspace" "$runner"
echo "$step: ok"

# Only what was saved is in the pupil's home: no settings, no dialog state, no cache.
step="the pupil's home"
left=$(cd "$home" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./Documents ./Documents/again.tk3 ./Documents/mine.tk3 ./Documents/three.tk3 " ] \
  || fail "the home holds more than the saved drawings: $left"
echo "$step: ok"
echo "the installed program as a pupil: ok"
