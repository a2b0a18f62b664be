# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case flower-spotted-wilt.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Flowers: tomato spotted wilt virus in chrysanthemums -----------------
seed=20261181

# Ring spots: two or three rings inside one another, some with a dead centre.
rings=""
for spot in "70,70 9" "112,58 7" "150,80 8" "95,105 6" "128,112 7" "60,110 5"; do
  read -r c s <<<"$spot"
  x=${c%,*}; y=${c#*,}
  rings+="stroke '#d8d070' stroke-width 2 fill none circle $x,$y $((x + s + 6)),$y "
  rings+="circle $x,$y $((x + s + 2)),$y "
  rings+="stroke none fill '#7a5230' circle $x,$y $((x + s - 3)),$y "
done
flecks=""
for i in $(seq 1 40); do
  rnd 110; x=$((60 + r)); rnd 60; y=$((55 + r))
  flecks+="fill '#e4ece4' rectangle $x,$y $((x + 2)),$((y + 1)) fill '#202020' point $((x + 3)),$y "
done
"$im" -size 240x180 xc:'#e4e0d0' \
  -fill '#4e7f36' -draw "polygon 20,90 40,50 60,62 75,30 100,48 120,25 140,45 165,30 175,58 205,55 225,88 200,118 178,112 170,145 140,128 118,155 100,130 72,148 62,118 38,125" \
  -fill '#8a6436' -draw "polygon 120,92 140,45 165,30 175,58 205,55 225,88 200,118 178,112 170,145 140,128" \
  -stroke '#8fbf6a' -strokewidth 2 -draw "line 10,92 222,88" -stroke none \
  -draw "$rings" -draw "$flecks" \
  -fill '#5a4024' -stroke '#5a4024' -strokewidth 1 -draw "line 130,70 190,72 line 150,100 200,106" \
  -fill '#333' -stroke none -font "$font" -pointsize 10 -draw "text 6,174 'ring spots, dead half-leaf, thrips flecks'" \
  "$work/flower_leaf.png"
bmp8 "$work/flower_leaf.png" "$out/flower_leaf.bmp"

# Stem streaked from the top on one side; the top bent over and dead.
"$im" -size 200x240 xc:'#e6e6dc' +antialias \
  -fill '#7a5a3a' -draw "rectangle 0,220 200,240" \
  -stroke '#4a8a34' -strokewidth 9 -fill none -draw "line 100,222 100,70" \
  -stroke '#3a2618' -strokewidth 4 -draw "$(segments 102,72 103,110 101,140 102,165)" \
  -stroke '#4a3420' -strokewidth 7 -draw "$(segments 100,72 110,50 128,40 142,46)" \
  -stroke none -fill '#4e7f36' \
  -draw "ellipse 75,190 24,9 -20,340 ellipse 70,150 24,9 0,360 ellipse 78,110 22,8 0,360" \
  -fill '#5a7f36' -draw "ellipse 126,195 24,9 0,360" \
  -fill '#8a6436' -draw "ellipse 126,155 22,8 0,360 ellipse 122,115 20,8 0,360" \
  -fill '#6a4a2a' -draw "ellipse 150,52 10,14 20,380" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 8,14 'streak runs down from the top'" \
  -fill '#f0ece0' -draw "text 8,234 'stem base green and firm'" \
  "$work/flower_stem.png"
rle8 "$work/flower_stem.png" "$out/flower_stem.rle"

# A flower head with streaked petals, and the thrips tapped onto a white card.
petals=""
for a in $(seq 0 20 340); do
  petals+="push graphic-context translate 120,62 rotate $a fill '#e07aa8' ellipse 0,-30 7,22 0,360 "
  (( a % 60 == 0 )) && petals+="fill '#f4d8e4' ellipse 2,-34 2,12 0,360 "
  (( a == 100 || a == 120 )) && petals+="fill '#8a4a3a' ellipse 0,-36 5,10 0,360 "
  petals+="pop graphic-context "
done
thrips=""
for i in $(seq 1 14); do
  rnd 180; x=$((30 + r)); rnd 40; y=$((132 + r)); rnd 180; a=$r
  rnd 3; col='#6a4a24'; (( r == 0 )) && col='#c8b060'
  thrips+="push graphic-context translate $x,$y rotate $a fill '$col' ellipse 0,0 2,7 0,360 "
  thrips+="stroke '#9a8a70' stroke-width 1 line -1,-2 -6,4 line 1,-2 6,4 stroke none pop graphic-context "
done
"$im" -size 240x180 xc:'#dfe8d8' \
  -fill '#3e7a2e' -draw "rectangle 117,92 123,120" \
  -draw "$petals" -fill '#d8b040' -draw "circle 120,62 120,50" \
  -fill white -draw "rectangle 18,122 222,178" \
  -stroke none -draw "$thrips" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 24,176 'thrips tapped onto a white card'" \
  "$work/flower_thrips.png"
rle8 "$work/flower_thrips.png" "$out/flower_thrips.rle"

# Slide mount of an adult western flower thrips: eight antennal segments,
# long setae at the pronotum, fringed wings, the comb on segment VIII.
fringe=""
for i in $(seq 0 3 96); do
  fringe+="line $((140 + i)),$((62 - i / 8)) $((140 + i)),$((48 - i / 8)) line $((140 + i)),$((74 + i / 8)) $((140 + i)),$((88 + i / 8)) "
done
segs=""
for i in 0 1 2 3 4 5 6 7 8 9; do segs+="line $((84 + i * 12)),56 $((84 + i * 12)),84 "; done
antenna=""
for i in 0 1 2 3 4 5 6 7; do antenna+="ellipse $((40 - i * 4)),$((62 - i * 6)) 3,4 0,360 ellipse $((40 - i * 4)),$((78 + i * 6)) 3,4 0,360 "; done
comb=""
for i in 0 1 2 3 4 5 6; do comb+="line 192,$((60 + i * 4)) 198,$((59 + i * 4)) "; done
"$im" -size 240x180 xc:black +antialias \
  -fill '#f4eedc' -draw "circle 120,90 120,3" \
  -stroke '#b8a078' -strokewidth 1 -fill none -draw "$fringe" \
  -stroke none -fill '#d8c8a0' -draw "polygon 140,62 236,50 236,56 140,68 polygon 140,74 236,86 236,80 140,80" \
  -fill '#c09050' -draw "ellipse 120,70 84,16 0,360" \
  -fill '#a87838' -draw "ellipse 56,70 14,12 0,360 ellipse 76,70 12,15 0,360" \
  -fill '#8a6030' -draw "$antenna" \
  -stroke '#6a4822' -draw "$segs" \
  -stroke '#3a2812' -strokewidth 2 -draw "line 64,60 52,46 line 64,80 52,94 line 60,64 70,52" \
  -strokewidth 1 -draw "$comb" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 150,124 'comb on VIII'" \
  -fill '#e8e8e8' -draw "text 186,176 '0.5 mm'" -stroke '#333' -strokewidth 2 -draw "line 140,160 200,160" \
  "$work/flower_thrips_slide.png"
rle8 "$work/flower_thrips_slide.png" "$out/flower_thrips_slide.rle"

# Plan of house 3: affected plants thickest by the end door and the north
# wall, thinning towards the far end.
plan=""
for i in $(seq 1 260); do
  rnd 290; x=$((32 + r)); rnd 150; y=$((36 + r))
  # keep a point with a chance that falls with the distance from the door
  # (left) and from the north wall (top)
  rnd 100
  d=$(( (x - 32) * 100 / 290 + (y - 36) * 70 / 150 ))
  (( r * 2 > 170 - d * 3 / 2 )) && continue
  plan+="circle $x,$y $((x + 2)),$y "
done
rows=""
for y in $(seq 44 16 180); do rows+="line 32,$y 322,$y "; done
"$im" -size 360x236 xc:white \
  -fill '#f0ecd8' -stroke '#444' -strokewidth 2 -draw "rectangle 30,34 324,190" \
  -stroke '#c8c8b0' -strokewidth 1 -draw "$rows" \
  -stroke none -fill '#7fae5a' -draw "rectangle 32,36 322,41" \
  -fill '#9a7a4a' -draw "rectangle 32,120 60,188" \
  -fill '#c0282d' -draw "$plan" \
  -fill white -draw "rectangle 26,96 34,128" \
  -fill '#222' -font "$font" -pointsize 11 \
  -draw "text 30,18 'North wall: weeds under the heating pipes'" \
  -draw "text 2,92 'door'" \
  -draw "text 36,208 'benches where the pot plants stood'" \
  -draw "text 278,206 'far end'" \
  -fill '#c0282d' -draw "circle 40,226 42,226" -fill '#222' -draw "text 48,230 'plant with symptoms'" \
  "$work/flower_map.png"
bmp8 "$work/flower_map.png" "$out/flower_map.bmp"
