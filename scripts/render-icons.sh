#!/usr/bin/env bash
# Renders the programs' PNG icons from their SVG sources (needs librsvg2-bin).
# The 16-pixel icons have SVGs of their own, drawn on that grid: a downscale
# of the large drawing is a blur at that size. The PNGs are kept in the
# repository, so building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for icon in quillomar quil-results quil-author; do
  rsvg-convert -w 16 -h 16 -o "$icon-16.png" "$icon-16.svg"
  for size in 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "$icon-$size.png" "$icon.svg"
  done
done
