#!/usr/bin/env bash
# The program as a screen reader sees it: opened with a drawing of two triangles, its
# workspace window is read through AT-SPI. Every button, radio button and text box has
# a name, every button that is shown and enabled can take the focus, and the canvas
# "方眼のキャンバス" holds the two triangles as objects of their own, named by their
# corners. The window's tree is printed for whoever reads the log.
set -euo pipefail
program=$1
data=$(cd "$(dirname "$0")/../drawfile/data" && pwd)
source "$(dirname "$0")/xdisplay.sh"
source "$(dirname "$0")/accessibility_session.sh"
enter_own_session "$@"

start_xvfb 1366x768 "$work"
"$program" "$data/example1.tk3" >"$work/program.log" 2>&1 &
running=$!
wait_for_window "三角形を作ろう" >/dev/null || fail "the drawing's window did not open"
"${accessibility_tree[@]}" check "三角形を作ろう" "三角形" 2 \
  || fail "a screen reader cannot name or reach everything in the workspace"
echo "the workspace as a screen reader reads it: ok"
