# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case pineapple-mealybug-wilt.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Pineapples: mealybug wilt --------------------------------------------

seed=20261182

# A healthy plant with stiff, upright leaves beside a wilted one: red, limp
# leaves bent down with dry tips round a green heart.
healthy=""
for a in -60 -42 -25 -10 10 25 42 60; do
  healthy+="push graphic-context translate 62,150 rotate $a fill '#3f7a3a' polygon -4,0 4,0 0,-95 pop graphic-context "
done
wilted=""
for leaf in "20 100 48 98 64 122" "14 92 34 84 52 100" "26 112 60 112 74 140" "8 86 20 74 34 80"; do
  read -r x1 y1 x2 y2 x3 y3 <<<"$leaf"
  for side in 1 -1; do
    wilted+="stroke '#b0486a' stroke-width 6 fill none "
    wilted+="$(segments 178,148 $((178 + side * x1)),$y1 $((178 + side * x2)),$y2) "
    wilted+="stroke '#8a6a40' stroke-width 5 line $((178 + side * x2)),$y2 $((178 + side * x3)),$y3 "
  done
done
heart=""
for a in -15 0 15; do
  heart+="push graphic-context translate 178,150 rotate $a fill '#4f8a3a' polygon -3,0 3,0 0,-50 pop graphic-context "
done
"$im" -size 240x180 xc:'#dce8f0' \
  -fill '#8a3a24' -draw "rectangle 0,150 240,180" \
  -fill '#2a2a2a' -draw "rectangle 0,146 240,152" \
  -draw "$healthy" -draw "$wilted" -draw "$heart" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 30,14 'healthy'" -draw "text 128,14 'wilted: red and limp'" \
  -fill '#f0ece0' -draw "text 6,172 'green heart stays upright'" \
  "$work/pineapple_plant.png"
bmp8 "$work/pineapple_plant.png" "$out/pineapple_plant.bmp"

# Stem base pulled up: collapsed roots with dead tips, pink mealybugs in
# white wax, ants running over them.
bugs=""
for i in $(seq 1 18); do
  rnd 70; x=$((85 + r)); rnd 50; y=$((70 + r))
  bugs+="fill '#f4f0f0' ellipse $x,$y 8,5 0,360 fill '#d88a9a' ellipse $x,$y 5,3 0,360 "
done
ants=""
for i in $(seq 1 7); do
  rnd 120; x=$((60 + r)); rnd 90; y=$((50 + r))
  ants+="fill '#5a2a10' circle $x,$y $((x + 2)),$y circle $((x + 4)),$y $((x + 5)),$y circle $((x - 4)),$y $((x - 1)),$y "
done
roots=""
for i in 0 1 2 3 4 5; do
  x=$((90 + i * 12))
  roots+="stroke '#b8a070' stroke-width 3 line $x,125 $((x - 30 + i * 12)),$((150 + i * 3)) "
  roots+="stroke '#3a2010' stroke-width 4 line $((x - 30 + i * 12)),$((150 + i * 3)) $((x - 34 + i * 12)),$((160 + i * 3)) "
done
"$im" -size 240x180 xc:'#e8e0d0' \
  -fill '#d8d0b8' -draw "roundrectangle 80,20 160,128 12,12" \
  -stroke '#7a8a4a' -strokewidth 4 -fill none -draw "line 84,22 70,2 line 156,22 170,2 line 120,20 120,0" -stroke none \
  -draw "$roots" -stroke none -draw "$bugs" -draw "$ants" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'mealybugs and ants'" -draw "text 6,176 'dead root tips'" \
  "$work/pineapple_mealybugs.png"
rle8 "$work/pineapple_mealybugs.png" "$out/pineapple_mealybugs.rle"

# Slide mount of an adult female: an oval body with 17 pairs of cerarii
# round its margin, legs and antennae.
cerarii=""
for i in $(seq 0 16); do
  for side in 1 -1; do
    read -r x y < <(python3 -c "import math; a=math.radians(-80 + $i * 10); print(int(120 + $side * 64 * math.cos(a)), int(92 + 42 * math.sin(a)))")
    cerarii+="circle $x,$y $((x + 2)),$y "
  done
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f4eedc' -draw "circle 120,90 120,3" \
  -fill '#e8cdb8' -stroke '#a87a60' -strokewidth 1 -draw "ellipse 120,92 62,40 0,360" \
  -stroke '#a87a60' -strokewidth 2 -fill none \
  -draw "line 80,70 64,52 line 160,70 176,52 line 80,112 62,130 line 160,112 178,130 line 120,114 120,132 line 100,114 92,134" \
  -draw "line 96,56 84,32 line 144,56 156,32" \
  -stroke none -fill '#5a3422' -draw "$cerarii" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 70,156 'cerarii on the margin'" \
  "$work/pineapple_mealybug_slide.png"
rle8 "$work/pineapple_mealybug_slide.png" "$out/pineapple_mealybug_slide.rle"

# The block: wilt patches along the windbreak and the old ratoon field,
# ant trails leading into them, the centre and the low corner clean.
patches=""
for p in "70,50 22" "130,46 16" "200,52 20" "260,48 14" "52,110 18" "50,160 14" "150,118 8"; do
  read -r c s <<<"$p"
  x=${c%,*}; y=${c#*,}
  patches+="fill '#e8a0a0' circle $x,$y $((x + s)),$y fill '#b02a3a' circle $x,$y $((x + s / 2)),$y "
done
"$im" -size 340x230 xc:white \
  -fill '#e4eed8' -stroke '#444' -strokewidth 2 -draw "rectangle 34,30 320,196" \
  -stroke none -fill '#2f6a2a' -draw "rectangle 34,18 320,28" \
  -fill '#c8c090' -draw "rectangle 4,30 32,196" \
  -fill '#bcd4e8' -draw "rectangle 270,160 318,194" \
  -draw "$patches" \
  -stroke '#5a2a10' -strokewidth 1 -fill none \
  -draw "$(segments 70,28 72,38 70,50) $(segments 200,28 198,40 200,52) $(segments 32,110 42,108 52,110) $(segments 32,160 40,158 50,160)" \
  -stroke none -fill '#222' -font "$font" -pointsize 11 \
  -draw "text 120,14 'windbreak'" \
  -draw "text 140,216 'centre of the block healthy'" \
  -draw "text 252,156 'low corner'" \
  -font "$font" -pointsize 10 -draw "translate 22,180 rotate -90 text 0,0 'old ratoon field'" \
  -fill '#b02a3a' -draw "circle 44,222 48,222" -fill '#222' -draw "text 54,226 'wilt patch'" \
  "$work/pineapple_map.png"
bmp8 "$work/pineapple_map.png" "$out/pineapple_map.bmp"
