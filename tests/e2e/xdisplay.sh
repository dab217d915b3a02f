# Shared by the end-to-end scripts: a display of their own, and waiting for windows.

# Starts Xvfb at the given size; it picks a free display itself and writes its number
# once it accepts clients. Sets DISPLAY and xvfb (its process). The server never
# resets when its last client leaves: a program started right then could not connect.
start_xvfb() { # size, folder for the display number
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$2/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 300); do [ -s "$2/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$2/display")
}

# Prints the id of the first visible window with exactly this title, waiting for it.
wait_for_window() { # title
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return 0
    sleep 0.1
  done
  return 1
}
