#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a package installs it: installed into a staging folder, its
# files checked, then started as the desktop menu starts it, from a fresh home
# folder, under Xvfb. The trainee finds the samples in ~/Quillomar, loads a
# case and saves a result there. A start from a shell keeps its own folder.
# (The package itself, packed by the README's steps, is run-package-test.sh's.)
# Usage: run-installed-test.sh BUILD_DIR    (exit 77: the tools are missing)
set -euo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
test_name=installed
source "$(dirname "$0")/../xvfb/xvfb-lib.sh"

scratch=$(mktemp -d)
trap 'cleanup; rm -rf "$scratch"' EXIT
stage="$scratch/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$shots/install.log" 2>&1 ||
  { cat "$shots/install.log"; echo "FAILED: cmake --install"; exit 1; }

# What a package holds.
prefix="$stage/usr"
for file in bin/quillomar lib/quillomar/gif.exe bin/quil-scenario bin/quil-results \
    lib/quillomar/modules/libquillomar-printing.so lib/quillomar/modules/libquillomar-media.so \
    share/quillomar/data/quil.hlp share/quillomar/data/quil1.rle share/quillomar/data/quil2.rle \
    share/quillomar/data/quil_es.hlp share/quillomar/data/translations/quillomar_es.qm \
    share/quillomar/scenarios/es/frijol-antracnosis.leg \
    share/quillomar/scenarios/apple-scab.app \
    share/applications/quillomar.desktop share/applications/quil-results.desktop \
    share/icons/hicolor/scalable/apps/quillomar.svg share/icons/hicolor/scalable/apps/quil-results.svg \
    share/icons/hicolor/48x48/apps/quillomar.png share/icons/hicolor/256x256/apps/quil-results.png \
    share/metainfo/org.quillomar.Quillomar.metainfo.xml share/metainfo/org.quillomar.ClassResults.metainfo.xml \
    share/doc/quillomar/copyright share/doc/quillomar/changelog.gz share/doc/quillomar/README \
    share/mime/packages/quillomar.xml; do
  [ -e "$prefix/$file" ] || { echo "FAILED: $file is not installed"; exit 1; }
done
for file in bin/gif.exe share/doc/quillomar/README.md; do
  [ ! -e "$prefix/$file" ] || { echo "FAILED: $file is installed"; exit 1; }
done
# The helper answers as a program does, from where it is installed.
"$prefix/lib/quillomar/gif.exe" --help | grep -q '^Usage: gif.exe' ||
  { echo "FAILED: gif.exe --help"; exit 1; }
# A manual page for every program.
for installed in "$prefix"/bin/* "$prefix"/lib/quillomar/*; do
  [ -d "$installed" ] && continue  # the libraries printing and video are loaded from
  page="$prefix/share/man/man1/$(basename "$installed").1.gz"
  gzip -t "$page" 2>/dev/null || { echo "FAILED: $(basename "$installed") has no manual page"; exit 1; }
done
grep -qx 'Exec=quillomar --desktop' "$prefix/share/applications/quillomar.desktop" ||
  { echo "FAILED: the menu entry does not start the simulator in the trainee's folder"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix"/share/applications/*.desktop || { echo "FAILED: desktop entries"; exit 1; }
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.xml >"$shots/appstream.log" 2>&1 ||
    { cat "$shots/appstream.log"; echo "FAILED: AppStream metadata"; exit 1; }
fi

start_display
export HOME="$scratch/home"
mkdir -p "$HOME"
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere"
program="$prefix/bin/quillomar"

# From a shell: no folder of its own.
start_and_sign_in "$elsewhere"
[ ! -e "$HOME/Quillomar" ] || fail "a start from a shell made ~/Quillomar"
# Printing and video are loaded when first used, not at start.
if grep -E 'libQt6PrintSupport|libQt6Multimedia|libquillomar-' "/proc/$program_pid/maps"; then
  fail "the program maps printing or video at start"
fi
kill "$program_pid"; wait "$program_pid" 2>/dev/null || true; program_pid=""
wait_for 10 window_gone "Quillomar for Crop Protection" || fail "the program did not end"

# From the desktop menu, as its entry starts it.
program_args="--desktop"
start_and_sign_in "$elsewhere"
[ -f "$HOME/Quillomar/apple-scab.app" ] || fail "~/Quillomar has not the samples"
[ -f "$HOME/Quillomar/sponsor.rle" ] || fail "~/Quillomar has not the samples' pictures"
shoot installed-main

# The help comes from the installed data, as in the build tree.
choose "Quillomar for Crop Protection" alt+h h "Quillomar Help"
shoot installed-help

load_apple_case

# Leaving the case saves its result under a name, in the trainee's folder.
xdotool mousemove 512 384 click 1  # the sponsor's picture
sleep 0.5
choose "Apples Scenario" alt+f e "Exit"
xdotool windowfocus --sync "$(find_window "Exit")"
xdotool key Return
focus_window "Enter User File Name"
xdotool type --delay 40 "annlee"
shoot installed-save
xdotool key Return
wait_for 10 bash -c "! kill -0 $program_pid" || fail "the program did not end after Exit"
program_pid=""
[ -f "$HOME/Quillomar/annlee.qlm" ] || fail "the result is not in ~/Quillomar"
grep -q 'NAME:  Ann Lee' "$HOME/Quillomar/annlee.qlm" || fail "the result does not name the trainee"
[ -z "$(ls -A "$elsewhere")" ] || fail "the program wrote into the folder it was started from"

# A GIF picture opens in the viewer installed with the simulator's helpers,
# not on the search path: the apple case with its leaf picture as a GIF.
gif_case="$scratch/gif-case"
mkdir -p "$gif_case"
# The compiler checks the pictures beside the source: the case's own, and the GIF.
for picture in sponsor.rle logo.bmp scab_conidia.rle scab_fruit.bmp; do
  cp "$prefix/share/quillomar/scenarios/$picture" "$gif_case/"
done
cp "$source_dir/tests/data/anim.gif" "$gif_case/leaf.gif"
sed 's/pictureFile: scab_leaf\.rle/pictureFile: leaf.gif/' "$source_dir/samples/apple-scab.yaml" >"$gif_case/apple-gif.yaml"
grep -q 'pictureFile: leaf.gif' "$gif_case/apple-gif.yaml" || fail "the apple sample has no leaf picture to change"
"$prefix/bin/quil-scenario" compile "$gif_case/apple-gif.yaml" "$gif_case/apple-scab.app" ||
  fail "the installed quil-scenario does not compile the case"
rm "$gif_case/apple-gif.yaml"
program_args=""
test_name=installed-gif
start_and_sign_in "$gif_case"
load_apple_case
show_leaf_picture
# Other tests on the machine may run a viewer of their own: ours is told by its file.
installed_viewer() {
  local pid
  for pid in $(pgrep -x gif.exe); do
    [ "$(readlink "/proc/$pid/exe")" = "$prefix/lib/quillomar/gif.exe" ] && { echo "$pid"; return 0; }
  done
  return 1
}
wait_for 10 installed_viewer || fail "the GIF viewer under lib/quillomar did not start"
viewer_pid=$(installed_viewer)
wait_for 10 xdotool search --onlyvisible --pid "$viewer_pid" || fail "the GIF viewer shows no window"
shoot installed-gif
kill "$viewer_pid"

echo "The installed program started from a fresh home, listed the samples, loaded a case and saved"
echo "its result in ~/Quillomar, and opened a GIF picture in the viewer under lib/quillomar;"
echo "screenshots in $shots"
