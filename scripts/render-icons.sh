#!/usr/bin/env bash
# Renders the programs' PNG icons from their SVG sources (needs librsvg2-bin).
# The PNGs are kept in the repository, so building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for icon in quillomar quil-results quil-author; do
  for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "$icon-$size.png" "$icon.svg"
  done
done
