#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Under a window manager: the Collected Items window and the lab bench stand
# beside the main window as utility windows with no minimise or maximise of
# their own; they go down with the main window and come back with it. A fixed
# dialog offers no maximise. The bench's close box (the window manager draws
# one) leaves the laboratory, as Exit Lab does.
# With QUIL_TEST_WM=metacity, a window manager that keeps to the hints: it
# must offer no minimise or maximise on the windows beside the main one.
# Usage: run-secondary-windows-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
test_name=secondary-windows${QUIL_TEST_WM:+-$QUIL_TEST_WM}
source "$(dirname "$0")/xvfb-lib.sh"
command -v xprop >/dev/null || { echo "missing xprop"; exit 77; }

start_display
start_window_manager

# The second number of _MOTIF_WM_HINTS: the functions the window allows.
motif_functions() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= *[^,]*, *\([^,]*\),.*/\1/p'
}

# A window beside the main one: a utility window, transient for the main
# window, whose hints allow neither minimising nor maximising.
expect_secondary() {
  local id=$1 what=$2 functions
  xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_UTILITY' ||
    fail "$what is not a utility window: $(xprop -id "$id" _NET_WM_WINDOW_TYPE)"
  [ "$(xprop -id "$id" WM_TRANSIENT_FOR | awk '{print $NF}')" = "$(printf '0x%x' "$main")" ] ||
    fail "$what does not stand for the main window: $(xprop -id "$id" WM_TRANSIENT_FOR)"
  functions=$(motif_functions "$id")
  [ -n "$functions" ] || fail "$what carries no window manager functions"
  (( (functions & 0x18) == 0 )) || fail "$what allows minimising or maximising (functions $functions)"
}

viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
hidden() { ! viewable "$1"; }

start_and_sign_in "$build/scenarios"
load_apple_case
main=$(find_window "Apples Scenario")
xdotool mousemove 512 384 click 1  # the sponsor's picture
sleep 0.5

# A finding: a fixed dialog offers no maximise.
xdotool windowfocus --sync "$main"
xdotool key alt+a
sleep 0.5
xdotool key Return  # Examine Leaves...
sleep 0.5
xdotool key Return  # Look
focus_window "Examine Leaves Closely"
finding=$(find_dialog "Examine Leaves Closely")
xprop -id "$finding" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE &&
  fail "a fixed dialog may be maximised: $(xprop -id "$finding" _NET_WM_ALLOWED_ACTIONS)"
(( ($(motif_functions "$finding") & 0x18) == 0 )) || fail "a fixed dialog allows minimising or maximising"
xdotool key Return
wait_for 10 window_gone "Examine Leaves Closely" || fail "Return did not close the finding"

# Collect the leaves: the Collected Items window opens beside the main one.
xdotool windowfocus --sync "$main"
xdotool key alt+a
sleep 0.5
xdotool key Return
sleep 0.5
xdotool key Down Down Return
wait_for 15 find_dialog "Collected Items" || fail "the Collected Items window did not open"
collected=$(find_dialog "Collected Items")
expect_secondary "$collected" "the Collected Items window"
shoot "$test_name-collected"

# Down with the main window, and back with it.
xdotool windowminimize "$main"
wait_for 10 hidden "$main" || fail "the main window did not minimise"
wait_for 10 hidden "$collected" || fail "the Collected Items window stayed up without the main window"
xdotool windowactivate "$main" 2>/dev/null || true
wait_for 10 viewable "$main" || fail "the main window did not come back"
wait_for 10 viewable "$collected" || fail "the Collected Items window did not come back with the main window"
shoot "$test_name-restored"

if [ "${QUIL_TEST_WM:-openbox}" != openbox ]; then
  # What the window manager offers, not only what the hints ask.
  allowed=$(xprop -id "$collected" _NET_WM_ALLOWED_ACTIONS)
  ! grep -q -e MINIMIZE -e MAXIMIZE <<<"$allowed" ||
    fail "the window manager offers to minimise or maximise the Collected Items window: $allowed"
  grep -q MINIMIZE <<<"$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)" || fail "the main window cannot be minimised"
  echo "Under $QUIL_TEST_WM the windows beside the main one offer no minimise and go and come with it; screenshots in $shots"
  exit 0
fi

# Into the laboratory: the bench is the same kind of window.
xdotool windowfocus --sync "$main"
xdotool key alt+l
sleep 0.5
xdotool key Return
focus_window "Preliminary Diagnosis"
xdotool type --delay 20 "Apple scab"
xdotool key Tab
xdotool type --delay 20 "Olive spots"
xdotool key Tab
xdotool type --delay 20 "Sprays"
xdotool key Tab Return
if wait_for 3 find_dialog "Initial Lab Information"; then
  sleep 0.5
  xdotool key Return
fi
wait_for 15 find_window "Apples Scenario - In the Lab" || fail "the laboratory did not open"
wait_for 15 find_dialog "Collected Items" || fail "the bench did not open"
bench=$(find_dialog "Collected Items")
expect_secondary "$bench" "the lab bench"

# Its close box, through the window manager's own key for it.
xdotool windowactivate --sync "$bench" 2>/dev/null || xdotool windowfocus --sync "$bench"
sleep 0.3
xdotool key alt+F4
wait_for 10 window_gone "Collected Items" || fail "the bench's close box did nothing"
wait_for 10 find_window "Apples Scenario" || fail "closing the bench did not leave the laboratory"
shoot "$test_name-left-the-lab"
kill -0 "$program_pid" || fail "the program ended"
echo "Secondary windows go and come with the main window; the bench's close box leaves the lab; screenshots in $shots"
