# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case cereal-take-all.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Cereal: take-all -----------------------------------------------------

plants=""
for i in 0 1 2 3 4 5; do
  x=$((30 + i * 36))
  plants+="stroke '#c8b870' line $x,150 $((x + 4)),40 "
  plants+="stroke none fill '#f2eed8' ellipse $((x + 4)),32 5,14 0,360 "
  plants+="stroke '#1a1a1a' stroke-width 5 line $x,150 $((x + 1)),130 stroke-width 3 "
  plants+="stroke '#2a2218' line $x,152 $((x - 14)),176 line $x,152 $((x + 10)),178 line $x,152 $((x - 2)),179 "
done
"$im" -size 240x180 xc:'#cfe0ec' \
  -fill '#8a6a48' -draw "rectangle 0,150 240,180" \
  -strokewidth 3 -draw "$plants" \
  "$work/takeall_plants.png"
bmp8 "$work/takeall_plants.png" "$out/takeall_plants.bmp"

hyphae=""
for i in 0 1 2 3; do
  y=$((40 + i * 30))
  hyphae+="$(segments 10,$y 60,$((y + 8)) 110,$((y - 4)) 160,$((y + 10)) 230,$((y + 2))) "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f0ead2' -draw "circle 120,90 120,5" \
  -fill '#e2d2a0' -draw "rectangle 0,50 240,130" \
  -stroke '#3a2612' -strokewidth 2 -fill none -draw "$hyphae" \
  -stroke none -fill '#3a2612' -draw "ellipse 60,48 5,3 0,360 ellipse 110,66 5,3 0,360 ellipse 160,110 5,3 0,360 ellipse 200,132 5,3 0,360" \
  "$work/runner_hyphae.png"
rle8 "$work/runner_hyphae.png" "$out/runner_hyphae.rle"
