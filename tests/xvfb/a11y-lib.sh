# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared by the tests that read the accessibility tree: a session bus of the
# test's own, and the tree read and judged after a step. Source it first
# thing with the script's arguments; it starts the script again inside
# dbus-run-session, under a time limit.

if [ -z "${QUIL_A11Y_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session"; exit 77; }
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "missing at-spi2-core"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi"; exit 77; }
  export QUIL_A11Y_SESSION=1
  exec timeout --kill-after=10 "${QUIL_A11Y_SECONDS:-280}" dbus-run-session -- bash "$0" "$@"
fi

a11y_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
a11y_runtime=$(mktemp -d)
export XDG_RUNTIME_DIR="$a11y_runtime"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The shell's tools in a locale this machine has; a test starts the program
# in another language itself.
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
unset LC_MESSAGES

app=QuilWinApp  # the application's name on the bus
step=0
# Reads the tree and judges it (a11y-tree.py). Usage: tree [--beside] WINDOW ROLE [CHECK ...]
tree() {
  local beside=()
  if [ "$1" = --beside ]; then beside=(--beside); shift; fi
  local window=$1 role=$2; shift 2
  step=$((step + 1))
  local checks=() check
  for check in "$@"; do checks+=(--expect "$check"); done
  local dump="$shots/$test_name-tree-$step.txt" faults="$shots/$test_name-faults-$step.txt" read=0 attempt
  # On a loaded machine the reader's own connection to the accessibility bus
  # can time out before it reads anything: that is no fault of the program's,
  # so the reading is tried again.
  for attempt in 1 2 3; do
    timeout 90 /usr/bin/python3 "$a11y_here/a11y-tree.py" "$app" "$window" "$role" --wait 15 \
      --dump "$dump" ${beside[@]+"${beside[@]}"} ${checks[@]+"${checks[@]}"} >"$faults" 2>&1 && { read=1; break; }
    grep -q "Couldn't connect to accessibility bus\|Couldn't register with accessibility bus" "$faults" || break
    sleep 2
  done
  if [ "$read" -ne 1 ]; then
    cat "$faults"
    echo "--- the tree (also in $dump)"; grep -v '(hidden)' "$dump" 2>/dev/null | head -80 || true
    fail "step $step, \"$window\": the tree is not what a screen reader needs"
  fi
}

# Sends keys to a window until the expected one appears; a busy machine may
# swallow a key sent before a menu is open.
# Usage: keys_until WINDOW EXPECTED KEY ...   (WINDOW: a caption, or a
# function that prints the window's id)
keys_until() {
  local from=$1 expected=$2; shift 2
  local attempt key id
  for attempt in 1 2 3; do
    if declare -F "$from" >/dev/null; then id=$("$from"); else id=$(find_window "$from"); fi
    xdotool windowfocus --sync "$id"
    for key in "$@"; do
      xdotool key "$key"
      sleep "0.$((attempt * 3))"
    done
    if wait_for 8 find_dialog "$expected"; then return 0; fi
    xdotool key Escape Escape Escape
  done
  fail "\"$expected\" did not come from the keys $*"
}
