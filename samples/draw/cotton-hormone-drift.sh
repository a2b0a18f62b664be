# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case cotton-hormone-drift.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Cotton: 2,4-D drift ---------------------------------------------------

seed=1207
# A normal, broad, lobed older cotton leaf beside a young strapped leaf with
# parallel veins and finger-like teeth.
"$im" -size 240x180 xc:'#e4e8ea' +antialias \
  -fill '#3f7a2d' -draw "ellipse 60,76 22,40 0,360 ellipse 34,100 20,30 0,360 ellipse 86,100 20,30 0,360 polygon 60,160 24,112 96,112" \
  -stroke '#2e5a22' -strokewidth 2 -draw "line 60,160 30,88 line 60,160 60,44 line 60,160 90,88" \
  -stroke none -fill '#3f7a2d' \
  -draw "polygon 178,160 164,120 150,60 156,62 158,40 164,66 170,22 176,64 182,38 184,66 192,58 190,120" \
  -stroke '#2e5a22' -strokewidth 1 -draw "line 178,160 166,70 line 178,160 172,40 line 178,160 180,68" \
  -stroke '#5a7a3a' -strokewidth 3 -draw "line 60,160 60,178 line 178,160 178,178" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 20,14 'older leaf: normal'" -draw "text 130,14 'young leaf: strapped'" \
  "$work/drift_leaves.png"
bmp8 "$work/drift_leaves.png" "$out/drift_leaves.bmp"

# Broadleaf weeds on the east margin: a twisted, bent morningglory with
# cupped, strapped leaves beside an upright, unharmed grass.
"$im" -size 240x180 xc:'#e0e6ea' +antialias \
  -fill '#8a6a48' -draw "rectangle 0,164 240,180" \
  -stroke '#4a7a2a' -strokewidth 3 -fill none -draw "$(segments 70,166 72,130 60,100 78,80 96,92 104,74)" \
  -stroke none -fill '#4f8a32' -draw "ellipse 56,108 8,16 0,360 ellipse 84,82 6,14 0,360 ellipse 108,70 5,12 0,360 ellipse 74,132 14,8 0,360" \
  -stroke '#7aa04a' -strokewidth 2 -draw "line 170,166 164,40 line 176,166 184,50 line 180,166 200,70 line 166,166 150,60" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 20,20 'morningglory: twisted'" -draw "text 140,30 'grass: unharmed'" \
  "$work/drift_weeds.png"
bmp8 "$work/drift_weeds.png" "$out/drift_weeds.bmp"

# The field: injury severe at the east edge by the pasture, fading westward
# across the rows; the grower's sprayer passes drawn north-south do not
# match it.
cotton_plot() {
  local fill score=$(( $1 * 5 + r / 4 ))
  if (( score > 88 )); then fill='#8a3a2a'; elif (( score > 58 )); then fill='#d8a040'; else fill='#4f8a32'; fi
  cells+="fill '$fill' rectangle $3,$4 $(($3 + 8)),$(($4 + 8)) "
}
grid 20 14 10 10 28 10 cotton_plot
"$im" -size 260x200 xc:'#e4e0cc' +antialias \
  -draw "$cells" \
  -fill '#b8c070' -draw "rectangle 214,24 256,168" \
  -stroke '#1a3a8a' -strokewidth 1 -draw "line 50,24 50,168 line 100,24 100,168 line 150,24 150,168" -stroke none \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 214,16 'pasture'" -draw "text 8,16 'west'" -draw "text 100,16 'blue: sprayer passes'" \
  -draw "text 8,184 'dark: severe, orange: slight, green: none'" -draw "text 8,196 'wind from the east on 17 June'" \
  -stroke '#222' -strokewidth 1 -draw "line 250,190 210,190 line 210,190 216,186 line 210,190 216,194" \
  "$work/drift_map.png"
bmp8 "$work/drift_map.png" "$out/drift_map.bmp"
