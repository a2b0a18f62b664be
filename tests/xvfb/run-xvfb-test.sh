#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real X display: start-up, sign-in typed as a trainee
# would, the main window, and exit through the File menu.
# Usage: run-xvfb-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
test_name=quillomar
source "$(dirname "$0")/xvfb-lib.sh"

start_display

start_and_sign_in "$build"
shoot main

choose "Quillomar for Crop Protection" alt+h a "About Quillomar"
shoot about
xdotool windowfocus --sync "$(find_dialog "About Quillomar")"
xdotool key Return
wait_for 10 window_gone "About Quillomar" || fail "OK did not close About"

choose "Quillomar for Crop Protection" alt+f e "Exit"
shoot exit
xdotool windowfocus --sync "$(find_window "Exit")"
xdotool key Return

wait_for 10 bash -c "! kill -0 $program_pid" || fail "the program did not end after Exit"
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "The program signed in, showed its main window and ended; screenshots in $shots"
