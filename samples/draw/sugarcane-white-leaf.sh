# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case sugarcane-white-leaf.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Sugar Cane: white leaf phytoplasma -----------------------------------

seed=1203
# Young cane leaves: green older leaves, white-striped and wholly white young
# ones, narrow and upright.
"$im" -size 240x180 xc:'#dfe6ec' +antialias \
  -fill '#4f8a32' -draw "polygon 20,170 30,168 110,40 104,38" -draw "polygon 220,170 210,168 140,50 146,48" \
  -fill '#f2f0e0' -draw "polygon 112,170 120,170 124,14 118,14" \
  -fill '#4f8a32' -draw "polygon 80,170 90,170 96,30 88,30" \
  -fill '#f2f0e0' -draw "polygon 83,170 86,170 93,34 91,34" \
  -fill '#4f8a32' -draw "polygon 150,170 160,170 152,34 146,34" \
  -fill '#f2f0e0' -draw "polygon 152,170 154,170 149,40 148,40 polygon 156,170 158,170 151,40 150,40" \
  -fill '#e8e6d2' -draw "polygon 130,170 135,170 140,40 137,40" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 4,14 'white and white-striped young leaves'" \
  "$work/swl_leaves.png"
bmp8 "$work/swl_leaves.png" "$out/swl_leaves.bmp"

# A grassy white stool with many thin tillers beside a healthy stool.
tillers=""
for i in $(seq 0 24); do
  rnd 60; x=$((130 + r)); rnd 50; h=$((70 + r)); rnd 3
  if (( r == 0 )); then c='#7aa050'; else c='#f0eed8'; fi
  tillers+="stroke '$c' line $((140 + i)),170 $x,$((170 - h)) "
done
"$im" -size 240x180 xc:'#dce6ee' +antialias \
  -fill '#8a6a48' -draw "rectangle 0,168 240,180" \
  -stroke '#6a8a3a' -strokewidth 6 -draw "line 40,170 38,50 line 60,170 62,40 line 80,170 84,55" \
  -stroke '#4f8a32' -strokewidth 3 -draw "line 38,50 10,20 line 38,50 60,10 line 62,40 40,6 line 62,40 95,12 line 84,55 110,20" \
  -strokewidth 2 -draw "$tillers" \
  -stroke none -fill white -font "$font" -pointsize 10 -draw "text 34,179 'healthy'" -draw "text 124,179 'white, grassy stool'" \
  "$work/swl_stool.png"
bmp8 "$work/swl_stool.png" "$out/swl_stool.bmp"

# The leafhopper, seen from above, with the zigzag marks on its forewings.
"$im" -size 200x150 xc:'#e8ecd8' +antialias \
  -fill '#c8a878' -draw "polygon 100,20 118,34 122,128 100,140 78,128 82,34" \
  -fill '#b89868' -draw "ellipse 100,30 20,12 0,360" \
  -fill '#3a2a1a' -draw "circle 86,28 86,24 circle 114,28 114,24" \
  -stroke '#5a3a1a' -strokewidth 2 -fill none \
  -draw "$(segments 86,50 94,60 86,70 96,80 88,92 96,104) $(segments 114,50 106,60 114,70 104,80 112,92 104,104)" \
  -draw "line 100,44 100,136" \
  -stroke '#8a6a48' -strokewidth 1 -draw "line 82,60 60,52 line 82,80 58,84 line 118,60 140,52 line 118,80 142,84" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 140,140 '1 mm'" \
  -stroke '#333' -strokewidth 2 -draw "line 140,128 170,128" \
  "$work/swl_leafhopper.png"
rle8 "$work/swl_leafhopper.png" "$out/swl_leafhopper.rle"

# The field from above: white stools in runs along the rows in the main
# field, a nearly clean certified block to the north, and the neighbour's
# sprayed field to the east, downwind on the day it was sprayed.
stools=""
for row in $(seq 0 12); do
  y=$((30 + row * 11))
  x=20
  while (( x < 236 )); do
    rnd 100
    if (( row >= 4 && r < 5 )); then
      rnd 4; n=$((2 + r))
      for k in $(seq 1 $n); do
        (( x < 236 )) && stools+="fill '#f4f2e0' rectangle $x,$((y - 3)) $((x + 5)),$((y + 3)) "
        x=$((x + 8))
      done
    else
      stools+="fill '#4f8a32' rectangle $x,$((y - 3)) $((x + 5)),$((y + 3)) "; x=$((x + 8))
    fi
  done
done
"$im" -size 310x200 xc:'#b89868' +antialias \
  -fill '#c9c08a' -draw "rectangle 248,22 306,176" \
  -draw "$stools" \
  -fill '#f4f2e0' -draw "rectangle 20,60 25,66 rectangle 28,60 33,66 rectangle 204,71 209,77" \
  -stroke '#f0f0f0' -strokewidth 1 -fill none -draw "rectangle 16,22 244,70" -stroke none \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 20,16 'north: certified seed cane'" -draw "text 18,186 'main field: seed cane from next door'" \
  -draw "text 18,198 'white: white-leaf stools, in runs along rows'" \
  -draw "text 251,34 'east: the'" -draw "text 251,46 'field'" -draw "text 251,58 'sprayed'" \
  -draw "text 251,70 'on the 12th'" -draw "text 251,140 'wind that'" -draw "text 251,152 'day: west'" \
  -stroke '#222' -strokewidth 2 -draw "line 254,164 298,164 line 298,164 290,159 line 298,164 290,169" \
  "$work/swl_map.png"
bmp8 "$work/swl_map.png" "$out/swl_map.bmp"
