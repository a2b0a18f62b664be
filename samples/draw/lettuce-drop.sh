# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case lettuce-drop.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Lettuce: lettuce drop ------------------------------------------------

seed=20261186

# A collapsed lettuce: outer leaves flat on the soil, the head standing on a
# rotted base wrapped in white mycelium with small black sclerotia.
fluff=""
for i in $(seq 1 40); do
  rnd 60; x=$((90 + r)); rnd 22; y=$((118 + r))
  fluff+="circle $x,$y $((x + 5)),$y "
done
scl=""
for i in $(seq 1 40); do
  rnd 60; x=$((92 + r)); rnd 22; y=$((118 + r))
  scl+="rectangle $x,$y $((x + 1)),$((y + 1)) "
done
"$im" -size 240x180 xc:'#dde6ea' \
  -fill '#7a5a3a' -draw "rectangle 0,128 240,180" \
  -fill '#9ab85a' -draw "ellipse 50,136 48,10 0,360 ellipse 190,138 48,10 0,360 ellipse 120,150 70,12 0,360" \
  -fill '#c8b870' -draw "ellipse 70,138 20,6 0,360 ellipse 170,140 20,6 0,360" \
  -fill '#8ec050' -draw "circle 120,84 120,40" \
  -fill '#b8dc7a' -draw "circle 120,80 120,52" \
  -fill '#a88a5a' -draw "rectangle 100,112 140,132" \
  -fill '#f8f8f4' -draw "$fluff" \
  -fill '#111' -draw "$scl" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'outer leaves dropped flat'" \
  -fill '#f0ece0' -draw "text 6,174 'white mycelium and small sclerotia at the base'" \
  "$work/lettuce_base.png"
bmp8 "$work/lettuce_base.png" "$out/lettuce_base.bmp"

# Stereo microscope: many small sclerotia of S. minor, a large one of
# S. sclerotiorum, on white hyphae.
small=""
for i in $(seq 1 18); do
  rnd 150; x=$((45 + r)); rnd 110; y=$((35 + r)); rnd 8; s=$((5 + r))
  small+="polygon $x,$y $((x + s)),$((y - 1)) $((x + s + 1)),$((y + s)) $((x - 1)),$((y + s + 1)) "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2f0e8' -draw "circle 120,90 120,5" \
  -fill '#111' -draw "$small" \
  -draw "ellipse 150,118 30,12 -20,340" \
  -fill '#e8e4dc' -draw "ellipse 150,118 4,2 0,360" \
  -stroke black -strokewidth 60 -fill none -draw "circle 120,90 120,-25" \
  -stroke none -fill '#333' -undercolor '#f2f0e8' -font "$font" -pointsize 10 -draw "text 58,64 'S. minor'" -draw "text 100,144 'S. sclerotiorum'" \
  -draw "text 94,164 '5 mm'" -stroke '#333' -strokewidth 2 -draw "line 80,154 130,154" \
  "$work/lettuce_sclerotia.png"
rle8 "$work/lettuce_sclerotia.png" "$out/lettuce_sclerotia.rle"

# Spore cups: small tan apothecia on stalks from a buried large sclerotium.
"$im" -size 240x180 xc:'#dcd8cc' \
  -fill '#6a4c30' -draw "rectangle 0,90 240,180" \
  -fill '#111' -draw "ellipse 110,150 26,9 -10,350" \
  -stroke '#c09060' -strokewidth 3 -fill none -draw "$(segments 96,146 90,120 86,88) $(segments 112,142 116,110 120,80) $(segments 126,146 140,120 150,92)" \
  -stroke none -fill '#d0a070' -draw "ellipse 86,84 14,6 0,360 ellipse 120,76 12,5 0,360 ellipse 150,88 10,4 0,360" \
  -fill '#b08050' -draw "ellipse 86,82 10,3 0,360 ellipse 120,74 8,2 0,360 ellipse 150,86 7,2 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,14 'spore cups, 5 to 8 mm, in the wet corner'" \
  -fill '#f0ece0' -draw "text 140,160 'buried sclerotium'" \
  "$work/lettuce_apothecia.png"
bmp8 "$work/lettuce_apothecia.png" "$out/lettuce_apothecia.bmp"

# The field: collapsed plants scattered over all beds, densest in the low
# south-east corner.
beds=""
for y in $(seq 44 12 188); do beds+="line 40,$y 320,$y "; done
plants=""
for i in $(seq 1 90); do
  rnd 280; x=$((40 + r)); rnd 13; y=$((44 + r * 12))
  plants+="circle $x,$y $((x + 2)),$y "
done
for i in $(seq 1 60); do
  rnd 80; x=$((240 + r)); rnd 5; y=$((140 + r * 12))
  plants+="circle $x,$y $((x + 2)),$y "
done
"$im" -size 340x230 xc:white \
  -fill '#e8eed8' -stroke '#444' -strokewidth 2 -draw "rectangle 38,34 322,196" \
  -stroke '#b8c8a0' -strokewidth 1 -draw "$beds" \
  -stroke none -fill '#bcd4e8' -draw "rectangle 236,134 320,194" \
  -fill '#7a3a1a' -draw "$plants" \
  -fill '#222' -font "$font" -pointsize 11 -draw "text 40,24 'N'" -draw "line 44,26 44,12" \
  -draw "text 176,214 'low, wet south-east corner'" \
  -fill '#7a3a1a' -draw "circle 44,222 46,222" -fill '#222' -draw "text 52,226 'collapsed plant'" \
  "$work/lettuce_map.png"
bmp8 "$work/lettuce_map.png" "$out/lettuce_map.bmp"
