# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case pumpkin-powdery-mildew.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Curcurbit: powdery mildew of pumpkin -----------------------------------

# An older pumpkin leaf dusted with round white patches that run together,
# not bounded by the veins.
patches=""
for p in 70,70,10 96,58,8 120,80,12 150,64,9 84,104,11 116,112,8 146,100,10 170,86,7 104,134,7 136,136,9; do
  IFS=, read -r x y radius <<<"$p"
  patches+="circle $x,$y $((x + radius)),$y "
done
"$im" -size 240x180 xc:'#e8ecef' +antialias \
  -fill '#4f8a36' -draw "polygon 120,20 158,40 196,40 190,80 214,112 176,130 160,164 120,150 80,164 64,130 26,112 50,80 44,40 82,40" \
  -fill '#c8c070' -draw "circle 84,104 96,104 circle 120,80 132,80" \
  -fill '#f4f4f0' -draw "$patches" \
  -stroke '#2e5a22' -strokewidth 2 -fill none -draw "line 120,170 120,30 line 120,110 60,50 line 120,110 180,50 line 120,120 50,120 line 120,120 190,120" \
  -stroke '#3f7a2d' -strokewidth 4 -draw "line 120,150 120,178" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'white powdery patches, both surfaces'" \
  "$work/pm_leaf.png"
bmp8 "$work/pm_leaf.png" "$out/pm_leaf.bmp"

# Conidia in upright chains on a conidiophore from a surface hypha, with
# fibrosin bodies inside; about 30 × 18 µm, the bar of 20 µm is 12 pixels.
chains=""
for x in 80 130 176; do
  chains+="fill '#e4e8e0' stroke '#9aa090' rectangle $((x - 2)),132 $((x + 2)),150 "
  for k in 0 1 2 3; do
    y=$((118 - k * 19))
    chains+="fill '#f6f6f2' stroke '#9aa090' ellipse $x,$y 6,9 0,360 "
    chains+="fill '#c8ccbc' stroke none ellipse $((x - 2)),$((y - 3)) 2,2 0,360 ellipse $((x + 2)),$((y + 3)) 2,2 0,360 "
  done
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#2a3424' -draw "circle 120,90 120,6" \
  -stroke '#9aa090' -strokewidth 3 -draw "line 40,152 210,152" \
  -strokewidth 1 -draw "$chains" \
  -stroke none -fill '#e8e8e0' -font "$font" -pointsize 10 -draw "text 150,172 '20 µm'" \
  -stroke '#e8e8e0' -strokewidth 2 -draw "line 150,162 162,162" \
  "$work/pm_conidia.png"
rle8 "$work/pm_conidia.png" "$out/pm_conidia.rle"

# The field from above: mildew in every row, with two clean-looking rows of
# a tolerant variety along the road.
plants=""
for row in $(seq 0 9); do
  y=$((30 + row * 15))
  if (( row >= 8 )); then colour='#4f8a32'; else colour='#d8dcc8'; fi
  for x in $(seq 24 16 232); do plants+="fill '$colour' circle $x,$y $((x + 5)),$y "; done
done
"$im" -size 260x210 xc:'#b89868' +antialias \
  -draw "$plants" \
  -fill '#707070' -draw "rectangle 10,182 250,190" \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 10,18 'whitish: mildew-covered plants, all rows'" \
  -draw "text 10,204 'road; green rows: tolerant variety'" \
  "$work/pm_map.png"
bmp8 "$work/pm_map.png" "$out/pm_map.bmp"
