#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Brings the translation files up to date with every text of the programs:
# the core's (from quil-texts and code-texts.py) and the Qt windows' own
# (tr() in src/platform/qt, tools/quil-results and tools/quil-author). New texts come in
# unfinished, for a translator to fill in with Qt Linguist.
# Usage: update.sh BUILD_DIR [TS_FILE ...]   (default: every .ts here)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
build=$(cd "$1" && pwd)
shift
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
lists="$build/translations"
mkdir -p "$lists"
"$build/quil-texts" >"$lists/CoreTexts.cpp"
/usr/bin/python3 "$here/code-texts.py" "$source_dir/src" >"$lists/CodeTexts.cpp"
files=("$@")
[ ${#files[@]} -gt 0 ] || files=("$here"/*.ts)
"$lupdate" -silent -no-obsolete -locations none -source-language en \
  "$lists/CoreTexts.cpp" "$lists/CodeTexts.cpp" \
  "$source_dir/src/platform/qt" "$source_dir/tools/quil-results" "$source_dir/tools/quil-author" \
  -ts "${files[@]}"
