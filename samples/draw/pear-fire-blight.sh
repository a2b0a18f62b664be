# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case pear-fire-blight.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Tree Crops: fire blight of pear --------------------------------------

seed=1201
# A shoot bent into a shepherd's crook: green below, black above, with the
# blackened leaves hanging on and beads of amber ooze near the margin.
"$im" -size 240x200 xc:'#dfe7ee' +antialias \
  -stroke '#6b5a3a' -strokewidth 6 -fill none -draw "$(segments 60,198 72,150 84,110)" \
  -stroke '#2a2218' -strokewidth 5 -draw "$(segments 84,110 98,70 120,40 148,30 170,40 180,62 176,84)" \
  -stroke '#4f8a32' -strokewidth 2 -draw "line 68,160 50,158 line 78,138 98,140 line 80,124 56,120" \
  -stroke none -fill '#4f8a32' \
  -draw "ellipse 46,160 22,9 30,390 ellipse 98,140 24,9 -30,330 ellipse 50,120 20,8 20,380" \
  -fill '#1e1a14' \
  -draw "ellipse 118,72 8,20 -20,340 ellipse 140,50 7,18 10,370 ellipse 184,94 7,18 -10,350 ellipse 168,104 6,16 20,380 ellipse 94,96 7,18 -30,330" \
  -fill '#d89a2a' -draw "circle 88,104 88,99 circle 80,122 80,118 circle 92,88 92,84 circle 176,84 176,80" \
  -fill '#f2d080' -draw "circle 87,102 87,101 circle 79,120 79,119" \
  -fill '#333' -font "$font" -pointsize 11 -draw "text 130,190 'ooze at the margin'" \
  -stroke '#333' -strokewidth 1 -draw "line 128,186 92,126" \
  "$work/blight_shoot.png"
bmp8 "$work/blight_shoot.png" "$out/blight_shoot.bmp"

# A spur with a withered, blackened late blossom cluster still hanging on,
# ooze at the stalks, beside a healthy green spur.
flowers=""
for a in 0 60 120 180 240 300; do
  x=$(python3 -c "import math; print(int(150 + 26 * math.cos(math.radians($a))))")
  y=$(python3 -c "import math; print(int(70 + 20 * math.sin(math.radians($a))))")
  flowers+="stroke '#2a2018' stroke-width 2 line 150,110 $x,$y stroke none fill '#3a2a1e' ellipse $x,$y 9,7 0,360 "
done
"$im" -size 240x180 xc:'#e6ece0' +antialias \
  -stroke '#5a4a32' -strokewidth 9 -fill none -draw "line 0,150 240,140" \
  -stroke '#2e2418' -strokewidth 6 -draw "line 150,146 150,110" \
  -stroke '#5a4a32' -strokewidth 6 -draw "line 60,148 58,118" \
  -stroke none -fill '#4f8a32' -draw "ellipse 40,105 20,8 -30,330 ellipse 78,102 20,8 30,390" \
  -draw "$flowers" \
  -fill '#d89a2a' -draw "circle 150,112 150,108 circle 140,124 140,121 circle 158,132 158,129" \
  -fill '#333' -font "$font" -pointsize 11 -draw "text 8,20 'healthy spur'" -draw "text 124,20 'blighted blossoms'" \
  "$work/blight_blossom.png"
bmp8 "$work/blight_blossom.png" "$out/blight_blossom.bmp"

# A branch canker with the bark peeled back at its edge: the sunken dark
# canker and reddish streaks running on into green bark.
streaks=""
for y in 74 82 90 98 106; do
  rnd 40; streaks+="line 150,$y $((185 + r)),$((y + 1)) "
done
"$im" -size 240x180 xc:'#e4e6dc' +antialias \
  -fill '#6f7a4a' -draw "roundrectangle 0,60 240,120 20,20" \
  -fill '#2a1e16' -draw "ellipse 95,90 60,26 0,360" \
  -fill '#4a3222' -draw "ellipse 95,90 48,18 0,360" \
  -stroke '#1a120c' -strokewidth 2 -draw "line 40,84 150,96 line 60,100 130,80" \
  -stroke none -fill '#e6d8a8' -draw "rectangle 150,70 236,110" \
  -stroke '#a8422a' -strokewidth 3 -draw "$streaks" \
  -stroke none -fill '#d89a2a' -draw "circle 70,72 70,68 circle 118,110 118,106" \
  -fill '#333' -font "$font" -pointsize 11 -draw "text 10,40 'canker'" -draw "text 120,140 'streaks run on'" -draw "text 120,154 'beyond the edge'" \
  "$work/blight_canker.png"
rle8 "$work/blight_canker.png" "$out/blight_canker.rle"

# Bacterial streaming: a section's cut edge in a drop of water, with a cloud
# of tiny rods pouring from it.
rods=""
for i in $(seq 1 160); do
  rnd 110; d=$r; rnd 90; y=$((45 + r)); rnd 2; o=$r
  x=$((112 + d - (y - 90) * (y - 90) / 60))
  (( (x - 120) * (x - 120) + (y - 90) * (y - 90) > 6400 )) && continue
  if (( o == 0 )); then rods+="line $x,$y $((x + 3)),$y "; else rods+="line $x,$y $x,$((y + 3)) "; fi
done
"$im" -size 240x180 xc:black +antialias \
  -fill '#e8eef2' -draw "circle 120,90 120,5" \
  -fill '#b8c890' -draw "rectangle 40,20 110,160" \
  -fill '#8a9a60' -draw "rectangle 60,20 66,160 rectangle 84,20 90,160" \
  -stroke '#405060' -strokewidth 1 -draw "$rods" \
  "$work/blight_streaming.png"
rle4 "$work/blight_streaming.png" "$out/blight_streaming.rle"

# The block from above: rows of trees, each dot darker with more strikes;
# the hawthorn hedge on the west side, the hail from the west, the pruned
# rows and the nearly clean pollinators.
pear_tree() {
  local fill chance=$(( 95 - $1 * 10 + ($1 == 6 || $1 == 7 ? 35 : 0) ))
  if (( $2 % 5 == 2 )); then fill='#7ab04a'; (( r < 15 )) && fill='#c08a3a'
  elif (( r < chance )); then fill='#2a1e16'
  elif (( r < chance + 15 )); then fill='#8a5a2a'
  else fill='#4f8a32'; fi
  cells+="fill '$fill' circle $3,$4 $(($3 + 5)),$4 "
}
grid 10 10 52 18 32 14 pear_tree
"$im" -size 260x204 xc:'#dce8c8' +antialias \
  -fill '#2f5a2a' -draw "rectangle 14,20 32,170" \
  -draw "$cells" \
  -stroke '#a03020' -strokewidth 1 -fill none -draw "rectangle 157,22 193,166" -stroke none \
  -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 4,14 'hawthorn hedge'" -draw "text 150,14 'pruned last week'" \
  -draw "text 4,184 'dark: many strikes, green: none'" -draw "text 4,196 'pale row: Harrow Sweet pollinators'" \
  -draw "text 226,96 'N'" -draw "text 200,184 'hail from'" -draw "text 200,196 'the west'" \
  -stroke '#333' -strokewidth 1 -draw "line 230,80 230,60 line 230,60 226,66 line 230,60 234,66" \
  "$work/blight_map.png"
bmp8 "$work/blight_map.png" "$out/blight_map.bmp"
