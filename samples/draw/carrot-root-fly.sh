# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case carrot-root-fly.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Root crops: carrot root fly ------------------------------------------

seed=20261185

# Three lifted carrots, two with rusty winding tunnels under the skin and a
# maggot, one clean.
tunnels=""
for c in 70 130; do
  for t in 0 1 2; do
    rnd 30; y=$((70 + t * 28 + r))
    tunnels+="$(segments $((c - 8)),$y $((c - 3)),$((y + 6)) $((c + 4)),$((y + 2)) $((c + 7)),$((y + 9))) "
  done
done
"$im" -size 240x180 xc:'#e6e2d8' +antialias \
  -stroke '#4f8a32' -strokewidth 3 -fill none \
  -draw "line 70,30 60,4 line 70,30 80,4 line 130,30 120,4 line 130,30 140,4 line 190,30 182,4 line 190,30 198,4" \
  -stroke none -fill '#e8822a' \
  -draw "polygon 56,30 84,30 72,172 68,172 polygon 116,30 144,30 132,172 128,172 polygon 176,30 204,30 192,172 188,172" \
  -stroke '#8a3a14' -strokewidth 3 -draw "$tunnels" \
  -stroke none -fill '#7a4a20' -draw "ellipse 130,128 7,4 0,360 ellipse 72,112 6,4 0,360" \
  -fill '#f4f0e0' -draw "ellipse 131,98 5,2 20,380" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 160,176 'healthy'" -draw "text 4,176 'rusty tunnels, maggot'" \
  "$work/carrot_roots.png"
bmp8 "$work/carrot_roots.png" "$out/carrot_roots.bmp"

# The larva under the microscope: legless, tapering to the mouth hooks,
# blunt at the rear with two small spiracle plates.
bands=""
for i in $(seq 0 9); do bands+="line $((58 + i * 14)),$((74 - i)) $((58 + i * 14)),$((106 + i)) "; done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f2f0e4' -draw "circle 120,90 120,5" \
  -fill '#f0ead0' -stroke '#c8bc98' -strokewidth 1 -draw "polygon 40,90 60,72 190,66 200,72 204,90 200,108 190,114 60,108" \
  -stroke '#d8ceb0' -draw "$bands" -stroke none \
  -fill '#1a1a1a' -draw "polygon 36,88 46,84 46,96 36,92 polygon 36,92 44,96 40,100" \
  -fill '#4a3a20' -draw "circle 198,82 198,79 circle 198,98 198,95" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 30,122 'mouth hooks'" -draw "text 150,132 'spiracles'" \
  -draw "text 96,160 '2 mm'" -stroke '#333' -strokewidth 2 -draw "line 80,150 140,150" \
  "$work/carrot_larva.png"
rle8 "$work/carrot_larva.png" "$out/carrot_larva.rle"

# The reared adult: slender, shiny black, reddish-yellow head, yellow legs.
"$im" -size 200x150 xc:'#e8ecf0' +antialias \
  -stroke '#d8b040' -strokewidth 2 \
  -draw "line 90,80 70,104 line 100,82 96,110 line 112,82 124,108 line 90,74 66,60 line 100,72 100,50 line 112,74 130,56" \
  -stroke '#aab4c0' -strokewidth 1 -fill '#f4f8fc' -draw "ellipse 128,62 42,10 -18,342 ellipse 128,92 42,10 18,378" \
  -stroke none -fill '#141414' -draw "ellipse 116,77 40,9 0,360" \
  -fill '#1e1e1e' -draw "ellipse 90,77 12,11 0,360" \
  -fill '#d07a2a' -draw "circle 70,77 70,68" \
  -fill '#8a2a10' -draw "ellipse 66,73 4,6 0,360" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 6,144 'adult carrot fly, 4 to 5 mm'" \
  "$work/carrot_fly.png"
rle8 "$work/carrot_fly.png" "$out/carrot_fly.rle"

# The field: damage at the wood (north) and the hedge (west), falling off
# within 20 to 50 m; the open east side and the middle nearly clean.
spots=""
for i in $(seq 1 420); do
  rnd 270; x=$((46 + r)); rnd 150; y=$((40 + r))
  dx=$((x - 46)); dy=$((y - 40)); d=$(( dx < dy ? dx : dy ))
  rnd 100
  (( r > 95 - d * 2 )) && continue
  spots+="circle $x,$y $((x + 1)),$y "
done
"$im" -size 340x230 xc:white \
  -fill '#2e5a2a' -draw "rectangle 44,10 320,30" \
  -fill '#5a8a3a' -draw "rectangle 24,40 36,196" \
  -fill '#f0ead8' -stroke '#444' -strokewidth 2 -draw "rectangle 44,38 320,196" \
  -stroke none -fill '#a04a18' -draw "$spots" \
  -fill '#f0ead8' -draw "rectangle 2,40 20,196" \
  -fill '#222' -font "$font" -pointsize 11 -draw "text 150,24 'wood'" -fill '#f0f0f0' -draw "text 150,24 'wood'" \
  -fill '#222' -draw "translate 16,170 rotate -90 text 0,0 'hedge; old carrots beyond'" \
  -draw "text 252,214 'open east side'" \
  -fill '#a04a18' -draw "circle 50,222 52,222" -fill '#222' -draw "text 58,226 'damaged roots'" \
  "$work/carrot_map.png"
bmp8 "$work/carrot_map.png" "$out/carrot_map.bmp"
