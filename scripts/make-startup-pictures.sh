#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the two start-up pictures (8-bit RLE-compressed bitmaps) in data/.
set -euo pipefail
cd "$(dirname "$0")/../data"
picture() { # width height pointsize output
  local w=$1 h=$2 p=$3 ground=$(( $2 * 2 / 3 ))
  convert -size "${w}x${h}" xc:'#dff0d5' +antialias \
    -fill '#bfe0ad' -draw "rectangle 0,$ground $w,$h" \
    -font DejaVu-Sans-Bold -pointsize "$p" -fill '#1d4d1a' -gravity north -annotate +0+$(( h / 8 )) 'Quillomar' \
    -font DejaVu-Sans -pointsize $(( p * 2 / 3 )) -annotate +0+$(( h / 8 + p + 12 )) 'for Crop Protection' \
    -gravity none -fill '#3f7d3a' -draw "ellipse $(( w / 2 )),$ground $(( w / 7 )),$(( h / 10 )) 0,360" \
    -stroke '#1d4d1a' -strokewidth 3 -draw "line $(( w / 2 - w / 6 )),$ground $(( w / 2 + w / 6 )),$ground" \
    -stroke none -fill '#6b3b1a' \
    -draw "circle $(( w / 2 + 20 )),$(( ground + 10 )) $(( w / 2 + 25 )),$(( ground + 14 ))" \
    -draw "circle $(( w / 2 - 25 )),$(( ground - 8 )) $(( w / 2 - 21 )),$(( ground - 5 ))" \
    -fill '#1d4d1a' -font DejaVu-Sans -pointsize $(( p * 2 / 5 )) -gravity south \
    -annotate +0+12 'A training simulator for pest and disease diagnosis' \
    -colors 16 -type Palette -compress RLE "BMP3:$4"
}
picture 480 300 36 quil1.rle   # screens wider than 700 and taller than 500
picture 320 200 26 quil2.rle   # smaller screens
