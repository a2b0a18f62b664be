#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Under a window manager, keys only, as a trainee types them: nothing here
# hands a window the keyboard. The trainee signs in, loads the apple sample,
# looks at the leaves and collects them, and from the Collected Items window
# opens the running totals with Alt+S, R: the dialog must answer Return. The
# same from the lab bench, past the preliminary diagnosis; leaving the lab
# from the bench gives the keys to the field view.
# Usage: run-keyboard-only-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
test_name=keyboard-only
source "$(dirname "$0")/xvfb-lib.sh"
command -v openbox >/dev/null || { echo "missing openbox"; exit 77; }

start_display
start_window_manager

# Waits for a window and lets it settle; the keyboard is wherever the
# program put it.
await() {
  wait_for 15 find_dialog "$1" || fail "the window \"$1\" did not appear"
  sleep 0.5
}
gone() {
  wait_for 10 window_gone "$1" || fail "$2"
}

(cd "$build/scenarios" && exec env -u QT_QPA_PLATFORM "$build/quillomar") >"$shots/$test_name.log" 2>&1 &
program_pid=$!
await "Quillomar for Windows"
xdotool type --delay 40 "Ann Lee"
xdotool key Tab
xdotool type --delay 40 "S123"
xdotool key Tab Return
wait_for 15 find_window "Quillomar for Crop Protection" || fail "the main window did not appear"
gone "Quillomar for Windows" "the sign-in or the backdrop stayed up"
sleep 0.5

xdotool key alt+f
sleep 0.5
xdotool key l
await "Select Scenario Type"
xdotool key Return
await "Scenario List"
xdotool key Tab
xdotool type --delay 20 "Spotty leaves and fruit"
xdotool key Return
await "Initial Scenario Information"
xdotool key Return
gone "Initial Scenario Information" "Return did not close the initial information"
sleep 1.5
xdotool key Escape  # the sponsor's picture
sleep 1

# Look at the leaves, then collect them: the first popup of the Action menu.
xdotool key alt+a
sleep 0.5
xdotool key Return
sleep 0.5
xdotool key Return
await "Examine Leaves Closely"
xdotool key Return
gone "Examine Leaves Closely" "Return did not close the finding"
sleep 0.5
xdotool key alt+a
sleep 0.5
xdotool key Return
sleep 0.5
xdotool key Down Down Return
await "Collected Items"
shoot "$test_name-collected"

# The keyboard is with the Collected Items window now; its Alt+S opens the
# main window's Show menu.
xdotool key alt+s
sleep 0.5
xdotool key r
await "Current Status"
shoot "$test_name-status"
xdotool key Return
gone "Current Status" "the running totals opened from the Collected Items window ignore Return"

xdotool key alt+l
sleep 0.5
xdotool key Return
await "Preliminary Diagnosis"
xdotool type --delay 20 "Apple scab"
xdotool key Tab
xdotool type --delay 20 "Olive spots"
xdotool key Tab
xdotool type --delay 20 "Sprays"
xdotool key Tab Return
gone "Preliminary Diagnosis" "OK did not close the preliminary diagnosis"
if wait_for 3 find_dialog "Initial Lab Information"; then
  sleep 0.5
  xdotool key Return
  gone "Initial Lab Information" "Return did not close the initial lab information"
fi
sleep 0.5
shoot "$test_name-bench"
xdotool key alt+s
sleep 0.5
xdotool key Return  # the lab's Show menu holds only the running totals
await "Current Status"
xdotool key Return
gone "Current Status" "the running totals opened from the lab bench ignore Return"

# Back to the bench with Alt+Tab, as the trainee would, and out of the lab
# with its Alt+E: the field view takes the keys.
sleep 0.5
xdotool key alt+Tab
sleep 0.8
[ "$(xdotool getactivewindow getwindowname)" = "Collected Items" ] || fail "Alt+Tab did not reach the bench"
xdotool key alt+e
sleep 0.5
xdotool key Return
wait_for 10 find_window "Apples Scenario" || fail "Exit Lab from the bench did not leave the laboratory"
sleep 0.5
xdotool key alt+d
sleep 0.5
xdotool key Return
await "Final Diagnosis"
xdotool key Escape
gone "Final Diagnosis" "Escape did not close the final diagnosis"
echo "Keys alone reach every window a trainee meets here; screenshots in $shots"
