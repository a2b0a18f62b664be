# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case peanut-root-knot.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Peanuts: root-knot nematode ------------------------------------------

seed=1204
# A galled root system beside a healthy one with nodules on the side of the
# roots.
galls=""
for p in 164,30 163,52 165,78 167,98 167,128 166,146 152,62 176,80 156,113 181,129 144,74 189,89 148,123 190,139; do
  rnd 4; s=$((3 + r * 2))
  galls+="ellipse ${p%,*},${p#*,} $((s + 2)),$s 0,360 "
done
"$im" -size 240x180 xc:'#e8e2d2' +antialias \
  -stroke '#c8b48a' -strokewidth 3 -fill none \
  -draw "$(segments 60,10 58,60 62,120 58,170) line 58,50 30,80 line 60,70 90,100 line 58,100 34,140 line 60,120 84,160 line 30,80 20,120 line 90,100 100,140" \
  -draw "$(segments 165,10 162,60 168,110 166,150) line 163,50 140,75 line 165,70 190,90 line 166,100 146,125 line 168,115 192,140" \
  -stroke none -fill '#e8a89a' -draw "circle 38,72 38,68 circle 80,92 80,88 circle 44,128 44,124 circle 70,140 70,136 circle 26,104 26,100" \
  -fill '#c8b48a' -draw "$galls" \
  -fill '#b09a70' -draw "ellipse 164,62 9,7 0,360 ellipse 166,104 11,8 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 10,176 'healthy: nodules'" -draw "text 130,176 'galled roots'" \
  "$work/rkn_roots.png"
bmp8 "$work/rkn_roots.png" "$out/rkn_roots.bmp"

# Pods: smooth, netted shells beside shells with warty galls and knobbly pegs.
warts=""
for i in $(seq 1 14); do
  rnd 36; x=$((157 + r)); rnd 56; y=$((66 + r)); rnd 3
  warts+="circle $x,$y $((x + 3 + r)),$y "
done
"$im" -size 240x180 xc:'#e4ddc8' +antialias \
  -stroke '#8a7a5a' -strokewidth 2 -draw "line 60,20 62,60 line 175,20 172,60" \
  -stroke none -fill '#d8c498' -draw "ellipse 62,95 24,38 0,360" -draw "ellipse 175,92 26,36 0,360" \
  -fill '#e8d8ae' -draw "ellipse 62,80 18,14 0,360 ellipse 62,112 18,14 0,360" \
  -stroke '#b8a478' -strokewidth 1 -fill none -draw "line 44,80 80,100 line 44,100 80,80 line 44,118 80,100" \
  -stroke none -fill '#9a7a4a' -draw "$warts" \
  -fill '#8a7a5a' -draw "ellipse 174,40 6,5 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 30,170 'healthy pod'" -draw "text 130,170 'galled pod and peg'" \
  "$work/rkn_pods.png"
bmp8 "$work/rkn_pods.png" "$out/rkn_pods.bmp"

# The perineal pattern of M. arenaria: a low, rounded dorsal arch whose
# striae bend into shoulders near the lateral fields.
striae=""
for k in 0 1 2 3 4 5 6 7; do
  h=$((10 + k * 5)); w=$((28 + k * 7))
  striae+="$(segments $((120 - w)),110 $((120 - w + 10)),$((104 - h / 3)) $((120 - w / 2)),$((100 - h / 2)) $((120 - w / 3)),$((96 - h))  $((120 + w / 3)),$((96 - h)) $((120 + w / 2)),$((100 - h / 2)) $((120 + w - 10)),$((104 - h / 3)) $((120 + w)),110) "
  striae+="$(segments $((120 - w)),116 $((120 - w / 2)),$((124 + k * 4)) $((120 + w / 2)),$((124 + k * 4)) $((120 + w)),116) "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2eee4' -draw "circle 120,90 120,5" \
  -stroke '#7a6a5a' -strokewidth 1 -fill none -draw "$striae" \
  -stroke none -fill '#5a4a3a' -draw "ellipse 120,112 6,3 0,360 circle 120,98 120,96" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 84,160 'anus and vulva'" \
  "$work/rkn_perineal.png"
rle4 "$work/rkn_perineal.png" "$out/rkn_perineal.rle"

# Second-stage juveniles from the soil on a counting dish.
worms=""
for i in 0 1 2 3 4 5; do
  rnd 60; x=$((90 + r)); rnd 80; y=$((50 + r)); rnd 2; f=$(( r == 0 ? 1 : -1 ))
  points=()
  for d in 0 2 4 5 4 2 0 -2 -4 -5 -4 -2 0; do points+=("$((x - 30 + ${#points[@]} * 5)),$((y + f * d))"); done
  worms+="$(segments "${points[@]}") "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#eceee6' -draw "circle 120,90 120,5" \
  -stroke '#d0d4c8' -strokewidth 1 -fill none -draw "line 40,60 200,60 line 40,120 200,120" \
  -stroke '#7a8a6a' -strokewidth 2 -draw "$worms" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 130,156 '0.1 mm'" \
  -stroke '#333' -strokewidth 2 -draw "line 130,144 143,144" \
  "$work/rkn_juveniles.png"
rle8 "$work/rkn_juveniles.png" "$out/rkn_juveniles.rle"

# The field: oval patches drawn out along the rows in the east half, two
# small ones at the gate in the west half.
patches=""
for i in $(seq 1 9); do
  rnd 90; x=$((140 + r)); rnd 120; y=$((36 + r)); rnd 10; w=$((5 + r)); rnd 14; h=$((10 + r))
  patches+="ellipse $x,$y $w,$h 0,360 "
done
"$im" -size 260x200 xc:'#4f8a32' +antialias \
  -stroke '#5a9a3a' -strokewidth 1 -draw "$(for x in $(seq 16 8 244); do printf 'line %s,24 %s,170 ' "$x" "$x"; done)" \
  -stroke none -fill '#d8cc6a' -draw "$patches ellipse 30,160 5,8 0,360 ellipse 44,150 4,7 0,360" \
  -stroke white -strokewidth 2 -draw "line 128,20 128,172" -stroke none \
  -fill '#8a6a48' -draw "rectangle 20,172 60,178" \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 10,14 'west: cotton last year'" -draw "text 140,14 'east: 3 years peanuts'" \
  -draw "text 10,192 'gate'" -draw "text 70,192 'yellow: stunted patches'" \
  "$work/rkn_map.png"
bmp8 "$work/rkn_map.png" "$out/rkn_map.bmp"
