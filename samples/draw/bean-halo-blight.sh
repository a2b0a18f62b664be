# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case bean-halo-blight.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Legume: halo blight of beans -----------------------------------------

seed=1205
# A trifoliate bean leaf with small brown spots in wide lime-yellow halos,
# and a young leaf yellowed all over by the toxin.
halos=""
for i in $(seq 1 18); do
  rnd 3; leaf=$r
  case $leaf in 0) cx=70; cy=110 ;; 1) cx=120; cy=60 ;; *) cx=170; cy=110 ;; esac
  rnd 44; x=$((cx - 22 + r)); rnd 36; y=$((cy - 18 + r))
  halos+="fill '#d8dc5a' circle $x,$y $((x + 7)),$y fill '#6a4a2a' circle $x,$y $((x + 2)),$y "
done
"$im" -size 240x180 xc:'#e2e8ec' +antialias \
  -stroke '#4a7a2a' -strokewidth 3 -draw "line 120,178 120,100 line 120,100 70,110 line 120,100 170,110 line 120,100 120,60" \
  -stroke none -fill '#4a8a34' -draw "ellipse 70,110 34,26 0,360 ellipse 170,110 34,26 0,360 ellipse 120,60 30,34 0,360" \
  -draw "$halos" \
  -fill '#d4d870' -draw "ellipse 215,30 18,14 0,360" \
  -stroke '#4a8a34' -strokewidth 1 -draw "line 215,16 215,44 line 200,30 230,30" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 -draw "text 150,14 'young leaf'" \
  "$work/halo_leaf.png"
bmp8 "$work/halo_leaf.png" "$out/halo_leaf.bmp"

# Bean pods with greasy, water-soaked spots crusted with dried ooze.
spots=""
for i in $(seq 1 11); do
  rnd 150; x=$((40 + r)); rnd 2; y=$(( r == 0 ? 66 : 124 ))
  spots+="fill '#2f5a22' ellipse $x,$y 7,6 0,360 fill '#e4e2cc' ellipse $((x + 1)),$((y - 1)) 3,2 0,360 "
done
"$im" -size 240x180 xc:'#ece6d8' +antialias \
  -fill '#6aa040' -draw "roundrectangle 20,54 220,80 12,12 roundrectangle 20,112 220,138 12,12" \
  -stroke '#4a7a2a' -strokewidth 2 -draw "line 220,67 236,60 line 220,125 236,118" -stroke none \
  -draw "$spots" \
  -fill '#333' -font "$font" -pointsize 10 -draw "text 20,170 'greasy spots with dried ooze'" \
  "$work/halo_pod.png"
bmp8 "$work/halo_pod.png" "$out/halo_pod.bmp"

# The field: foci around single infected seedlings, drawn out to the
# north-east, lines along the sprayer wheelings, a clean certified strip.
foci=""
for i in $(seq 1 10); do
  rnd 170; x=$((30 + r)); rnd 90; y=$((70 + r))
  foci+="fill '#d8cc5a' ellipse $((x + 8)),$((y - 6)) 16,9 -30,330 fill '#6a4a2a' circle $x,$y $((x + 3)),$y "
done
"$im" -size 260x200 xc:'#4f8a32' +antialias \
  -fill '#5f9a40' -draw "rectangle 10,20 250,50" \
  -stroke '#8a6a48' -strokewidth 2 -draw "line 80,50 80,180 line 170,50 170,180" -stroke none \
  -fill '#d8cc5a' -draw "rectangle 78,120 82,170 rectangle 168,80 172,150" \
  -draw "$foci" \
  -fill '#d8cc5a' -draw "circle 60,52 60,49 circle 130,51 130,48" \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 12,14 'north strip: certified seed'" -draw "text 12,194 'wheelings'" \
  -draw "text 100,194 'wind and rain from SW'" \
  -stroke '#222' -strokewidth 1 -draw "line 226,190 246,170 line 246,170 240,171 line 246,170 245,176" \
  "$work/halo_map.png"
bmp8 "$work/halo_map.png" "$out/halo_map.bmp"
