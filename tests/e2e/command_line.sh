#!/usr/bin/env bash
# The real program's command line: a drawing exported to PDF with no display, a
# damaged one refused with exit status 1 and no output, and files opened from the
# desktop under Xvfb: a drawing in its window, a damaged one reported over the main menu.
set -euo pipefail
program=$1
data=$(cd "$(dirname "$0")/../drawfile/data" && pwd)
work=$(mktemp -d)
trap 'kill $running $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
running="" xvfb=""
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME DISPLAY

fail() { echo "FAIL: $*"; exit 1; }

# Export without any display.
"$program" --pdf "$work/page.pdf" "$data/example1.tk3" || fail "the export ended with $?"
head -c 5 "$work/page.pdf" | grep -q '%PDF-' || fail "the export wrote no PDF"
printf '1\r\nbroken' >"$work/broken.tk3"
status=0
"$program" --pdf "$work/none.pdf" "$work/broken.tk3" 2>"$work/err.txt" || status=$?
[ "$status" = 1 ] || fail "a damaged drawing gave exit status $status"
grep -q 'よみこめませんでした。' "$work/err.txt" || fail "a damaged drawing gave no message"
[ ! -e "$work/none.pdf" ] || fail "a failed export left a file"

source "$(dirname "$0")/xdisplay.sh"
start_xvfb 1280x1024 "$work"
end_program() {
  kill "$running" 2>/dev/null || true
  wait "$running" 2>/dev/null || true
  running=""
}

# A drawing given as a file:// URL opens in its window, the main menu gone.
"$program" "file://$data/example2.tk4" >"$work/open.log" 2>&1 &
running=$!
wait_for_window "四角形を作ろう" >/dev/null || { cat "$work/open.log"; fail "the drawing did not open"; }
! xdotool search --onlyvisible --name "^ミルタン\$" >/dev/null 2>&1 || fail "the main menu stayed"
end_program

# A problem file opens in the problem editor.
printf '1\r\n"A"\r\n"B"\r\n' >"$work/set.tkm"
"$program" "$work/set.tkm" >"$work/editor.log" 2>&1 &
running=$!
wait_for_window "問題を作る" >/dev/null || { cat "$work/editor.log"; fail "the problem file did not open"; }
end_program

# A damaged drawing is reported over the main menu, which stays.
"$program" "$work/broken.tk3" >"$work/broken.log" 2>&1 &
running=$!
wait_for_window "よみこみます" >/dev/null || { cat "$work/broken.log"; fail "no message for a damaged file"; }
wait_for_window "ミルタン" >/dev/null || fail "the main menu is gone"
end_program
echo "command line: ok"
