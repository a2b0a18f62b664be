# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case cucumber-downy-mildew.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Curcurbit: downy mildew of cucumber ----------------------------------

seed=1202
# A cucumber leaf with angular yellow spots boxed in by the veins, the oldest
# brown in the centre; an inset of the underside with the grey-purple down.
veins=""
for a in -60 -30 0 30 60; do
  x=$(python3 -c "import math; print(int(110 + 80 * math.sin(math.radians($a))))")
  y=$(python3 -c "import math; print(int(150 - 80 * math.cos(math.radians($a))))")
  veins+="line 110,150 $x,$y "
done
spots=""
for i in $(seq 1 22); do
  rnd 130; x=$((45 + r)); rnd 90; y=$((60 + r)); rnd 3; s=$((7 + r * 2))
  (( (x - 110) * (x - 110) + (y - 95) * (y - 95) > 3000 )) && continue
  rnd 4
  if (( r == 0 )); then c='#9a7a3a'; else c='#e4d860'; fi
  spots+="fill '$c' rectangle $x,$y $((x + s)),$((y + s - 2)) "
done
"$im" -size 240x180 xc:'#e6e8de' +antialias \
  -fill '#3f7a2d' -draw "polygon 110,160 40,120 30,70 60,35 95,45 110,20 130,45 170,35 195,75 185,120" \
  -draw "$spots" \
  -stroke '#2e5a22' -strokewidth 2 -fill none -draw "$veins" \
  -stroke '#2e5a22' -strokewidth 1 -draw "line 60,80 160,80 line 50,110 170,110 line 75,55 150,55" \
  -stroke '#3f7a2d' -strokewidth 4 -draw "line 110,158 112,178" \
  -stroke '#555' -strokewidth 1 -fill '#b4b040' -draw "rectangle 184,130 236,176" \
  -stroke none -fill '#6a5a72' -draw "rectangle 192,138 212,156 rectangle 216,150 230,170" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 186,126 'underside'" \
  "$work/dm_leaf.png"
bmp8 "$work/dm_leaf.png" "$out/dm_leaf.bmp"

# Sporangiophores out of a stoma, branched like a tree, with lemon-shaped
# sporangia at the tips.
branches="$(segments 120,170 120,110) $(segments 120,110 95,80 80,50) $(segments 120,110 145,78 165,52)"
branches+=" $(segments 95,80 110,55) $(segments 145,78 135,48) $(segments 80,50 70,32) $(segments 80,50 92,30)"
branches+=" $(segments 165,52 158,30) $(segments 165,52 180,34) $(segments 110,55 116,34) $(segments 135,48 128,28)"
sporangia=""
for p in 70,26 92,24 158,24 180,28 116,28 128,22 60,120 190,110 40,80; do
  x=${p%,*}; y=${p#*,}
  sporangia+="fill '#7a6a86' ellipse $x,$y 6,9 0,360 fill '#5a4a66' circle $x,$((y - 9)) $x,$((y - 7)) "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#eef0e8' -draw "circle 120,90 120,5" \
  -fill '#9ab86a' -draw "rectangle 30,168 210,180" \
  -stroke '#b8b8a8' -strokewidth 3 -fill none -draw "$branches" \
  -stroke none -draw "$sporangia" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 150,150 '20 µm'" \
  -stroke '#333' -strokewidth 2 -draw "line 150,156 163,156" \
  "$work/dm_sporangia.png"
rle4 "$work/dm_sporangia.png" "$out/dm_sporangia.rle"

# The field from above: beds running north-south, the sprinkler reach over
# the southern half, the dewy corner by the windbreak, spotted volunteers in
# the headland.
cucumber_plant() {
  local fill level=$(( $2 * 7 + ($1 < 3 && $2 > 6 ? 30 : 0) ))
  if (( r < level - 10 )); then fill='#8a6a2a'; elif (( r < level + 25 )); then fill='#d8cc50'; else fill='#4f8a32'; fi
  cells+="fill '$fill' circle $3,$4 $(($3 + 4)),$4 "
}
grid 12 11 30 17 28 13 cucumber_plant
"$im" -size 260x200 xc:'#e2dcc8' +antialias \
  -fill '#c8d8e8' -draw "rectangle 22,96 222,170" \
  -fill '#2f5a2a' -draw "rectangle 4,20 16,170" \
  -draw "$cells" \
  -fill '#8a6a2a' -draw "circle 236,40 236,36 circle 244,70 244,66 circle 238,120 238,116" \
  -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 4,14 'windbreak'" -draw "text 150,14 'N: outside sprinklers'" \
  -draw "text 40,186 'blue: evening sprinkler reach (south)'" -draw "text 40,198 'yellow spotted, brown dying'" \
  -draw "text 226,160 'volun-'" -draw "text 226,172 'teers'" \
  "$work/dm_map.png"
bmp8 "$work/dm_map.png" "$out/dm_map.bmp"
