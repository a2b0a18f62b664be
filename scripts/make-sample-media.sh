#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the pictures and the video clip that the sample scenarios name and
# writes them to samples/media/: each case's own script in samples/draw/, over
# the shared helpers there. Everything is drawn from fixed coordinates and
# a fixed pseudo-random sequence, so a rerun gives the same pictures.
#
# Needs ImageMagick, ffmpeg and python3 (for the 4-bit run-length encoder,
# which ImageMagick lacks; it writes 8-bit run-length bitmaps itself).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/samples/media
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

im=$(command -v magick || command -v convert)
font=DejaVu-Sans
bold=DejaVu-Sans-Bold

# Each case's pictures are drawn by its own script beside the cases,
# samples/draw/CASE.sh, with the shared helpers of samples/draw/drawing.sh.
# The first cases share one pseudo-random sequence, so their order matters.
source "$root/samples/draw/drawing.sh"
for case in apple-scab \
    potato-late-blight \
    strawberry-spider-mite \
    cereal-take-all \
    banana-burrowing-nematode \
    brassica-molybdenum; do
  source "$root/samples/draw/$case.sh"
done

# === Case library, second set (fire blight, ...) ===========================
# Each case below restarts the pseudo-random sequence, so a change above
# leaves these pictures as they are.

for case in pear-fire-blight \
    cucumber-downy-mildew \
    sugarcane-white-leaf \
    peanut-root-knot \
    bean-halo-blight \
    raspberry-spotted-wing-drosophila \
    cotton-hormone-drift \
    flower-spotted-wilt \
    pineapple-mealybug-wilt \
    onion-white-rot \
    carrot-root-fly \
    lettuce-drop \
    tomato-salt-burn \
    wheat-yellow-rust \
    apple-blossom-frost \
    pumpkin-powdery-mildew \
    plum-june-drop \
    potato-verticillium-wilt \
    bean-manure-herbicide; do
  source "$root/samples/draw/$case.sh"
done

# Cases drawn in Python share samples/draw/sampledraw.py instead.
for script in "$root"/samples/draw/*.py; do
  case $(basename "$script") in sampledraw.py | redraw-check.py) continue ;; esac
  python3 "$script" "$out"
done

ls -l "$out"
