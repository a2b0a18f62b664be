# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case wheat-yellow-rust.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Cereal: yellow rust of wheat ------------------------------------------

# Two wheat leaves with long stripes of tiny yellow-orange pustules between
# the veins, on a pale chlorotic band; the lower leaf is drying from its tip.
stripes=""
for y in 52 60 68 122 130; do
  for x in $(seq 40 5 214); do
    (( (x / 5 + y) % 9 == 0 )) && continue
    stripes+="ellipse $x,$y 2,1 0,360 "
  done
done
"$im" -size 260x180 xc:'#e8ecef' +antialias \
  -fill '#5c9a3a' -draw "polygon 12,48 200,42 250,58 200,76 12,74" \
  -fill '#5c9a3a' -draw "polygon 12,116 190,112 246,126 190,140 12,138" \
  -fill '#c8b070' -draw "polygon 200,114 246,126 200,139" \
  -stroke '#3f7a2d' -strokewidth 1 -draw "line 12,56 220,52 line 12,64 230,60 line 12,72 210,70 line 12,124 230,122 line 12,132 220,132" \
  -stroke '#d8d468' -strokewidth 5 -draw "line 36,52 218,52 line 36,60 218,60 line 36,68 218,68 line 36,122 200,122 line 36,130 200,130" \
  -stroke none -fill '#eea21c' -draw "$stripes" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 12,26 'stripes of pustules between the veins'" \
  -draw "text 12,166 'lower leaf drying from the tip'" \
  "$work/rust_leaf.png"
bmp8 "$work/rust_leaf.png" "$out/rust_leaf.bmp"

# Urediniospores scraped from a pustule: round to oval, about 25 × 22 µm,
# with spiny walls; the bar of 20 µm is 14 pixels, the spores 18 across.
spores=""
for p in 70,60 96,52 124,66 150,56 84,92 112,96 140,90 168,84 100,124 130,122 156,118 74,120; do
  x=${p%,*}; y=${p#*,}
  spores+="ellipse $x,$y 9,8 0,360 "
done
spines=""
for p in 70,60 96,52 124,66 150,56 84,92 112,96 140,90 168,84 100,124 130,122 156,118 74,120; do
  x=${p%,*}; y=${p#*,}
  for d in -5,-3 0,-5 5,-3 -5,3 0,5 5,3 -2,0 3,0; do
    spines+="circle $((x + ${d%,*})),$((y + ${d#*,})) $((x + ${d%,*} + 1)),$((y + ${d#*,})) "
  done
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2efe4' -draw "circle 120,90 120,6" \
  -stroke '#a8640e' -strokewidth 1 -fill '#eaa22c' -draw "$spores" \
  -stroke none -fill '#7a4a08' -draw "$spines" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 118,166 '20 µm'" \
  -stroke '#333' -strokewidth 2 -draw "line 124,152 138,152" \
  "$work/rust_spores.png"
rle8 "$work/rust_spores.png" "$out/rust_spores.rle"

# The field from above: foci of yellow rust, most and largest on the
# south-west side by the neighbour's wheat, newer ones downwind to the
# north-east, and the clean strip of another variety along the headland.
foci=""
for p in 50,150,12 70,128,10 44,110,9 92,160,9 118,140,7 86,100,6 140,118,5 166,96,4 120,78,4 190,70,3 210,104,3 176,132,4; do
  IFS=, read -r x y radius <<<"$p"
  foci+="circle $x,$y $((x + radius)),$y "
done
"$im" -size 260x220 xc:'#e6e2d4' +antialias \
  -fill '#78a450' -draw "rectangle 6,40 26,196" \
  -fill '#a8a070' -draw "circle 14,150 19,150 circle 18,176 22,176 circle 12,118 16,118" \
  -fill '#5f9a3c' -draw "rectangle 30,40 246,196" \
  -fill '#4a8a30' -draw "rectangle 30,40 246,52" \
  -fill '#e8d030' -draw "$foci" \
  -stroke '#222' -strokewidth 2 -draw "line 170,180 214,150 line 214,150 204,151 line 214,150 209,159" \
  -strokewidth 1 -draw "line 244,36 244,22 line 244,22 241,27 line 244,22 247,27" \
  -stroke none -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 32,34 'gate headland: Cordwell, clean'" -draw "text 226,34 'N'" \
  -draw "text 6,210 \"W, SW: the neighbour's Harbinger\"" -draw "text 150,192 'wind from SW'" \
  "$work/rust_map.png"
bmp8 "$work/rust_map.png" "$out/rust_map.bmp"
