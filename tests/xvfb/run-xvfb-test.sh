#!/usr/bin/env bash
# The program on a real X display: start-up, sign-in typed as a trainee
# would, the main window, and exit through the File menu.
# Usage: run-xvfb-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
test_name=quillomar
source "$(dirname "$0")/xvfb-lib.sh"

start_display

start_and_sign_in "$build"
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
