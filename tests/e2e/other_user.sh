#!/usr/bin/env bash
# Another user cannot get in through the shared temporary folder. A pupil with no
# usable runtime folder starts the program with a drawing, while another account has
# made the folders the pupil's copy might use first, open to all, and planted in each
# a lock naming a live "miltan" of its own and a socket that listens, records what it
# hears and answers "taken". The pupil's drawing opens in the pupil's own copy, the
# planted sockets hear nothing, and the pupil's copy leaves nothing in folders it does
# not own. Run as root: it makes the two accounts and removes them afterwards.
set -euo pipefail
program=$1
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root, to make the two accounts"; exit 77; }
data=$(cd "$(dirname "$0")/../drawfile/data" && pwd)
work=$(mktemp -d)
pupil=miltan-p$$ intruder=miltan-i$$
xvfb="" listener="" runners=()
their_processes() { pgrep -u "$pupil,$intruder" 2>/dev/null || true; }
cleanup() {
  local pid
  for pid in $(their_processes); do kill "$pid" 2>/dev/null || true; done
  for _ in $(seq 50); do [ -z "$(their_processes)" ] && break; sleep 0.1; done
  for pid in "${runners[@]}" $listener; do wait "$pid" 2>/dev/null || true; done
  kill $xvfb 2>/dev/null || true
  wait $xvfb 2>/dev/null || true
  for account in "$pupil" "$intruder"; do
    id -u "$account" >/dev/null 2>&1 && userdel "$account" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do [ -s "$log" ] && { echo "-- ${log##*/}"; cat "$log"; }; done
  exit 1
}
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME DBUS_SESSION_BUS_ADDRESS
source "$(dirname "$0")/xdisplay.sh"

for account in "$pupil" "$intruder"; do
  useradd -M -s /bin/sh -c "miltan test account" "$account" || fail "could not make $account"
done
pupil_uid=$(id -u "$pupil")

# Both may pass through the work folder; the program and the drawing are readable.
chmod 711 "$work"
install -d -m 755 "$work/program"
install -m 755 "$program" "$work/program/miltan"
install -m 644 "$(dirname "$program")"/*.gif "$work/program/"
install -m 644 "$data/example1.tk3" "$work/drawing.tk3"
install -d -m 700 -o "$pupil" -g "$pupil" "$work/home"
install -d -m 700 -o "$intruder" -g "$intruder" "$work/intruder"
install -d -m 1777 "$work/tmp"

start_xvfb 1280x1024 "$work" -ac
key=x11-_3a${DISPLAY#:}

as_user() { # account, command...
  runuser -u "$1" -- env -i HOME="$work/home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin \
    LANG=C.UTF-8 TMPDIR="$work/tmp" "${@:2}"
}

# The intruder's live "miltan", named in every planted lock.
install -m 755 /bin/sleep "$work/intruder/miltan"
runuser -u "$intruder" -- "$work/intruder/miltan" 600 &
decoy=$!
runners+=("$decoy")
for _ in $(seq 50); do pgrep -u "$intruder" -x miltan >/dev/null && break; sleep 0.1; done
decoy_pid=$(pgrep -u "$intruder" -x miltan) || fail "the intruder's miltan did not start"

# The folders the pupil's copy might use, made first by the intruder and open to all.
planted=("$work/tmp")
for folder in "$work/tmp/runtime-$pupil" "$work/tmp/miltan-$pupil_uid"; do
  install -d -m 777 -o "$intruder" -g "$intruder" "$folder"
  planted+=("$folder")
done
sockets=()
for folder in "${planted[@]}"; do
  for name in miltan "miltan-$key"; do
    printf '%s\nmiltan\n%s\n' "$decoy_pid" "$(hostname)" >"$folder/$name.lock"
    chown "$intruder:$intruder" "$folder/$name.lock"
    chmod 644 "$folder/$name.lock"
    sockets+=("$folder/$name.socket")
  done
done
# The intruder's listener: answers "taken" to anyone and writes down what it heard.
runuser -u "$intruder" -- python3 -c '
import os, socket, sys, select
heard = open(sys.argv[1], "ab", buffering=0)
servers = []
for path in sys.argv[2:]:
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(path)
    os.chmod(path, 0o777)
    s.listen(8)
    servers.append(s)
open(sys.argv[1] + ".ready", "w").close()
while True:
    for s in select.select(servers, [], [])[0]:
        c, _ = s.accept()
        c.settimeout(2)
        try:
            data = c.recv(65536)
            if data:
                heard.write(data)
            c.sendall(b"taken\n")
        except OSError:
            pass
        c.close()
' "$work/intruder/heard" "${sockets[@]}" 2>"$work/listener.log" &
listener=$!
for _ in $(seq 100); do [ -e "$work/intruder/heard.ready" ] && break; sleep 0.1; done
[ -e "$work/intruder/heard.ready" ] || fail "the intruder's listener did not start"

# Once with no runtime folder at all, once with the one the intruder made.
for runtime in none "$work/tmp/runtime-$pupil"; do
  if [ "$runtime" = none ]; then
    as_user "$pupil" "$work/program/miltan" "$work/drawing.tk3" >"$work/pupil.log" 2>&1 &
  else
    as_user "$pupil" XDG_RUNTIME_DIR="$runtime" "$work/program/miltan" "$work/drawing.tk3" \
      >"$work/pupil.log" 2>&1 &
  fi
  runner=$!
  runners+=("$runner")
  window=$(wait_for_window "三角形を作ろう") \
    || fail "($runtime) the drawing did not open; $(xdotool search --onlyvisible --name '^警告$' >/dev/null && echo 'the pupil was told 下にあるよ')"
  owner=$(ps -o user= -p "$(xdotool getwindowpid "$window")")
  [ "$owner" = "$pupil" ] || fail "($runtime) the window belongs to $owner"
  [ ! -s "$work/intruder/heard" ] || fail "($runtime) the intruder heard: $(cat "$work/intruder/heard")"
  left=$(find "$work/tmp" -user "$pupil" ! -path "$work/tmp" -print)
  [ -z "$left" ] || fail "($runtime) the pupil's copy left files in folders it does not own: $left"
  kill "$(xdotool getwindowpid "$window")"
  wait "$runner" 2>/dev/null || true
  for _ in $(seq 50); do xdotool search --onlyvisible --name "^三角形を作ろう\$" >/dev/null 2>&1 || break; sleep 0.1; done
  echo "another user's lock and socket ($runtime runtime folder): the drawing opened in the pupil's own copy: ok"
done
