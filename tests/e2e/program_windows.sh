# Shared by the end-to-end scripts that work the program's windows from outside, as a
# pupil's mouse and keyboard would: where its buttons lie and how its dialogs are
# answered. Needs xdisplay.sh.

# The titles of Qt's own file dialogs, which the program uses on every desktop, in
# Japanese from Qt's translations.
save_dialog_title="名前を付けて保存"
open_dialog_title="開く"

# Clicks a point of the main menu's client area below its menu bar (at 96 dots per
# inch; the client area is 452 pixels high).
click_in_main_menu() { # x y
  local menu WINDOW X Y WIDTH HEIGHT SCREEN
  menu=$(wait_for_window "ミルタン") || return 1
  eval "$(xdotool getwindowgeometry --shell "$menu")"
  xdotool mousemove $((X + $1)) $((Y + HEIGHT - 452 + $2)) click 1
}

# Clicks a button of a workspace window's tool column: "よみこむ" (load), "ほぞん" (save),
# "新しい三角形" / "新しい四角形" (new_shape) or "コンパス" (compass, in the panel that
# starts 500 units down). Their middles are given in layout units; the column's scale is
# (client height less the menu bar) / 680 on a screen as wide as 1366 pixels. The menu
# bar's height is taken as 25 pixels; a few pixels either way still hit the button.
click_tool() { # window id, button
  local ux uy cx cy
  case $2 in
    load) ux=50 uy=70 ;;
    save) ux=50 uy=105 ;;
    new_shape) ux=50 uy=155 ;;
    compass) ux=49 uy=517 ;;
    *) echo "no tool button $2" >&2; return 1 ;;
  esac
  read -r cx cy < <(client_of "$1" | awk -v ux=$ux -v uy=$uy \
    '{t = ($4 - 25) / 680; printf "%d %d\n", $1 + ux * t, $2 + 25 + uy * t}')
  xdotool mousemove "$cx" "$cy" click 1
}

# Gives a dialog the keyboard: under twm the focus follows the pointer, so the pointer
# goes over the dialog first, then the focus is set outright. (No --sync on the move:
# xdotool would wait for a motion that never comes when the pointer is there already.)
focus_dialog() { # window id
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  # Not --sync: it waits without end when the focus was already there, or when twm
  # moves it first. The focus is checked here with a bound instead.
  xdotool windowfocus "$1" 2>/dev/null || true
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
    xdotool windowfocus "$1" 2>/dev/null || true
  done
  echo "the dialog $1 did not take the keyboard" >&2
  return 1
}

# Answers a file dialog with the title given: types the name into its file name field,
# which has the focus when it opens, presses Return and waits until it has closed.
answer_file_dialog() { # title, file name
  local dialog
  dialog=$(wait_for_window "$1") || { echo "no dialog \"$1\"" >&2; return 1; }
  focus_dialog "$dialog" || return 1
  xdotool type --delay 30 "$2"
  xdotool key Return
  wait_for_window_gone "$dialog" || { echo "the dialog \"$1\" stayed open" >&2; return 1; }
}

# Waits until the window with this id is no longer shown.
wait_for_window_gone() { # window id
  for _ in $(seq 300); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

# Waits until a file exists, up to about 30 seconds.
wait_for_file() { # path
  for _ in $(seq 300); do [ -e "$1" ] && return 0; sleep 0.1; done
  return 1
}

# Ends the program from the first menu of its window, "えらぶ", whose last item ends
# the program in every window ("おわり", "おわりにする"), as a pupil would; its exit
# status then tells whether it ended well.
end_from_menu() { # window id
  local pid shown cx cy
  pid=$(xdotool getwindowpid "$1")
  shown=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) || true
  read -r cx cy < <(client_of "$1" | awk '{print $1 + 20, $2 + 10}')
  xdotool mousemove "$cx" "$cy" click 1
  # The menu opens as a window of its own, with no item chosen; Up chooses the last.
  for _ in $(seq 300); do
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt "$shown" ] && break
    sleep 0.1
  done
  xdotool key Up Return
}
