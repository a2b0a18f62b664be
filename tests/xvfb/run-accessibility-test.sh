#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A trainee who cannot see the screen works a short case with the keyboard
# and the accessibility tree a screen reader reads (AT-SPI on a bus of this
# run's own): sign-in, a message, the crop type and scenario list dialogs, a
# finding and its picture, collecting, the preliminary diagnosis, the lab
# bench and a costed finding, the final diagnosis. After each step the tree
# is read and judged by a11y-tree.py: every object to work has a name, every
# picture a description, each window its role, the keyboard on a control
# that can be seen, no stale window or menu bar.
# Usage: run-accessibility-test.sh BUILD_DIR   (exit 77: the tools are missing)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/a11y-lib.sh"

build=$(cd "$1" && pwd)
test_name=accessibility
source "$here/xvfb-lib.sh"

folder="$shots/$test_name-folder"
rm -rf "$folder"
cp -r "$build/scenarios" "$folder"

start_display
(cd "$folder" && exec env -u QT_QPA_PLATFORM "$build/quillomar") >"$shots/$test_name.log" 2>&1 &
program_pid=$!

# Sign-in: the edits named by their labels, the icon and the start-up
# picture described, the backdrop a frame.
focus_window "Quillomar for Windows"
tree "Quillomar for Windows" dialog \
  "name:text=Please enter your name" "name:text=Please enter your student number" "picture:Quillomar"
xdotool type --delay 40 "Ann Lee"
xdotool key Tab
xdotool type --delay 40 "S123"
xdotool key Tab Return
wait_for 15 find_window "Quillomar for Crop Protection" || fail "the main window did not appear"
wait_for 10 window_gone "Quillomar for Windows" || fail "the backdrop stayed up"
tree "Quillomar for Crop Protection" frame "name:menu item=File"

# A message box is an alert: the lab wants something collected first.
keys_until "Quillomar for Crop Protection" "Select Scenario Type" alt+f l
tree "Select Scenario Type" dialog radio-group "name:radio button=Apples"
xdotool key Return
focus_window "Scenario List"
tree "Scenario List" dialog "rows:Select the Scenario you wish to load" "rows:Change Directory"
xdotool key Tab
xdotool type --delay 20 "Spotty leaves and fruit"
xdotool key Return
focus_window "Initial Scenario Information"
tree "Initial Scenario Information" dialog "text:Initial Scenario Information=orchard adviser"
xdotool key Return
wait_for 10 window_gone "Initial Scenario Information" || fail "OK did not close the initial information"
wait_for 10 find_window "Apples Scenario" || fail "the field view has not the crop's caption"
# The case's own start-up picture, read as the case's phrase.
tree "Apples Scenario" frame "name:menu item=Action" "name:menu item=Diagnosis"
timeout 30 /usr/bin/python3 "$here/a11y-tree.py" QuilWinApp "Spotty leaves and fruit" frame --wait 15 \
  --expect "picture:Spotty leaves and fruit" >"$shots/$test_name-faults-startup.txt" ||
  { cat "$shots/$test_name-faults-startup.txt"; fail "the case's start-up picture is not described"; }

keys_until "Apples Scenario" "Collection" alt+l Return
tree "Collection" alert "name:push button=OK"
xdotool key Return
wait_for 10 window_gone "Collection" || fail "OK did not close the message"

# A finding: its text read whole, then its picture described by it.
keys_until "Apples Scenario" "Examine Leaves Closely" alt+a Return Return
tree "Examine Leaves Closely" dialog "text:Examine Leaves Closely=velvety surface" \
  "name:push button=Show Picture"
xdotool key Tab space
wait_for 10 bash -c "[ \$(xdotool search --onlyvisible --name '^Examine Leaves Closely\$' | wc -l) -ge 2 ]" ||
  fail "Show Picture did not open the picture"
tree "Examine Leaves Closely" frame "picture:olive-green spots" "name:menu item=Close"
xdotool key alt+c
wait_for 10 bash -c "[ \$(xdotool search --onlyvisible --name '^Examine Leaves Closely\$' | wc -l) -eq 1 ]" ||
  fail "Close did not close the picture"
focus_window "Examine Leaves Closely"
xdotool key Escape
wait_for 10 window_gone "Examine Leaves Closely" || fail "Escape did not close the finding"

