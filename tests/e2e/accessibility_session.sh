# Shared by the end-to-end scripts that watch the program as a screen reader does: a
# session bus of their own, on which the program registers with the accessibility bus
# (at-spi2-core's bus launcher, started by the session bus when the program asks for
# it), and the reader's helper, run with Debian's python3 for python3-gi. Needs
# xdisplay.sh.

accessibility_tree=(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility_tree.py")

# Qt registers with the accessibility bus whether or not the desktop asks it to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Runs the calling script again inside dbus-run-session, with HOME and
# XDG_RUNTIME_DIR in a new folder, so that the buses and the program's files stay
# there. Inside the session it sets work to that folder; when the script ends, the
# program (running) and Xvfb (xvfb) end and the folder goes.
enter_own_session() { # the script's arguments
  if [ -z "${MILTAN_TEST_SESSION:-}" ]; then
    local folder
    folder=$(mktemp -d)
    mkdir -p "$folder/home" && mkdir -m 700 "$folder/home/runtime"
    HOME=$folder/home XDG_RUNTIME_DIR=$folder/home/runtime MILTAN_TEST_SESSION=$folder \
      exec dbus-run-session -- bash "$0" "$@"
  fi
  work=$MILTAN_TEST_SESSION
  running="" xvfb=""
  trap end_session EXIT
  unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
}

end_session() {
  kill $running $xvfb 2>/dev/null || true
  wait $running $xvfb 2>/dev/null || true
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*"
  cat "$work/program.log" 2>/dev/null || true
  exit 1
}
