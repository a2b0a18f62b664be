#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The case editor as a screen reader reads it (AT-SPI on a bus of this run's
# own), on a copy of a sample source: its main window with the checks and
# with the route, the form of a finding with its picture, the case's own
# form, and the New Case dialog. After each step the tree is judged by
# a11y-tree.py: every object to work has a name, every picture a
# description, each window its role.
# Usage: run-editor-accessibility-test.sh BUILD_DIR SAMPLES_DIR   (exit 77: the tools are missing)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/a11y-lib.sh"

build=$(cd "$1" && pwd)
samples=$(cd "$2" && pwd)
test_name=editor-accessibility
source "$here/xvfb-lib.sh"
[ -x "$build/quil-author" ] || { echo "missing $build/quil-author"; exit 77; }

folder="$shots/$test_name-folder"
rm -rf "$folder"
mkdir -p "$folder"
cp "$samples/apple-scab.yaml" "$folder/"
cp "$samples"/media/* "$folder/"  # a case's pictures sit beside it

start_display
app="Case Editor"
(cd "$folder" && exec env -u QT_QPA_PLATFORM HOME="$folder" "$build/quil-author" apple-scab.yaml) \
  >"$shots/$test_name.log" 2>&1 &
program_pid=$!
title="apple-scab.yaml - Quillomar Case Editor"
wait_for 20 find_window "$title" || fail "the editor's window did not appear"
editor() { find_window "$title"; }
xdotool windowfocus --sync "$(editor)"
sleep 0.5

# The main window: a frame, the trainee's menus, the checks below.
tree "$title" frame "name:menu item=File" "name:tree=The trainee's menus" "name:page tab=Route" "name:list=Checks"

# The route page.
xdotool windowfocus --sync "$(editor)"
xdotool key ctrl+4
sleep 0.5
tree "$title" frame "rows:Route steps" "rows:Important clues of the route"
shoot "$test_name-route"

# A finding's form: the menus' first item with a picture.
xdotool windowfocus --sync "$(editor)"
xdotool key ctrl+1
sleep 0.3
xdotool key Home Down Down Down Down Down Down
sleep 0.5
tree "$title" frame "picture:scab_leaf.rle"
shoot "$test_name-item"

# The case's own form, at the top of the menus.
xdotool key Home
sleep 0.5
tree "$title" frame "picture:sponsor.rle" "name:text=Case name:"
shoot "$test_name-case"

# A dialog: New Case asks for the crop.
keys_until editor "New Case" ctrl+n
tree "New Case" dialog "name:push button=OK" "name:combo box=The crop of the new case:"
shoot "$test_name-new-case"
xdotool key Escape
wait_for 10 window_gone "New Case" || fail "Escape did not close New Case"

# A message: About is an alert.
keys_until editor "About Quillomar Case Editor" alt+h a
tree "About Quillomar Case Editor" alert "name:push button=OK"
xdotool key Return

kill "$program_pid" 2>/dev/null || true
program_pid=""
rm -rf "$a11y_runtime"
echo "The case editor's tree was right after each of $step steps (trees in $shots)"
