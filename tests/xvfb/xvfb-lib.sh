# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the real-window tests: a display of our own, waiting, finding
# windows by name, screenshots on failure. Source it after setting $build.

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
  import -display "$DISPLAY" -window root "$shots/failure-$test_name.png" 2>/dev/null || true
  echo "--- program output"; cat "$shots/$test_name.log" || true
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

# Starts Xvfb on a display number it picks itself, so that tests running at
# the same time can never share one, and exports DISPLAY.
start_display() {
  local number_file="$shots/display-$test_name"
  rm -f "$number_file"
  # -noreset: a server that resets when its last client leaves refuses
  # connections meanwhile, and a test starts the program again at once.
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >"$shots/xvfb-$test_name.log" 2>&1 &
  xvfb_pid=$!
  wait_for 10 grep -q . "$number_file" || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -1 "$number_file")"
  wait_for 10 xwininfo -root || { echo "Xvfb does not answer on $DISPLAY"; exit 1; }
}

# Starts openbox on the display, as on a trainee's desktop (exit 77 without it).
# QUIL_TEST_WM names another window manager than openbox.
start_window_manager() {
  local manager=${QUIL_TEST_WM:-openbox}
  command -v "$manager" >/dev/null || { echo "missing $manager"; exit 77; }
  "$manager" >"$shots/$manager-$test_name.log" 2>&1 &
  manager_pid=$!
  trap 'kill "$manager_pid" 2>/dev/null || true; cleanup' EXIT
  wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK || fail "the window manager did not start"
}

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

window_gone() {
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Waits for a window, gives it the keyboard and lets it settle.
focus_window() {
  wait_for 15 find_dialog "$1" || fail "the window \"$1\" did not appear"
  xdotool windowfocus --sync "$(find_dialog "$1")"
  sleep 0.3
}

# Chooses a menu item with the keyboard in the named window until the
# expected window appears: a busy machine may swallow a key sent before the
# menu has opened. Usage: choose WINDOW MENU_KEY ITEM_KEY EXPECTED_WINDOW
choose() {
  local attempt
  for attempt in 1 2 3; do
    xdotool windowfocus --sync "$(find_window "$1")"
    xdotool key "$2"
    sleep "0.$((attempt * 3))"
    xdotool key "$3"
    if wait_for 8 find_dialog "$4"; then return 0; fi
    xdotool key Escape Escape
  done
  fail "\"$4\" did not come from the menu of \"$1\""
}

shoot() {
  sleep 0.3
  import -window root "$shots/$1.png"
}

# Starts the program in a folder and signs in as a trainee. $program and
# $program_args, when set, name another copy of the program and its arguments.
start_and_sign_in() {
  (cd "$1" && exec env -u QT_QPA_PLATFORM "${program:-$build/quillomar}" ${program_args:+$program_args}) \
    >"$shots/$test_name.log" 2>&1 &
  program_pid=$!
  focus_window "Quillomar for Windows"
  shoot "signin-$test_name"
  xdotool type --delay 40 "Ann Lee"
  xdotool key Tab
  xdotool type --delay 40 "S123"
  xdotool key Tab Return
  wait_for 15 find_window "Quillomar for Crop Protection" || fail "the main window did not appear"
  wait_for 10 window_gone "Quillomar for Windows" || fail "the backdrop stayed up"
}

# Loads the apple sample from the File menu with the keyboard, with a
# screenshot of each dialog, and closes its initial information.
load_apple_case() {
  choose "Quillomar for Crop Protection" alt+f l "Select Scenario Type"
  focus_window "Select Scenario Type"
  shoot "$test_name-type-dialog"
  xdotool key Return  # Apples is selected when the dialog opens
  focus_window "Scenario List"
  xdotool key Tab     # from the list to the Selected Scenario field
  xdotool type --delay 20 "Spotty leaves and fruit"
  shoot "$test_name-list-dialog"
  xdotool key Return
  focus_window "Initial Scenario Information"
  shoot "$test_name-initial-information"
  xdotool key Return
  wait_for 10 window_gone "Initial Scenario Information" || fail "OK did not close the initial information"
  wait_for 10 find_window "Apples Scenario" || fail "the field view has not the crop's caption"
}

# In the apple case's field view: closes the sponsor's picture (it sits in
# the middle of the screen; a click closes it), opens Examine Leaves > Look
# and presses its "Show Picture".
show_leaf_picture() {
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
}
