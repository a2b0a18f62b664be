# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case plum-june-drop.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Tree crops: the June drop of plums ------------------------------------

# A retained plum and a fallen fruitlet, each cut open: a plump white seed
# in the one, a shrivelled brown flake in the other.
"$im" -size 240x170 xc:'#eef0e6' +antialias \
  -fill '#6a8a3a' -draw "ellipse 64,80 34,42 0,360" -fill '#b8c870' -draw "ellipse 64,80 26,33 0,360" \
  -fill '#d8c8a0' -draw "ellipse 64,80 12,17 0,360" -fill '#f8f6ee' -draw "ellipse 64,80 6,10 0,360" \
  -fill '#c0c860' -draw "ellipse 176,86 18,22 0,360" -fill '#dde0a0' -draw "ellipse 176,86 13,17 0,360" \
  -fill '#e8e0c0' -draw "ellipse 176,86 7,10 0,360" -fill '#7a5a30' -draw "ellipse 176,86 2,4 0,360" \
  -stroke '#5a4a2a' -strokewidth 2 -draw "line 64,38 68,24 line 176,64 178,50" \
  -stroke none -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 20,148 'retained: plump seed'" -draw "text 128,148 'fallen: seed shrivelled'" \
  -draw "text 128,160 'no rot, no larva'" \
  "$work/plum_fruitlets.png"
bmp8 "$work/plum_fruitlets.png" "$out/plum_fruitlets.bmp"

# The orchard from above: every tree has fallen fruitlets beneath it, more
# under the heavier-laden ones.
trees=""
for row in 0 1 2 3; do
  y=$((40 + row * 40))
  for col in 0 1 2 3 4 5; do
    x=$((30 + col * 38)); load=$(( (row + col) % 3 ))
    trees+="fill '#c8d070' circle $x,$y $((x + 14 + load * 2)),$y fill '#3f7a2d' circle $x,$y $((x + 9)),$y "
  done
done
"$im" -size 250x210 xc:'#cfd8b8' +antialias \
  -draw "$trees" \
  -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 10,14 'pale ring: fallen fruitlets under every tree'" \
  -draw "text 10,200 'wider ring: the trees carrying the most plums'" \
  "$work/plum_map.png"
bmp8 "$work/plum_map.png" "$out/plum_map.bmp"
