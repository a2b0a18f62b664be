# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: CC-BY-SA-4.0
# The pictures of the sample case apple-blossom-frost.yaml, drawn with the helpers of
# drawing.sh. Sourced by scripts/make-sample-media.sh.

# --- Apples: spring frost at bloom -----------------------------------------

# Two apple flowers: from the upper slope with a green centre, from the low
# end with black styles and stigmas in a flower whose petals are fresh.
flower() {
  local x=$1 y=$2 centre=$3 petals=""
  for d in 0,-22 21,-7 13,18 -13,18 -21,-7; do
    petals+="ellipse $((x + ${d%,*})),$((y + ${d#*,})) 14,12 0,360 "
  done
  printf "fill '#f8f2f2' stroke '#d8b8c0' stroke-width 1 %s stroke none fill '%s' circle %s,%s %s,%s " \
    "$petals" "$centre" "$x" "$y" "$((x + 8))" "$y"
}
stamens=""
for d in -11,-3 -8,8 0,12 8,8 11,-3 6,-10 -6,-10; do
  stamens+="circle $((60 + ${d%,*})),$((84 + ${d#*,})) $((61 + ${d%,*})),$((84 + ${d#*,})) "
  stamens+="circle $((180 + ${d%,*})),$((84 + ${d#*,})) $((181 + ${d%,*})),$((84 + ${d#*,})) "
done
"$im" -size 240x170 xc:'#e8efe4' +antialias \
  -draw "$(flower 60 84 '#8aa848')" -draw "$(flower 180 84 '#2a1a12')" \
  -fill '#e0c040' -draw "$stamens" \
  -fill '#333' -font "$font" -pointsize 10 \
  -draw "text 16,150 'upper slope: green'" -draw "text 130,150 'low end: black'" \
  -draw "text 130,162 'petals still fresh'" \
  "$work/frost_flowers.png"
bmp8 "$work/frost_flowers.png" "$out/frost_flowers.bmp"

# The block on its slope from above: damage grows downhill and is worst in
# the rows against the dense new hedge along the bottom, where cold air
# collects.
trees=""
for row in $(seq 0 9); do
  y=$((30 + row * 15))
  if (( row >= 6 )); then colour='#5a3a1a'; elif (( row >= 3 )); then colour='#c0801a'; else colour='#4f8a32'; fi
  for x in $(seq 30 18 210); do trees+="fill '$colour' circle $x,$y $((x + 5)),$y "; done
done
"$im" -size 270x224 xc:'#dfe6d2' +antialias \
  -draw "$trees" \
  -fill '#2f5a22' -draw "rectangle 16,180 226,192" \
  -stroke '#3a6aa0' -strokewidth 2 -draw "line 240,40 240,170 line 240,170 234,160 line 240,170 246,160" \
  -stroke none -fill '#222' -font "$font" -pointsize 10 \
  -draw "text 16,18 'top of the slope'" -draw "text 16,206 'new dense hedge dams the cold air'" \
  -draw "text 188,18 'cold air'" \
  -draw "text 16,218 'dead flowers: green few, orange a third, brown most'" \
  "$work/frost_map.png"
bmp8 "$work/frost_map.png" "$out/frost_map.bmp"
