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

load_apple_case
shoot field-view

show_leaf_picture
sleep 1
shoot leaves-with-picture
wait_for 10 bash -c "xdotool search --onlyvisible --name '^Examine Leaves Closely\$' | wc -l | grep -q 2" ||
  fail "the picture window did not open"

echo "The apple sample loaded through the menus; screenshots in $shots"
