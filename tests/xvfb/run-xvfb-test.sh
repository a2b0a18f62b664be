#!/usr/bin/env bash
# The program on a real X display: start-up, sign-in typed as a trainee
# would, the main window, and exit through the File menu.
# Usage: run-xvfb-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
shots="$build/screenshots"
mkdir -p "$shots"

for tool in Xvfb xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  import -display "$DISPLAY" -window root "$shots/failure.png" 2>/dev/null || true
  echo "--- program output"; cat "$shots/quillomar.log" || true
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1; shift
  local until=$((SECONDS + seconds))
  while ! "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $until ] && return 1
    sleep 0.2
  done
}

# A display of our own: the first number without a server.
display=""
for n in $(seq 90 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$shots/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    if wait_for 10 xwininfo -root; then display=$n; break; fi
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
done
[ -n "$display" ] || { echo "no free display for Xvfb"; exit 1; }

# A visible window with exactly this name.
find_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep .
}

# The same, narrower than the screen: the full-screen backdrop shares the
# sign-in dialog's name.
find_dialog() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    local width
    width=$(xwininfo -id "$id" | awk '/Width:/ {print $2}')
    if [ "$width" -lt 1024 ]; then echo "$id"; return 0; fi
  done
  return 1
}

env -u QT_QPA_PLATFORM "$build/quillomar" >"$shots/quillomar.log" 2>&1 &
program_pid=$!

wait_for 30 find_dialog "Quillomar for Windows" || fail "the sign-in dialog did not appear"
sleep 0.5
import -window root "$shots/signin.png"

signin=$(find_dialog "Quillomar for Windows")
xdotool windowfocus --sync "$signin"
xdotool type --delay 40 "Ann Lee"
xdotool key Tab
xdotool type --delay 40 "S123"
xdotool key Tab Return

wait_for 15 find_window "Quillomar for Crop Protection" || fail "the main window did not appear"
# The backdrop closes a second after the sign-in.
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Quillomar for Windows\$'" ||
  fail "the backdrop stayed up"
import -window root "$shots/main.png"

main=$(find_window "Quillomar for Crop Protection")
xdotool windowfocus --sync "$main"
xdotool key alt+h
sleep 0.3
xdotool key a
wait_for 10 find_dialog "About Quillomar" || fail "the About dialog did not come"
sleep 0.3
import -window root "$shots/about.png"
xdotool windowfocus --sync "$(find_dialog "About Quillomar")"
xdotool key Return
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^About Quillomar\$'" || fail "OK did not close About"

xdotool windowfocus --sync "$main"
xdotool key alt+f
sleep 0.3
xdotool key e
wait_for 10 find_window "Exit" || fail "the exit question did not come"
import -window root "$shots/exit.png"
xdotool windowfocus --sync "$(find_window "Exit")"
xdotool key Return

wait_for 10 bash -c "! kill -0 $program_pid" || fail "the program did not end after Exit"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "The program signed in, showed its main window and ended; screenshots in $shots"
