#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# A tutor opens the apple sample in the case editor and presses F5, "Play as
# trainee": the simulator opens straight into the case, without sign-in or
# selection dialogs, and its first menu works from the keyboard.
# Usage: run-play-test.sh BUILD_DIR SAMPLES_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
samples=$(cd "$2" && pwd)
test_name=play
source "$(dirname "$0")/../xvfb/xvfb-lib.sh"

work=$(mktemp -d)
home=$(mktemp -d)
simulator_pid=""
# The simulator runs detached from the editor: it is ended by its own id.
trap '[ -n "$simulator_pid" ] && kill "$simulator_pid" 2>/dev/null; cleanup; rm -rf "$work" "$home"' EXIT
cp "$samples/apple-scab.yaml" "$work/apple-scab.yaml"
cp "$samples"/media/* "$work/"

start_display
(cd "$work" && exec env -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  "$build/quil-author" "$work/apple-scab.yaml") >"$shots/$test_name.log" 2>&1 &
program_pid=$!
wait_for 15 find_window "apple-scab.yaml - Quillomar Case Editor" || fail "the editor did not open the case"
xdotool windowfocus --sync "$(find_window "apple-scab.yaml - Quillomar Case Editor")"
sleep 0.5
shoot play-editor
xdotool key F5
focus_window "Initial Scenario Information"
shoot play-initial-information
xdotool key Return
wait_for 10 find_window "Apples Scenario" || fail "the simulator did not open into the case"
simulator_pid=$(xdotool getwindowpid "$(find_window "Apples Scenario")" || true)
# The sponsor's picture is up first; a key closes it.
sleep 0.5
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$(find_window "Apples Scenario")"
xdotool key alt+a
sleep 0.5
xdotool key Return  # Examine Leaves...
sleep 0.5
xdotool key Return  # Look
focus_window "Examine Leaves Closely"
shoot play-first-menu
# Nothing was saved into the class's folder: the case's own folder has no results.
if ls "$work"/*.qlm >/dev/null 2>&1; then fail "results were saved beside the source"; fi
echo "Play as trainee reached the case's first menu; screenshots in $shots"
