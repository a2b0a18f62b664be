# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case strawberry-spider-mite.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Strawberries: two-spotted spider mite --------------------------------

stipple=""
for i in $(seq 1 700); do
  rnd 200; x=$((20 + r)); rnd 150; y=$((15 + r))
  # keep the specks on the three leaflets
  inside=0
  for e in "120 55 42 40" "65 115 40 36" "175 115 40 36"; do
    read -r cx cy rx ry <<<"$e"
    (( (x - cx) * (x - cx) * ry * ry + (y - cy) * (y - cy) * rx * rx < rx * rx * ry * ry )) && inside=1
  done
  (( inside )) && stipple+="rectangle $x,$y $((x + 1)),$((y + 1)) "
done
"$im" -size 240x180 xc:'#d9d3c4' +antialias \
  -fill '#5a8a3a' -draw "ellipse 120,55 42,40 0,360 ellipse 65,115 40,36 0,360 ellipse 175,115 40,36 0,360" \
  -fill '#a89a48' -draw "ellipse 130,60 20,16 0,360 ellipse 60,120 18,15 0,360" \
  -fill '#e4e6b8' -draw "$stipple" \
  -stroke '#f4f4f4' -strokewidth 1 -fill none \
  -draw "line 150,95 205,120 line 155,100 200,140 line 150,95 185,145 line 170,100 210,105" \
  -stroke '#3a6a24' -strokewidth 3 -draw "line 120,100 120,178" \
  "$work/mite_leaf.png"
bmp8 "$work/mite_leaf.png" "$out/mite_leaf.bmp"

legs=""
for y in 60 75 90 105; do
  legs+="line 85,$y 40,$((y - 20 + (y - 60))) line 115,$y 160,$((y - 20 + (y - 60))) "
done
"$im" -size 200x150 xc:'#dfe8d0' +antialias \
  -stroke '#a89a5a' -strokewidth 3 -draw "$legs" -stroke none \
  -fill '#d6cf7a' -draw "ellipse 100,85 30,42 0,360" \
  -fill '#e0d890' -draw "ellipse 100,45 12,10 0,360" \
  -fill '#2e2a14' -draw "ellipse 84,88 9,14 0,360 ellipse 116,88 9,14 0,360" \
  -fill '#b02020' -draw "circle 92,40 92,38 circle 108,40 108,38" \
  "$work/mite_adult.png"
rle4 "$work/mite_adult.png" "$out/mite_adult.rle"

# Clip: mites walking over the underside of a leaflet, 3 s at 10 frames/s.
"$im" -size 160x120 xc:'#6e9a4a' \
  -stroke '#88b060' -strokewidth 2 -draw "line 0,60 160,55 line 40,58 20,10 line 80,57 70,5 line 120,56 130,8 line 40,58 25,115 line 80,57 85,118 line 120,56 140,115" \
  -stroke '#e8e8e8' -strokewidth 1 -draw "line 10,20 60,40 line 15,30 70,25 line 100,90 150,100" \
  "$work/clip-back.png"
for f in $(seq 0 29); do
  mites=""
  for m in 0 1 2 3 4; do
    x=$(( (15 + m * 31 + f * (2 + m % 3)) % 160 ))
    y=$(( 20 + m * 19 + (f * (m - 2)) % 9 ))
    mites+="fill '#d6cf7a' ellipse $x,$y 4,5 0,360 fill '#2e2a14' circle $((x - 2)),$y $((x - 1)),$y circle $((x + 2)),$y $((x + 3)),$y "
  done
  eggs="fill '#f0f0e0' circle 30,90 31,90 circle 34,92 35,92 circle 120,30 121,30"
  "$im" "$work/clip-back.png" -draw "$eggs $mites" "$work/frame$(printf %03d "$f").png"
done
ffmpeg -loglevel error -y -framerate 10 -i "$work/frame%03d.png" \
  -c:v mjpeg -q:v 5 -pix_fmt yuvj420p -bitexact "$out/mites.avi"
