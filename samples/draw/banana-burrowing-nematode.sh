# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case banana-burrowing-nematode.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Bananas: burrowing nematode ------------------------------------------

"$im" -size 240x180 xc:'#e9e4d8' +antialias \
  -fill '#eae0c0' -draw "roundrectangle 10,30 230,62 14,14 roundrectangle 10,80 230,112 14,14 roundrectangle 10,130 230,162 14,14" \
  -fill '#f6f2e4' -draw "rectangle 12,44 228,48 rectangle 12,94 228,98 rectangle 12,144 228,148" \
  -fill '#8a2f24' -draw "ellipse 60,38 22,6 0,360 ellipse 150,54 30,6 0,360 ellipse 90,88 18,6 0,360 ellipse 185,104 26,6 0,360 ellipse 50,154 30,6 0,360 ellipse 140,138 16,6 0,360" \
  -fill '#4a1a16' -draw "ellipse 58,38 10,3 0,360 ellipse 150,54 14,3 0,360 ellipse 185,104 12,3 0,360 ellipse 50,154 14,3 0,360" \
  "$work/banana_roots.png"
bmp8 "$work/banana_roots.png" "$out/banana_roots.bmp"

nematodes=""
for i in 0 1 2 3 4; do
  rnd 120; x=$((50 + r)); rnd 90; y=$((45 + r))
  points=()
  for d in 0 -4 -7 -8 -7 -4 0 4 7 8 7 4 0; do points+=("$((x - 30 + ${#points[@]} * 5)),$((y + d))"); done
  nematodes+="$(segments "${points[@]}") "
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2e8e0' -draw "circle 120,90 120,5" \
  -stroke '#e0c8c0' -strokewidth 1 -fill none -draw "rectangle 40,30 200,150 line 80,30 80,150 line 120,30 120,150 line 160,30 160,150 line 40,70 200,70 line 40,110 200,110" \
  -stroke '#c02868' -strokewidth 5 -draw "$nematodes" \
  "$work/radopholus.png"
rle4 "$work/radopholus.png" "$out/radopholus.rle"
