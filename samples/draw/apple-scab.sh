# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case apple-scab.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Apples: scab ---------------------------------------------------------

lesions=""
for i in $(seq 1 14); do
  rnd 150; x=$((45 + r)); rnd 70; y=$((55 + r)); rnd 6; s=$((5 + r))
  lesions+="fill '#5d5b2c' circle $x,$y $((x + s)),$y "
  lesions+="fill '#3e3c1a' circle $x,$y $((x + s / 2)),$y "
  for a in 0 1 2 3; do
    rnd 2; dx=$(( (a % 2 == 0 ? 1 : -1) * (s + r) )); dy=$(( (a < 2 ? 1 : -1) * (s - 2) ))
    lesions+="fill '#6b6a34' circle $((x + dx)),$((y + dy)) $((x + dx + 2)),$((y + dy)) "
  done
done
"$im" -size 240x180 xc:'#dfe6e9' +antialias \
  -fill '#3f7f2d' -draw "polygon 20,95 60,50 130,35 200,55 225,90 195,125 125,148 55,135" \
  -stroke '#8fbf6a' -strokewidth 2 -draw "line 10,96 222,90" \
  -strokewidth 1 -draw "line 60,95 90,55 line 100,93 125,45 line 140,92 170,50 line 60,95 85,132 line 100,93 128,142 line 140,92 168,132" \
  -stroke none -draw "$lesions" \
  -fill '#6f4a2a' -draw "rectangle 0,94 22,98" \
  "$work/scab_leaf.png"
rle8 "$work/scab_leaf.png" "$out/scab_leaf.rle"

spots=""
for i in $(seq 1 9); do
  rnd 90; x=$((55 + r)); rnd 90; y=$((55 + r)); rnd 7; s=$((4 + r))
  spots+="fill '#4a3b22' circle $x,$y $((x + s)),$y fill '#8a7a55' circle $x,$y $((x + 2)),$y "
done
"$im" -size 200x200 xc:'#f3efe2' \
  -fill '#b8322a' -draw "circle 100,105 100,25" \
  -fill '#d8c04a' -draw "ellipse 70,80 28,40 0,360" \
  -fill '#c9502e' -draw "ellipse 130,120 35,30 0,360" \
  -draw "$spots" \
  -stroke '#3a2a16' -strokewidth 2 -fill none -draw "$(segments 95,100 105,112 99,124 110,138)" \
  -stroke '#5a3b1e' -strokewidth 4 -draw "line 100,28 108,8" \
  "$work/scab_fruit.png"
bmp8 "$work/scab_fruit.png" "$out/scab_fruit.bmp"

conidia=""
for i in $(seq 1 16); do
  rnd 150; x=$((45 + r)); rnd 110; y=$((35 + r)); rnd 180; a=$r
  conidia+="push graphic-context translate $x,$y rotate $a "
  conidia+="fill '#7a6a2e' ellipse 0,0 5,9 0,360 fill '#7a6a2e' ellipse 0,-8 2,4 0,360 "
  conidia+="fill '#5a4c1e' line -5,2 5,2 pop graphic-context "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2f0d8' -draw "circle 120,90 120,5" \
  -stroke '#8a7a44' -strokewidth 3 -draw "line 30,150 200,120" -stroke none \
  -draw "$conidia" \
  "$work/scab_conidia.png"
rle4 "$work/scab_conidia.png" "$out/scab_conidia.rle"

# Sponsor start-up picture and logo for the apple case.
"$im" -size 320x240 xc:'#1d4d2b' +antialias \
  -fill '#e8e2c8' -draw "rectangle 12,12 307,227" \
  -fill '#6b4a2a' -draw "rectangle 150,120 170,200" \
  -fill '#2f7a34' -draw "circle 160,100 160,40" \
  -fill '#c0282d' -draw "circle 135,95 135,85 circle 180,80 180,70 circle 170,120 170,110 circle 140,125 140,115" \
  -fill '#1d4d2b' -font "$bold" -pointsize 17 -draw "text 46,36 'Valley Orchard Advisory'" \
  -font "$font" -pointsize 14 -draw "text 70,222 'supports this training case'" \
  "$work/sponsor.png"
rle8 "$work/sponsor.png" "$out/sponsor.rle"

"$im" -size 140x60 xc:white \
  -fill '#1d4d2b' -draw "roundrectangle 2,2 137,57 8,8" \
  -fill '#c0282d' -draw "circle 28,30 28,14" \
  -fill '#2f7a34' -draw "ellipse 32,13 6,3 0,360" \
  -fill white -font "$bold" -pointsize 16 -draw "text 50,28 'VOA'" \
  -font "$font" -pointsize 9 -draw "text 50,44 'orchard advice'" \
  "$work/logo.png"
bmp8 "$work/logo.png" "$out/logo.bmp"
