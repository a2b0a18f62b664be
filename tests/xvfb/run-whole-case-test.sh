#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# A trainee works a whole case with the keyboard only: signs in, loads the
# apple sample, looks at the leaves, enters a final diagnosis over two
# lines, shows the solution, saves the results under a name and reads the
# solution. The saved file must equal its expected text, every line ending
# in CR LF once, and be read-only.
# Usage: run-whole-case-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
test_name=whole-case
here=$(cd "$(dirname "$0")" && pwd)
expected="$here/expected/apple-scab-results.txt"
source "$here/xvfb-lib.sh"

# The results are saved beside the scenarios: a folder of this run's own.
folder="$shots/whole-case-folder"
rm -rf "$folder"
cp -r "$build/scenarios" "$folder"

start_display
start_and_sign_in "$folder"

load_apple_case

# Look at the leaves: the first popup of the Action menu, its first item.
for attempt in 1 2 3; do
  xdotool windowfocus --sync "$(find_window "Apples Scenario")"
  xdotool key alt+a
  sleep "0.$((attempt * 3))"
  xdotool key Return
  sleep "0.$((attempt * 3))"
  xdotool key Return
  if wait_for 8 find_dialog "Examine Leaves Closely"; then break; fi
  xdotool key Escape Escape Escape
  [ "$attempt" -lt 3 ] || fail "Look did not come from the Action menu"
done
focus_window "Examine Leaves Closely"
xdotool key Return
wait_for 10 window_gone "Examine Leaves Closely" || fail "OK did not close the finding"

choose "Apples Scenario" alt+d f "Final Diagnosis"
focus_window "Final Diagnosis"
xdotool type --delay 20 "Apple scab"
xdotool key Return  # a second line, not OK
xdotool type --delay 20 "with DMI resistance"
xdotool key Tab
xdotool type --delay 20 "Olive spots and cracked fruit"
xdotool key Tab
xdotool type --delay 20 "Protectant sprays and rotation"
shoot diagnosis-"$test_name"
xdotool key Tab Return  # from the last field to OK
wait_for 10 window_gone "Final Diagnosis" || fail "OK did not close the final diagnosis"

# Show Solution: the Diagnosis menu, then one menu to the right.
for attempt in 1 2 3; do
  xdotool windowfocus --sync "$(find_window "Apples Scenario")"
  xdotool key alt+d
  sleep "0.$((attempt * 3))"
  xdotool key Right
  sleep "0.$((attempt * 3))"
  xdotool key Return
  if wait_for 8 find_dialog "Enter User File Name"; then break; fi
  xdotool key Escape Escape
  [ "$attempt" -lt 3 ] || fail "Show Solution did not ask for the results name"
done
focus_window "Enter User File Name"
xdotool type --delay 20 "annlee"
shoot results-name
xdotool key Return
focus_window "Solution"
xdotool key Return  # Yes, enter the solution menu

choose "Apples Scenario" alt+d s "Solution and Feedback"
focus_window "Solution and Feedback"
shoot solution-top
xdotool key Next Next  # Page Down, the focus on OK
shoot solution-scrolled
xdotool key Return
wait_for 10 window_gone "Solution and Feedback" || fail "OK did not close the solution"
# The solution menu offers printing: the printing library beside the program is loaded now.
grep -q " $build/libquillomar-printing.so\$" "/proc/$program_pid/maps" ||
  fail "the solution menu did not load the printing library beside the program"

saved="$folder/annlee.qlm"
[ -f "$saved" ] || fail "no results file annlee.qlm"
cp "$saved" "$shots/$test_name.qlm"

# Every line ends in CR LF exactly once: as many CRs as LFs, each line
# ending in a CR, and never two CRs together.
crs=$(tr -cd '\r' <"$saved" | wc -c)
lfs=$(tr -cd '\n' <"$saved" | wc -c)
ending_in_cr=$(LC_ALL=C grep -ac $'\r$' "$saved" || true)
[ "$crs" -eq "$lfs" ] && [ "$lfs" -eq "$ending_in_cr" ] ||
  fail "line ends are not CR LF once: $crs CRs, $lfs LFs, $ending_in_cr lines ending in CR"
if LC_ALL=C grep -aq $'\r\r' "$saved"; then fail "a line ends in CR CR LF"; fi

case "$(stat -c %A "$saved")" in
  *w*) fail "the results file is not read-only: $(stat -c %A "$saved")" ;;
esac

# The first line is the date and time of saving.
LC_ALL=C head -1 "$saved" | tr -d '\r' |
  grep -Eq '^(Sun|Mon|Tue|Wed|Thu|Fri|Sat) [A-Z][a-z]{2} [0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}$' ||
  fail "the first line is no date: $(head -1 "$saved")"
# The expected text follows the apple sample: after a change to the sample,
# run the test once with QUIL_UPDATE_EXPECTED=1 and review the new text.
if [ "${QUIL_UPDATE_EXPECTED:-}" = 1 ]; then
  tail -n +2 "$saved" | tr -d '\r' >"$expected"
  echo "wrote $expected"
fi
if ! diff -u "$expected" <(tail -n +2 "$saved" | tr -d '\r') >"$shots/$test_name.diff"; then
  cat "$shots/$test_name.diff"
  fail "the saved results differ from $expected (after the date line; the file is $shots/$test_name.qlm;" \
    "if the apple sample changed on purpose, run with QUIL_UPDATE_EXPECTED=1)"
fi

choose "Apples Scenario" alt+f e "Exit"
xdotool key Return  # Yes
wait_for 10 bash -c "! kill -0 $program_pid" || fail "the program did not end after Exit"
program_pid=""
echo "A whole case worked with the keyboard saved the expected results; screenshots in $shots"
