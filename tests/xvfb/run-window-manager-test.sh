#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager, as on a trainee's desktop: the maximised main
# window keeps its caption and menu bar on the screen, and the sponsor's
# picture of the apple sample, up after the initial information, closes with
# Escape alone and gives the keyboard back to the field view.
# Usage: run-window-manager-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
test_name=window-manager
source "$(dirname "$0")/xvfb-lib.sh"
command -v openbox >/dev/null || { echo "missing openbox"; exit 77; }

start_display
start_window_manager

start_and_sign_in "$build/scenarios"
main=$(find_window "Quillomar for Crop Protection")
wait_for 10 bash -c "xwininfo -id $main | grep -q 'Absolute upper-left X:  0'" ||
  fail "the main window is not at the left edge: $(xwininfo -id "$main" | grep Absolute | tr '\n' ' ')"
xwininfo -id "$main" | grep -q 'Absolute upper-left Y:  [0-9]' || fail "the main window's top is off the screen"

load_apple_case

# The picture has no caption: it is the one visible window of that size.
sponsor_up() {
  local id
  for id in $(xdotool search --onlyvisible --class . 2>/dev/null); do
    xwininfo -id "$id" | grep -q 'Width: 320' && xwininfo -id "$id" | grep -q 'Height: 240' && return 0
  done
  return 1
}
sponsor_gone() { ! sponsor_up; }
wait_for 10 sponsor_up || fail "the sponsor's picture is not up"
shoot sponsor-up
sleep 0.5
xdotool key Escape
wait_for 10 sponsor_gone || fail "Escape did not close the sponsor's picture"
shoot sponsor-closed

# The keyboard is back with the field view, unaided: its menu answers keys.
for attempt in 1 2 3; do
  xdotool key alt+d
  sleep "0.$((attempt * 3))"
  xdotool key f
  if wait_for 8 find_dialog "Final Diagnosis"; then break; fi
  xdotool key Escape Escape
  [ "$attempt" -lt 3 ] || fail "the field view did not take the keyboard back"
done
xdotool key Escape
echo "The main window and the sponsor's picture behave under a window manager; screenshots in $shots"
