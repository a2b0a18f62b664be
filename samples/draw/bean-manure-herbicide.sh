# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case bean-manure-herbicide.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Legume: aminopyralid in manure ------------------------------------------

# A normal bean leaf and a cupped, narrow one with parallel veins.
"$im" -size 240x170 xc:'#eef0e6' +antialias \
  -fill '#5c9a3a' -draw "ellipse 64,76 30,40 0,360" \
  -stroke '#3f7a2d' -strokewidth 2 -draw "line 64,120 64,40 line 64,80 44,60 line 64,80 84,60 line 64,100 44,84 line 64,100 84,84" \
  -stroke none -fill '#4f8a32' -draw "polygon 176,30 190,80 184,124 176,134 168,124 162,80" \
  -stroke '#2e5a22' -strokewidth 1 -draw "line 176,132 176,34 line 172,128 170,40 line 180,128 182,40" \
  -stroke '#3f7a2d' -strokewidth 2 -draw "line 176,134 176,160" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 20,150 'west half: normal'" -draw "text 112,14 'east half: cupped, narrow'" \
  "$work/amp_leaves.png"
bmp8 "$work/amp_leaves.png" "$out/amp_leaves.bmp"

# Fat hen twisted, grass unharmed.
"$im" -size 240x170 xc:'#e4e8ec' +antialias \
  -fill '#8a6a40' -draw "rectangle 0,150 240,170" \
  -stroke '#5c8a3a' -strokewidth 3 -fill none -draw "$(segments 70,150 66,120 78,96 62,70 74,44)" \
  -stroke none -fill '#6a9a48' -draw "ellipse 62,112 10,5 30,330 ellipse 84,92 9,4 0,360 ellipse 56,70 8,4 0,360 ellipse 78,48 7,3 0,360" \
  -stroke '#8ab060' -strokewidth 2 -draw "line 170,150 160,60 line 176,150 176,50 line 182,150 194,64" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 14,14 'fat hen: twisted'" -draw "text 140,30 'grass: unharmed'" \
  "$work/amp_weeds.png"
bmp8 "$work/amp_weeds.png" "$out/amp_weeds.bmp"

# The field from above: every plant twisted on the manured east half, with
# a sharp edge across the rows; the west half normal.
west=""; east=""
for y in $(seq 30 12 174); do west+="line 20,$y 128,$y "; east+="line 132,$y 240,$y "; done
"$im" -size 260x210 xc:'#b89868' +antialias \
  -stroke '#4f8a32' -strokewidth 5 -draw "$west" \
  -stroke '#b8a840' -draw "$east" \
  -stroke none -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 20,18 'west: normal'" -draw "text 134,18 'east: manure, twisted'" \
  -draw "text 20,200 'the edge of the spreading runs across the rows'" \
  "$work/amp_map.png"
bmp8 "$work/amp_map.png" "$out/amp_map.bmp"
