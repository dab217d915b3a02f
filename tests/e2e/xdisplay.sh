# Shared by the end-to-end scripts: a display of their own, a window manager on it,
# and waiting for windows and their frames.

# Starts Xvfb at the given size; it picks a free display itself and writes its number
# once it accepts clients. Sets DISPLAY and xvfb (its process). The server never
# resets when its last client leaves: a program started right then could not connect.
# Further arguments go to Xvfb.
start_xvfb() { # size, folder for the display number, [Xvfb options]
  local size=$1 folder=$2
  shift 2
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset "$@" 3>"$folder/display" \
    >/dev/null 2>&1 &
  xvfb=$!
  window_manager=""
  for _ in $(seq 300); do [ -s "$folder/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$folder/display")
}

# Starts twm on the display with the tests' own twmrc, which needs no font beyond the
# server's built-in "fixed", and waits until it manages the screen. Sets twm (its
# process) and window_manager. Its messages go to twm.log in the given folder.
start_twm() { # folder for the log
  twm -f "$(dirname "${BASH_SOURCE[0]}")/twmrc" >"$1/twm.log" 2>&1 &
  twm=$!
  # twm makes its icon manager only after it has taken the root window's substructure
  # events, which is what makes it the window manager.
  for _ in $(seq 300); do
    if ! kill -0 "$twm" 2>/dev/null; then
      echo "twm ended at once:" >&2
      grep -v 'is lacking' "$1/twm.log" >&2 || true
      return 1
    fi
    xwininfo -root -tree | grep -q '"TWM Icon Manager"' && { window_manager=twm; return 0; }
    sleep 0.1
  done
  echo "twm did not take over the screen" >&2
  return 1
}

# Prints the id of the first visible window with exactly this title, waiting for it.
wait_for_window() { # title
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
    sleep 0.1
  done
  return 1
}

# The outer rectangle "x y width height" of a window's frame: the ancestor just below
# the root window, with its border. Without a window manager that is the window itself.
# A fifth field tells whether the window has been put into a frame yet (1) or not (0).
frame_of() { # window id
  local window=$1 root parent framed=0
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')
  while :; do
    parent=$(xwininfo -id "$window" -tree 2>/dev/null | awk '/Parent window id:/ {print $4}')
    [ -n "$parent" ] || return 1 # the window has gone
    [ "$parent" = "$root" ] && break
    window=$parent
    framed=1
  done
  # xwininfo gives the outer corner of the border and the size inside it.
  xwininfo -id "$window" | awk -v framed=$framed '
    /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} /Border width:/ {b = $3}
    END {print x, y, w + 2 * b, h + 2 * b, framed}'
}

# The window's own area "x y width height" on the screen, without frame or border.
client_of() { # window id
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# Waits until check succeeds on the window's frame, read into x, y, w and h: the frame
# arrives, and the window moves, a moment after the window is shown. Under a window
# manager only a framed window has its final place.
settled() { # window id, check function
  local framed
  for _ in $(seq 300); do
    read -r x y w h framed < <(frame_of "$1")
    if [ -z "$window_manager" ] || [ "$framed" = 1 ]; then
      "$2" && return 0
    fi
    sleep 0.1
  done
  return 1
}