# Collecting the leaves opens the collected items window, its row read.
keys_until "Apples Scenario" "Collected Items" alt+a Return Down Down Return
tree --beside "Collected Items" dialog "rows:Collected Objects"

# The lab: the preliminary diagnosis first, then the bench.
keys_until "Apples Scenario" "Preliminary Diagnosis" alt+l Return
tree "Preliminary Diagnosis" dialog "name:text=Diagnosis" "name:text=Justification" "name:text=Recommendation"
xdotool type --delay 20 "Apple scab"
xdotool key Tab
xdotool type --delay 20 "Olive spots"
xdotool key Tab
xdotool type --delay 20 "Protectant sprays"
xdotool key Tab Return
focus_window "Initial Lab Information"
tree "Initial Lab Information" dialog "text:Initial Lab Information=laboratory"
xdotool key Return
wait_for 10 window_gone "Initial Lab Information" || fail "OK did not close the lab information"
focus_window "Collected Items"
tree "Collected Items" dialog "rows:Collected Objects"
xdotool key space
focus_window "Procedures"
tree "Procedures" dialog "name:push button=Microscope"
xdotool key Tab Return  # from OK round to Microscope
focus_window "Cost of Procedure"
tree "Cost of Procedure" dialog "name:push button=Yes"
xdotool key Return
focus_window "Leaves - Microscope"
tree "Leaves - Microscope" dialog "text:Leaves - Microscope=Scrapings" "text:Cost of Procedure (\$):=12"
xdotool key Escape
wait_for 10 window_gone "Leaves - Microscope" || fail "Escape did not close the lab finding"
focus_window "Procedures"
xdotool key Escape
wait_for 10 window_gone "Procedures" || fail "Escape did not close the procedures"

# Back to the field and the final diagnosis.
xdotool windowfocus --sync "$(find_window "Apples Scenario - In the Lab")"
xdotool key alt+e
sleep 0.5
xdotool key Return
wait_for 10 find_window "Apples Scenario" || fail "Exit Lab did not leave the lab"
tree "Apples Scenario" frame "name:menu item=Diagnosis"
keys_until "Apples Scenario" "Final Diagnosis" alt+d f
tree "Final Diagnosis" dialog "name:text=Diagnosis" "name:push button=OK"
xdotool key Escape

keys_until "Apples Scenario" "Exit" alt+f e
tree "Exit" alert "name:push button=Yes" "name:push button=No"
xdotool key Return  # Yes
# The results are saved under a name on the way out.
focus_window "Enter User File Name"
tree "Enter User File Name" dialog
xdotool type --delay 20 "annlee"
xdotool key Return
wait_for 15 bash -c "! kill -0 $program_pid" || fail "the program did not end after Exit"
program_pid=""

# The tutor's class results window over the same folder: the table named,
# the chart described, a report read whole.
app=quil-results
(cd "$folder" && exec env -u QT_QPA_PLATFORM "$build/quil-results" "$folder") >"$shots/$test_name-results.log" 2>&1 &
program_pid=$!
results_window="$(basename "$folder") - Quillomar Class Results"
wait_for 15 find_window "$results_window" || fail "the class results window did not appear"
xdotool windowfocus --sync "$(find_window "$results_window")"
sleep 0.5
tree "$results_window" frame "name:table=Results" "name:combo box=Case:" "name:text=Search:"
xdotool key Return  # the table has the keyboard, on the first row
wait_for 10 xdotool search --onlyvisible --name "^Report: Ann Lee" || fail "Enter did not open the report"
report_id=$(xdotool search --onlyvisible --name "^Report: Ann Lee" | head -1)
# The window manager's title carries the program's name after a dash.
report=$(xdotool getwindowname "$report_id" | sed 's/ — Quillomar Class Results$//')
xdotool windowfocus --sync "$report_id"
sleep 0.5
tree "$report" dialog "text:Report=FINAL DIAGNOSIS" "rows:Important clues"
xdotool key Escape
kill "$program_pid" 2>/dev/null || true
program_pid=""
rm -rf "$a11y_runtime"
echo "A short case worked by the keyboard and its results read in the class results window;" \
  "the tree was right after each of $step steps (trees in $shots)"
