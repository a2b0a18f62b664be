# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case tomato-salt-burn.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- General crop: salt damage in glasshouse tomatoes ---------------------

seed=20261187

# A compound tomato leaf, dark bluish green, with a dry brown band along the
# margins of each leaflet and a yellow fringe inside it.
leaflets=""
for l in "70,60 26,14 -30" "70,120 26,14 30" "130,52 28,15 -25" "130,128 28,15 25" "196,90 34,18 0"; do
  read -r c r a <<<"$l"
  x=${c%,*}; y=${c#*,}; rx=${r%,*}; ry=${r#*,}
  leaflets+="push graphic-context translate $x,$y rotate $a "
  leaflets+="fill '#8a5a2a' ellipse 0,0 $rx,$ry 0,360 "
  leaflets+="fill '#c8c050' ellipse 0,0 $((rx - 4)),$((ry - 4)) 0,360 "
  leaflets+="fill '#2f5a48' ellipse 0,0 $((rx - 6)),$((ry - 6)) 0,360 "
  leaflets+="stroke '#6a9a70' stroke-width 1 line -$((rx - 6)),0 $((rx - 6)),0 stroke none pop graphic-context "
done
"$im" -size 240x180 xc:'#e6e6dc' \
  -stroke '#4a7a3a' -strokewidth 4 -draw "line 20,90 196,90 line 70,90 70,60 line 70,90 70,120 line 130,90 130,52 line 130,90 130,128" -stroke none \
  -draw "$leaflets" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,174 'dry brown margins with a yellow fringe'" \
  "$work/salt_leaf.png"
bmp8 "$work/salt_leaf.png" "$out/salt_leaf.bmp"

# Small, deep red fruit on a short truss, two with blossom-end rot.
"$im" -size 240x180 xc:'#e4e8e0' \
  -stroke '#4a7a3a' -strokewidth 3 -fill none -draw "$(segments 20,30 70,40 120,44 170,40 215,32)" \
  -draw "line 60,40 60,62 line 110,44 110,72 line 160,42 160,62 line 205,34 205,56" -stroke none \
  -fill '#c8281e' -draw "circle 60,86 60,62 circle 110,96 110,72 circle 160,86 160,62 circle 205,78 205,58" \
  -fill '#3a2418' -draw "ellipse 110,112 14,8 0,360 ellipse 160,102 11,7 0,360" \
  -fill '#5a3a28' -draw "ellipse 110,110 8,4 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,150 'small fruit; blossom-end rot: dark, sunken, dry'" \
  "$work/salt_fruit.png"
bmp8 "$work/salt_fruit.png" "$out/salt_fruit.bmp"

# A slab cut open: salt crust on top, few roots with dead brown tips.
crust=""
for i in $(seq 1 50); do
  rnd 200; x=$((20 + r)); rnd 6; y=$((58 + r))
  crust+="circle $x,$y $((x + 2)),$y "
done
roots=""
for x in 50 95 140 185; do
  roots+="stroke '#e8e0c8' stroke-width 2 line $x,70 $((x - 8)),100 stroke '#7a4a22' stroke-width 3 line $((x - 8)),100 $((x - 10)),108 "
done
"$im" -size 240x180 xc:'#e0e4e8' \
  -fill '#c8b898' -draw "rectangle 16,60 224,150" \
  -fill '#f8f8f8' -draw "$crust" \
  -fill '#303030' -draw "rectangle 100,30 104,60" -draw "rectangle 96,56 108,60" \
  -draw "$roots" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'salt crust on the slab'" -draw "text 6,172 'few roots, tips dead, no rot'" \
  "$work/salt_roots.png"
rle8 "$work/salt_roots.png" "$out/salt_roots.rle"

# The dosing unit's screen beside the hand meter in the same water.
"$im" -size 240x180 xc:'#d8dce0' \
  -fill '#404850' -draw "roundrectangle 14,30 118,150 6,6" \
  -fill '#9ad0a0' -draw "rectangle 24,46 108,86" \
  -fill '#183018' -font "$bold" -pointsize 20 -draw "text 30,76 'EC 3.5'" \
  -fill '#f0f0f0' -font "$font" -pointsize 10 -draw "text 26,108 'dosing unit'" -draw "text 26,122 'section B'" \
  -fill '#e8c020' -draw "roundrectangle 150,24 214,150 10,10" \
  -fill '#e8f0e0' -draw "rectangle 158,40 206,70" \
  -fill '#183018' -font "$bold" -pointsize 16 -draw "text 162,62 '6.8'" \
  -fill '#303030' -font "$font" -pointsize 10 -draw "text 158,96 'hand'" -draw "text 158,110 'meter'" \
  -fill '#333' -draw "text 20,172 'the same drip water, in mS/cm'" \
  "$work/salt_dosing.png"
rle8 "$work/salt_dosing.png" "$out/salt_dosing.rle"

# The glasshouse: every row of section B affected, section A healthy up to
# the dividing wall; worst on the south side and the far ends of the rows.
rowsA=""; rowsB=""
for y in $(seq 44 10 186); do
  rowsA+="line 36,$y 170,$y "
  rowsB+="line 176,$y 320,$y "
done
"$im" -size 340x230 xc:white \
  -fill '#eef2e4' -stroke '#444' -strokewidth 2 -draw "rectangle 34,34 322,194" \
  -stroke '#6aa04a' -strokewidth 3 -draw "$rowsA" \
  -stroke '#b8863a' -draw "$rowsB" \
  -stroke '#a05a20' -strokewidth 4 -draw "line 176,164 320,164 line 176,174 320,174 line 176,184 320,184" \
  -stroke '#a05a20' -strokewidth 3 -draw "$(for y in $(seq 44 10 154); do printf 'line 290,%s 320,%s ' "$y" "$y"; done)" \
  -stroke '#444' -strokewidth 3 -draw "line 173,34 173,194" \
  -stroke none -fill '#222' -font "$font" -pointsize 11 \
  -draw "text 64,26 'section A (old unit)'" -draw "text 190,26 'section B (new unit)'" \
  -draw "text 180,212 'south side'" -draw "text 276,212 'far ends'" \
  -fill '#6aa04a' -draw "rectangle 36,220 50,224" -fill '#222' -draw "text 56,226 'healthy'" \
  -fill '#b8863a' -draw "rectangle 120,220 134,224" -fill '#222' -draw "text 140,226 'scorched'" \
  -fill '#a05a20' -draw "rectangle 210,220 224,224" -fill '#222' -draw "text 230,226 'worst'" \
  "$work/salt_map.png"
bmp8 "$work/salt_map.png" "$out/salt_map.bmp"
