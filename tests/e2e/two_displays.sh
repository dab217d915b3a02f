#!/usr/bin/env bash
# One account on two screens (two Xvfb displays, one home and runtime folder): each
# screen runs a copy of its own, and a file opened on a screen opens on that screen.
# While a workspace window is open, files handed over add one message, not one each.
# With no session bus (none set, none in the runtime folder) no D-Bus daemon is
# started and nothing is written for one in the home folder.
set -euo pipefail
program=$1
data=$(cd "$(dirname "$0")/../drawfile/data" && pwd)
work=$(mktemp -d)
pids=() xvfbs=()
cleanup() {
  kill "${pids[@]}" "${xvfbs[@]}" 2>/dev/null || true
  wait "${pids[@]}" "${xvfbs[@]}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME DBUS_SESSION_BUS_ADDRESS
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
source "$(dirname "$0")/xdisplay.sh"

fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do [ -s "$log" ] && { echo "-- ${log##*/}"; cat "$log"; }; done
  exit 1
}
# The copies of the program this run started: processes with its runtime folder.
ours() {
  local pid
  for pid in $(pgrep -x miltan 2>/dev/null || true); do
    grep -qzx "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" /proc/"$pid"/environ 2>/dev/null && echo "$pid"
  done
  return 0
}
autolaunched() { { pgrep -f -- 'dbus-launch --autolaunch' 2>/dev/null || true; } | sort; }
autolaunched_before=$(autolaunched)

mkdir "$work/a" "$work/b"
start_xvfb 1280x1024 "$work/a"
display_a=$DISPLAY
xvfbs+=("$xvfb")
start_xvfb 1280x1024 "$work/b"
display_b=$DISPLAY
xvfbs+=("$xvfb")
on() { # display, command...
  DISPLAY=$1 "${@:2}"
}
titles_on() { # display
  local window
  for window in $(DISPLAY=$1 xdotool search --onlyvisible --name . 2>/dev/null); do
    DISPLAY=$1 xdotool getwindowname "$window"
  done | sort | uniq -c | tr '\n' ' '
}
windows_on() { # display, title: how many such windows show there
  DISPLAY=$1 xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | wc -l
}

# A copy on each screen, both with their main menus.
on "$display_a" "$program" >"$work/a.log" 2>&1 &
pids+=($!)
on "$display_a" wait_for_window "ミルタン" >/dev/null || fail "no main menu on the first screen"
on "$display_b" "$program" >"$work/b.log" 2>&1 &
pids+=($!)
on "$display_b" wait_for_window "ミルタン" >/dev/null \
  || fail "no main menu on the second screen"
[ "$(windows_on "$display_b" "警告")" = 0 ] || fail "the second screen's copy was refused"
[ "$(ours | wc -l)" = 2 ] || fail "not one copy on each screen: $(ours | wc -l)"

# A file given on the second screen opens there; the first keeps its main menu.
cp "$data/example1.tk3" "$work/drawing.tk3"
on "$display_b" "$program" "$work/drawing.tk3" >"$work/b-file.log" 2>&1 \
  || fail "the handing copy ended with $?"
on "$display_b" wait_for_window "三角形を作ろう" >/dev/null || fail "the file did not open on its screen"
[ "$(windows_on "$display_a" "三角形を作ろう")" = 0 ] || fail "the file opened on the other screen"
[ "$(windows_on "$display_a" "ミルタン")" = 1 ] || fail "the first screen's main menu went"
[ "$(ours | wc -l)" = 2 ] || fail "the handing copy did not end"

# With the workspace open, twenty files handed over at once: one message.
for i in $(seq 20); do
  on "$display_b" "$program" "$work/drawing.tk3" >>"$work/flood.log" 2>&1 &
  pids+=($!)
done
on "$display_b" wait_for_window "ひらく" >/dev/null || fail "no message over the workspace"
for _ in $(seq 300); do [ "$(ours | wc -l)" = 2 ] && break; sleep 0.1; done
[ "$(ours | wc -l)" = 2 ] \
  || fail "handing copies still run: $(ours | wc -l); windows: $(titles_on "$display_b")"
sleep 0.5
[ "$(windows_on "$display_b" "ひらく")" = 1 ] \
  || fail "$(windows_on "$display_b" "ひらく") messages for twenty files"
echo "two screens: a copy on each, a file opens on its screen, one message for many: ok"

# No session bus: none was started, and nothing of one is in the home folder.
command -v dbus-launch >/dev/null || fail "dbus-launch (dbus-x11) is not installed"
[ "$(autolaunched)" = "$autolaunched_before" ] || fail "a session bus was autolaunched"
[ ! -e "$HOME/.dbus" ] || fail "the home folder holds $(find "$HOME/.dbus")"
echo "no session bus: none started: ok"
