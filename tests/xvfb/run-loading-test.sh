#!/usr/bin/env bash
# A trainee loads the apple sample through the menus with the keyboard, sees
# its initial information and sponsor graphics, looks at the leaves and opens
# their picture. Screenshots of each step go to the build folder.
# Usage: run-loading-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
test_name=loading
source "$(dirname "$0")/xvfb-lib.sh"

start_display
start_and_sign_in "$build/scenarios"

choose "Quillomar for Crop Protection" alt+f l "Select Scenario Type"
focus_window "Select Scenario Type"
shoot type-dialog
xdotool key Return  # Apples is selected when the dialog opens

focus_window "Scenario List"
xdotool key Tab     # from the list to the Selected Scenario field
xdotool type --delay 20 "Spotty leaves and fruit"
shoot list-dialog
xdotool key Return

focus_window "Initial Scenario Information"
shoot initial-information
xdotool key Return
wait_for 10 window_gone "Initial Scenario Information" || fail "OK did not close the initial information"
wait_for 10 find_window "Apples Scenario" || fail "the field view has not the crop's caption"
shoot field-view

# The sponsor's picture sits in the middle of the screen; a click closes it.
xdotool mousemove 512 384 click 1
sleep 0.5
xdotool windowfocus --sync "$(find_window "Apples Scenario")"
xdotool key alt+a
sleep 0.5
xdotool key Return  # the first popup, Examine Leaves...
sleep 0.5
xdotool key Return  # Look
focus_window "Examine Leaves Closely"
xdotool key Tab space  # from OK to Show Picture
sleep 1
shoot leaves-with-picture
wait_for 10 bash -c "xdotool search --onlyvisible --name '^Examine Leaves Closely\$' | wc -l | grep -q 2" ||
  fail "the picture window did not open"

echo "The apple sample loaded through the menus; screenshots in $shots"
