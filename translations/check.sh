#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when a text of the programs has no finished translation in one of
# the .ts files: a copy of each is brought up to date with the texts as they
# are now (a new text comes in unfinished) and lrelease must report every
# text finished and none left out.
# Usage: check.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
lrelease=${LRELEASE:-/usr/lib/qt6/bin/lrelease}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$here"/*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  timeout 60 bash "$here/update.sh" "$build" "$work/$name"
  report=$(timeout 60 "$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)
  echo "$name: $report"
  if ! grep -q ' 0 unfinished' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
    echo "FAILED: $name has texts without a finished translation:"
    /usr/bin/python3 - "$work/$name" <<'PY'
import sys, xml.etree.ElementTree as tree
for context in tree.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        t = message.find("translation")
        if t is None or t.get("type") in ("unfinished", "vanished", "obsolete") or not (t.text or "").strip():
            print(f'  {context.findtext("name")}: {message.findtext("source")!r}')
PY
    status=1
  fi
done
exit $status
