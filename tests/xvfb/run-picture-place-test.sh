#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a window manager: a finding's picture opens beside its dialog,
# covering neither the dialog nor the main window's caption and menu bar.
# Usage: run-picture-place-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
test_name=picture-place
source "$(dirname "$0")/xvfb-lib.sh"
command -v openbox >/dev/null || { echo "missing openbox"; exit 77; }

start_display
start_window_manager
start_and_sign_in "$build/scenarios"
load_apple_case

xdotool mousemove 512 384 click 1  # the sponsor's picture
sleep 0.5
xdotool windowfocus --sync "$(find_window "Apples Scenario")"
xdotool key alt+a
sleep 0.5
xdotool key Return  # Examine Leaves...
sleep 0.5
xdotool key Return  # Look
focus_window "Examine Leaves Closely"
xdotool key Tab space  # from OK to Show Picture
wait_for 10 bash -c "xdotool search --onlyvisible --name '^Examine Leaves Closely\$' | wc -l | grep -q 2" ||
  fail "the picture window did not open"
sleep 1
shoot picture-beside-its-finding

# x y width height of a window's frame, as the window manager placed it.
frame() {
  local info
  info=$(xwininfo -id "$1" -frame)
  echo "$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")" \
    "$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")" \
    "$(awk '/Width:/ {print $2}' <<<"$info")" "$(awk '/Height:/ {print $2}' <<<"$info")"
}
# The new picture has the keyboard; the other window of the name is its dialog.
picture=$(xdotool getactivewindow)
dialog=""
for id in $(xdotool search --onlyvisible --name '^Examine Leaves Closely$'); do
  [ "$id" != "$picture" ] && dialog=$id
done
[ -n "$dialog" ] || fail "the picture window is not told apart from its dialog"
read -r dx dy dw dh < <(frame "$dialog")
read -r px py pw ph < <(frame "$picture")
echo "dialog $dx $dy ${dw}x$dh, picture $px $py ${pw}x$ph"
if [ "$px" -lt $((dx + dw)) ] && [ "$dx" -lt $((px + pw)) ] && [ "$py" -lt $((dy + dh)) ] && [ "$dy" -lt $((py + ph)) ]; then
  fail "the picture covers its dialog"
fi
main=$(find_window "Apples Scenario")
main_client_top=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
# The menu bar sits at the top of the main window's client area.
[ "$py" -ge $((main_client_top + 15)) ] || fail "the picture covers the main window's menu bar (picture at $py, client at $main_client_top)"

echo "The picture opened beside its finding; screenshot in $shots"
